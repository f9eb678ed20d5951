// The hero's motorbike: its model, its wheels, lamps, sounds and flames, and the points where he mounts and sits.
#include "content/bike/motorbike.h"

#include "common/tags.h"
#include "content/clips/bike_riding.h"
#include "content/models/bike/bike_shape.h"
#include "content/models/cars/car_effects.h"
#include "content/models/cars/fleet.h"
#include "content/models/mesh_builder.h"
#include "content/palette.h"
#include "content/sounds/car_sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/light_effects.h"
#include "platform/render/material.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "vehicles/bike/bike_components.h"
#include "vehicles/bike/bike_control.h"

namespace korvanta::content {

using namespace bikeShape;
using vehicles::BikeComponents;
using vehicles::BikeControl;

namespace {

/// kg, with its rider.
constexpr float bikeMass = 320;
/// m of suspension travel, and how far the springs sink under the bike's weight: the axles stand that much above
/// where the tyres touch at full stretch.
constexpr float travel = 0.2f, restingSag = 0.045f;
/// The wheels' axles at full compression, above their height at rest.
constexpr float axleLift = travel - restingSag;
constexpr Color paintColor = palette::paint::orange;
/// m that the rider sits ahead of the middle of the saddle.
constexpr float seatReach = 0.12f;

/// The frame banks and lifts about the rear tyre's contact, so that a wheelie leaves the back wheel on the road.
/// Points of the frame are given from the motorbike's origin and put here.
Vec3 onFrame(Vec3 point) { return point + Vec3{0, 0, halfBase}; }

List<MaterialPtr> bikeLooks() {
    return {glossyMaterial(colors::white, 0.85f, 0.25f), litMaterial(), glossyMaterial(colors::white, 0.9f, 0.8f),
            glossyMaterial(rgb(0x9fc4de, 0.55f), 1, 0.3f)};
}

Ref<Object> addWheel(Object& axle, std::string_view name, const MeshPtr& mesh) {
    Object& wheel = axle.addChild(name);
    wheel.add<MeshRenderer>(
        mesh, List<MaterialPtr>{glossyMaterial(colors::white, 0.15f), glossyMaterial(colors::white, 0.85f, 0.8f)});
    // Solid only while the motorbike is down.
    wheel.add<SphereCollider>(wheelRadius).setEnabled(false);
    return wheel;
}

AudioSource& addSound(Object& root, std::string_view name, AudioClipPtr clip, bool loops, float volume = 0) {
    auto& sound = root.addChild(name, {0, 0.5f, 0}).add<AudioSource>();
    sound.clip = std::move(clip);
    sound.loop = sound.playOnEnable = loops;
    sound.volume = volume;
    sound.spatialBlend = 1;
    sound.minDistance = 3;
    return sound;
}

/// The dust and the squeal of a tyre, made where it first touches ground.
Template tyreDust() {
    return {"Wheel dust", [](Object& root) {
                wheelPuffs("Puffs", rgb(0xd8dadd, 0.5f), 0.35f, 0.05f).build(root);
                auto& squeal = root.add<AudioSource>();
                squeal.loop = true;
                squeal.spatialBlend = 1;
                squeal.volume = 0;
            }};
}

void addFrame(Object& root, BikeControl& bike, vehicles::Status& status) {
    Object& frame = root.addChild("MainBody", {0, 0, -halfBase});
    bike.bikeSetting.MainBody = frame;
    frame.addChild("Bike", onFrame({})).add<MeshRenderer>(bikeFrameMesh(paintColor), bikeLooks());

    Object& bars = frame.addChild("Handlebar", onFrame(steeringHead));
    bars.add<MeshRenderer>(bikeForkMesh(), bikeLooks());
    bike.bikeSetting.bikeSteer = bars;
    status.rightHand = bars.addChild("Right Grip", gripRight - steeringHead, fromEuler(20, 0, -80));
    status.lefthand = bars.addChild("Left Grip", gripRight * Vec3{-1, 1, 1} - steeringHead, fromEuler(20, 0, 80));
    status.rightFoot = frame.addChild("Right Peg", onFrame(pegRight), fromEuler(-10, 0, 0));
    status.leftFoot = frame.addChild("Left Peg", onFrame(pegRight * Vec3{-1, 1, 1}), fromEuler(-10, 0, 0));
    status.eventPointHitter = frame.addChild("Event Point", onFrame({0, 1.2f, 0.6f}));

    // The front axle steers with the bars; both ride up and down on their springs.
    const MeshPtr wheel = bikeWheelMesh();
    Object& front = bars.addChild("AxleFront", Vec3{0, wheelRadius + axleLift, halfBase} - steeringHead);
    Object& back = frame.addChild("AxleBack", onFrame({0, wheelRadius + axleLift, -halfBase}));
    bike.bikeWheels.wheels = {addWheel(front, "WheelFront", wheel), addWheel(back, "WheelBack", wheel), front, back};

    Object& lamp = frame.addChild("Brake Light", onFrame({0, 0.9f, -0.835f}));
    lamp.add<MeshRenderer>(
        [] {
            MeshBuilder b;
            b.color(colors::white).bevelledBox({}, {0.12f, 0.04f, 0.02f}, 0.008f);
            return b.build();
        }(),
        unlitMaterial(palette::tailLamp));
    auto& glow = lamp.addChild("Glow", {0, 0, -0.1f}).add<Light>(LightKind::Point, palette::tailLamp, 0);
    glow.range = 0.7f;
    bike.bikeLights.brakeLights = {glow};

    // The boost burns from the silencer's end, blowing back.
    Object& pipe = frame.addChild("Exhaust", onFrame({0.17f, 0.72f, -0.74f}), fromEuler(0, 180, 0));
    const Ref<Object> burn = addBurnEffect(pipe);
    const List<Ref<ParticleSystem>> flames = burn->getAllInChildren<ParticleSystem>(Search::IncludeInactive);
    // A short jet that stays on the pipe, the size of the silencer's mouth, rather than a trail left on the road.
    for (const Ref<ParticleSystem>& flame : flames) {
        flame->space = Space::Self;
        flame->startSpeed = {1.5f, 2.5f};
        flame->lifetime = {0.08f, 0.16f};
        flame->startSize = {0.06f, 0.12f};
    }
    bike.bikeParticles.shiftParticle1 = flames.empty() ? Ref<ParticleSystem>{} : flames.front();
    bike.bikeParticles.shiftParticle2 = flames.count() > 1 ? flames[1] : Ref<ParticleSystem>{};
}

void addSounds(Object& root, BikeControl& bike) {
    const sounds::EngineVoice engine = sounds::engineVoice(52, 3.4f);
    auto& sounds = bike.bikeSounds;
    sounds.IdleEngine = addSound(root, "Engine idle", engine.idle, true, 0.3f);
    sounds.LowEngine = addSound(root, "Engine low", engine.low, true);
    sounds.HighEngine = addSound(root, "Engine high", engine.high, true);
    sounds.lowCrash = addSound(root, "Crash", sounds::crashes().front(), false, 0.7f);
    sounds.nitro = addSound(root, "Nitro", sounds::nitro(), true);
    sounds.nitro->playOnEnable = false;
    sounds.switchGear = addSound(root, "Gear", sounds::gearShifts().front(), false, 0.4f);
    bike.bikeSetting.hitGround = {{.tag = std::string(untagged),
                                   .brakeSound = sounds::skid(),
                                   .groundSound = {},
                                   .brakeColor = rgb(0xd8dadd, 0.5f)}};
    bike.bikeParticles.brakeParticlePrefab = tyreDust();
}

void addMount(Object& root, BikeComponents& mount) {
    Object& handles = root.addChild("Handles");
    Object& handle = handles.addChild("Handle Left", {-0.75f, 0.9f, seatZ});
    handle.setTag(tags::handleTriggerLeft);
    handle.add<BoxCollider>(Vec3{0.9f, 1.8f, 1.6f}).setTrigger();
    // On the road on his left of the saddle, facing where the motorbike faces.
    mount.handleTrigger = handle.addChild("Stand", Vec3{-bikeMountStep, 0, seatZ} - handle.localPosition());
    // From its right he is offered it too, and walks round the front wheel, facing the way he goes, to that spot.
    Object& right = handles.addChild("Handle Right", {0.75f, 0.9f, seatZ});
    right.setTag(tags::handleTriggerRight);
    right.add<BoxCollider>(Vec3{0.9f, 1.8f, 1.6f}).setTrigger();
    constexpr float ahead = halfBase + wheelRadius + 0.45f;
    Object& way = root.addChild("Way From Right");
    mount.wayFromRight = {way.addChild("Past Front Right", {0.75f, 0, ahead}, fromEuler(0, -45, 0)),
                          way.addChild("Past Front Left", {-bikeMountStep, 0, ahead}, fromEuler(0, -135, 0))};
}

void buildMotorbike(Object& root) {
    // People in the street know it for a motorbike, that runs them over rather than letting them dive aside.
    root.setTag(tags::vehicleBike);
    auto& body = root.add<Body>();
    body.mass = bikeMass;
    // First, so that the wheels that the motorbike makes take its suspension.
    auto& status = root.add<vehicles::Status>();
    status.bikeSuspention = travel;
    status.wheelRadius = wheelRadius;
    auto& bike = root.add<BikeControl>();
    // Sticky sports tyres, which put the engine's pull on the road rather than spinning it away.
    bike.bikeSetting.stiffness = 3;
    status.bikeControlScript = bike;
    auto& mount = root.add<BikeComponents>();
    addFrame(root, bike, status);
    // Forward on the saddle, so that his hands keep the grips at full lock.
    mount.sitPoint = bike.bikeSetting.MainBody->addChild("Seat", onFrame({0, 0, seatZ + seatReach}));
    addMount(root, mount);
    root.addChild("Collider").add<BoxCollider>(Vec3{0.45f, 0.7f, 1.7f}, Vec3{0, 0.78f, 0});
    addSounds(root, bike);
    root.add<BlobShadow>(Vec2{0.6f, 2.1f});
}

} // namespace

Template motorbikeTemplate() { return {std::to_string(motorbikeNumber), buildMotorbike}; }

} // namespace korvanta::content
