// The race's own cars: the fleet's bodies on the race kit's physics, with a driver at the wheel.
#include "content/races/opponents/opponent_vehicles.h"

#include "content/races/opponents/opponent_parts.h"

#include "common/tags.h"
#include "content/garage/car_parts.h"
#include "content/models/cars/car_effects.h"
#include "content/models/cars/fleet.h"
#include "content/palette.h"
#include "content/sounds/car_sounds.h"
#include "content/textures/city_textures.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/physics/wheel.h"
#include "platform/render/light_effects.h"
#include "platform/render/material.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "racing/opponents/kit_vehicle.h"
#include "racing/opponents/opponent_control.h"
#include "racing/opponents/opponent_tags.h"
#include "racing/opponents/wheels.h"
#include "racing/race_manager.h"
#include "racing/race_progress.h"

#include <map>

namespace korvanta::content::races {

namespace {

using namespace racing::Kelvaro;

/// Beyond this the far meshes stand in.
constexpr float farDistance = 45;
/// The kit's springs, N/m, as the car's set-up gives them: they hold a car of `mass` this far down at rest.
constexpr float kitSpring = 25000;

/// The fleet's cars that race, each in a racing colour of its own.
struct OpponentCar {
    // Picks the car from the fleet and is the key of the two caches below, so each entry needs its
    // own number: a repeated one would get the first entry's paint.
    int number;
    Color paint;
    float topSpeed; ///< km/h
};
const OpponentCar opponentCars[] = {
    {2, palette::paint::red, 134},  {5, palette::paint::yellow, 136}, {22, palette::paint::pink, 132},
    {6, palette::paint::teal, 130}, {14, palette::paint::lime, 128},  {15, palette::paint::orange, 132},
};

// One set serves every car with the same number. The members are pointers, so changing a material
// through one car would show on the others.
struct Looks {
    MaterialPtr paint, glass, trim, chrome, rim, tyre, tailLamp, brakeLamp;
};

const Looks& looksOf(const OpponentCar& car) {
    // References into a std::map stay valid when more cars are added, which is why callers may
    // hold on to the result.
    static std::map<int, Looks> made;
    auto found = made.find(car.number);
    if (found == made.end()) {
        // These initialisers have to keep the order in which Looks declares its members.
        Looks looks{.paint = glossyMaterial(car.paint, 0.85f, 0.25f),
                    .glass = glossyMaterial(rgb(0x0f151d, 0.86f), 1, 0.3f),
                    .trim = glossyMaterial(palette::plastic, 0.3f),
                    .chrome = glossyMaterial(palette::chrome, 0.9f, 0.8f),
                    .rim = glossyMaterial(colors::white, 0.8f, 0.7f),
                    .tyre = glossyMaterial(colors::white, 0.1f),
                    .tailLamp = glossyMaterial(palette::tailLamp.shaded(0.55f), 0.9f),
                    .brakeLamp = unlitMaterial(palette::tailLamp)};
        // The rim and the tyre take their pattern from these textures over a white base, which
        // leaves the colours untinted.
        looks.rim->setTexture(property::texture, carParts::rims()[2]);
        looks.tyre->setTexture(property::texture, carParts::tyres()[0]);
        found = made.emplace(car.number, looks).first;
    }
    return found->second;
}

/// Built once for each car, and shared by all that race in it.
const CarMeshes& meshesOf(int number, const CarSpec& spec) {
    static std::map<int, CarMeshes> built;
    auto found = built.find(number);
    // `spec` matters only the first time a number is seen; later calls return the stored meshes.
    // Looking first avoids building them again, since the arguments of emplace would be evaluated
    // even for a known number.
    if (found == built.end()) found = built.emplace(number, buildCarMeshes(spec)).first;
    return found->second;
}

// Returns the renderer so that the caller can go on to set its far mesh or its draw distance.
MeshRenderer& addMesh(Object& holder, const MeshPtr& mesh, List<MaterialPtr> materials) {
    auto& renderer = holder.add<MeshRenderer>(mesh, std::move(materials));
    return renderer;
}

/// The blue flames of the nitro at the exhaust, still until the nitro burns.
Object& addNitroFlames(Object& root, Vec3 at) {
    // Turned half round so that the flame points backwards. The whole group is returned, since
    // that is what the controller is given.
    Object& group = root.addChild("Nitro", at, fromEuler(0, 180, 0));
    auto& flame = group.addChild("Flame").add<ParticleSystem>();
    flame.emitting = false;
    // Short-lived and quick: a spark flies between about 0.1 * 4 = 0.4 m and 0.2 * 6 = 1.2 m,
    // which sets the length of the flame.
    flame.lifetime = {0.1f, 0.2f};
    flame.startSpeed = {4.f, 6.f};
    flame.startSize = {0.14f, 0.22f};
    flame.coneAngle = 6;
    flame.startColor = rgb(0x5aa8ff);
    flame.materials = {effectMaterial(Blend::Additive)};
    return group;
}

/// The kit's wheel and its effects, with the model that follows it.
Ref<WheelCollider> addWheel(Object& colliders, Object& models, std::string_view name, Vec3 hub, const CarShape& c,
                            const MeshPtr& mesh, const MeshPtr& far, const Looks& looks) {
    // The model and the collider's mount start at the same hub under different parents, so the
    // model can turn and move while the mount stays put.
    Object& model = models.addChild(name, hub);
    auto& shown = addMesh(model, mesh, {looks.tyre, looks.rim});
    shown.farMeshes = {{farDistance, far}};
    // The 0.05 added to the travel is also in the hub height that addWheels works out; change both
    // together.
    return addRaceWheel(colliders.addChild(name, hub), c.wheelRadius, c.rideTravel + 0.05f, 1.15f);
}

/// The painted shell with its interior and lamps; gives back the brake lights, which the controller switches.
Object& addShell(Object& root, const CarMeshes& meshes, const Looks& looks, const CarShape& c) {
    Object& shell = root.addChild("Body");
    addMesh(shell, meshes.body, {looks.paint, looks.glass, looks.trim, looks.chrome}).farMeshes = {
        {farDistance, meshes.farBody}};
    // The far body stands in beyond this distance, so the small parts are dropped there.
    addMesh(shell.addChild("Mirrors"), meshes.mirrors, {looks.paint}).drawDistance = farDistance;
    // The interior's mesh takes four materials, and here all of them are the plain trim.
    addMesh(shell.addChild("Interior"), meshes.interior, {looks.trim, looks.trim, looks.trim, looks.trim})
        .drawDistance = farDistance;

    const float back = rearEnd(c), front = back + c.length;
    Object& lamps = shell.addChild("Lamps");
    // Under the root and in a group of its own, so that both lights can be switched as one without
    // touching the tail lamps.
    Object& brakeLights = root.addChild("Brake Lights");
    for (const float side : {-1.f, 1.f}) {
        const Vec3 tail{side * (c.width / 2 - 0.27f), c.tail - 0.1f, back + 0.02f};
        addMesh(lamps.addChild("Tail", tail, fromEuler(0, 180, 0)), meshes.taillamp, {looks.tailLamp}).drawDistance =
            farDistance;
        // The same lamp mesh as the tail lamp, set 0.005 further back so that it covers it without
        // flickering. It has no draw distance here, unlike the other lamps, so braking is not cut
        // off at farDistance.
        addMesh(brakeLights.addChild("Brake", tail - Vec3{0, 0, 0.005f}, fromEuler(0, 180, 0)), meshes.taillamp,
                {looks.brakeLamp});
        addMesh(lamps.addChild("Head", {side * (c.width / 2 - 0.28f), c.nose - 0.07f, front - 0.05f}), meshes.headlamp,
                {glossyMaterial(palette::headlamp, 0.9f)})
            .drawDistance = farDistance;
    }
    return brakeLights;
}

void addWheels(Object& root, Car_Controller& controller, const CarSpec& spec, const CarMeshes& meshes,
               const Looks& looks) {
    const CarShape& c = spec.shape;
    Object& models = root.addChild("Wheel Models");
    Object& colliders = root.addChild("Wheel Colliders");
    // Keeps the tyre's outer face 0.04 inside the body's side: for a car 1.8 wide with wheels 0.2
    // wide, x is 0.76 and the tyre ends at 0.86.
    const float x = c.width / 2 - c.wheelWidth / 2 - 0.04f;
    // At rest the kit's springs carry a quarter of the weight each.
    const float sag = spec.mass * 9.81f / 4 / kitSpring;
    // The order is relied on below: odd entries are on the right, and the first two are at the
    // front.
    const char* names[] = {"Front Left", "Front Right", "Rear Left", "Rear Right"};
    for (int i = 0; i < 4; ++i) {
        const bool right = i % 2 == 1;
        // Mounted so that the wheel just meets the ground at rest. With a radius of 0.33, a travel
        // of 0.25 and a sag of 0.12 the hub is at 0.46; the spring then reaches down 0.13, which
        // leaves the wheel's middle at 0.33, one radius up.
        const Vec3 hub{right ? x : -x, c.wheelRadius + c.rideTravel + 0.05f - sag,
                       i < 2 ? c.wheelbase / 2 : -c.wheelbase / 2};
        const Ref<WheelCollider> wheel = addWheel(colliders, models, names[i], hub, c,
                                                  right ? meshes.wheelRight : meshes.wheelLeft, meshes.farWheel, looks);
        // Found by the name addWheel has just given it, so this has to come after that call and
        // the four names must differ.
        const Ref<Object> model = models.find(names[i]);
        switch (i) {
        case 0: controller.FL_WheelCollider = wheel, controller.FL_Wheel = model; break;
        case 1: controller.FR_WheelCollider = wheel, controller.FR_Wheel = model; break;
        case 2: controller.RL_WheelCollider = wheel, controller.RL_Wheel = model; break;
        default: controller.RR_WheelCollider = wheel, controller.RR_Wheel = model;
        }
    }
}

/// Two boxes: the body up to its belt, and the cabin over it.
void addHull(Object& root, const CarShape& c) {
    const float back = rearEnd(c);
    // The body's box goes up to the higher of belt and bonnet, and the cabin's box starts there,
    // so the two meet without a gap.
    const float low = c.sill + 0.06f, high = std::max(c.belt, c.hood);
    Object& hull = root.addChild("Colliders");
    // Slightly smaller than the body: 0.03 in from each side and 0.05 from each end.
    hull.add<BoxCollider>(Vec3{c.width - 0.06f, high - low, c.length - 0.1f},
                          Vec3{0, (low + high) / 2, back + c.length / 2});
    // Both window bases are fractions of the length counted from the rear: 0.2 on a car 4.5 long
    // is 0.9 ahead of its back end.
    const float from = back + c.length * c.rearWindowBase, to = back + c.length * c.windshieldBase;
    // Narrowed by the tumblehome on both sides, as the cabin leans inwards.
    hull.add<BoxCollider>(Vec3{c.width - 2 * c.tumblehome, c.roof - high, to - from},
                          Vec3{0, (high + c.roof) / 2, (from + to) / 2});
}

/// The engine, brakes, nitro and sounds of a racing opponent.
void tune(Object& root, Car_Controller& controller, const CarSpec& spec, const OpponentCar& car) {
    const CarShape& c = spec.shape;
    controller._speedUnit = SpeedUnit::KPH;
    // Any drive other than Front is treated as rear-wheel drive.
    controller._propulsion =
        spec.drive == CarSpec::Drive::Front ? Car_Controller::Propulsion::FWD : Car_Controller::Propulsion::RWD;
    // Taken from the race's own table and not from the spec, in the km/h chosen above.
    controller.topSpeed = car.topSpeed;
    // N·m a driven wheel before the gear's multiplier: about 5 m/s² in first gear.
    controller.engineTorque = spec.mass * 0.19f;
    controller.brakeTorque = 3000;
    // Scaled by the mass, like the engine's torque, so that light and heavy cars slow down alike:
    // 1200 kg gives 7200 N, or 6 m/s² from this force alone.
    controller.brakeForce = spec.mass * 6; // N: with the wheel brakes, about 8 m/s²
    controller.maxReverseSpeed = 25;
    controller.maxSteerAngle = 32;
    controller.antiRollAmount = 6000;
    controller.downforce = 40;
    controller.boost = 600;
    // Barely above the height of the wheels' centres at rest, and low for a car, which helps to
    // keep it from rolling over in corners.
    controller.centerOfMass = {0, c.wheelRadius + 0.05f, 0.05f};
    controller.enableNitro = true;
    controller.enableSlipstream = true;
    controller.nitroAddedSpeed = 25;
    controller.nitroStrength = 3;
    controller.nitroGroup = addNitroFlames(root, {c.width / 2 - 0.45f, c.sill + 0.02f, rearEnd(c) - 0.05f});
    const sounds::EngineVoice voice = sounds::engineVoice(c.kind == CarShape::Kind::Supercar ? 64 : 54, 3.2f);
    controller.engineSound = voice.medium;
    controller.nitroSound = sounds::nitro();
    controller.crashSounds = sounds::crashes();
    // The sound comes from above the front axle, whichever wheels are driven.
    Object& engine = root.addChild("Engine", {0, 0.6f, c.wheelbase / 2});
    controller.engineAudioSource = engine.add<AudioSource>();
    // A source of its own, so that the nitro can be heard over the engine and not instead of it.
    controller.nitroAudioSource = engine.addChild("Nitro Sound").add<AudioSource>();
}

void buildOpponentCar(Object& root, const OpponentCar& car) {
    const CarSpec& spec = fleetSpec(car.number);
    const CarMeshes& meshes = meshesOf(car.number, spec);
    const Looks& looks = looksOf(car);
    const CarShape& c = spec.shape;

    root.setTag(tags::opponent);
    auto& body = root.add<Body>();
    body.mass = spec.mass;
    // Made before the controller exists, so the group is kept here and handed over further down.
    Object& brakeLights = addShell(root, meshes, looks, c);
    // The controller has to be there before addWheels and tune, which both fill in its fields.
    auto& controller = root.add<Car_Controller>();
    addWheels(root, controller, spec, meshes, looks);
    addHull(root, c);
    tune(root, controller, spec, car);
    controller.brakelightGroup = brakeLights;

    // The outer rays are set by half the car's width, so that a wide car watches a wider strip of
    // road.
    addRacerDriver(root, spec.title, 0.6f, c.width / 2);
    root.add<AiSpeedManager>();
    root.add<racing::distroyrace_cars>();
    // The shadow shows 0.1 beyond the body on every side.
    root.add<BlobShadow>(Vec2{c.width + 0.2f, c.length + 0.2f});
}

} // namespace

// Shared by the cars and the bike, so a change to the forward friction or the skid set-up alters
// both; the sideways grip is the caller's choice.
WheelCollider& addRaceWheel(Object& mount, float radius, float travel, float sidewaysGrip) {
    auto& wheel = mount.add<WheelCollider>();
    wheel.radius = radius;
    wheel.suspensionDistance = travel;
    // Race tyres: a little more grip than the road car's before they let go.
    wheel.forwardFriction = {0.4f, 1.15f, 0.8f, 0.7f};
    // Only the peak grip varies. The cars pass 1.15, the same peak as the forward friction has.
    wheel.sidewaysFriction = {0.25f, sidewaysGrip, 0.6f, 0.85f};
    auto& skid = mount.add<AudioSource>();
    // Silent from the start; the clip is in place for when the volume is raised.
    skid.volume = 0;
    skid.clip = sounds::skid();
    // Added last, when the collider and the sound source are already on the mount.
    mount.add<Wheels>();
    return wheel;
}

void addRacerDriver(Object& root, std::string_view vehicleName, float sensorHeight, float sideRays) {
    // Copies the name, since the view may not outlive the caller's text.
    root.add<Statistics>().racerDetails.vehicleName = std::string(vehicleName);
    // A near point keeps it off the inside kerb of a corner.
    root.add<ProgressTracker>().lookAheadForTargetOffset = 9;
    // Only the sensor height and the spread of the rays come from the caller; the other settings
    // are common to all racers, so tuning them here changes how the cars and the bike both drive.
    auto& driver = root.add<OpponentControl>();
    driver.sensorHeight = sensorHeight;
    driver.steerSensitivity = 0.035f;
    driver.cautionAngle = 50;
    driver.cautionSpeed = 0.4f;
    driver.maxWanderDistance = 1;
    driver.forwardLateralDistance = sideRays;
    driver.respawnTime = 8;
    driver.brakeSpeed = 60;
}

List<Template> opponentVehicles() {
    List<Template> vehicles;
    // Each template keeps its own copy of the entry, so it does not depend on the loop variable.
    for (const OpponentCar& car : opponentCars)
        vehicles.push_back(
            {"Opponent " + std::to_string(car.number), [car](Object& root) { buildOpponentCar(root, car); }});
    // The bike comes last, after the six cars in the order of their table.
    vehicles.push_back(opponentBike());
    return vehicles;
}

void addRaceSurfaces(Object& parent) {
    Object& holder = parent.addChild("Surfaces").setTag(racing::opponentTags::surfaceManager);
    auto& table = holder.add<SurfaceManager>();
    // One puff template serves all the hard surfaces, and the dust below is for the grass alone.
    const Template smoke = wheelPuffs("Tyre Smoke", rgb(0xe4e6ea, 0.55f), 0.7f, 0.03f);
    const Template dust = wheelPuffs("Grass Dust", rgb(0x8fae5a, 0.45f), 0.5f, 0);
    // Makes a hard surface. The three made from it differ only in name and texture, and what is
    // not set here keeps its default.
    const auto road = [&](std::string name, TexturePtr texture) {
        SurfaceManager::TerrainSurface surface;
        surface.surfaceName = std::move(name);
        surface.skidParticle = smoke;
        surface.skidSound = sounds::skid();
        surface.texture = std::move(texture);
        return surface;
    };
    SurfaceManager::TerrainSurface grass;
    grass.surfaceName = "Grass";
    // Grass is the one surface marked as off the road: it raises dust in place of smoke, has a
    // skid sound of its own and takes no tyre marks.
    grass.surfaceType = SurfaceManager::SurfaceType::OffRoad;
    grass.skidParticle = dust;
    grass.skidSound = sounds::grassSkid();
    grass.allowSkidmark = false;
    grass.texture = cityTextures::grass();
    table.terrainSurfaceTypes = {road("Road", cityTextures::asphalt()), road("Pavement", cityTextures::paving()),
                                 road("Quay", cityTextures::concrete()), grass};
    Object& marks = parent.addChild("Skidmarks");
    marks.addWith<Skidmark>([](Skidmark& layer) {
        MaterialPtr look = unlitMaterial(colors::white.withAlpha(0.55f));
        // Lets the road show through the marks: the material's alpha of 0.55 needs alpha blending
        // to have its effect.
        look->blend = Blend::Alpha;
        look->decal = true;
        layer.skidmarksMaterial = look;
    });
}

} // namespace korvanta::content::races
