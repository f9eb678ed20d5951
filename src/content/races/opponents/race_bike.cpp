// The race's motorbike: a sports bike on the race kit's physics, and its rider, seated by inverse kinematics.
#include "common/tags.h"
#include "content/clips/human_pose.h"
#include "content/models/bike/bike_shape.h"
#include "content/models/mesh_builder.h"
#include "content/models/people/human_skeleton.h"
#include "content/models/people/person.h"
#include "content/races/opponents/opponent_parts.h"
#include "content/races/opponents/opponent_vehicles.h"
#include "content/sounds/car_sounds.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/render/light_effects.h"
#include "platform/render/material.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "racing/opponents/ik_racer.h"
#include "racing/opponents/kit_vehicle.h"
#include "racing/opponents/opponent_control.h"
#include "racing/opponents/wheels.h"
#include "racing/race_manager.h"
#include "racing/race_progress.h"

#include <map>

namespace korvanta::content::races {

namespace {

using namespace racing::Kelvaro;
using namespace bikeShape;

/// m of suspension travel of the race kit's wheels.
constexpr float travel = 0.15f;

// All riders share one machine, built on the first call: a single layer whose only state loops a
// clip with one key, at time 0. The clip therefore just holds the riding pose, while addRider
// gives the IKRacer its own targets for the hands and feet.
const StateMachinePtr& ridingMachine() {
    static const StateMachinePtr machine = [] {
        StateMachine made;
        made.layers.push_back({});
        made.layers[0].states.push_back(
            {"Ride", Motion(share(poseClip("Ride", {{0, ridingPose()}}, Playing::Looped)))});
        return share(std::move(made));
    }();
    return machine;
}

// Figures are kept by suit colour, packed at 8 bits a channel with the fraction cut off: a suit of
// (1, 0.5, 0) gives 255, 127 and 0, so the key is 0xFF7F00. Suits closer than one step can share a
// figure, and alpha plays no part. The returned reference stays valid as more suits are added,
// because std::map does not move its entries.
const Figure& riderFigure(Color suit) {
    static std::map<std::uint32_t, Figure> made;
    const std::uint32_t key =
        std::uint32_t(suit.r * 255) << 16 | std::uint32_t(suit.g * 255) << 8 | std::uint32_t(suit.b * 255);
    auto found = made.find(key);
    if (found == made.end()) {
        const Look look{
            .sex = Sex::Male,
            .skin = palette::skins[2],
            .hair = palette::hair::black,
            .worn = {{Slot::Top, "Jacket_01", {suit, palette::cloth::white}},
                     {Slot::Trousers, "Jeans_Blue_01", {palette::cloth::charcoal, palette::cloth::charcoal}},
                     {Slot::Shoes, "Boots_01", {palette::cloth::charcoal}}}};
        found = made.emplace(key, Figure(look)).first;
    }
    return found->second;
}

// One mesh serves every rider, so it is built white and takes its colours from the materials that
// addRider passes. Section 0, the shell, and section 1, the box across its front, must keep the
// order of that material list.
MeshPtr helmetMesh() {
    static const MeshPtr made = [] {
        MeshBuilder b;
        b.color(colors::white).section(0).smooth();
        b.ellipsoid({0, 0.1f, 0.01f}, {0.145f, 0.15f, 0.16f}, 14);
        b.color(colors::white).section(1).flat();
        b.bevelledBox({0, 0.09f, 0.13f}, {0.2f, 0.07f, 0.06f}, 0.02f);
        return b.build();
    }();
    return made;
}

/// The rider on the seat, hands on the grips and feet on the pegs, looking down the road.
void addRider(Object& chassis, Color suit) {
    Object& rider = chassis.addChild("Rider", {0, 0, seatZ});
    addFigure(rider, riderFigure(suit));
    auto& animator = rider.add<Animator>(ridingMachine(), humanSkeleton(Sex::Male));
    (void)animator;
    if (const auto head = rider.findBelow(bone::name(bone::Head)))
        head->addChild("Helmet").add<MeshRenderer>(
            helmetMesh(), List<MaterialPtr>{glossyMaterial(suit, 0.9f, 0.1f), glossyMaterial(rgb(0x1a1f29), 1, 0.4f)});
    auto& ik = rider.add<IKRacer>();
    ik.seatPosition = {0, 0, seatZ};
    ik.rightHandTarget = chassis.addChild("Right Grip", gripRight, fromEuler(20, 0, -80));
    // The left side is the right one mirrored across X: a grip at x = 0.3 would land at -0.3. The
    // roll changes sign too, so that the two grips are turned as mirror images.
    ik.leftHandTarget = chassis.addChild("Left Grip", gripRight * Vec3{-1, 1, 1}, fromEuler(20, 0, 80));
    ik.rightFootTarget = chassis.addChild("Right Peg", pegRight, fromEuler(-10, 0, 0));
    ik.leftFootTarget = chassis.addChild("Left Peg", pegRight * Vec3{-1, 1, 1}, fromEuler(-10, 0, 0));
    ik.driverLookTarget = chassis.addChild("Look", {0, 1.2f, 6});
}

// Makes two siblings under `root`: the drawn wheel, handed back through `model`, and the collider,
// which is returned. The drawn wheel starts with its centre one radius up, so that the tyre
// touches y = 0.
Ref<WheelCollider> addBikeWheel(Object& root, std::string_view name, float z, const MeshPtr& mesh,
                                const List<MaterialPtr>& looks, Ref<Object>& model) {
    // At rest the springs carry half the weight each: a couple of centimetres.
    constexpr float sag = 0.02f;
    Object& shown = root.addChild(std::string(name) + " Model", {0, wheelRadius, z});
    shown.add<MeshRenderer>(mesh, looks);
    model = shown;
    // The collider is mounted above the model by the travel less the sag, 0.15 - 0.02 = 0.13 m. A
    // spring pressed in by 0.02 m then leaves the wheel exactly where the model is drawn.
    return addRaceWheel(root.addChild(name, {0, wheelRadius + travel - sag, z}), wheelRadius, travel, 1.25f);
}

void buildBike(Object& root, Color paint, float topSpeed) {
    root.setTag(tags::opponent);
    auto& body = root.add<Body>();
    body.mass = 230; // The bike and its rider.
    auto& bike = root.add<Motorbike_Controller>();
    // The bike's mesh, the rider, his IK targets and the brake light hang under this object, so
    // they move together when it is tilted. The wheels, the collider and the engine's sound hang
    // on the root and stay out of that motion.
    Object& chassis = root.addChild("Chassis");
    bike.chassis = chassis;
    const List<MaterialPtr> looks{glossyMaterial(colors::white, 0.85f, 0.25f), litMaterial(),
                                  glossyMaterial(colors::white, 0.9f, 0.8f),
                                  glossyMaterial(rgb(0x9fc4de, 0.55f), 1, 0.3f)};
    chassis.addChild("Bike").add<MeshRenderer>(bikeMesh(paint), looks);
    Object& bars = chassis.addChild("Handlebars", {0, 1.0f, 0.42f});
    bike.handlebars = bars;
    addRider(chassis, paint.shaded(0.8f));
    const MeshPtr wheel = bikeWheelMesh();
    const List<MaterialPtr> wheelLooks{glossyMaterial(colors::white, 0.15f),
                                       glossyMaterial(colors::white, 0.85f, 0.8f)};
    bike.frontWheelCollider = addBikeWheel(root, "Front Wheel", halfBase, wheel, wheelLooks, bike.frontWheelTransform);
    bike.rearWheelCollider = addBikeWheel(root, "Rear Wheel", -halfBase, wheel, wheelLooks, bike.rearWheelTransform);
    // The box is 1 m high about a centre at 0.85, so it spans 0.35 to 1.35 m and leaves the space
    // below to the wheels' suspension.
    root.addChild("Collider").add<BoxCollider>(Vec3{0.5f, 1.0f, 1.9f}, Vec3{0, 0.85f, 0});

    Object& brakeLight = chassis.addChild("Brake Light", {0, 0.9f, -0.83f});
    brakeLight.add<MeshRenderer>(
        [] {
            MeshBuilder b;
            b.color(colors::white).bevelledBox({}, {0.12f, 0.04f, 0.02f}, 0.008f);
            return b.build();
        }(),
        unlitMaterial(palette::tailLamp));
    bike.brakelightGroup = brakeLight;

    bike._speedUnit = SpeedUnit::KPH;
    bike.topSpeed = topSpeed;
    bike.engineTorque = 380;
    bike.brakeTorque = 600;
    bike.boost = 450;
    bike.brakeForce = 2200;
    bike.downforce = 20;
    bike.maxSteerAngle = 26;
    bike.centerOfMass = {0, 0.55f, 0};
    bike.enableSlipstream = true;
    bike.engineSound = sounds::engineVoice(70, 3.6f).medium;
    bike.crashSounds = sounds::crashes();
    bike.engineAudioSource = root.addChild("Engine", {0, 0.45f, 0}).add<AudioSource>();

    addRacerDriver(root, "Race bike", 0.7f, 0.3f);
    root.add<racing::distroyrace_cars>();
    root.add<BlobShadow>(Vec2{0.6f, 2.1f});
}

} // namespace

// Nothing is built here: the bike is made on the root passed to the template's function. The top
// speed of 128 is in km/h, the unit that buildBike sets.
Template opponentBike() {
    return {"Opponent Bike", [](Object& root) { buildBike(root, palette::paint::blue, 128); }};
}

} // namespace korvanta::content::races
