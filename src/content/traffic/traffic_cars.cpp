// The city's traffic cars: the fleet's bodies on the traffic's own physics, with a driver who keeps to the ways.
#include "content/traffic/traffic_cars.h"

#include "common/tags.h"
#include "content/clips/car_entry.h"
#include "content/garage/car_parts.h"
#include "content/models/cars/car_effects.h"
#include "content/models/cars/fleet.h"
#include "content/models/people/human_skeleton.h"
#include "content/models/people/person.h"
#include "content/palette.h"
#include "content/scenes/city.h"
#include "content/sounds/car_sounds.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/light_effects.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "vehicles/entry/car_components.h"
#include "vehicles/traffic/ai_vehicle.h"
#include "vehicles/traffic/skidmarks.h"
#include "vehicles/traffic/traffic_switches.h"
#include "vehicles/traffic/vehicle_control.h"

#include <map>

namespace korvanta::content::traffic {

namespace {

using vehicles::AIVehicle;
using vehicles::VehicleControl;

/// The fleet's everyday cars that drive in town, each in the colours that it is seen in.
struct TrafficModel {
    // Index given to `fleetSpec`, which yields the shape, mass and drive; it is also handed to the
    // AI driver as `typeNumber`, so it has to be a number that the fleet knows.
    int number;
    List<Color> paints;
};
// The order matters: `trafficCars` walks these lists in turn, and both a template's name and its
// driver follow from its place in them.
const List<TrafficModel>& trafficModels() {
    using namespace palette::paint;
    static const List<TrafficModel> models{
        {0, {blue, red, silver, black, white}},
        {1, {orange, white, lime, sky}},
        {8, {teal, silver, red}},
        {12, {white, silver}},
        {27, {blue, white, green}},
    };
    return models;
}

/// Beyond this the far meshes stand in, and the cabin and the driver are not drawn.
constexpr float farDistance = 45, cabinDistance = 35;
/// km/h: the cruising speed in town, which the driver's throttle holds through the engine's wanted revolutions.
constexpr float cruisingSpeed = 18;
/// The springs hold a car this far down at rest, about half of its travel.
constexpr float restingSag = 0.1f;

// One car's set of materials. Cars differ in `paint` alone; the other pointers lead to the same
// materials in all the sets.
struct Looks {
    MaterialPtr paint, glass, trim, chrome, rim, tyre, tailLamp, brakeLamp, headLamp, cabin;
};

// Materials are made once for each paint and then handed out again. The key packs red, green and
// blue into a byte each, so pure red gives 0xff0000; alpha is left out, and paints that differ in
// it alone share one entry. Channels must stay within 0 to 1, or they spill into their neighbour's
// byte.
const Looks& looksOf(Color paint) {
    static std::map<std::uint32_t, Looks> made;
    const std::uint32_t key =
        std::uint32_t(paint.r * 255) << 16 | std::uint32_t(paint.g * 255) << 8 | std::uint32_t(paint.b * 255);
    auto found = made.find(key);
    if (found != made.end()) return found->second;
    // Built at the first call and kept. `paint` is not named here and stays empty until the copy
    // below gets its own.
    static const Looks shared{.glass = glossyMaterial(rgb(0x0f151d, 0.86f), 1, 0.3f),
                              .trim = glossyMaterial(palette::plastic, 0.3f),
                              .chrome = glossyMaterial(palette::chrome, 0.9f, 0.8f),
                              .rim =
                                  [] {
                                      MaterialPtr rim = glossyMaterial(colors::white, 0.8f, 0.7f);
                                      rim->setTexture(property::texture, carParts::rims()[1]);
                                      return rim;
                                  }(),
                              .tyre =
                                  [] {
                                      MaterialPtr tyre = glossyMaterial(colors::white, 0.1f);
                                      tyre->setTexture(property::texture, carParts::tyres()[0]);
                                      return tyre;
                                  }(),
                              .tailLamp = glossyMaterial(palette::tailLamp.shaded(0.55f), 0.9f),
                              .brakeLamp = unlitMaterial(palette::tailLamp),
                              .headLamp = glossyMaterial(palette::headlamp, 0.9f),
                              .cabin = litMaterial()};
    // This copies the pointers, not the materials: a change made to the glass or trim of one set
    // shows on all traffic cars.
    Looks looks = shared;
    looks.paint = glossyMaterial(paint, 0.85f, 0.25f);
    // A `std::map` does not move its entries when others are added, so the returned reference
    // stays good while more paints arrive.
    return made.emplace(key, looks).first->second;
}

// All paints of a model share one set of meshes, built when the first such car needs it. The five
// colours of car 0 cost a single build, and the reference outlives later insertions.
const CarMeshes& meshesOf(int number) {
    static std::map<int, CarMeshes> built;
    auto found = built.find(number);
    if (found == built.end()) found = built.emplace(number, buildCarMeshes(fleetSpec(number))).first;
    return found->second;
}

/// A few people who drive, shared among all the cars.
const Figure& driverFigure(int which) {
    // The seed is fixed, so the choice of people does not depend on when or where the first car is
    // built.
    static const List<Figure> drivers = [] {
        Random random(71);
        List<Figure> made;
        for (int i = 0; i < 4; ++i) made.push_back(Figure(randomLook(random)));
        return made;
    }();
    // `which` is a running number from 0 and wraps round the four figures: car 6 gets figure 2. It
    // must not be negative.
    return drivers[which % drivers.count()];
}

// The order of `materials` has to suit the mesh: the body takes paint, glass, trim, chrome, the
// doors paint, chrome, trim, glass. The renderer is returned so that the caller can add far
// meshes; without a `drawDistance` the mesh has no limit.
MeshRenderer& addMesh(Object& holder, const MeshPtr& mesh, List<MaterialPtr> materials, float drawDistance = INFINITY) {
    auto& renderer = holder.add<MeshRenderer>(mesh, std::move(materials));
    renderer.drawDistance = drawDistance;
    return renderer;
}

/// The body, its doors, its lamps and the cabin with its driver; returns the brake lamps.
List<Ref<Object>> addBody(Object& root, const CarShape& c, const CarMeshes& meshes, const Looks& looks, int driver) {
    // `addWheels` looks this child up by its name to hang the steering wheel in it, so the name
    // must stay and this function must run first.
    Object& shell = root.addChild("Body");
    addMesh(shell, meshes.body, {looks.paint, looks.glass, looks.trim, looks.chrome}).farMeshes = {
        {farDistance, meshes.farBody}};
    addMesh(shell.addChild("Mirrors"), meshes.mirrors, {looks.paint}, farDistance);
    addMesh(shell.addChild("Interior"), meshes.interior, {looks.cabin, looks.cabin, looks.cabin, looks.cabin},
            cabinDistance);
    // Each door is its own object with its origin on the hinge line, at the side of the body, so
    // turning the object swings the door about its hinge.
    const DoorSpan door = doorSpan(c);
    for (const float side : {-1.f, 1.f})
        addMesh(shell.addChild(side > 0 ? "Door Right" : "Door Left", {side * c.width / 2, 0, door.hinge}),
                side > 0 ? meshes.doorRight : meshes.doorLeft, {looks.paint, looks.chrome, looks.trim, looks.glass},
                farDistance);

    // Lengths run along z from the rear end. The wheels stand at plus and minus half the
    // wheelbase, so z = 0 is midway between the axles, which need not be the middle of the body.
    const float back = rearEnd(c), front = back + c.length;
    List<Ref<Object>> brakeLamps;
    for (const float side : {-1.f, 1.f}) {
        const Vec3 tail{side * (c.width / 2 - 0.27f), c.tail - 0.1f, back + 0.02f};
        addMesh(shell.addChild("Tail", tail, fromEuler(0, 180, 0)), meshes.taillamp, {looks.tailLamp}, farDistance);
        // The same lens again, 5 mm further back, so that its bright unlit face lies in front of
        // the tail lamp's and the two do not flicker in one plane. It is drawn to 90 m, twice as
        // far as the tail lamp.
        Object& lamp = shell.addChild("Brake Light", tail - Vec3{0, 0, 0.005f}, fromEuler(0, 180, 0));
        addMesh(lamp, meshes.taillamp, {looks.brakeLamp}, farDistance * 2);
        brakeLamps.push_back(lamp);
        addMesh(shell.addChild("Head", {side * (c.width / 2 - 0.28f), c.nose - 0.07f, front - 0.05f}), meshes.headlamp,
                {looks.headLamp}, farDistance);
    }

    // The driver, at the wheel on the left seat.
    Object& seat = shell.addChild("Driver", {-0.38f, c.sill + 0.38f, driverSeatZ(c)});
    const Figure& figure = driverFigure(driver);
    addFigure(seat, figure).drawDistance = cabinDistance;
    // The skeleton must be that of the same figure as the one drawn, since it is chosen by the
    // figure's sex.
    seat.add<Animator>(drivingMachine(), humanSkeleton(figure.sex));
    return brakeLamps;
}

/// The wheel models, which the physics gives their colliders, and the steering wheel.
void addWheels(Object& root, const CarSpec& spec, const CarMeshes& meshes, const Looks& looks, VehicleControl& car) {
    const CarShape& c = spec.shape;
    Object& models = root.addChild("Wheel Models");
    // Sets the wheel's outer face 4 cm inside the body's side: with a width of 1.8 and a wheel
    // width of 0.2, x is 0.76 and the outer face lies at 0.86, against the side at 0.9.
    const float x = c.width / 2 - c.wheelWidth / 2 - 0.04f;
    const auto wheel = [&](std::string_view name, bool right, float z) {
        // At the height of its own radius the wheel just touches y = 0, the root's ground level.
        Object& model = models.addChild(name, {right ? x : -x, c.wheelRadius, z});
        addMesh(model, right ? meshes.wheelRight : meshes.wheelLeft, {looks.tyre, looks.rim}).farMeshes = {
            {farDistance, meshes.farWheel}};
        return Ref<Object>(model);
    };
    VehicleControl::ConnectWheel& set = car.carWheels.wheels;
    set.frontRight = wheel("Front Right", true, c.wheelbase / 2);
    set.frontLeft = wheel("Front Left", false, c.wheelbase / 2);
    set.backRight = wheel("Rear Right", true, -c.wheelbase / 2);
    set.backLeft = wheel("Rear Left", false, -c.wheelbase / 2);
    // The two tests exclude rather than select: a drive that is neither `Rear` nor `Front` turns
    // on both axles.
    set.frontWheelDrive = spec.drive != CarSpec::Drive::Rear;
    set.backWheelDrive = spec.drive != CarSpec::Drive::Front;
    car.carWheels.setting = {.Radius = c.wheelRadius, .Weight = 20, .Distance = c.rideTravel};
    // `windshieldBase` is a share of the length, counted from the rear. With the rear end at -2, a
    // length of 4 and a base of 0.7, the windscreen starts at 0.8, `dashZ` is 0.55 and the
    // steering wheel sits at 0.41.
    const float dashZ = rearEnd(c) + c.length * c.windshieldBase - 0.25f;
    Object& steering =
        root.find("Body")->addChild("Steering Wheel", {-0.38f, dashTop(c) - 0.07f, dashZ - 0.14f}, fromEuler(25, 0, 0));
    addMesh(steering, meshes.steeringWheel, {looks.cabin}, cabinDistance);
    car.carSetting.carSteer = steering;
}

void setUpPhysics(VehicleControl& car, const CarSpec& spec) {
    const CarShape& c = spec.shape;
    VehicleControl::CarSetting& setting = car.carSetting;
    // Each spring carries a quarter of the weight, and stiffness is that load over the sag. A car
    // of 1200 kg puts 2943 N on a wheel, so the springs get 29430 N/m; a heavier car gets stiffer
    // ones and sinks just as far.
    setting.springs = spec.mass * 9.81f / 4 / restingSag;
    setting.dampers = setting.springs * 0.08f;
    // N·m a driven wheel before its gear: the engine's torque builds to ten times this, for about 3 m/s² in first.
    setting.carPower = spec.mass * 0.005f;
    setting.shiftPower = setting.carPower * 1.25f;
    setting.shiftCentre = {0, c.wheelRadius + 0.05f, 0.05f};
    setting.LimitForwardSpeed = 60;
    setting.LimitBackwardSpeed = 20;
    // The city's roads throw up nothing as a car rolls on them: only braking and sliding smoke and squeal.
    setting.hitGround = {};
    const Template puffs = wheelPuffs("Tyre Smoke", rgb(0xe4e6ea, 0.55f), 0.7f, 0.03f);
    // Wraps the smoke in a template of the same name that also carries the skid sound. The lambda
    // holds its own copy of `puffs`, because it runs after this function has returned.
    car.carParticles.brakeParticlePerfab = {puffs.name, [puffs](Object& root) {
                                                puffs.build(root);
                                                root.add<AudioSource>().clip = sounds::skid();
                                            }};
}

void addSounds(Object& root, const CarShape& c, VehicleControl& car) {
    Object& engine = root.addChild("Engine", {0, 0.6f, c.wheelbase / 2});
    // Looping sounds start by themselves at half volume; the others are at full volume and wait to
    // be played. Loudness falls in a straight line to nothing at `reach`.
    const auto source = [&](std::string_view name, AudioClipPtr clip, bool loop, float reach) -> Ref<AudioSource> {
        auto& sound = engine.addChild(name).add<AudioSource>();
        sound.clip = std::move(clip);
        sound.loop = loop;
        sound.spatialBlend = 1;
        sound.maxDistance = reach;
        sound.rolloff = Rolloff::Linear;
        sound.playOnEnable = loop;
        sound.volume = loop ? 0.5f : 1;
        return sound;
    };
    const bool big = c.kind == CarShape::Kind::Van;
    car.carSounds.IdleEngine = source("Idle", sounds::engineVoice(big ? 38 : 48, 2).idle, true, 30);
    car.carSounds.horn = source("Horn", sounds::horn(), false, 90);
    car.carSounds.crash = source("Crash", sounds::crashes()[0], false, 60);
}

/// The driver's settings: the way, the rays and the speed.
void setUpDriver(AIVehicle& driver, Object& root, const CarShape& c, int number) {
    driver.vehicleStatus = vehicles::VehicleStatus::AI;
    driver.typeNumber = number;
    // The throttle is a fiftieth of this, and the engine pulls until the wheels turn at that share of its 5500
    // revolutions a minute: so this cruises at `cruisingSpeed`.
    const float wheelRpm = cruisingSpeed / 3.6f / (2 * pi * c.wheelRadius) * 60;
    driver.forwardSpeed = 50 * wheelRpm / VehicleControl::redLine;
    driver.nextNodeDistance = 6;
    driver.rayCastAngle = 0.3f;
    // A quarter of a metre ahead of the front end, so that the rays start outside the car's own
    // hull, which is itself on a layer that they see.
    driver.raycastPoint = root.addChild("Ray Point", {0, 0.6f, rearEnd(c) + c.length + 0.25f});
    // The layer of the way nodes is left out, so that their spheres do not count as obstacles.
    driver.layerMask = layerBit(0) | layerBit(trafficLayers::cars) | layerBit(cityLayers::props) |
                       layerBit(cityLayers::buildings) | layerBit(cityLayers::edges);
}

// The order of the steps counts: `addBody` makes the shell that `addWheels` searches for, and the
// `VehicleControl` must exist before its wheels, physics and sounds are filled in.
void buildTrafficCar(Object& root, int number, Color paint, int driver) {
    const CarSpec& spec = fleetSpec(number);
    const CarShape& c = spec.shape;
    const CarMeshes& meshes = meshesOf(number);
    const Looks& looks = looksOf(paint);

    root.setTag(tags::traffic).setLayer(trafficLayers::cars);
    auto& body = root.add<Body>();
    body.mass = spec.mass;
    body.drag = vehicles::CarComponents::roadDrag;
    body.angularDrag = vehicles::CarComponents::roadAngularDrag;
    const List<Ref<Object>> brakeLamps = addBody(root, c, meshes, looks, driver);

    auto& driverRecord = root.add<AIVehicle>();
    setUpDriver(driverRecord, root, c, number);
    auto& car = root.add<VehicleControl>();
    car.carLights.brakeLights = brakeLamps;
    addWheels(root, spec, meshes, looks, car);
    setUpPhysics(car, spec);
    addSounds(root, c, car);

    Object& hull = root.addChild("Colliders").setTag(tags::vehicle).setLayer(trafficLayers::cars);
    // The hull is two boxes that meet at `high`, the greater of belt and hood, so a tall hood is
    // still covered. With a sill of 0.3, a belt of 0.9 and a lower hood, the first box reaches
    // from 0.36 to 0.9 over the full length.
    const float back = rearEnd(c), low = c.sill + 0.06f, high = std::max(c.belt, c.hood);
    hull.add<BoxCollider>(Vec3{c.width, high - low, c.length}, Vec3{0, (low + high) / 2, back + c.length / 2});
    // The upper box fills the space from `high` to the roof, between the feet of the rear window
    // and the windscreen, and is narrowed on both sides by the lean of the windows.
    const float from = back + c.length * c.rearWindowBase, to = back + c.length * c.windshieldBase;
    hull.add<BoxCollider>(Vec3{c.width - 2 * c.tumblehome, c.roof - high, to - from},
                          Vec3{0, (high + c.roof) / 2, (from + to) / 2});
    // The door handles, where the hero takes the car over, one on each side.
    const DoorSpan door = doorSpan(c);
    for (const float side : {-1.f, 1.f}) {
        // Placed 45 cm out from the body and four fifths of the door's length behind the hinge,
        // near the edge that opens.
        Object& handle = root.addChild(side > 0 ? "Handle Right" : "Handle Left",
                                       {side * (c.width / 2 + 0.45f), 0.9f, door.hinge - door.length * 0.8f});
        handle.setTag(side > 0 ? tags::handleTrigger1Right : tags::handleTrigger1);
        handle.add<BoxCollider>(doorHandleReach).setTrigger();
    }
    root.add<vehicles::stoptraffic>();
    root.add<BlobShadow>(Vec2{c.width + 0.2f, c.length + 0.2f});
    // The drivable car that takes its place stands here.
    root.addChild("Replacement");
}

} // namespace

// Made at the first call and kept. The list holds recipes: meshes and materials are not made until
// a template is built.
const List<Template>& trafficCars() {
    static const List<Template> cars = [] {
        List<Template> made;
        int driver = 0;
        for (const TrafficModel& model : trafficModels())
            for (const Color& paint : model.paints) {
                // Counts on across models, so car 0's five colours get figures 0, 1, 2, 3 and 0
                // again.
                const int number = model.number, face = driver++;
                // The count is read before the new entry goes in, which keeps names unique: the
                // first is "Traffic 0 0", and model 1 starts at "Traffic 1 5". The lambda captures
                // by value, since `number` and `face` are gone by the time it runs.
                made.push_back({"Traffic " + std::to_string(number) + " " + std::to_string(made.count()),
                                [number, paint, face](Object& root) { buildTrafficCar(root, number, paint, face); }});
            }
        return made;
    }();
    return cars;
}

} // namespace korvanta::content::traffic
