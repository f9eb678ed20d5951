#include "content/scenes/open_world.h"

#include "content/bike/bike_controls.h"
#include "content/bike/motorbike.h"
#include "content/environment/world_environment.h"
#include "content/missions/missions.h"
#include "content/models/cars/fleet.h"
#include "content/models/city/city_materials.h"
#include "content/people/fight_hud.h"
#include "content/scenes/city.h"
#include "content/screens/driving/driving_screen.h"
#include "content/screens/hud/city_hud.h"
#include "content/screens/notices.h"
#include "content/screens/on_foot.h"
#include "content/screens/pause_panel.h"
#include "content/screens/vehicle_entry.h"
#include "content/sounds/car_radio.h"
#include "content/spider/hero_hook.h"
#include "content/spider/spider_missions.h"
#include "content/tables/street_plan.h"
#include "content/templates/car_damage.h"
#include "content/templates/car_entry.h"
#include "content/templates/drivers_view.h"
#include "content/templates/hero.h"
#include "content/traffic/traffic_cars.h"
#include "hero/camera/player_camera.h"
#include "hero/locomotion/third_person_character.h"
#include "openworld/environment/sky_modes.h"
#include "openworld/environment/underwater.h"
#include "openworld/open_world_manager.h"
#include "platform/render/light.h"
#include "platform/render/lighting.h"
#include "platform/render/renderer.h"
#include "shell/display/quality_control.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/camera/front_camera.h"
#include "vehicles/camera/vehicle_camera.h"
#include "vehicles/companions/recorder.h"
#include "vehicles/control/game_control.h"
#include "vehicles/dashboard/dashboard.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/hud/game_ui.h"
#include "vehicles/registry/ai_controller.h"
#include "vehicles/scene/scene_manager.h"
#include "vehicles/scene/spawn_settling.h"
#include "vehicles/traffic/traffic_switches.h"

namespace korvanta::content {

using openworld::openWorldManager;
using vehicles::AIContoller;

namespace {

/// The frame rates between which the quality level holds, under the cap of 60 a second.
constexpr float slowestFrameRate = 40, fastestFrameRate = 58;
/// How far from the kerb the hero waits, on the pavement beside the car.
constexpr float pavementStep = 1.2f;

Vec3 forwardOf(float yaw) { return {std::sin(toRadians(yaw)), 0, std::cos(toRadians(yaw))}; }

/// Where the hero stands at a start point: on the pavement to the right of the car.
Vec3 heroSpot(const city::StreetPlan& plan, const city::Spot& car) {
    const Vec3 forward = forwardOf(car.yaw), right{forward.z, 0, -forward.x};
    for (float out = 2; out < 40; out += 0.5f) {
        const Vec3 at = car.position + right * out;
        if (plan.surfaceAt({at.x, at.z}) == city::Surface::Pavement)
            return at + right * pavementStep + Vec3{0, plan.kerbHeight, 0};
    }
    return car.position - forward * 6.f;
}

/// Where the motorbike waits: up on the pavement beside the kerb of its lane, out of the traffic's way, with room
/// on the kerb for the hero to stand on its left where he gets on.
Vec3 bikeSpot(const city::StreetPlan& plan, const city::Spot& bike) {
    // Clear of the lamp posts at the kerb, with room for him to stand between them and the motorbike.
    constexpr float inFromKerb = 1.5f;
    const Vec3 forward = forwardOf(bike.yaw), right{forward.z, 0, -forward.x};
    for (float out = 0; out < 20; out += 0.1f) {
        const Vec3 at = bike.position + right * out;
        if (plan.surfaceAt({at.x, at.z}) == city::Surface::Pavement)
            return at + right * inFromKerb + Vec3{0, plan.kerbHeight, 0};
    }
    return bike.position;
}

/// The car of that number, ready for the hero to get into and to dent, or the motorbike.
Template drivableTemplate(int number) {
    if (number == motorbikeNumber) return motorbikeTemplate();
    if (!isCar(number)) return fleetTemplate(number);
    return {std::to_string(number), [number](Object& root) {
                fleetTemplate(number).build(root);
                fitCarEntry(root);
                addDriversView(root);
                fitCarDamage(root, fleetSpec(number).shape);
            }};
}

/// The drivable car that takes a traffic car's place when the hero takes it over. Once he has left it, it goes from
/// the city when it is far from him and out of sight.
Template takenOverTemplate(int number) {
    const Template drivable = drivableTemplate(number);
    return {drivable.name, [drivable](Object& root) {
                drivable.build(root);
                if (!root.get<vehicles::Zelt_AL>()) return;
                auto& removal = root.add<vehicles::DestroyGameObject>();
                removal.vehicle = true;
                removal.aIVehicleScript = root.get<vehicles::Zelt_AL>();
                removal.myBody = root.getInChildren<MeshRenderer>(Search::IncludeInactive);
            }};
}

/// Where the phone puts the vehicles that it brings: one on his right and one on his left, a little ahead.
void addCheatSpawnPoints(Scene& scene, Object& hero, const OnFootHud& onFoot, openWorldManager& manager) {
    manager.Cheats = onFoot.dialler;
    manager.car_cheat_spawnpoint1 = hero.addChild("Cheat spawn point 1", {3.5f, 0, 2});
    manager.car_cheat_spawnpoint2 = hero.addChild("Cheat spawn point 2", {-3.5f, 0, 2});
    manager.car_cheat_spawnpoint = scene.create("Cheat spawn point");
}

/// The start points of the car, of the hero beside it and of the motorbike ahead of the car.
void addStartPoints(Scene& scene, AIContoller& registry, openWorldManager& manager) {
    const city::StreetPlan& plan = city::cityPlan();
    Object& points = scene.create("Start points");
    for (const city::Spot& spot : plan.startPoints) {
        const Quat facing = fromEuler(0, spot.yaw, 0);
        manager.spawnplayercar.push_back(points.addChild(spot.name + " car", spot.position, facing));
        registry.Playerspawnpoints.push_back(points.addChild(spot.name + " hero", heroSpot(plan, spot), facing));
    }
    for (const city::Spot& spot : plan.bikeStartPoints)
        registry.selectbikepawnpoints.push_back(
            points.addChild(spot.name + " motorbike", bikeSpot(plan, spot), fromEuler(0, spot.yaw, 0)));
}

/// The city's parts that the scene wires once they are laid out: the road-style props, the billboards' adverts and
/// the pools of lamp light, which follow the sky.
struct CityWiring {
    Ref<Object> lampPools;

