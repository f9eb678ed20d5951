// The open-world manager's missions: their start from a marker's offer, their ends, and the ways back to free roam.
#include "common/keys.h"
#include "common/wallet.h"
#include "hero/camera/player_camera.h"
#include "hero/locomotion/third_person_character.h"
#include "missions/checkpoints.h"
#include "missions/keys.h"
#include "openworld/environment/scene_switches.h"
#include "openworld/environment/sky_modes.h"
#include "openworld/open_world_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/hud_navigation.h"
#include "racing/race_progress.h"
#include "shell/adverts/adverts_manager.h"
#include "shell/services/analytics.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/dashboard/dashboard.h"
#include "vehicles/entry/car_components.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/hud/game_ui.h"
#include "vehicles/radio/radio_manager.h"
#include "vehicles/registry/ai_controller.h"
#include "vehicles/settings/vehicle_settings.h"
#include "vehicles/stunts/ramp_flight.h"
#include "vehicles/stunts/roll_stunt.h"

#include <fmt/format.h>

namespace korvanta::openworld {

using vehicles::DriveVehicle;
using vehicles::Zelt_CarControllerV3;
namespace mission = missions::keys;

namespace {

/// The level reward of a finished mission, in coins.
constexpr int levelReward = 5000;
/// Top speeds, in km/h, of a car on a stunt course, in a time challenge, in a race and back in the city after a stunt.
constexpr float stuntTopSpeed = 240, challengeTopSpeed = 200, raceTopSpeed = 180, cityTopSpeed = 155;
/// Seconds that a course holds the car before and after it gets its controller back.
constexpr float stuntHold = 8, stuntSettle = 2, challengeHold = 2, challengeSettle = 0.5f, raceHold = 5, raceSettle = 2;
/// The race levels that have scenes of their own, and the spider missions.
constexpr int raceLevels = 6, spiderLevels = 7;
// These two scenes are loaded by number, while the race and spider scenes are loaded by a name
// built from the level.
constexpr int archeryScene = 20, scubaScene = 10;

// An empty reference is skipped, so callers can pass optional panels and markers without testing
// them first.
void show(const Ref<Object>& object, bool shown = true) {
    if (object) object->setActive(shown);
}

// This changes only the opacity: the object stays active, and a root without a canvas group is
// left as it is.
void setAlpha(const Ref<Object>& root, float alpha) {
    if (!root) return;
    if (const auto group = root->get<ui::CanvasGroup>()) group->alpha = alpha;
}

void hideBanners(World& world) {
    if (const auto adverts = shell::AdsCallerManager::Instance(world)) adverts->hideAllBanners();
}

DriveVehicle* walkerEntry() {
    const Ref<DriveVehicle> walker = DriveVehicle::instance;
    return walker ? walker.get() : nullptr;
}

// Without a walker entry this answers false, so the hero then counts as on foot.
bool heroInVehicle() {
    const DriveVehicle* walker = walkerEntry();
    return walker && (walker->incarsit || walker->inbikesit);
}

void setWalkerEntry(bool on) {
    if (DriveVehicle* walker = walkerEntry()) walker->setEnabled(on);
}

/// The city's look of that sky, where the sky switcher has one, or the sky alone.
void setSky(World& world, const MaterialPtr& sky) {
    // An empty sky keeps the present one. A sky that matches one of the switcher's three materials
    // goes through the switcher, and only an unmatched one is set directly on the lighting.
    if (!sky) return;
    if (const auto looks = SkyboxChanger::instance) {
        if (sky == looks->DaySkybox.mySkybox) return looks->setDayMode();
        if (sky == looks->NightSkybox.mySkybox) return looks->setNightMode();
        if (sky == looks->EveningSkybox.mySkybox) return looks->setEveningMode();
    }
    lightingOf(world).sky = sky;
}

void setEnvironment(bool on) {
    if (const auto city = checksceneavailable::instance) on ? city->active_environment() : city->deactive_environment();
}

void setStuntObjects(bool on) {
    if (const auto stunts = activeon::instance) on ? stunts->onlogic() : stunts->offlogic();
}

} // namespace

// The start --------------------------------------------------------------------------------------------------------

void openWorldManager::setlevel() {
    // One tap starts one mission: a second tap, or one while a mission runs, changes nothing.
    if (stuntinplay || raceinplay || moveto) return;
    // The offered level is copied to the played level before the start, because startStunt reads
    // the played one. With 3 on offer, stuntLevel becomes 3 and startStunt then takes entry 3 of
    // the start positions, the spawn points and the courses. The stunt start raises stuntinplay
    // and moveto, the race start raises raceinplay, and the time challenge raises moveto; these
    // are the flags that the guard above tests.
    if (stuntmode) {
        prefs().setInt(mission::stuntLevel, prefs().getInt(mission::stuntOffered));
        startstuntmission();
        show(archerycheckpoints, false);
        spiralbool = true;
        setStuntObjects(false);
    }
    if (racemode) {
        prefs().setInt(mission::raceLevel, prefs().getInt(mission::raceOffered));
        show(archerycheckpoints, false);
        startstuntmission();
        setStuntObjects(false);
    }
    if (bonusmode) {
        prefs().setInt(mission::bonusLevel, prefs().getInt(mission::bonusOffered));
        show(archerycheckpoints, false);
        startstuntmission();
        setStuntObjects(false);
    }
    // The on-foot canvas goes before the start; the mission's own navigation and buttons are shown
    // by startstuntmission once its scene is found.
    if (spidermode) {
        prefs().setInt(mission::spiderLevel, prefs().getInt(mission::spiderOffered));
        show(playercanvas, false);
        show(archerycheckpoints, false);
        startstuntmission();
        setStuntObjects(false);
    }
    // Archery does not pass through startstuntmission: its scene is loaded here, and without the
    // additive mode that races and spider missions use.
    if (archermode) {
        prefs().setInt(mission::archeryLevel, prefs().getInt(mission::archeryOffered));
        show(playercanvas, false);
        if (scenes().exists(archeryScene)) scenes().load(archeryScene);
    }
}

// The mode flags choose what starts, so exactly one of them should be up on entry. currentplayer
// is dereferenced at once and must be set, even for a mission on foot.
void openWorldManager::startstuntmission() {
    currentplayerRb = currentplayer->get<Body>();
    if (stuntmode) startStunt();
    if (racemode) startRace();
    if (bonusmode) startTimeChallenge();
    if (spidermode) {
        hideMarkerSets();
        // The level is kept in a member as well as in the preferences, because endSpiderMission
        // needs it to name the scene it unloads. Level 4 gives "spider4"; a level outside 1 to 7,
        // or one without a scene, loads nothing.
        const int level = spider_level = prefs().getInt(mission::spiderLevel);
        const std::string scene = fmt::format("spider{}", level);
        if (level >= 1 && level <= spiderLevels && scenes().exists(scene)) {
            // Additive loading keeps the city in place under the mission, so the way back only has
            // to unload this one scene.
            scenes().load(scene, LoadMode::Additive);
            setAlpha(hudnav, 1);
            show(hudbtns, true);
            spiderobject();
        }
    }
}

// The car is placed and frozen first, the course is built round it, and a routine lets it go
// later. Every change made here to the city, the markers or the car has its counterpart in
// backToFreeRoam, which has to be kept in step with this method.
void openWorldManager::startStunt() {
    // quitstunt reads this flag to tell whether the car must be put back on the road.
    stuntinplay = true;
    setEnvironment(false);
    shell::CustomAnalytics::eventMessage(world(), "stuntmode_start1");
    setSky(world(), gtsky);
    if (const auto radio = vehicles::radiomanager::instance) radio->radioset();
    const int level = prefs().getInt(mission::stuntLevel);
    level_stunt = level;
    Zelt_CarControllerV3& controller = takeCarToCourse(stuntTopSpeed);
    Object& car = controller.object();
    // Each course pays once, whatever the last one did, and pushes as hard as its level asks.
    if (const auto roll = car.get<vehicles::stuntrollvxr>()) roll->rearm();
    if (const auto parts = car.get<vehicles::CarComponents>())
        parts->forceAmount = vehicles::CarComponents::boostFor(level);
    // This also points currentplayerRb at the chosen car. takeCarToCourse may have replaced
    // currentplayer since startstuntmission took the body, so the freeze below relies on this call
    // having come first.
    holdAt(car, *spawnpositons.at(std::size_t(level)));
    const Object& place = *level_spawnpoints.at(std::size_t(level));
    // The instance is kept in current_level so that backToFreeRoam can destroy it; a course built
    // without being stored there would stay in the world.
    current_level = world().instantiate(Stunt_levels.at(std::size_t(level_stunt)),
                                        {.position = place.position(), .rotation = place.rotation()});
    // With the controller off and all axes frozen the car hangs still at its start, neither driven
    // nor falling, until the routine releases it.
    controller.setEnabled(false);
    currentplayerRb->frozenPosition = currentplayerRb->frozenRotation = allAxes;
    // The search runs after the course is built, so that a way pointer belonging to the course can
    // be found. resetcar goes through it while stunt mode is on.
    resetmanager = world().find<missions::WayPointer>();
    // The controller comes back after 8 seconds and the axes are freed 2 seconds later, 10 seconds
    // after the start.
    releaseRoutine = startRoutine(releasing(car, stuntHold, stuntSettle, true, false));
    setAlpha(hudnav, 0);
    hideMarkerSets();
    controller.direction = 1;
    showCityRoots(false);
    show(spiral, false);
}

// Unlike a stunt, this leaves stuntinplay down, so quitstunt does not call Continue after it. Only
// moveto, raised in takeCarToCourse, marks it as running.
void openWorldManager::startTimeChallenge() {
    carSettings().behaviorType = vehicles::Zelt_Settings::BehaviorType::SemiArcade;
    show(clock);
    shell::CustomAnalytics::eventMessage(world(), "bonusmode_start1");
    // The sky is drawn afresh at each start, with even odds of night and day.
    setSky(world(), random().chance(0.5f) ? night : day);
    level_bonus = prefs().getInt(mission::bonusLevel);
    Zelt_CarControllerV3& controller = takeCarToCourse(challengeTopSpeed);
    Object& car = controller.object();
    holdAt(car, *spawnpositons_bonus.at(std::size_t(level_bonus)));
    current_level = world().instantiate(Bonus_levels.at(std::size_t(level_bonus)));
    controller.setEnabled(false);
    currentplayerRb->frozenPosition = currentplayerRb->frozenRotation = allAxes;
    // The controller returns after 2 seconds and the axes are freed at 2.5. The last argument
    // makes the routine show the HUD again at that point, since it is hidden a few lines below.
    releaseRoutine = startRoutine(releasing(car, challengeHold, challengeSettle, true, true));
    setAlpha(hudnav, 0);
    hideMarkerSets();
    showCityRoots(false);
    show(Gameplay_HUD_canvas, false);
    controller.direction = 1;
    show(getoutVehicle, false);
}

// A race uses the current car where it stands: it does not call takeCarToCourse or holdAt, so
// moveto stays down and raceinplay alone blocks a second start. The car must have both a
// controller and a body, as neither is tested.
void openWorldManager::startRace() {
    log::debug("Race Mode Load Starting");
    raceinplay = true;
    shell::CustomAnalytics::eventMessage(world(), "racemode_start1");
    carSettings().behaviorType = vehicles::Zelt_Settings::BehaviorType::SemiArcade;
    setSky(world(), random().chance(0.5f) ? night : day);
    level_race = prefs().getInt(mission::raceLevel);
    Object& car = *currentplayer;
    Zelt_CarControllerV3& controller = *car.get<Zelt_CarControllerV3>();
    controller.direction = 1;
    // The torque curves are set again after each change of the top speed, here and in the other
    // methods that change it.
    controller.maxspeed = raceTopSpeed;
    controller.SetTorqueCurves();
    currentplayerRb = car.get<Body>();
    setWalkerEntry(false);
    showCityRoots(false);
    // The car's race record and tracker count this race from its start.
    if (const auto record = car.get<racing::Kelvaro::Statistics>()) {
        // The finished flag is cleared before the record is enabled, so a result left from an
        // earlier race does not count for this one.
        record->finishedRace = false;
        record->setEnabled(true);
    }
    if (const auto tracker = car.get<racing::Kelvaro::ProgressTracker>()) tracker->setEnabled(true);
    const std::string scene = fmt::format("Race{}", level_race);
    // Level 3 loads "Race3" on top of the city. Outside 1 to 6, or without such a scene, nothing
    // is loaded, but the rest of the start still runs.
    if (level_race >= 1 && level_race <= raceLevels && scenes().exists(scene)) scenes().load(scene, LoadMode::Additive);
    controller.setEnabled(false);
    // A kinematic body is not moved by forces or gravity, which holds the car without freezing
    // every axis. The routine ends this after 5 seconds and frees the remaining frozen axis at 7.
    currentplayerRb->kinematic = true;
    currentplayerRb->frozenPosition = {false, false, true};
    // The first flag is false, so this routine leaves the controller off. backToFreeRoam turns it
    // on again if the hero is still seated.
    releaseRoutine = startRoutine(releasing(car, raceHold, raceSettle, false, false));
    setAlpha(hudnav, 0);
    show(openworldcheck, false);
    show(archerycheckpoints, false);
    show(skorvel_checkpoints, false);
    show(spiral, false);
    log::debug("Race Mode Load End");
}

// This makes the vehicle held by the walker's entry the current player, whatever it was before.
// The entry, that vehicle and its controller must all exist, since each is dereferenced without a
// test.
Zelt_CarControllerV3& openWorldManager::takeCarToCourse(float topSpeed) {
    currentplayer = DriveVehicle::instance->current_Trigger_vehiclel;
    setWalkerEntry(false);
    Zelt_CarControllerV3& controller = *currentplayer->get<Zelt_CarControllerV3>();
    // From here on setlevel refuses another start, until backToFreeRoam clears the flag.
    moveto = true;
    controller.maxspeed = topSpeed;
    controller.SetTorqueCurves();
    return controller;
}

// Callers freeze currentplayerRb after this, so it has to be set here to the body of the car that
// is being placed.
void openWorldManager::holdAt(Object& car, const Object& start) {
    currentplayerRb = car.get<Body>();
    car.setPose(start.pose());
    // Still, whatever speed it came in at.
    currentplayerRb->setVelocity({});
    currentplayerRb->setAngularVelocity({});
}

// The vehicle is taken as a counted or tracked reference and tested again after each wait, because
// it may be gone by the time the routine resumes. The handle is kept in releaseRoutine so that
// leaving the mission early can stop it.
Routine openWorldManager::releasing(Ref<Object> vehicle, float hold, float settle, bool withController, bool withHud) {
    co_await wait::seconds(hold);
    if (!vehicle) co_return;
    if (withController)
        if (const auto controller = vehicle->get<Zelt_CarControllerV3>()) controller->setEnabled(true);
    // Between the two waits the body is simulated again but its frozen axes still hold it; they
    // are released only after the settling time.
    if (const auto body = vehicle->get<Body>()) body->kinematic = false;
    co_await wait::seconds(settle);
    if (!vehicle) co_return;
    if (withHud) show(Gameplay_HUD_canvas);
    if (const auto body = vehicle->get<Body>()) body->frozenPosition = body->frozenRotation = noAxes;
}

vehicles::Zelt_Settings& openWorldManager::carSettings() const {
    return vehicles::Zelt_Settings::Instance(resources());
}

// Each root is switched only on a device with more memory than its threshold. At or below it the
// root keeps its state, so a return to free roam cannot turn on traffic or props there.
void openWorldManager::showCityRoots(bool shown) {
    if (memory() > trafficMemory) {
        show(TrafficHolder, shown);
        show(trafficmanager, shown);
    }
    if (memory() > propsMemory) show(containerholder, shown);
}

// The archery markers are shown both in a vehicle and on foot; only the others depend on the
// argument.
void openWorldManager::showMarkerSetsFor(bool inVehicle) {
    showMarkersFor(inVehicle);
    show(archerycheckpoints);
}

void openWorldManager::hideMarkerSets() {
    show(openworldcheck, false);
    show(skorvel_checkpoints, false);
    show(archerycheckpoints, false);
}

// The scene loads in the background, so the navigation set below is already visible while the load
// goes on.
void openWorldManager::scubalevel() {
    if (scenes().exists(scubaScene)) scenes().loadInBackground(scubaScene);
    show(hudnav);
    setAlpha(hudnav, 1);
}

void openWorldManager::spiderspawn() {
    const int level = spider_level;
    if (level < 1 || level > spiderLevels) return;
    const Ref<vehicles::AIContoller> registry = vehicles::AIContoller::instance;
    // The start point is chosen by the stored level and the message by spider_level.
    // startstuntmission fills the member from the same key, so the two agree while a mission runs.
    const int start = prefs().getInt(mission::spiderLevel);
    if (registry && registry->player)
        registry->player->setPose(spawnpositons_spidermode.at(std::size_t(start))->pose());
    setAlpha(indicator, 1);
    show(objectpanel);
    show(objectivemsg.at(std::size_t(level)));
}

void openWorldManager::spiderobject() {
    const Ref<vehicles::AIContoller> registry = vehicles::AIContoller::instance;
    // The navigation follows the hero's own camera on foot.
    if (registry && registry->playerCamera && hudnav)
        if (const auto view = hudnav->get<ui::HudPlayerCamera>())
            view->use(registry->playerCamera->object().get<Camera>());
    // The camera is set for any level, but the city's objects are touched only for levels 1 to 7,
    // as these index the list.
    if (spider_level < 1 || spider_level > spiderLevels) return;
    // The level's objects in the city start afresh: whoever was rescued last time waits to be rescued again.
    if (const Ref<Object>& objects = skorvllevels.at(std::size_t(spider_level))) {
        objects->setActive(true);
        // Inactive children are searched too, so a collider on a part that was hidden last time is
        // enabled as well.
        for (const Ref<Collider>& collider : objects->getAllInChildren<Collider>(Search::IncludeInactive))
            collider->setEnabled(true);
    }
    setAlpha(indicator, 1);
}

// This only starts the animation and raises plainganim; the mission is completed later by
// watchPickUp, which does nothing until that flag is up.
void openWorldManager::pickdog() {
    if (const auto hero = hero::ThirdPersonCharacter::instance; hero && hero->m_Animator)
        hero->m_Animator->play("down");
    show(pickhandbtn, false);
    plainganim = true;
}

void openWorldManager::watchPickUp() {
    if (!plainganim) return;
    const auto hero = hero::ThirdPersonCharacter::instance;
    if (!hero || !hero->m_Animator || hero->m_Animator->normalizedTime(0) > 1) return;
    levelcomplete_spider();
    // Lowering the flag after the completion makes one pick-up complete and pay once, however
    // often this method is called afterwards.
    plainganim = false;
}

// The ends -----------------------------------------------------------------------------------------------------------

void openWorldManager::pay(bool withScore) {
    common::creditMoney(prefs(), levelReward);
    if (withScore) common::creditScoreGain(prefs());
}

void openWorldManager::levelcomplete() {
    show(level_complete_panel);
    // The HUD is made transparent and stays active; the ways back set its alpha to 1 again.
    setAlpha(Gameplay_HUD_canvas, 0);
    show(adloadingscreen);
    pay(false);
}

void openWorldManager::levelcomplete_sidestunt() {
    show(level_complete_panel_sidestunts);
    setAlpha(Gameplay_HUD_canvas, 0);
    show(adloadingscreen);
    pay(false);
}

void openWorldManager::levelcomplete_spider() {
    show(level_complete_panel_spider);
    if (const auto hud = vehicles::GameUI::instance; hud && hud->panels.playerControl)
        if (const auto group = hud->panels.playerControl->get<ui::CanvasGroup>()) {
            group->alpha = 0;
            // Hiding alone would not make the controls inert, so they are also made
            // non-interactive. endSpiderMission reverses both settings, and the two must change
            // together.
            group->interactable = false;
        }
    show(adloadingscreen);
    pay(false);
}

// This is the one end that adds to the score. It also gives back the markers, the exit button and
// the walker's entry at once, before any way back is taken.
void openWorldManager::checkpoint_levelcomplete() {
    show(levelcomplete_panel);
    setAlpha(Gameplay_HUD_canvas, 0);
    show(openworldcheck);
    show(getoutVehicle);
    show(clock, false);
    setWalkerEntry(true);
    pay(true);
    // The flag works once: the loading screen is shown for this end and then not again until
    // something raises the flag anew.
    if (levelclearads) {
        show(adloadingscreen);
        levelclearads = false;
    }
}

// A failure pays nothing and keeps the HUD visible, unlike the completed ends.
void openWorldManager::levelfail() {
    show(level_fail_panel);
    setAlpha(Gameplay_HUD_canvas, 1);
    show(clock, false);
    show(adloadingscreen);
}

void openWorldManager::race_compelead() { show(adloadingscreen); }

// The ways back ------------------------------------------------------------------------------------------------------

void openWorldManager::quitrace() {
    showCityRoots(true);
    // This choice of markers is provisional, because backToFreeRoam ends by calling
    // showMarkerSetsFor for the same question.
    if (heroInVehicle()) {
        show(openworldcheck);
        show(skorvel_checkpoints, false);
        show(archerycheckpoints);
    } else {
        show(openworldcheck, false);
        show(skorvel_checkpoints, false);
        show(archerycheckpoints, false);
    }
    setAlpha(hudnav, 1);
    setAlpha(indicator, 1);
    show(Gameplay_HUD_canvas);
    setAlpha(Gameplay_HUD_canvas, 1);
    if (const auto dashboard = vehicles::Zelt_UIDashboardDisplay::instance) show(dashboard->endpointparticels, false);
    // backToFreeRoam does not touch raceinplay, so it has to fall here; left up, it would make
    // setlevel refuse every later mission.
    raceinplay = false;
    hideBanners(world());
    racemode = false;
    setStuntObjects(true);
    backToFreeRoam();
}

void openWorldManager::quitstunt() {
    setAlpha(hudnav, 1);
    // The car goes from the course's 240 km/h back to 155, with its curves set to match. This is
    // done while currentplayer still names the car that was on the course.
    if (currentplayer)
        if (const auto controller = currentplayer->get<Zelt_CarControllerV3>()) {
            controller->maxspeed = cityTopSpeed;
            controller->SetTorqueCurves();
        }
    // A car still up on its course in the sky goes back to the road where it was last.
    const bool onCourse = stuntinplay;
    // stuntinplay is copied first because this call clears it. Continue comes last, when the
    // course is destroyed and the car is no longer frozen.
    backToFreeRoam();
    if (onCourse && currentplayer) Continue();
}

// Most of these settings are made again by backToFreeRoam. What this adds is hiding the end
// point's particles and the banners.
void openWorldManager::gameplay() {
    setAlpha(hudnav, 1);
    if (const auto dashboard = vehicles::Zelt_UIDashboardDisplay::instance) show(dashboard->endpointparticels, false);
    setAlpha(Gameplay_HUD_canvas, 1);
    show(clock, false);
    hideBanners(world());
    show(getoutVehicle);
    showCityRoots(true);
    show(openworldcheck);
    time().setScale(1);
    backToFreeRoam();
}

void openWorldManager::endSpiderMission() {
    // Level 0 means that no spider mission runs, so backToFreeRoam can call this after every kind
    // of mission at no cost.
    if (spider_level < 1 || spider_level > spiderLevels) return;
    // The mission's own scene goes with it, and so does its objective.
    if (const std::string scene = fmt::format("spider{}", spider_level); scenes().isLoaded(scene))
        scenes().unload(scene);
    show(objectpanel, false);
    // All the messages are hidden, not just this level's, so none can stay up from a change of
    // level.
    for (const Ref<Object>& words : objectivemsg) show(words, false);
    show(msg, false);
    show(pickhandbtn, false);
    if (std::size_t(spider_level) < skorvllevels.size()) show(skorvllevels[std::size_t(spider_level)], false);
    // The mission's end took the on-foot controls away, and a caught getaway vehicle the hero's view and the HUD's
    // navigation as well; free roam gives them back.
    showmap();
    if (const auto registry = vehicles::AIContoller::instance; registry && registry->playerCamera)
        if (const auto view = registry->playerCamera->object().get<Camera>()) view->setEnabled(true);
    if (const auto hud = vehicles::GameUI::instance; hud && hud->panels.playerControl)
        if (const auto group = hud->panels.playerControl->get<ui::CanvasGroup>()) {
            hud->panels.playerControl->setActive(true);
            group->alpha = 1;
            group->interactable = true;
        }
    // Zeroing the level comes last, since the scene name and the object list above depend on it. A
    // second call then returns at the guard.
    spider_level = 0;
    prefs().setInt(mission::spiderLevel, 0);
}

// Every way back ends here, and it may be reached from any state: after a finished mission, in the
// middle of one, on foot or seated. Each step therefore sets a final state and does not assume
// what was changed before.
void openWorldManager::backToFreeRoam() {
    // The release must stop first. If a stunt is left after 3 seconds and another starts at 4, the
    // old routine would enable the controller 4 seconds into the new hold instead of 8, and free
    // the axes at 6 instead of 10.
    stopRoutine(releaseRoutine);
    stuntmode = racemode = bonusmode = spidermode = archermode = false;
    moveto = stuntinplay = spiralbool = false;
    if (current_level) current_level->destroy();
    current_level = {};
    // The way pointer may belong to the course just destroyed, so it is dropped together with it
    // and resetcar falls back to the manager's own Continue.
    resetmanager = {};
    endSpiderMission();
    for (const Ref<Object>& panel : {level_complete_panel, level_complete_panel_sidestunts, level_complete_panel_spider,
                                     levelcomplete_panel, level_fail_panel})
        show(panel, false);
    if (const auto clockTimer = missions::clockTimer::instance) clockTimer->timerstart = false;
    show(clock, false);
    // Whatever a ramp or a slow ramp left behind ends here.
    vehicles::boostforce::instunt = false;
    vehicles::stuntrollvxr::inroll = vehicles::stuntrollvxr::inair_slow = false;
    time().setScale(1);
    setWalkerEntry(true);
    // This undoes both ways of holding a car, frozen axes for stunts and challenges and a
    // kinematic body for races. It also covers a mission left before its release. On foot the car
    // is not touched.
    if (currentplayer && heroInVehicle()) {
        if (const auto controller = currentplayer->get<Zelt_CarControllerV3>()) controller->setEnabled(true);
        if (const auto body = currentplayer->get<Body>()) {
            body->kinematic = false;
            body->frozenPosition = body->frozenRotation = noAxes;
        }
        if (const auto parts = currentplayer->get<vehicles::CarComponents>()) parts->defaultvalues();
    }
    // enterexit dereferences the camera without a test, so the check belongs here.
    if (camer_zelt && vehicles::Zelt_CameraConfig::instance) enterexit();
    setEnvironment(true);
    setStuntObjects(true);
    showCityRoots(true);
    show(spiral);
    show(Gameplay_HUD_canvas);
    setAlpha(Gameplay_HUD_canvas, 1);
    setAlpha(hudnav, 1);
    setAlpha(indicator, 1);
    showMarkerSetsFor(heroInVehicle());
    show(getoutVehicle);
}

// The reset button and the stunt cameras ----------------------------------------------------------------------------

void openWorldManager::resetcar() {
    if (stuntmode && resetmanager)
        resetmanager->Continue();
    else
        Continue();
}

// The view is found by position alone: the third child of the rig's first child. Reordering the
// rig's children would pick another object. If there are too few, the result is empty, which show
// accepts.
Ref<Object> openWorldManager::stuntView() const {
    Object& rig = camer_zelt->object();
    if (rig.childCount() == 0 || rig.child(0).childCount() < 3) return {};
    return rig.child(0).child(2);
}

// This swaps the follow camera for the stunt view and sets both dampings to 0. The distance and
// height are also copied to temdistance and temheight. enterexit is the counterpart that swaps the
// cameras back.
void openWorldManager::enterstunt(float distance, float height) {
    vehicles::Zelt_Camera& camera = *camer_zelt;
    camera.TPSHeightDamping = camera.TPSRotationDamping = 0;
    camera.TPSDistance = temdistance = distance;
    camera.TPSHeight = temheight = height;
    camera.thisCam->setEnabled(false);
    show(stuntView());
}

// The follow camera stays on here. Its dampings keep their values for 0.3 seconds while the new
// distance and height apply, and then damping sets them to 0.
void openWorldManager::enterstuntTovra(float distance, float height) {
    vehicles::Zelt_Camera& camera = *camer_zelt;
    camera.TPSDistance = temdistance = distance;
    camera.TPSHeight = temheight = height;
    callAfter("damping", 0.3f, &openWorldManager::damping);
}

void openWorldManager::damping() {
    camer_zelt->TPSHeightDamping = camer_zelt->TPSRotationDamping = 0;
    // The name is the one given to callAfter and has to match it, so that calls still waiting
    // under it are dropped.
    cancelCalls("damping");
}

void openWorldManager::enterexit() {
    normalCamera();
    camer_zelt->thisCam->setEnabled(true);
    show(stuntView(), false);
}

// Restoring the normal camera is enough, because enterstuntTovra never switched the follow camera
// off.
void openWorldManager::exitTovra() { normalCamera(); }

// This leaves the camera's on state and the stunt view alone, and resets the parts of
// CarComponents::instance, not those of currentplayer.
void openWorldManager::enterexit_reset() {
    normalCamera();
    if (const auto parts = vehicles::CarComponents::instance) parts->defaultvalues();
}

} // namespace korvanta::openworld
