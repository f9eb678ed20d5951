// The object tree of a drivable car: its layout serves the garage, the doors and the dents as well as the driving.
#include "common/tags.h"
#include "content/garage/car_parts.h"
#include "content/models/cars/car_builder.h"
#include "content/models/cars/car_effects.h"
#include "content/models/cars/fleet.h"
#include "content/models/mesh_builder.h"
#include "content/palette.h"
#include "content/small_garage/small_garage.h"
#include "content/sounds/car_sounds.h"
#include "platform/physics/body.h"
#include "platform/physics/wheel.h"
#include "platform/render/light.h"
#include "platform/render/light_effects.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "racing/race_progress.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/companions/lamps.h"
#include "vehicles/companions/recorder.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/entry/car_components.h"
#include "vehicles/kit/car_parts.h"
#include "vehicles/wheels/wheel.h"

#include <map>

namespace korvanta::content {

namespace {

using vehicles::Zelt_CarControllerV3;
using vehicles::Zelt_Light;
using vehicles::Zelt_WheelCollider;
using LightType = Zelt_Light::LightType;
using Kind = CarShape::Kind;

/// Beyond this the far meshes stand in, and the small parts are not drawn.
constexpr float farDistance = 45;
/// The springs hold a car this much below full extension at rest.
constexpr float restingSag = 0.085f;

/// Dark tint: the cabin shows only faintly through it.
constexpr Color glassTint = rgb(0x0f151d, 0.86f);

const MaterialPtr& trimMaterial() {
    static const MaterialPtr trim = glossyMaterial(colors::white, 0.3f);
    return trim;
}

const MaterialPtr& chromeMaterial() {
    static const MaterialPtr chrome = glossyMaterial(palette::chrome, 0.9f, 0.8f);
    return chrome;
}

const MaterialPtr& cabinMaterial() {
    static const MaterialPtr cabin = litMaterial();
    return cabin;
}

/// The roof lining faces down, away from the sun: it carries its own light, as a pale cloth in daylight does.
const MaterialPtr& liningMaterial() {
    static const MaterialPtr lining = unlitMaterial();
    return lining;
}

const MaterialPtr& instrumentMaterial() {
    static const MaterialPtr lit = unlitMaterial();
    return lit;
}

/// Each car keeps its own materials for the whole run, so that a repaint shows everywhere. The tyres and rims take
/// their colour from the pictures that the parts shop chooses among.
const CarLooks& materialsOf(int number, const CarSpec& spec) {
    static std::map<int, CarLooks> made;
    auto found = made.find(number);
    if (found == made.end()) {
        CarLooks looks{.paint = glossyMaterial(spec.paint, 0.85f, 0.25f),
                       .rim = glossyMaterial(colors::white, 0.8f, 0.7f),
                       .tyre = glossyMaterial(colors::white, 0.1f),
                       .neon = unlitMaterial(carParts::factoryNeon),
                       .flag = litMaterial(colors::white, carParts::flags()[0]),
                       .glass = glossyMaterial(glassTint, 1, 0.3f),
                       .plate = litMaterial(colors::white, smallGarageStock::plateStyleTextures()[0]),
                       .factoryPaint = spec.paint};
        looks.glass->name = "Car glass " + std::to_string(number);
        looks.paint->name = "Body " + std::to_string(number);
        looks.rim->setTexture(property::texture, carParts::rims()[0]);
        looks.tyre->setTexture(property::texture, carParts::tyres()[0]);
        looks.neon->setColor(property::emission, carParts::factoryNeon);
        looks.flag->twoSided = true;
        looks.flag->setNumber(property::flutter, 0.02f);
        found = made.emplace(number, looks).first;
    }
    return found->second;
}

MeshRenderer& addMesh(Object& holder, const MeshPtr& mesh, List<MaterialPtr> materials, float drawDistance = INFINITY) {
    auto& renderer = holder.add<MeshRenderer>(mesh, std::move(materials));
    renderer.drawDistance = drawDistance;
    return renderer;
}

/// A lamp: its light, the rule that drives it, and its glass that glows.
Object& addLamp(Object& parent, std::string_view name, LightType type, Vec3 at, bool facingBack, const MeshPtr& glass,
                Color color) {
    Object& lamp =
        parent.addChild(name, at, fromEuler(type == LightType::HeadLight ? 10.f : 0, facingBack ? 180.f : 0, 0));
    auto& light = lamp.add<Light>(type == LightType::HeadLight ? LightKind::Spot : LightKind::Point, color, 0);
    light.range = type == LightType::HeadLight ? 50 : 3;
    light.spotAngle = 90;
    lamp.addWith<Zelt_Light>([&](Zelt_Light& rule) { rule.lightType = type; });
    Object& lens = lamp.addChild("Glass");
    lens.setRotation(facingBack ? fromEuler(0, 180, 0) : Quat{});
    auto& renderer = addMesh(lens, glass, {glossyMaterial(colors::white, 0.9f)}, farDistance);
    lens.addWith<vehicles::Zelt_LightEmission>([&](vehicles::Zelt_LightEmission& glow) {
        glow.sharedLight = light;
        glow.lightRenderer = renderer;
        glow.multiplier = type == LightType::HeadLight ? 3 : 1.6f;
    });
    return lamp;
}

void addLamps(Object& body, const CarSpec& spec, const CarMeshes& meshes) {
    const CarShape& c = spec.shape;
    const float back = rearEnd(c), front = back + c.length, w = c.width;
    Object& lamps = body.addChild("Lamps");
    for (const float side : {-1.f, 1.f}) {
        const std::string_view hand = side < 0 ? " Left" : " Right";
        const std::string suffix(hand);
        addLamp(lamps, "Headlight" + suffix, LightType::HeadLight,
                {side * (w / 2 - 0.28f), c.nose - 0.07f, front - 0.05f}, false, meshes.headlamp, palette::headlamp);
        addLamp(lamps, "Brake Light" + suffix, LightType::BrakeLight,
                {side * (w / 2 - 0.27f), c.tail - 0.1f, back + 0.02f}, true, meshes.taillamp, palette::tailLamp);
        addLamp(lamps, "Reverse Light" + suffix, LightType::ReverseLight,
                {side * (w / 2 - 0.5f), c.tail - 0.12f, back + 0.02f}, true, meshes.indicator, rgb(0xf4f4ff));
        addLamp(lamps, "Front Indicator" + suffix, LightType::Indicator,
                {side * (w / 2 - 0.15f), c.nose - 0.1f, front - 0.07f}, false, meshes.indicator, palette::indicator);
        addLamp(lamps, "Rear Indicator" + suffix, LightType::Indicator,
                {side * (w / 2 - 0.15f), c.tail - 0.22f, back + 0.025f}, true, meshes.indicator, palette::indicator);
    }
    for (Object* reverse : {lamps.find("Reverse Light Left").get(), lamps.find("Reverse Light Right").get()})
        if (const auto glass = reverse->find("Glass"))
            glass->get<MeshRenderer>()->materials = {glossyMaterial(rgb(0xeeeeee), 0.9f)};
}

/// The needles of the two dials behind the wheel: speed and a small fuel gauge on the left, engine speed and a small
/// heat gauge on the right. Each lies along its own +Y, turning clockwise about +Z from its rest at the bottom left.
void addNeedles(Object& body, const CarShape& c, float dashZ) {
    // Seen only from the driver's seat.
    constexpr float needleReach = 2;
    static const MeshPtr needle = [] {
        MeshBuilder b;
        b.color(rgb(0xff5a36)).box({0, 0.022f, 0}, {0.006f, 0.05f, 0.002f});
        return b.build();
    }();
    static const MeshPtr small = [] {
        MeshBuilder b;
        b.color(rgb(0xffffff)).box({0, 0.01f, 0}, {0.004f, 0.022f, 0.002f});
        return b.build();
    }();
    const float y = dashTop(c) - 0.05f, z = dashZ - 0.138f;
    // Facing the driver, so turning about +Z sweeps them across the dial's face.
    const auto add = [&](std::string_view name, Vec3 at, const MeshPtr& mesh, float rest) {
        Object& dial = body.addChild(std::string(name), at, fromEuler(0, 180, rest));
        addMesh(dial, mesh, {unlitMaterial()}, needleReach);
        return Ref(dial);
    };
    auto& dials = body.addChild("Dials").add<vehicles::Zelt_DashboardObjects>();
    dials.speedOMeterDial = add("Speed needle", {-0.47f, y, z}, needle, -120);
    dials.RPMMeterDial = add("Rev needle", {-0.29f, y, z}, needle, -120);
    dials.fuelDial = add("Fuel needle", {-0.47f, y - 0.035f, z - 0.001f}, small, -45);
    dials.engineHeatDial = add("Heat needle", {-0.29f, y - 0.035f, z - 0.001f}, small, -45);
    // A sweep of 240 degrees to 240 km/h and to 8,000 rpm, and of 90 degrees over a full tank and a hot engine.
    dials.speedOMeterDialMultiplier = -1;
    dials.RPMMeterDialMultiplier = -0.03f;
    dials.fuelDialMultiplier = -90.f / 62;
    dials.engineHeatDialMultiplier = -90.f / 120;
}

/// The red and blue lamps of a police car's roof bar, which flash while it is on the streets.
void addSirenLamps(Object& body, const CarShape& c) {
    const float mid = rearEnd(c) + c.length * (c.roofBack + c.roofFront) / 2;
    Object& bar = body.addChild("Siren", {0, c.roof + 0.14f, mid});
    auto& siren = bar.add<vehicles::Zelt_PoliceSiren>();
    const auto lamp = [&](float x, Color color) {
        Light& light = bar.addChild("Siren Lamp", {x, 0, 0}).add<Light>(LightKind::Point, color, 0);
        light.range = 9;
        return Ref(light);
    };
    siren.blueLights = {lamp(-0.3f, rgb(0x2f6bff))};
    siren.redLights = {lamp(0.3f, rgb(0xff2a2a))};
    siren.SetSiren(vehicles::Zelt_PoliceSiren::SirenMode::On);
}

void addCabin(Object& body, const CarSpec& spec, const CarMeshes& meshes, Zelt_CarControllerV3& controller) {
    const CarShape& c = spec.shape;
    const float seatZ = driverSeatZ(c), dashZ = rearEnd(c) + c.length * c.windshieldBase - 0.25f;
    addMesh(body.addChild("Interior"), meshes.interior,
            {cabinMaterial(), cabinMaterial(), instrumentMaterial(), liningMaterial()}, farDistance);
    Object& wheel = body.addChild("Steering Wheel", {-0.38f, dashTop(c) - 0.07f, dashZ - 0.14f}, fromEuler(25, 0, 0));
    addMesh(wheel, meshes.steeringWheel, {cabinMaterial()}, farDistance);
    controller.SteeringWheel = wheel;
    controller.steeringWheelRotateAround = Zelt_CarControllerV3::SteeringWheelRotateAround::ZAxis;
    const float floor = c.sill + 0.08f;
    Object& seat = body.addChild("Seat", {-0.38f, floor + 0.3f, seatZ});
    // The driver's eyes: under the roof and near enough to the windscreen that its pillars stand out at the
    // sides, tilted a little down so that the bonnet shows over the dash.
    // In a low car the eyes sit nearer the roof rather than down behind the wheel.
    const float eye = std::max(std::min(c.roof - 0.22f, floor + 1.0f), c.belt + 0.2f);
    const float roofFront = rearEnd(c) + c.length * c.roofFront;
    const float eyeZ = std::min(roofFront - 0.55f, dashZ - 0.55f);
    body.addChild("Hood Camera", {-0.32f, eye, eyeZ}, fromEuler(6, 0, 0)).add<vehicles::Zelt_HoodCamera>().driverSeat =
        seat;
    addNeedles(body, c, dashZ);
}

void addDoors(Object& body, Object& root, const CarSpec& spec, const CarMeshes& meshes, const CarLooks& looks) {
    const CarShape& c = spec.shape;
    const DoorSpan door = doorSpan(c);
    Object& handles = root.addChild("Handles");
    for (const float side : {-1.f, 1.f}) {
        const bool right = side > 0;
        Object& panel = body.addChild(right ? "Door Right" : "Door Left", {side * c.width / 2, 0, door.hinge});
        addMesh(panel, right ? meshes.doorRight : meshes.doorLeft,
                {looks.paint, chromeMaterial(), trimMaterial(), looks.glass}, farDistance);
        Object& handle = handles.addChild(right ? "Handle Right" : "Handle Left",
                                          {side * (c.width / 2 + 0.45f), 0.9f, door.hinge - door.length * 0.8f});
        handle.setTag(right ? tags::handleTriggerRight : tags::handleTriggerLeft);
        handle.add<BoxCollider>(doorHandleReach).setTrigger();
    }
}

/// The wheel models, their colliders and the rules that join them to the controller.
void addWheels(Object& root, const CarSpec& spec, const CarMeshes& meshes, const CarLooks& looks,
               Zelt_CarControllerV3& controller) {
    const CarShape& c = spec.shape;
    Object& models = root.addChild("Chassis").addChild("Wheel Models");
    Object& colliders = root.addChild("Wheel Colliders");
    const int wheelCount = 2 + 2 * c.rearAxles;
    const float load = spec.mass * 9.81f / float(wheelCount), spring = load / restingSag;
    const float x = c.width / 2 - c.wheelWidth / 2 - 0.04f;
    const char* names[] = {"Front Left", "Front Right", "Rear Left", "Rear Right"};
    for (int i = 0; i < wheelCount; ++i) {
        const bool right = i % 2 == 1;
        const int axle = i / 2;
        const float z = i < 2 ? c.wheelbase / 2 : -c.wheelbase / 2 - 1.35f * float(axle - 1);
        const std::string name =
            i < 4 ? names[i] : std::string(right ? "Extra Right " : "Extra Left ") + std::to_string(i / 2);
        const Vec3 hub{right ? x : -x, c.wheelRadius + c.rideTravel - restingSag, z};
        Object& model = models.addChild(name, withY(hub, c.wheelRadius));
        auto& shown = addMesh(model, right ? meshes.wheelRight : meshes.wheelLeft, {looks.tyre, looks.rim});
        shown.farMeshes = {{farDistance, meshes.farWheel}};
        Object& mount = colliders.addChild(name, hub);
        auto& wheel = mount.add<WheelCollider>();
        wheel.radius = c.wheelRadius;
        wheel.suspensionDistance = c.rideTravel;
        wheel.suspension = {spring, spring * 0.075f};
        auto& rule = mount.add<Zelt_WheelCollider>();
        rule.wheelModel = model;
        const Ref<Zelt_WheelCollider> ruleRef = rule;
        switch (i) {
        case 0: controller.FrontLeftWheelCollider = ruleRef, controller.FrontLeftWheelTransform = model; break;
        case 1: controller.FrontRightWheelCollider = ruleRef, controller.FrontRightWheelTransform = model; break;
        case 2: controller.RearLeftWheelCollider = ruleRef, controller.RearLeftWheelTransform = model; break;
        case 3: controller.RearRightWheelCollider = ruleRef, controller.RearRightWheelTransform = model; break;
        default:
            controller.ExtraRearWheelsCollider.push_back(ruleRef);
            controller.ExtraRearWheelsTransform.push_back(model);
        }
    }
    root.addChild("Wheel Camera", {-c.width / 2 - 0.25f, c.wheelRadius * 1.3f, -c.wheelbase / 2 - 0.6f})
        .add<vehicles::Zelt_WheelCamera>();
}

/// How far the lower box reaches beyond the body at its ends and its sides. What the car strikes is met just clear of
/// the paint, so that a dent pushes the body in rather than drawing it out towards the wall.
constexpr float bumperClearance = 0.08f, sideClearance = 0.02f;

void addColliders(Object& root, const CarShape& c) {
    const float back = rearEnd(c);
    Object& holder = root.addChild("Colliders");
    const float low = c.sill + 0.06f, high = std::max(c.belt, c.hood);
    holder.add<BoxCollider>(Vec3{c.width + 2 * sideClearance, high - low, c.length + 2 * bumperClearance},
                            Vec3{0, (low + high) / 2, back + c.length / 2});
    const float from = back + c.length * c.rearWindowBase, to = back + c.length * c.windshieldBase;
    holder.add<BoxCollider>(Vec3{c.width - 2 * c.tumblehome, c.roof - high, to - from},
                            Vec3{0, (high + c.roof) / 2, (from + to) / 2});
}

void addExhaust(Object& root, const CarShape& c) {
    const float back = rearEnd(c);
    const bool tall = c.kind == Kind::Bus || c.kind == Kind::Truck;
    const float x = tall ? -c.width / 2 + 0.3f : c.width / 2 - 0.45f;
    Object& exhaust = root.addChild("Exhaust", {x, c.sill + 0.02f, back - 0.1f}, fromEuler(-8, 180, 0));
    addExhaustEffects(exhaust);
}

void setUpController(Zelt_CarControllerV3& controller, const CarSpec& spec) {
    controller.maxspeed = spec.maxspeed;
    controller.engineTorque = spec.engineTorque;
    controller.brakeTorque = spec.brakeTorque;
    controller.steerAngle = spec.steerAngle;
    controller.useNOS = spec.nitro;
    // A lively launch: the clutch bites from the first moment rather than holding off while the revs rise, five gears
    // rather than six need one shift fewer on the way to 100 km/h, and each shift is quick.
    controller.useClutchMarginAtFirstGear = false;
    controller.totalGears = 5;
    controller.gearShiftingDelay = 0.2f;
    controller.TCSStrength = 2;
    controller._wheelTypeChoise = spec.drive == CarSpec::Drive::Front ? Zelt_CarControllerV3::WheelType::FWD
                                  : spec.drive == CarSpec::Drive::All ? Zelt_CarControllerV3::WheelType::AWD
                                                                      : Zelt_CarControllerV3::WheelType::RWD;
    const bool big = spec.shape.kind == Kind::Bus || spec.shape.kind == Kind::Truck || spec.shape.kind == Kind::Van;
    const bool sporty = spec.shape.kind == Kind::Supercar || spec.shape.kind == Kind::Coupe;
    const sounds::EngineVoice voice = sounds::engineVoice(big ? 38 : sporty ? 62 : 48, big ? 2.5f : sporty ? 3.5f : 2);
    controller.engineClipIdle = voice.idle;
    controller.engineClipLow = voice.low;
    controller.engineClipMed = voice.medium;
    controller.engineClipHigh = voice.high;
    controller.engineStartClip = sounds::engineStart();
}

void buildCar(Object& root, int number, const CarSpec& spec) {
    static std::map<int, CarMeshes> built;
    auto found = built.find(number);
    if (found == built.end()) found = built.emplace(number, buildCarMeshes(spec)).first;
    const CarMeshes& meshes = found->second;
    const CarLooks& looks = materialsOf(number, spec);
    const CarShape& c = spec.shape;

    root.setTag(tags::player);
    auto& body = root.add<Body>();
    body.mass = spec.mass;
    // Air and rolling resistance: with the pedals let go a car slows as a real one does, not coasting on for ever.
    body.drag = vehicles::CarComponents::roadDrag;
    body.angularDrag = vehicles::CarComponents::roadAngularDrag;
    root.addChild("Spoilers");
    Object& kits = root.addChild("Body Kits");
    Object& plain = kits.addChild("Body");
    auto& shell = addMesh(plain, meshes.body, {looks.paint, looks.glass, trimMaterial(), chromeMaterial()});
    shell.farMeshes = {{farDistance, meshes.farBody}};
    addMesh(plain.addChild("Mirrors"), meshes.mirrors, {looks.paint}, farDistance);
    root.addChild("Neon").setActive(false);
    root.addChild("Flag").setActive(false);

    auto& controller = root.addWith<Zelt_CarControllerV3>([&](Zelt_CarControllerV3& car) {
        setUpController(car, spec);
        car.chassis = kits;
        car.deformableMeshFilters = {plain};
    });
    addWheels(root, spec, meshes, looks, controller);
    if (spec.livery == CarSpec::Livery::Police) addSirenLamps(plain, c);
    addColliders(root, c);
    addCabin(plain, spec, meshes, controller);
    addDoors(plain, root, spec, meshes, looks);
    addLamps(plain, spec, meshes);
    addExhaust(root, c);
    controller.COM = root.addChild("COM", {0, c.wheelRadius + 0.1f + (c.roof - 1.4f) * 0.25f, 0.1f});
    root.add<vehicles::Zelt_CameraConfig>();
    root.add<vehicles::Zelt_AL>();
    root.add<BlobShadow>(Vec2{c.width + 0.2f, c.length + 0.2f});
    // A race switches them on while it runs.
    auto& record = root.add<racing::Kelvaro::Statistics>();
    record.racerDetails.vehicleName = spec.title;
    record.setEnabled(false);
    root.add<racing::Kelvaro::ProgressTracker>().setEnabled(false);
    fitCarParts(root, number, spec, looks);
}

} // namespace

const CarLooks& carLooksOf(int number) { return materialsOf(number, fleetSpec(number)); }

Template carTemplate(int number, const CarSpec& spec) {
    return {std::to_string(number), [number, spec](Object& root) { buildCar(root, number, spec); }};
}

} // namespace korvanta::content
