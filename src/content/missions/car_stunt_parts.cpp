/*
 * Hangs the stunt and mission parts on a car that is already built, finding the children it needs
 * by name and leaving out a part whose children are missing. fitCarStunts is the way in: it adds
 * the components and calls the helpers in turn, and the roll component it makes goes on to
 * addDummyWheels to be given its two sets of wheels. State machines, the beams' mesh and material,
 * and the alarm's recipe are built on first use and shared by all cars. Effects and dummy wheels
 * start inactive and the chassis animator starts disabled.
 */
#include "content/missions/car_stunt_parts.h"

#include "common/tags.h"
#include "content/missions/mission_sounds.h"
#include "content/models/mesh_builder.h"
#include "content/palette.h"
#include "content/screens/layers.h"
#include "content/screens/theme.h"
#include "content/sounds/car_sounds.h"
#include "content/sounds/hero_sounds.h"
#include "content/templates/hero.h"
#include "missions/checkpoints.h"
#include "missions/coins.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/wheel.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "shell/helpers/timers.h"
#include "vehicles/entry/car_components.h"
#include "vehicles/stunts/ramp_flight.h"
#include "vehicles/stunts/roll_stunt.h"

namespace korvanta::content {

namespace {

/// Seconds that a slow ramp's effect trails the car.
constexpr float effectSeconds = 3;

/// Streamers and sparks that a slow ramp lights on the car: gold sparks off the sills, blue ribbons from the lamps,
/// and a white comet's tail from the roof.
void addStuntEffects(Object& car) {
    // The holder stays active and only the effects under it are switched off, so each can be lit
    // by activating its own child.
    Object& holder = car.addChild("Stunt Effects");
    const struct {
        std::string_view name;
        Vec3 at;
        Color color;
        Between<float> size;
        float rate, stretch;
    } looks[] = {
        {"Sparks", {0, 0.3f, 0}, rgb(0xffd166), {0.04f, 0.08f}, 80, 0.05f},
        {"Ribbons", {0, 0.7f, 1.6f}, rgb(0x5ec8ff), {0.12f, 0.2f}, 50, 0.02f},
        {"Comet", {0, 1.5f, -0.5f}, colors::white, {0.2f, 0.35f}, 40, 0},
    };
    for (const auto& look : looks) {
        Object& effect = holder.addChild(look.name, look.at);
        effect.addWith<ParticleSystem>([&](ParticleSystem& trail) {
            trail.rate = look.rate;
            trail.shape = EmitterShape::Box;
            // One box, roughly the car's footprint, serves all three looks, so only the offset in
            // the table tells where an effect sits on the car.
            trail.box = {1.8f, 0.2f, 3.5f};
            trail.lifetime = {0.4f, 0.8f};
            trail.startSpeed = {0.5f, 2};
            trail.startSize = look.size;
            trail.stretch = look.stretch;
            trail.startColor = look.color;
            trail.castsShadow = false;
        });
        effect.add<shell::hideafter>().time = effectSeconds;
        // Stays dark until something activates it. The time given to hideafter is the effect's
        // length, so change effectSeconds to make all three longer or shorter together.
        effect.setActive(false);
    }
}

/// A volume round the car that picks up the coins it drives through.
void addCoinCollector(Object& car) {
    Object& collector = car.addChild("Coin collector", {0, 0.8f, 0});
    // A trigger, so coins don't push the car. The box is centred 0.8 above the car's origin and is
    // 1.8 high, so it reaches from -0.1 to 1.7; a coin's own sphere spans 0.2 to 2.0 above the
    // road, and the two overlap as the car drives through.
    collector.add<BoxCollider>(Vec3{2.2f, 1.8f, 4.6f}).setTrigger();
    AudioSource& voice = collector.add<AudioSource>();
    voice.volume = 0.8f;
    collector.addWith<missions::collectcoins>([&](missions::collectcoins& coins) {
        coins.clip = sounds::coinPickup();
        coins.cameraflash = sounds::cameraFlash();
    });
}

/// The set of wheels that a roll shows in place of the real ones, kept turned as they are.
void addDummyWheels(Object& car, vehicles::stuntrollvxr& roll) {
    const Ref<Object> wheels = car.find("Chassis/Wheel Models");
    // A car without this child gets no dummy wheels and no DummyWheelRotate, and the roll's two
    // wheel references stay as they were.
    if (!wheels) return;
    // The copy hangs beside the real wheels under the same parent, so whatever moves that parent
    // carries both sets alike. It is hidden at once, or both would be drawn in the same place.
    Object& dummies = car.world().copy(*wheels, {.parent = wheels->parent(), .name = "Dummy Wheels"});
    dummies.setActive(false);
    roll.orginalwheelsmodel = wheels;
    roll.dummywheelmodels = dummies;
    auto& turn = car.add<vehicles::DummyWheelRotate>();
    // The models may hang from pivots of their own: each is found by its name, however deep.
    turn.ParrentCarWheel_FR = wheels->findBelow("Front Right");
    turn.ParrentCarWheel_BR = wheels->findBelow("Rear Right");
    turn.dummyWheel_FR = dummies.findBelow("Front Right");
    turn.dummyWheel_FL = dummies.findBelow("Front Left");
    turn.dummyWheel_BR = dummies.findBelow("Rear Right");
    turn.dummyWheel_BL = dummies.findBelow("Rear Left");
}

/// The four rolls of a car's body on its last jump, each lifting it a little as it turns, and the level pose between.
StateMachinePtr rollMachine() {
    static const StateMachinePtr machine = [] {
        // Both parts get the same keys, so body and chassis stay together. A roll of 1.2 seconds
        // climbs to 0.9 at 0.6 seconds and is down again at 1.2. Turns are whole multiples of 360
        // degrees, so each clip ends in the pose it began with; the double roll's 720 in 1.6
        // seconds averages 450 degrees a second against 300 for the plain one.
        const auto roll = [](std::string_view name, float length, Vec3 turn) {
            Clip clip{std::string(name), length};
            for (const std::string_view part : {"Body Kits", "Chassis"}) {
                clip.turn(part, {{0, {}}, {length, turn}});
                clip.move(part, {{0, {}}, {length / 2, {0, 0.9f, 0}}, {length, {}}});
            }
            return share(std::move(clip));
        };
        StateMachine made;
        StateMachine::Layer layer;
        layer.states.push_back({.name = "Level"});
        // The names come from stuntrollvxr, so its order decides which clip belongs to which
        // entry, and that list must hold at least four.
        const std::pair<std::string_view, ClipPtr> rolls[] = {
            {vehicles::stuntrollvxr::rolls[0], roll("Roll", 1.2f, {0, 0, 360})},
            {vehicles::stuntrollvxr::rolls[1], roll("Side roll", 1.2f, {0, 0, -360})},
            {vehicles::stuntrollvxr::rolls[2], roll("Mixed roll", 1.4f, {360, 0, 360})},
            {vehicles::stuntrollvxr::rolls[3], roll("Double roll", 1.6f, {0, 0, 720})},
        };
        for (const auto& [name, clip] : rolls) {
            made.parameters.push_back({std::string(name)});
            // One name serves as parameter, state and condition. Setting the parameter starts the
            // roll from whatever state is current; the way back to Level waits for the parameter
            // to be cleared, not for the clip to end, so whoever sets it must also clear it.
            layer.fromAnyState.push_back({.to = std::string(name), .conditions = {when::set(std::string(name))}});
            StateMachine::State state{.name = std::string(name), .motion = Motion(clip)};
            state.transitions.push_back({.to = "Level", .conditions = {when::clear(std::string(name))}, .fade = 0.2f});
            layer.states.push_back(std::move(state));
        }
        made.layers.push_back(std::move(layer));
        return share(std::move(made));
    }();
    return machine;
}

/// The headlamps' beams, drawn out and faded in while the low beams are on, and folded away while they are off.
void addLightBeams(Object& car) {
    const Ref<Object> left = car.findBelow("Headlight Left"), right = car.findBelow("Headlight Right");
    // Both lamps are needed: with only one found, the car gets no beams at all.
    if (!left || !right) return;
    // The beams take the lamps' local positions under this holder, which hangs from the left
    // lamp's parent. They line up only while the right lamp shares that parent.
    Object& holder = left->parent()->addChild("Light beams");
    static const MeshPtr cone = [] {
        MeshBuilder shape;
        // Starts at the origin, so scaling the beam shrinks it towards its lamp. It widens from
        // 0.12 to 1.7 over 9 ahead while dipping 0.8, and has no caps that would show as discs.
        shape.cone({0, 0, 0}, {0, -0.8f, 9}, 0.12f, 1.7f, 16, Caps::None);
        return shape.build();
    }();
    static const MaterialPtr glow = [] {
        MaterialPtr material = effectMaterial(Blend::Additive);
        material->setColor(rgb(0xfff1c8, 0.1f));
        return material;
    }();
    for (const auto& [lamp, name] : {std::pair{left, "Left"}, std::pair{right, "Right"}}) {
        auto& beam = holder.addChild(name, lamp->localPosition()).add<MeshRenderer>(cone, glow);
        beam.castsShadow = false;
        beam.drawDistance = 120;
    }
    static const StateMachinePtr machine = [] {
        const auto scaled = [](std::string_view name, Vec3 from, Vec3 to) {
            Clip clip{std::string(name), 0.3f};
            // The clip finds the beams by these names, which must match those given to the
            // holder's children above.
            for (const std::string_view side : {"Left", "Right"}) clip.resize(side, {{0, from}, {0.3f, to}});
            return share(std::move(clip));
        };
        // Folded is a hundredth of full size, not zero: the beam's 9 of length becomes 0.09.
        constexpr Vec3 folded{0.01f}, out{1};
        StateMachine made;
        // Only 1 lights the beams and only 0 puts them out; another value leaves the state as it
        // is.
        made.parameters.push_back({"play", StateMachine::Kind::Int});
        StateMachine::Layer layer;
        StateMachine::State dark{.name = "Dark", .motion = Motion(scaled("Fold", folded, folded))};
        dark.transitions.push_back({.to = "Lit", .conditions = {when::equals("play", 1)}, .fade = 0});
        // The Open clip does the growing itself over 0.3 seconds, so the change to Lit has no
        // fade. There is no closing clip, so the change to Dark fades over 0.2 seconds instead.
        StateMachine::State lit{.name = "Lit", .motion = Motion(scaled("Open", folded, out))};
        lit.transitions.push_back({.to = "Dark", .conditions = {when::equals("play", 0)}, .fade = 0.2f});
        layer.states = {dark, lit};
        made.layers.push_back(std::move(layer));
        return share(std::move(made));
    }();
    holder.add<Animator>(machine);
    holder.add<vehicles::movelightobjects>();
}

} // namespace

// The reference is to a function static, so it stays good for the rest of the program.
const Template& carAlarmTemplate() {
    static const Template recipe{
        "caralram", [](Object& alarm) {
            const auto canvas = ui::screen(alarm, layers::alarms);
            ui::chip(canvas, icons::traffic, "Obstacle hit!", ui::style::danger).at(ui::at::top, {0, 170});
            // Carries no clip of its own here; the crash sound is given to the hit check in
            // fitCarStunts.
            alarm.add<AudioSource>().volume = 0.8f;
        }};
    return recipe;
}

// Call it once for a car: wheels are appended to the parts' list, not replaced, and a second call
// would add the components again. The roll must exist before addDummyWheels fills it.
void fitCarStunts(Object& car, vehicles::CarComponents& parts) {
    if (const Ref<Object> shape = car.find("Colliders")) shape->setTag(tags::vehicleChild);
    // Wheels on switched-off objects count too, so the list is complete even if the car is fitted
    // while parts of it are inactive.
    if (const Ref<Object> mounts = car.find("Wheel Colliders"))
        for (const Ref<WheelCollider>& wheel : mounts->getAllInChildren<WheelCollider>(Search::IncludeInactive))
            parts.wheels.push_back(wheel);
    parts.deathSoundClips = {sounds::driverCry(), sounds::fallingCry()};
    car.add<vehicles::playerscript>();
    auto& roll = car.add<vehicles::stuntrollvxr>();
    roll.crash = sounds::stuntLanding();
    roll.dustparticle = landingDustTemplate();
    // Off until the last jump: it poses only the body and the wheels, and only while they roll.
    auto& chassis = car.add<Animator>(rollMachine());
    chassis.setEnabled(false);
    roll.chasis = chassis;
    // A source that the car already has is kept with its own settings; only a new one gets this
    // blend.
    if (!car.get<AudioSource>()) car.add<AudioSource>().spatialBlend = 0.8f;
    addDummyWheels(car, roll);
    car.add<vehicles::doorcontroller>();
    addStuntEffects(car);
    addCoinCollector(car);
    addLightBeams(car);
    car.addWith<missions::car_hit_check>([](missions::car_hit_check& alarm) {
        alarm.alarm = carAlarmTemplate();
        // Takes the first crash sound, so that list must not be empty.
        alarm.hit = sounds::crashes().front();
    });
}

} // namespace korvanta::content
