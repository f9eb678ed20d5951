/*
 * Runs the checkpoints of two kinds of course, the respawn points and an alarm for hit obstacles.
 * The stunt course measures the car's distance to its next waypoint each frame, and a reset zone
 * asks the same chain to put the car back. The time challenge works by triggers instead: each
 * checkpoint reveals the next, and the finish stops the clock and reports the win, while a clock
 * that runs out reports the failure. Both take their level number from the preferences, and
 * outcomes go to the open-world manager.
 */
#include "missions/checkpoints.h"

#include "common/tags.h"
#include "missions/coins.h"
#include "missions/keys.h"
#include "openworld/open_world_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/device/device.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphics.h"
#include "school/signs.h"
#include "vehicles/dashboard/dashboard.h"
#include "vehicles/stunts/ramp_flight.h"
#include "vehicles/stunts/roll_stunt.h"
#include "vehicles/stunts/slow_motion.h"

#include <fmt/format.h>

namespace korvanta::missions {

using openworld::openWorldManager;
using vehicles::playerVehicleOf;

namespace {

/// A checkpoint goes this long after the car has passed it, so that its own sound and light end.
constexpr float passedDelay = 0.2f;
constexpr std::string_view cutscenePlane = "cutsceneplane";

void show(const Ref<Object>& object, bool shown = true) {
    if (object) object->setActive(shown);
}

} // namespace

// The stunt course's chain -------------------------------------------------------------------------------------------

void WayPointer::start() {
    i = 0;
    if (const Ref<Object> car = world().findByTag(tags::player)) player_script = car->get<vehicles::playerscript>();
}

// Null for a level number outside the list, which the callers take as no course: no waypoint is
// tested and no car is moved. The preference is read at each call, so the chain follows a change
// of level, though i is not reset by it.
const List<Ref<Object>>* WayPointer::waypointsOfLevel() const {
    const int level = prefs().getInt(keys::stuntLevel);
    if (level < 0 || level >= mywaypoints.count()) return nullptr;
    return &mywaypoints[std::size_t(level)].waypoints;
}

void WayPointer::update() {
    source = get<AudioSource>();
    if (source) source->clip = checkpointsound;
    player = world().findByTag(tags::player);
    const List<Ref<Object>>* points = waypointsOfLevel();
    if (!points || !player) return;
    const int n = points->count();
    // At most one waypoint is reached in a frame, and strictly in course order: driving past a
    // later one does nothing until those before it are done.
    if (i < n && distance(player->position(), (*points)[std::size_t(i)]->position()) < reachDistance) {
        show(checkpoint);
        ++i;
        if (source) source->playOneShot(checkpointsound, soundVolume);
        // With three waypoints, reaching the last takes i from 2 to 3. The marker is hidden and
        // the sound plays a second time; i then stays at the count, so neither this block nor the
        // move below runs again.
        if (i >= n) {
            show(checkpoint, false);
            if (source) source->playOneShot(checkpointsound, soundVolume);
        }
    }
    // This comes after the step forward, so the marker stands at the new waypoint in the same
    // frame that the old one is reached.
    if (i < n && checkpoint) checkpoint->setPosition((*points)[std::size_t(i)]->position());
}

// The stunt state is cleared ahead of the early return, so a reset before the first waypoint still
// ends a stunt and restores normal time, but leaves the car where it is.
void WayPointer::Continue() {
    // Whatever flight, roll, boost or slow motion the car was in ends here, with its camera, wheels and time.
    vehicles::stuntrollvxr::inroll = vehicles::stuntrollvxr::inair_slow = false;
    vehicles::boostforce::instunt = false;
    if (player_script) player_script->stuntStarted = player_script->stuntstarted_ramps = player_script->inAir = false;
    if (const auto slow = vehicles::slowmocameraaction::instnce) {
        slow->stuntend = slow->slow = false;
        slow->delayplay();
    }
    if (player) {
        if (const auto roll = player->get<vehicles::stuntrollvxr>()) roll->resetanim();
    }
    time().setScale(1);
    if (const auto manager = openWorldManager::instance; manager && manager->camer_zelt) manager->enterexit();
    const List<Ref<Object>>* points = waypointsOfLevel();
    // Before the first waypoint there is nothing to go back to.
    if (!points || i == 0 || !player) return;
    // As i is the next waypoint, the last one reached is one before it: with i at 3, index 2. The
    // clamp keeps the index inside the list if the level now names a shorter course.
    const Object& last = *(*points)[std::size_t(std::min(i, points->count()) - 1)];
    if (checkpointdisableafter) {
        checkpointdisableafter->setPose(last.pose());
        checkpointdisableafter->setActive(false);
    }
    player->setPose(last.pose());
    if (const auto body = player->get<Body>()) {
        // Setting the pose alone would leave the car with the speed and spin of its fall, and it
        // would shoot off from the waypoint.
        body->setVelocity({});
        body->setAngularVelocity({});
    }
    counter = (counter + 1) % 4;
}

// The time challenge's checkpoints --------------------------------------------------------------------------------

void PassedCheckpoint::onTriggerEnter(Collider& other) {
    // Other traffic and loose objects do not count. The next checkpoint is shown before this one
    // is destroyed, so the course goes on even if passed() finds no collector to sound.
    if (!playerVehicleOf(other)) return;
    show(waypointobject);
    passed();
    object().destroyAfter(passedDelay);
}

void waypoint_next::passed() {
    if (const auto collector = collectcoins::instance) collector->camerasound();
}

void waypoint_last::onTriggerEnter(Collider& other) {
    // Both shapes of the car may cross it in one step: the finish counts once.
    if (!playerVehicleOf(other) || !isEnabled()) return;
    // Disabling itself is what the test above looks at when the second shape arrives.
    setEnabled(false);
    if (const auto clock = clockTimer::instance) clock->timerstart = false;
    if (const auto manager = openWorldManager::instance) manager->checkpoint_levelcomplete();
    if (const auto dashboard = vehicles::Zelt_UIDashboardDisplay::instance) show(dashboard->endpointparticels);
    if (destropobject) destropobject->destroyAfter(passedDelay);
}

void NxtChckENB::onDisable() { show(NextCheckpointObjjj); }

void NxtChckENB1::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag(cutscenePlane)) return;
    for (std::size_t k = 0; k < 2 && k < NextCheckpointObjjj.size(); ++k) show(NextCheckpointObjjj[k], false);
    object().destroyAfter(passedDelay);
}

