/*
 * Carries a visit to the city from awake() to onDisable(). Waking lays the extra scenes over the
 * city in timed steps, start() then puts the chosen vehicle and the motorbike at the registry's
 * start point, and update() goes on looking for HUD parts not yet found. The pause, repair and
 * respawn methods work on what these leave behind, chiefly the current vehicle, the navigation and
 * the world's time scale, which has to be put back to 1 after a pause.
 */
#include "openworld/open_world_manager.h"

#include "common/scene_numbers.h"
#include "common/tags.h"
#include "openworld/keys.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "shell/adverts/adverts_manager.h"
#include "shell/services/analytics.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/damage/car_damage.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/radio/radio_manager.h"
#include "vehicles/registry/ai_controller.h"
#include "vehicles/scene/scene_manager.h"
#include "vehicles/settings/vehicle_settings.h"

#include <fmt/format.h>

namespace korvanta::openworld {

using shell::AdsCallerManager;
using vehicles::Zelt_CarControllerV3;

namespace {

constexpr Color healthy{0, 1, 0, 1};
/// The number that a vehicle instance is known by: its template's, without the ending that instancing adds.
constexpr std::string_view cloneEnding = "(Clone)";

// Does nothing for a missing object or one without a canvas group, so callers pass HUD parts that
// may not have been found yet.
void setAlpha(const Ref<Object>& root, float alpha) {
    if (!root) return;
    if (const auto group = root->get<ui::CanvasGroup>()) group->alpha = alpha;
}

// The adverts manager comes from the splash scene; a city started on its own, as in a test, has none.

/// The large banner down, the small ones up, and an interstitial.
void advertBreak(World& world) {
    if (const auto adverts = AdsCallerManager::Instance(world)) {
        adverts->HideBanner_2();
        adverts->showBannersAndInterstitial();
    }
}

void hideBanners(World& world) {
    if (const auto adverts = AdsCallerManager::Instance(world)) adverts->hideAllBanners();
}

} // namespace

int openWorldManager::memory() const { return device().memoryMb(); }

void openWorldManager::awake() {
    instance = this;
    countcarads = 0;
    time().setScale(1);
    getmap = true;
    // An empty tag means that no navigation is looked for, here or later. start() and update()
    // repeat the search, as the HUD may not be there yet.
    if (!hudnavTag.empty()) hudnav = world().findByTag(hudnavTag);
    indicator = world().findByTag(tags::hudIndicator);
    loadIfDefined(cityscene);
    loadIfDefined(sidestunts_level);
    startRoutine(loadResources());
}

void openWorldManager::loadIfDefined(const std::string& scene) {
    // The traffic and the pedestrians come with scenes of their own, which a build may not hold yet.
    if (scenes().exists(scene))
        scenes().load(scene, LoadMode::Additive);
    else
        log::debug(fmt::format("No scene {} to lay into the city", scene));
}

// The loads are spread over a second instead of falling into one frame. The limits are exclusive:
// a phone with 2500 MB gets containers and pedestrians but no traffic, and one with exactly 3072
// MB gets no traffic either. The roots are searched for half a second after the last load, about
// 1.5 seconds after awake().
Routine openWorldManager::loadResources() {
    co_await wait::seconds(0.5f);
    if (memory() > trafficMemory) loadIfDefined(citytraffic);
    if (memory() > propsMemory) loadIfDefined(container_level);
    co_await wait::seconds(0.5f);
    if (memory() > propsMemory) loadIfDefined(citypeople);
    callAfter("getobj", rootSearchDelay, &openWorldManager::getobj);
}

void openWorldManager::getobj() {
    TrafficHolder = world().findByName("TrafficHolder");
    trafficmanager = world().findByName("TrafficManager");
    containerholder = world().findByName("containerholder");
}

void openWorldManager::start() {
    if (Damage_Bar)
        if (const auto bar = Damage_Bar->get<ui::Image>()) bar->color = healthy;
    // A phone with exactly 2500 MB keeps its sun.
    if (memory() < sunMemory && Directional_Light) Directional_Light->setActive(false);
    advertBreak(world());
    prefs().setInt(keys::spiderLevel, 0);
    prefs().setInt(keys::firsttimeEngine, 0);
    if (!hudnavTag.empty()) hudnav = world().findByTag(hudnavTag);
    indicator = world().findByTag(tags::hudIndicator);
    const Ref<vehicles::DriveVehicle> walker = vehicles::DriveVehicle::instance;
    // With no hero in the scene yet, the markers are those for walking.
    showMarkersFor(walker && (walker->incarsit || walker->inbikesit));
    placeVehicle();
    placeBike();
    time().setScale(1);
    // Whatever the menu chose, the city drives by the on-screen buttons. A world without cars has nothing to set.
    if (const auto settings = resources().find<vehicles::Zelt_Settings>(vehicles::Zelt_Settings::path)) {
        settings->mobileController = vehicles::Zelt_Settings::MobileController::TouchScreen;
        settings->autoReverse = true;
    }
    shell::CustomAnalytics::eventMessage(world(), "open_world_1");
}

void openWorldManager::placeVehicle() {
    if (playervehicels.empty()) return;
    int chosen = prefs().getInt(keys::whichcar);
    // A number outside the list, or one whose vehicle is not in this build, drives the first car.
    if (chosen < 0 || chosen >= playervehicels.count() || !playervehicels[chosen]) chosen = 0;
    const Template& vehicle = playervehicels[chosen];
    // Without a registry the car stands at the first point; the motorbike, in that case, is not
    // placed at all.
    const int start = vehicles::AIContoller::instance ? vehicles::AIContoller::instance->value : 0;
    const Pose spot = spawnplayercar.at(std::size_t(start))->pose();
    // Named by its number from the start, so that the parts that put back the player's choices for that car read it.
    Object& made =
        world().instantiate(vehicle, {.position = spot.position, .rotation = spot.rotation, .name = vehicle.name});
    // "7(Clone)" becomes "7". Only the ending is cut, so a name without it stays whole.
    if (made.name().ends_with(cloneEnding))
        made.setName(made.name().substr(0, made.name().size() - cloneEnding.size()));
    currentplayer = made;
    currentplayerRb = made.get<Body>();
    if (const auto car = made.get<Zelt_CarControllerV3>()) {
        car->_wheelTypeChoise = Zelt_CarControllerV3::WheelType::AWD;
        // Parked, and held where it stands, until the hero takes its wheel.
        car->setEnabled(false);
        // Only a vehicle with this controller is held; others keep their body as the template made
        // it.
        if (currentplayerRb) currentplayerRb->kinematic = true;
    }
}

void openWorldManager::placeBike() {
    // Index 25 needs a list of at least 26 vehicles; a shorter one means a city without the
    // motorbike.
    if (playervehicels.count() <= motorbikeIndex || !playervehicels[motorbikeIndex]) return;
    const Ref<vehicles::AIContoller> registry = vehicles::AIContoller::instance;
    const int start = registry ? registry->value : 0;
    // Unlike the car, the motorbike has no point to fall back on, so a start number without a bike
    // point leaves it out.
    if (!registry || !registry->selectbikepawnpoints.hasIndex(start)) return;
    const Pose spot = registry->selectbikepawnpoints[start]->pose();
    const Template& recipe = playervehicels[motorbikeIndex];
    bike = world().instantiate(recipe, {.position = spot.position, .rotation = spot.rotation, .name = recipe.name});
    bikeRb = bike->get<Body>();
}

void openWorldManager::update() {
    // Runs each frame until the navigation turns up. It is shown at once when found here, and
    // getmap, if still set, shows it once more on the next frame.
    if (!hudnav && !hudnavTag.empty()) {
        hudnav = world().findByTag(hudnavTag);
        if (hudnav) showmap();
    } else if (getmap && hudnav) {
        showmap();
        getmap = false;
    }
    if (!indicator) {
        indicator = world().findByTag(tags::hudIndicator);
        setAlpha(indicator, 1);
    }
    watchPickUp();
}

void openWorldManager::onDisable() {
    // Covers a loadResources() still waiting between its loads, and the line below the getobj()
    // call that it leaves pending.
    stopRoutines();
    cancelCalls();
    prefs().setInt(keys::firsttimeEngine, 0);
    scenes().unload(sidestunts_level);
}

void openWorldManager::showmap() {
    if (!hudnav) return;
    hudnav->setActive(true);
    setAlpha(hudnav, 1);
}

// Touches only the alpha; an object that was switched off needs showmap(), which activates it as
// well.
void openWorldManager::hudnavsys() { setAlpha(hudnav, 1); }

// Needs a hero in the scene. The body kept in currentplayerRb is not changed here; Continue()
// fetches it anew from the current vehicle.
void openWorldManager::updateplayer() { currentplayer = vehicles::DriveVehicle::instance->currentplayer; }

// The two sets are opposites: whichever suits the hero is on and the other off.
void openWorldManager::showMarkersFor(bool inVehicle) {
    if (openworldcheck) openworldcheck->setActive(inVehicle);
    if (skorvel_checkpoints) skorvel_checkpoints->setActive(!inVehicle);
}

void openWorldManager::enginestart() {
    const auto manager = vehicles::Zelt_SceneManager::instance;
    // With no active vehicle nothing happens at all, and the engine-start panel stays up for
    // another try.
    if (!manager || !manager->activePlayerVehicle) return;
    manager->activePlayerVehicle->StartEngine();
    if (const auto radio = vehicles::radiomanager::instance) radio->carlock();
    if (carstartpanel) carstartpanel->setActive(false);
}

void openWorldManager::pauseapp() {
    setAlpha(hudnav, 0);
    // At 0.1, ten real seconds move the game on by one.
    time().setScale(pausedTimeScale);
    log::debug(fmt::format("Time {}", pausedTimeScale));
}

void openWorldManager::resumeapp() {
    time().setScale(1);
    // A race keeps the navigation hidden after a pause as well.
    if (!racemode) setAlpha(hudnav, 1);
    advertBreak(world());
    // Set once more after the advert break, so that the game goes on at full speed whatever the
    // break did to the scale.
    time().setScale(1);
}

// Goes back without an advert break and leaves the navigation's alpha alone, unlike resumeapp().
void openWorldManager::resume() {
    time().setScale(1);
    log::debug("resumegame");
    hideBanners(world());
}

void openWorldManager::showads() {
    if (const auto adverts = AdsCallerManager::Instance(world())) adverts->showBannersAndInterstitial();
}

void openWorldManager::showadspause() {
    if (const auto adverts = AdsCallerManager::Instance(world())) adverts->ShowBanner_2();
}

void openWorldManager::next() {
    // Reloads the active scene by its own number; the new manager's awake() puts the time scale
    // back to 1 and lays in the extra scenes again.
    scenes().loadInBackground(scenes().active().number());
    if (loading_panel) loading_panel->setActive(true);
    advertBreak(world());
}

void openWorldManager::restart() {
    scenes().loadInBackground(scenes().active().number());
    hideBanners(world());
    time().setScale(1);
}

void openWorldManager::home() {
    setAlpha(Gameplay_HUD_canvas, 0);
    setAlpha(hudnav, 0);
    if (Gameplay_HUD_canvas) Gameplay_HUD_canvas->setActive(false);
    scenes().loadInBackground(sceneNumbers::menu);
    hideBanners(world());
    if (loading_panel) loading_panel->setActive(true);
}

void openWorldManager::Restoring_DamageVia_Ad() {
    // Only asks for the advert. The repair itself is done by Restore_Damage().
    if (const auto adverts = AdsCallerManager::Instance(world())) adverts->RewardedAdShowMultiple();
}

// The dents go from every deformable part in the world, while smoke, fire and hit strength are
// reset only for the car that DamageDetector::Instance points to.
void openWorldManager::Restore_Damage() {
    using vehicles::DamageDetector;
    for (const Ref<vehicles::MeshDeformer>& part : world().findAll<vehicles::MeshDeformer>())
        part->RestoreOriginalVertices();
    if (const Ref<DamageDetector> car = DamageDetector::Instance) {
        for (const Ref<Object>& effect : car->Engine_Fire_Smoke)
            if (effect) effect->setActive(false);
        car->retorehitstrength(DamageDetector::fullBar);
    }
    if (Damage_Bar)
        if (const auto bar = Damage_Bar->get<ui::Image>()) {
            // Both colour and fill are reset, so the bar reads as full and healthy again.
            bar->color = healthy;
            bar->fillAmount = 1;
        }
    if (CarRepairPanel) CarRepairPanel->setActive(false);
    Repair_Damaged = false;
}

// Expects a current vehicle. With no respawn point passed yet, its own controller rights it where
// it stands; otherwise it is moved to the point. Both ways end by resetting the camera.
void openWorldManager::Continue() {
    Object& vehicle = *currentplayer;
    if (!spawnpoint) {
        vehicle.get<Zelt_CarControllerV3>()->ResetCar();
        return enterexit_reset();
    }
    currentplayerRb = vehicle.get<Body>();
    // A respawn point faces the way that its lane is driven, and so does the car that it takes.
    vehicle.setRotation(spawnpoint->rotation());
    vehicle.setPosition(spawnpoint->position());
    // Without this the car would leave the respawn point with the speed it had before.
    currentplayerRb->setVelocity({});
    enterexit_reset();
}

// Needs both the follow camera and a camera config in the scene. Distance and height come from the
// config, which undoes what a stunt preset set.
void openWorldManager::normalCamera() {
    vehicles::Zelt_Camera& camera = *camer_zelt;
    camera.TPSHeightDamping = 10;
    camera.TPSRotationDamping = 3;
    const Ref<vehicles::Zelt_CameraConfig> config = vehicles::Zelt_CameraConfig::instance;
    camera.TPSDistance = config->distance;
    camera.TPSHeight = config->height;
}

Routine audiostart::starting() {
    co_await wait::seconds(delay);
    // The manager is looked up after the wait, not before, since the city may have changed in
    // those two seconds. The sound below comes on even when there is no manager.
    if (const auto manager = openWorldManager::instance) manager->enginestart();
    if (const auto sound = get<AudioSource>()) sound->setEnabled(true);
}

} // namespace korvanta::openworld
