/*
 * Builds the effects that cars give off, along with the settings and the ground table that use
 * some of them. Some functions hang particles and lights straight on an object of the car, while
 * others return a template whose builder makes a fresh copy when it is run. The backfire and the
 * nitro burn share one flame jet, and the grey and black engine smoke share one plume. Flames,
 * sparks, wheel puffs and engine damage all start switched off, so something else has to start or
 * show them. `defineCarAssets` ties the rest together, pairing each ground material with its puffs
 * and its skid sound.
 */
#include "content/models/cars/car_effects.h"

#include "content/palette.h"
#include "content/sounds/car_sounds.h"
#include "platform/physics/joints.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/particles.h"
#include "vehicles/companions/lamps.h"
#include "vehicles/companions/skidmarks.h"
#include "vehicles/settings/vehicle_settings.h"

namespace korvanta::content {

namespace {

// Makes a new material on each call, so two calls with the same name give two different materials.
// The functions in `grounds` therefore keep theirs in statics.
PhysicsMaterialPtr namedGround(std::string name, float friction) {
    auto made = std::make_shared<PhysicsMaterial>();
    made->name = std::move(name);
    made->friction = friction;
    return made;
}

Template sparks() {
    return {"Sparks", [](Object& root) {
                auto& sparks = root.add<ParticleSystem>();
                // With emission and looping both off, a new copy shows nothing until it is told to
                // emit.
                sparks.emitting = false;
                sparks.loops = false;
                sparks.shape = EmitterShape::Sphere;
                sparks.lifetime = {0.25f, 0.6f};
                sparks.startSpeed = {3.f, 8.f};
                sparks.startSize = {0.04f, 0.08f};
                sparks.startColor = {rgb(0xfff2a0), rgb(0xff9a2a)};
                sparks.gravity = 1;
                sparks.stretch = 0.04f;
                sparks.materials = {effectMaterial(Blend::Additive)};
            }};
}

Template skidmarkLayer() {
    return {"Skidmarks", [](Object& root) {
                // The renderer starts with an empty mesh, made anew on each run of this builder,
                // so two layers never share their geometry.
                root.add<MeshRenderer>(std::make_shared<Mesh>(), [] {
                    MaterialPtr marks = unlitMaterial(colors::white.withAlpha(0.55f));
                    marks->blend = Blend::Alpha;
                    marks->decal = true;
                    return marks;
                }());
                root.add<vehicles::Zelt_Skidmarks>();
            }};
}

/// The light body that a car's looks hang on, sprung to lean a few degrees in bends and under braking.
Template chassisJoint() {
    return {"Chassis Joint", [](Object& root) {
                auto& body = root.add<Body>();
                // The joint's spring and damper are tuned to this mass: change one and the other
                // two need scaling to keep the same feel.
                body.mass = 60;
                body.angularDrag = 0.5f;
                auto& joint = root.add<Joint>();
                joint.highLimit = {3, 0, 3};
                // In degrees: 3 of pitch about X and 3 of roll about Z either way, with no yaw.
                // The low limit is derived from the high one, so the high one must be set first.
                joint.lowLimit = -joint.highLimit;
                // About 1.2 swings a second, a little short of critically damped, for a 60 kg body leaning on it.
                joint.spring = 4000;
                // Taken as a plain mass on a spring, critical damping would be 2 * sqrt(4000 *
                // 60), about 980, so 800 is roughly 0.8 of it: the body settles quickly with a
                // slight overshoot.
                joint.damper = 800;
            }};
}

/// A short jet of flame along +Z of `fire`, white-hot where it leaves the pipe.
ParticleSystem& addFlameJet(Object& fire) {
    // Leaves the start colour and the emitting switch alone, as they differ by use: the burn sets
    // its own blue, and the exhaust hands its two colours to `Zelt_Exhaust`.
    auto& flame = fire.add<ParticleSystem>();
    flame.rate = 60;
    flame.coneAngle = 8;
    flame.lifetime = {0.06f, 0.14f};
    flame.startSpeed = {3.f, 5.f};
    flame.startSize = {0.12f, 0.22f};
    flame.materials = {effectMaterial(Blend::Additive)};
    flame.colorOverLife = Gradient{{0, rgb(0xfff1b0)}, {0.4f, colors::white}, {1, colors::white.withAlpha(0)}};
    return flame;
}

/// A plume that rises from where it starts and drifts with the wind.
ParticleSystem& addPlume(Object& holder, Color color, float rate, Between<float> size, float rise) {
    // This replaces whatever rotation the holder had, so pass a child made for the plume, not a
    // part that others hang on. It is also relative to the parent, so the plume tilts with the
    // car.
    holder.setLocalRotation(fromEuler(-90, 0, 0)); // its +Z straight up
    auto& plume = holder.add<ParticleSystem>();
    plume.rate = rate;
    plume.coneAngle = 20;
    plume.shape = EmitterShape::Cone;
    plume.radius = 0.25f;
    // Lifetime times rate sets how many puffs are alive at once: at 12 a second and about 2.1 s
    // each, the grey smoke holds some 25, and the black smoke at 16 a second some 34.
    plume.lifetime = {1.6f, 2.6f};
    plume.startSpeed = {0.8f, 1.6f};
    plume.startSize = size;
    plume.startColor = color;
    // Gravity below zero lifts the puffs: a rise of 0.06 pushes them up at 6% of the world's
    // gravity.
    plume.gravity = -rise;
    plume.drag = 0.7f;
    plume.windShare = 0.6f;
    plume.spin = {-30.f, 30.f};
    plume.sizeOverLife = Curve::linear({{0, 0.6f}, {1, 2.8f}});
    plume.colorOverLife =
        Gradient{{0, colors::white.withAlpha(0)}, {0.1f, colors::white}, {1, colors::white.withAlpha(0)}};
    return plume;
}

} // namespace

void addExhaustEffects(Object& exhaust) {
    // Size, rate and speed are not set here, because the rule added below holds their low and high
    // ends.
    auto& smoke = exhaust.add<ParticleSystem>();
    smoke.coneAngle = 12;
    smoke.lifetime = {0.8f, 1.4f};
    smoke.startColor = rgb(0xd8dadd, 0.35f);
    smoke.gravity = -0.05f;
    smoke.drag = 1.5f;
    smoke.windShare = 0.5f;
    smoke.sizeOverLife = Curve::linear({{0, 0.05f}, {1, 0.25f}});
    Object& fire = exhaust.addChild("Flame");
    auto& flame = addFlameJet(fire);
    // The backfire waits with its object active but not emitting, and its light below starts at
    // zero brightness, so the pipe is dark at first.
    flame.emitting = false;
    auto& glow = fire.addChild("Flame Light", {0, 0, 0.2f}).add<Light>(LightKind::Point, rgb(0xff8a2a), 0);
    glow.range = 3;
    exhaust.addWith<vehicles::Zelt_Exhaust>([&](vehicles::Zelt_Exhaust& rule) {
        rule.particle = smoke;
        rule.flame = flame;
        rule.flameColor = rgb(0xff7a1e);
        rule.boostFlameColor = rgb(0x5aa8ff);
        rule.minSize = 0.12f;
        rule.maxSize = 0.28f;
        rule.minEmission = 4;
        rule.maxEmission = 30;
        rule.minSpeed = 0.4f;
        rule.maxSpeed = 2.2f;
    });
}

Template wheelPuffs(std::string name, Color color, float size, float rise) {
    // The values are captured by copy because the builder runs after this call has returned.
    return {std::move(name), [color, size, rise](Object& root) {
                auto& puffs = root.add<ParticleSystem>();
                puffs.emitting = false;
                puffs.rate = 40;
                puffs.lifetime = {1.2f, 2.2f};
                puffs.startSpeed = {0.3f, 1.2f};
                // Sizes spread from 60% of `size` up to all of it: the tyre smoke's 0.7 gives
                // puffs of 0.42 to 0.7.
                puffs.startSize = {size * 0.6f, size};
                puffs.startColor = color;
                puffs.coneAngle = 35;
                // A rise of 0, as the grass dust has, leaves the puffs weightless, so they neither
                // climb nor fall.
                puffs.gravity = -rise;
                puffs.drag = 1.2f;
                puffs.windShare = 0.3f;
                puffs.spin = {-40.f, 40.f};
                puffs.sizeOverLife = Curve::linear({{0, 0.5f}, {1, 2.6f}});
                puffs.colorOverLife =
                    Gradient{{0, colors::white.withAlpha(0)}, {0.12f, colors::white}, {1, colors::white.withAlpha(0)}};
                // Tips the jet 60 degrees up from level and turns it to face backwards, away from
                // the direction of travel.
                root.setLocalRotation(fromEuler(-60, 180, 0));
            }};
}

Ref<Object> addBurnEffect(Object& exhaust) {
    Object& burn = exhaust.addChild("Nitro Burn");
    auto& flame = addFlameJet(burn);
    // Longer and steadier than a backfire, and blue.
    flame.rate = 90;
    // At most 0.24 s at 6 m/s carries the flame about 1.4 m, against 0.14 s at 5 m/s, or 0.7 m,
    // for the backfire.
    flame.lifetime = {0.12f, 0.24f};
    flame.startSpeed = {4.f, 6.f};
    flame.startColor = rgb(0x5aa8ff);
    auto& glow = burn.addChild("Burn Light", {0, 0, 0.3f}).add<Light>(LightKind::Point, rgb(0x5aa8ff), 1.5f);
    glow.range = 3;
    // The flame and its light are both ready to run, so this one switch on their parent shows or
    // hides them together.
    burn.setActive(false);
    return burn;
}

// Smoke and fire are siblings under the engine, so either can be shown without the other. The
// black smoke, the flames and the light all hang under the fire and follow its switch.
EngineDamageEffects addEngineDamageEffects(Object& engine) {
    Object& smoke = engine.addChild("Engine Smoke");
    addPlume(smoke, rgb(0x9a9ea6, 0.55f), 12, {0.35f, 0.55f}, 0.06f);

    Object& fire = engine.addChild("Engine Fire");
    addPlume(fire.addChild("Black Smoke", {0, 0.3f, 0}), rgb(0x2b2c30, 0.7f), 16, {0.4f, 0.65f}, 0.1f);
    Object& flames = fire.addChild("Flames");
    // Only this child is turned upwards; turning the fire itself would also swing the offsets of
    // the black smoke and the light.
    flames.setLocalRotation(fromEuler(-90, 0, 0));
    auto& flame = flames.add<ParticleSystem>();
    flame.rate = 70;
    flame.shape = EmitterShape::Cone;
    flame.radius = 0.3f;
    flame.coneAngle = 12;
    flame.lifetime = {0.35f, 0.6f};
    flame.startSpeed = {1.6f, 2.8f};
    flame.startSize = {0.18f, 0.34f};
    flame.startColor = {rgb(0xffc23a), rgb(0xff6a1a)};
    flame.spin = {-90.f, 90.f};
    flame.sizeOverLife = Curve::linear({{0, 1}, {1, 0.35f}});
    flame.colorOverLife = Gradient{
        {0, colors::white.withAlpha(0)}, {0.12f, colors::white}, {0.6f, rgb(0xff8a4a, 0.8f)}, {1, rgb(0x802010, 0)}};
    // Made on the first call and shared by every engine, so a change to it would show on all
    // burning cars.
    static const MaterialPtr soft = effectMaterial(Blend::Alpha, softDot());
    flame.materials = {soft};
    auto& glow = fire.addChild("Fire Light", {0, 0.5f, 0}).add<Light>(LightKind::Point, rgb(0xff8a2a), 0.7f);
    glow.range = 4;

    smoke.setActive(false);
    fire.setActive(false);
    return {smoke, fire};
}

namespace grounds {

const PhysicsMaterialPtr& asphalt() {
    // Made on first use and then kept, so the ground table and anyone else who asks get the same
    // pointer. The 0.7 is the material's own friction; the figures for tyres stand in the table in
    // `defineCarAssets`.
    static const PhysicsMaterialPtr made = namedGround("Asphalt", 0.7f);
    return made;
}

const PhysicsMaterialPtr& grass() {
    static const PhysicsMaterialPtr made = namedGround("Grass", 0.5f);
    return made;
}

const PhysicsMaterialPtr& dirt() {
    static const PhysicsMaterialPtr made = namedGround("Dirt", 0.55f);
    return made;
}

} // namespace grounds

void defineCarAssets(Resources& resources) {
    // The builder captures nothing, so it does not depend on when it is run.
    resources.define<vehicles::Zelt_Settings>(vehicles::Zelt_Settings::path, [] {
        auto settings = std::make_shared<vehicles::Zelt_Settings>();
        // A phone game: the on-screen controls drive, and the keyboard presses them.
        settings->controllerType = vehicles::Zelt_Settings::ControllerType::Mobile;
        // The body is leaned by hand: hanging it on the joint would take "Body Kits" out from under the car, where
        // the garage, the doors and the seat look for it.
        settings->dontUseChassisJoint = true;
        settings->chassisJoint = chassisJoint();
        settings->contactParticles = sparks();
        settings->skidmarksManager = skidmarkLayer();
        settings->crashClips = sounds::crashes();
        settings->reversingClip = sounds::reversing();
        settings->windClip = sounds::wind();
        settings->brakeClip = sounds::brake();
        settings->indicatorClip = sounds::blinker();
        settings->NOSClip = sounds::nitro();
        settings->turboClip = sounds::turbo();
        settings->blowoutClip = sounds::blowOffs();
        settings->exhaustFlameClips = sounds::backfires();
        settings->gearShiftingClips = sounds::gearShifts();
        return settings;
    });
    resources.define<vehicles::Zelt_GroundMaterials>(vehicles::Zelt_GroundMaterials::path, [] {
        auto table = std::make_shared<vehicles::Zelt_GroundMaterials>();
        // The rows are filled by position, so the order of the numbers matters. Asphalt has to
        // stay first, as the first row also serves surfaces that are not listed.
        table->frictions = {
            {grounds::asphalt(), 1.2f, 1, 0.3f, 0.25f, wheelPuffs("Tyre Smoke", rgb(0xe4e6ea, 0.55f), 0.7f, 0.03f),
             sounds::skid()},
            {grounds::grass(), 0.85f, 0.8f, 0.4f, 1.5f, wheelPuffs("Grass Dust", rgb(0x8fae5a, 0.45f), 0.5f, 0),
             sounds::grassSkid()},
            {grounds::dirt(), 0.8f, 0.75f, 0.35f, 1, wheelPuffs("Dirt Dust", rgb(0xc9a877, 0.5f), 0.8f, 0.02f),
             sounds::grassSkid()},
        };
        return table;
    });
}

} // namespace korvanta::content