    void wire(Scene& world, Scene& city, const WorldEnvironment& environment) {
        for (Object* root : city.roots()) {
            if (root->name() != cityNames::city) continue;
            lampPools = root->find(cityNames::lampPools);
            addRoadStyleSwitch(world, root->find(cityNames::americanStyle), root->find(cityNames::pakistaniStyle));
            if (const Ref<Object> faces = root->find(cityNames::billboards))
                for (Object* face : faces->children()) face->get<MeshRenderer>()->setMaterial(environment.billboard);
        }
        // Coming up out of the sea, the sky is the one of the city's look now, not the one it had when built.
        for (Object* root : city.roots())
            if (const Ref<openworld::UnderwaterZone> zone = root->get<openworld::UnderwaterZone>()) {
                if (const MaterialPtr& now = lightingOf(world.world()).sky) zone->material = now;
                for (openworld::SkyBoxData* look :
                     {&environment.sky->DaySkybox, &environment.sky->EveningSkybox, &environment.sky->NightSkybox})
                    look->myEvent.connect(*zone, [zone, look] { zone->material = look->mySkybox; });
            }
    }
    void light(float glow) const {
        city::lightCity(glow);
        if (lampPools) lampPools->setActive(glow > 0.5f);
    }
};

} // namespace

void buildOpenWorld(Scene& scene) {
    World& world = scene.world();
    scene.create("Quality").addWith<shell::Auto_Quality_FPS>([](shell::Auto_Quality_FPS& quality) {
        quality.TargetFPS_min = slowestFrameRate;
        quality.TargetFPS_max = fastestFrameRate;
    });
    auto& control = scene.create("Game control").add<vehicles::GameControl>();
    control.controlMode = vehicles::ControlMode::touch;
    // Before the cameras, so that it has put the hero and his camera on this visit's start point when they start.
    auto& registry = scene.create("Registry").add<AIContoller>();
    registry.showStatus = false;
    registry.randombool = true;
    // The traffic's spawner makes this many cars in all, and no more.
    registry.maxVehicles = 40;
    for (int number = 0; number < fleetSize; ++number) registry.vehiclesPrefabs.push_back(takenOverTemplate(number));

    const DrivingRig rig = buildDrivingRig(scene);
    // The car waits parked until the hero takes its wheel.
    for (Object* root : scene.roots())
        if (const auto cars = root->get<vehicles::Zelt_SceneManager>()) cars->registerFirstVehicleAsPlayer = false;
    // Taken out only while the hero sits in a car.
    rig.camera.object().setActive(false);

    Object& heroCamera = world.instantiate(heroCameraTemplate());
    auto& orbit = *heroCamera.get<hero::PlayerCamera>();
    // Every solid of the city stands in the way of his view: the buildings, their awnings and hedges, the street's
    // props, its walls, the ground itself and the traffic.
    for (const int layer : {cityLayers::ground, cityLayers::buildings, cityLayers::sightOnly, cityLayers::props,
                            cityLayers::edges, traffic::trafficLayers::cars})
        orbit.lineOfSightMask |= layerBit(layer);
    // It drives the main camera only for vehicles that are not kit cars.
    auto& follower = heroCamera.add<vehicles::VehicleCamera>();
    follower.setEnabled(false);
    // For a moment as he gets in and out, and in a fight; each holds still until it is asked to frame something.
    auto& showcase = heroCamera.add<vehicles::FrontCamera>();
    showcase.lineOfSightMask = orbit.lineOfSightMask;
    heroCamera.add<vehicles::fightingcam>().lineOfSightMask = orbit.lineOfSightMask;
    Object& hero = world.instantiate(heroTemplate());
    hero.get<vehicles::DriveVehicle>()->fc = showcase;
    // Held still for a moment on his start point, so that he settles there.
    hero.add<vehicles::StabilityHelperAtSpawn>();
    auto& walker = *hero.get<hero::ThirdPersonCharacter>();
    const OnFootHud onFoot = buildOnFootHud(scene.create("On-foot HUD"), control, walker);
    fitHeroForFights(onFoot, hero, heroCamera);
    fitHeroForClimbing(hero, heroCamera, onFoot, layerBit(cityLayers::buildings) | layerBit(spiderLayers::pullable));
    addRescueReach(hero);
    registry.player = hero;
    registry.playerCamera = orbit;
    registry.vehicleCamera = follower;
    registry.zeltcamera = rig.camera.object();
    buildGetInButton(*onFoot.canvas, control);
    const Ref<Object> getOut = buildGetOutButton(rig.dashboard.object(), control);

    auto wiring = std::make_shared<CityWiring>();
    const WorldEnvironment environment = addWorldEnvironment(
        scene, {.rainFollows = heroCamera, .lightWindows = [wiring](float glow) { wiring->light(glow); }});

    auto& manager = scene.create("Open world").add<openWorldManager>();
    for (int number = 0; number < fleetSize; ++number) manager.playervehicels.push_back(drivableTemplate(number));
    manager.Directional_Light = environment.sun->object();
    manager.hudbtns = onFoot.buttons;
    addCheatSpawnPoints(scene, hero, onFoot, manager);
    manager.playercanvas = onFoot.canvas;
    manager.camer_zelt = rig.camera;
    manager.getoutVehicle = getOut;
    rig.dashboard.object().addChild("Engine start").add<openworld::audiostart>();
    const vehicles::GameUI& hud = buildCityHud(scene, onFoot, rig, walker, orbit, manager);
    manager.Gameplay_HUD_canvas = hud.object();
    addPlainVehicleControls(*hud.panels.vehicleControl, control);
    manager.hudnavTag = hudNavigationTag;
    addStartPoints(scene, registry, manager);
    world.scenes().onLoaded.connect(manager, [&scene, wiring, environment](Scene& loaded, LoadMode) {
        if (loaded.name() == "citytest") wiring->wire(scene, loaded, environment);
    });

    radioButton(rig.dashboard.object(), buildRadio(scene.create("Radio")))
        .at(ui::at::topRight, {ui::style::margin, 120});
    addMissions(scene, manager, rig.dashboard.object());
    buildPausePanel(scene, manager);
    addClickSound(scene.create("Clicks"));
}

} // namespace korvanta::content