// Reset zones and respawn points ----------------------------------------------------------------------------------

void resetmanager::start() { openWorldManager = openworld::openWorldManager::instance; }

void resetmanager::onTriggerEnter(Collider& other) {
    // The flag stays up until putBack runs, so a second shape of the car entering within those 0.2
    // seconds does not ask for another reset.
    if (!playerVehicleOf(other) || resetbool) return;
    resetbool = true;
    const Ref<Object> button = openWorldManager ? openWorldManager->resetbtn : Ref<Object>{};
    if (button && button->childCount() > 0) button->child(0).setActive(true);
    callAfter("putBack", 0.2f, &resetmanager::putBack);
}

void resetmanager::putBack() {
    resetbool = false;
    // The flag is already down here, so a car that lands in the zone again can set off a new
    // reset.
    if (pointer) pointer->Continue();
    const Ref<Object> button = openWorldManager ? openWorldManager->resetbtn : Ref<Object>{};
    if (button && button->childCount() > 0) button->child(0).setActive(false);
}

void checkrespawn::onTriggerEnter(Collider& other) {
    if (!playerVehicleOf(other)) return;
    if (const auto manager = openWorldManager::instance) manager->spawnpoint = object();
}

void checkpoints::onTriggerEnter(Collider& other) {
    // A body tagged playerbot is accepted as well as the vehicle, unlike at checkrespawn, and the
    // point goes to the wrong-way zone, not to the open-world manager.
    if (!playerVehicleOf(other) && !other.hasTag(tags::playerbot)) return;
    if (const auto zone = school::wrongwaychecker::instance) zone->spawnpoint = object();
}

// The obstacle alarm ------------------------------------------------------------------------------------------------

void car_hit_check::start() {
    world().instantiate(alarm);
    // The copy is found by name, so the template has to be called caralram; otherwise carhitalram
    // stays empty and the alarm is neither shown nor heard.
    carhitalram = world().findByName("caralram(Clone)");
    show(carhitalram, false);
}

void car_hit_check::onCollisionEnter(const Collision& collision) {
    // With totalhits at 5, the fifth counted hit is the last to do anything: later touches do not
    // even vibrate.
    if (!collision.hasTag(tags::obstacle) || carhit >= totalhits) return;
    device().vibrate();
    // A touch while the alarm is already sounding vibrates but is not counted; leaving an obstacle
    // arms the count again.
    if (!once) return;
    ++carhit;
    show(carhitalram);
    if (carhitalram)
        if (const auto voice = carhitalram->get<AudioSource>()) voice->playOneShot(hit, 1);
    once = false;
}

void car_hit_check::onCollisionExit(const Collision& collision) {
    if (!collision.hasTag(tags::obstacle)) return;
    once = true;
    show(carhitalram, false);
}

// The clock
// ------------------------------------------------------------------------------------------------------------

void clockTimer::onEnable() {
    instance = this;
    timerstart = true;
    // Each challenge begins with its own time, however the last one ended.
    const int level = prefs().getInt(keys::bonusLevel);
    // These two levels ignore leveltimes even if it has entries for them; level 0 and those from 3
    // up use the list, indexed by the level number itself.
    if (level == 1 || level == 2)
        timeremaining = firstChallengesTime;
    else if (level >= 0 && level < leveltimes.count())
        timeremaining = leveltimes[std::size_t(level)];
    showTime();
}

void clockTimer::update() {
    // A clock given no time runs for ever; one that runs down to nothing fails the challenge.
    if (!timerstart || timeremaining <= 0) return;
    timeremaining -= time().delta();
    showTime();
    if (timeremaining > 0) return;
    // Zeroed and stopped before the failure is reported, so it is reported once. With 0.01 seconds
    // left, a frame of 0.02 gives -0.01, which showTime has already shown as 0.00.
    timeremaining = 0;
    timerstart = false;
    if (const auto manager = openWorldManager::instance) manager->levelfail();
}

void clockTimer::showTime() {
    if (text) text->text = fmt::format("{:.2f}", std::max(timeremaining, 0.f));
}

} // namespace korvanta::missions
