/*
 * Starts a randomly drawn roll when the car enters a tagged trigger, and closes it when a reset
 * method is called. The static flags inroll and inair_slow tell which kind of jump is still open,
 * and the matching reset turns its flag into a request for the doors. The slow ramp sets
 * inair_slow from outside. Payment and report have flags of their own, so each happens once until
 * rearm is called.
 */
#include "vehicles/stunts/roll_stunt.h"

#include "common/keys.h"
#include "common/wallet.h"
#include "openworld/environment/scene_switches.h"
#include "openworld/open_world_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/device/device.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/lighting.h"
#include "platform/storage/preferences.h"
#include "shell/services/analytics.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/settings/vehicle_settings.h"

namespace korvanta::vehicles {

using openworld::openWorldManager;

namespace {

constexpr std::string_view rollTag = "Roll_VXR", crossedTag = "crossed";
/// The landing's crash, louder than the car's own sounds.
constexpr float crashVolume = 5;

void show(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

/// The spiral back and the course's sky gone: the car is down from its last jump.
void endOfTheJump() {
    // Expects a live manager. Without a day sky the present one stays.
    openWorldManager& manager = *openWorldManager::instance;
    if (manager.day) lightingOf(manager.world()).sky = manager.day;
    show(manager.spiral, true);
    manager.spiralbool = false;
}

} // namespace

void stuntrollvxr::awake() {
    instance = this;
    inroll = outroll = outroll2 = inair_slow = false;
    camerna = world().find<Zelt_Camera>();
}

void stuntrollvxr::onTriggerEnter(Collider& other) {
    const Object& trigger = other.object();
    if (trigger.hasTag(rollTag)) {
        // The upper bound is left out, so 1 to 4 can come. A 3 plays rolls[2], "mixroll".
        rand = random().range(1, 5);
        if (levelclear) {
            shell::CustomAnalytics::eventMessage(world(), "stuntmode_complete1");
            levelclear = false;
        }
        chasis->setEnabled(true);
        // inroll is what later lets resetanim treat the landing as the end of a roll.
        lastjump = inroll = true;
        get<Zelt_CarControllerV3>()->setEnabled(true);
        get<Body>()->angularDrag = 1;
        camerna = world().find<Zelt_Camera>();
        if (const auto stunts = openworld::activeon::instance) stunts->onlogic();
        showDummyWheels(true);
        chasis->setBool(rolls[rand - 1], true);
        if (getcoin) {
            common::creditMoney(prefs(), reward);
            common::creditScoreGain(prefs());
            getcoin = false;
        }
    }
    if (trigger.hasTag(crossedTag) && !openWorldManager::instance->otherMissionUnderWay()) {
        openWorldManager& manager = *openWorldManager::instance;
        manager.stuntinplay = false;
        if (const auto city = openworld::checksceneavailable::instance) city->active_environment();
        if (device().memoryMb() > trafficMemory) {
            show(manager.TrafficHolder, true);
            show(manager.trafficmanager, true);
        }
        // This writes to the shared settings asset, so the change outlasts this car.
        Zelt_Settings::Instance(resources()).behaviorType = Zelt_Settings::BehaviorType::SemiArcade;
    }
}

void stuntrollvxr::showDummyWheels(bool shown) {
    show(dummywheelmodels, shown);
    show(orginalwheelsmodel, !shown);
}

void stuntrollvxr::landingDust() {
    world().instantiate(dustparticle, {.position = object().position(), .rotation = object().rotation()});
    if (const auto voice = get<AudioSource>()) voice->playOneShot(crash, crashVolume);
}

// With inroll false the bools are cleared first, so rolling comes out false and no dust or crash
// follows. With inroll true, a bool still set marks a real landing and runs the full ending.
void stuntrollvxr::resetanim() {
    showDummyWheels(false);
    // A roll ended early, by a reset, leaves the body level again.
    if (!inroll && chasis)
        for (const std::string_view roll : rolls) chasis->setBool(roll, false);
    // Read before the bools are cleared below, or a landing could not be told from an idle
    // chassis.
    const bool rolling =
        chasis && std::ranges::any_of(rolls, [&](std::string_view roll) { return chasis->getBool(roll); });
    if (inroll && rolling) {
        for (const std::string_view roll : rolls) chasis->setBool(roll, false);
        landingDust();
        endOfTheJump();
        outroll = true;
        inroll = false;
    }
    lastjump = false;
}

// Clearing inair_slow makes a second call raise no dust. Unlike a roll's end, this one leaves the
// sky alone.
void stuntrollvxr::resetdoors() {
    if (inair_slow) {
        landingDust();
        show(openWorldManager::instance->spiral, true);
        openWorldManager::instance->spiralbool = false;
        outroll2 = true;
        inair_slow = false;
    }
    lastjump = false;
}

} // namespace korvanta::vehicles
