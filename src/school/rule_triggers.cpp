/*
 * Trigger volumes that judge the player's driving and change the score. Most find the player's car
 * through `playerCar` or `CarInside`, show a panel and call addScore; the crossing checks go by
 * object tags instead. Stay events repeat while the car is inside, so one-shot flags limit each
 * verdict to a single score. Some verdicts arrive in two steps: one handler raises a flag and
 * `update` spends it. Static flags link separate volumes, such as `leftlane` muting the signals
 * and `inped` deciding what ped_points awards.
 */
#include "school/rule_triggers.h"

#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/storage/preferences.h"
#include "school/player_car.h"
#include "vehicles/dashboard/dashboard.h"

#include <array>

namespace korvanta::school {

namespace {

/// How long a give-way line and a stop line stay after judging, in seconds.
constexpr float givewayRemoval = 0.3f, stopRemoval = 3;
/// The car speed, km/h, above which a give-way line counts as not given.
constexpr float givewaySpeed = 50;

// Panels are optional: an empty one is skipped and the score still counts.
void show(const Ref<Object>& panel) {
    if (panel) panel->setActive(true);
}
void setShown(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

/// Takes a judged line off the road: it judges no more, but stays to take the penalty of its check line, which the
/// car may well reach after the line has gone.
void leaveTheRoad(Object& zone) {
    for (const Ref<Collider>& shape : zone.getAll<Collider>()) shape->setEnabled(false);
}

bool braking(const vehicles::Zelt_CarControllerV3& car) { return car.brakeInput > 0; }
bool forward(const vehicles::Zelt_CarControllerV3& car) { return car.direction >= 1; }
// A car standing with its brake released is neither rolling on nor braking, so the lines below
// pass no verdict on it until one of the two holds.
bool rollingOn(const vehicles::Zelt_CarControllerV3& car) { return car.brakeInput == 0 && car.speed > 0; }

// The 80 band starts at 35 as it always has; players' scores were earned on it.
constexpr std::array<speed_limit_check::Limit, 6> limits{{
    {"Speedlimit40", 49, 30, 40},
    {"Speedlimit50", 59, 35, 50},
    {"Speedlimit60", 69, 40, 60},
    {"Speedlimit70", 79, 50, 70},
    {"Speedlimit80", 89, 35, 80},
    {"Speedlimit100", 109, 80, 100},
}};

} // namespace

// Speed limits --------------------------------------------------------------------------------------------------------

const speed_limit_check::Limit* speed_limit_check::limitOf(std::string_view name) {
    // The name must match exactly. The pointer leads into a constant table, so callers may keep
    // it; null means the volume judges nothing.
    for (const Limit& limit : limits)
        if (limit.name == name) return &limit;
    return nullptr;
}

void speed_limit_check::onTriggerStay(Collider& other) {
    if (!playerCar(other)) return;
    const Limit* limit = limitOf(object().name());
    if (!limit) return;
    // The dashboard's reading, which is what the driver sees.
    const float v = vehicles::Zelt_UIDashboardDisplay::Instance(world()).speed;
    // Both bounds are exclusive. On Speedlimit40, a reading of 35 earns 30 points, 45 does nothing
    // and 55 costs 30. Reward and penalty have separate flags, so one driver can receive both.
    if (v > limit->rewardFrom && v < limit->rewardTo && once) {
        show(inlimit_speed);
        addScore(prefs(), 30);
        once = false;
    }
    if (v > limit->penaltyAbove && onceminus) {
        show(overspeed);
        addScore(prefs(), -30);
        onceminus = false;
    }
}

// Give way ------------------------------------------------------------------------------------------------------------

void Giveway::update() {
    // Reading and clearing in one step makes each raised flag cost 30 points once, not once per
    // frame.
    if (std::exchange(*checkbool, false)) addScore(prefs(), -30);
}

void Giveway::onTriggerEnter(Collider& other) {
    const auto car = inside.entered(other);
    if (!car || newgiveway) return;
    // Too fast switches the check line on, so that crossing it can cost more; slow enough switches
    // it off and earns 30. At exactly 50 neither branch runs, but the line is still removed.
    if (car->speed > givewaySpeed) {
        show(giveway);
        setShown(checkline, true);
    } else if (car->speed < givewaySpeed) {
        show(gaveway);
        setShown(checkline, false);
        addScore(prefs(), 30);
    }
    if (!isCallPending("remove")) callAfter("remove", givewayRemoval, [this] { leaveTheRoad(object()); });
}

// Stop lines ----------------------------------------------------------------------------------------------------------

void Stopsgin::removeSoon() {
    // The first removal asked for is the one that takes the line away.
    if (!isCallPending("remove")) callAfter("remove", stopRemoval, [this] { leaveTheRoad(object()); });
}

void Stopsgin::update() {
    if (!std::exchange(*checkbool, false)) return;
    addScore(prefs(), -30);
    show(stoppointMins);
}

void Stopsgin::onTriggerStay(Collider& other) {
    const auto car = playerCar(other);
    if (!car) return;
    // In this mode the light decides, and with neither red nor green nothing happens. Whichever
    // verdict comes first spends `once`, so a light that changes while the car waits cannot score
    // a second time.
    if (newgiveway) {
        if (red) {
            show(stoppointMins);
            if (std::exchange(once, false)) addScore(prefs(), -50);
            removeSoon();
        } else if (green && braking(*car) && forward(*car)) {
            show(Stoppointsplus);
            if (std::exchange(once, false)) {
                addScore(prefs(), 50);
                removeSoon();
            }
        }
        return;
    }
    // Rolling in without braking arms the check line. Braking while in a forward gear then earns
    // 30, disarms it and sets `enablenext`, so that releasing the brake to drive off does not arm
    // it again. The removal time runs from the first of these events.
    if (rollingOn(*car)) {
        if (!enablenext) setShown(checkline, true);
        removeSoon();
    } else if (braking(*car) && forward(*car)) {
        show(Stoppointsplus);
        enablenext = true;
        setShown(checkline, false);
        if (std::exchange(once, false)) addScore(prefs(), 30);
        removeSoon();
    }
}

// Signals -------------------------------------------------------------------------------------------------------------

void signalpoints::start() {
    checkbool = false;
    // `once` is static and shared by all signals, so it would otherwise carry its value over from
    // an earlier scene. Here true means already judged, the reverse of its sense in Stopsgin.
    once = false;
}

void signalpoints::update() {
    // While the car is in the left lane the flag is kept, not dropped, so the penalty falls once
    // `leftlane` is cleared.
    if (!checkbool || leftlanetrigger::leftlane) return;
    checkbool = false;
    addScore(prefs(), -50);
    show(stoppointMins);
}

void signalpoints::onTriggerStay(Collider& other) {
    const auto car = playerCar(other);
    if (!car) return;
    if (newgiveway) {
        // Because `once` is shared, a verdict at one signal silences the others too until it is
        // lowered again.
        if (once || leftlanetrigger::leftlane) return;
        if (red) {
            show(stoppointMins);
            addScore(prefs(), -50);
            once = true;
        } else if (green) {
            show(Stoppointsplus);
            addScore(prefs(), 50);
            once = true;
        }
        return;
    }
    if (rollingOn(*car)) {
        if (!enablenext) setShown(checkline, true);
    } else if (braking(*car) && forward(*car) && !stoponce) {
        show(Stoppointsplus);
        enablenext = true;
        setShown(checkline, false);
        addScore(prefs(), 50);
        stoponce = true;
    }
}

void enableTrafficTriggers::onTriggerEnter(Collider& other) {
    // Raising the shared flag makes every signal in light mode act as already judged. The plain
    // `once` below belongs to this class and follows objects tagged as cars.
    if (inside.entered(other)) signalpoints::once = true;
    if (other.body() && other.body()->object().hasTag(tags::car)) once = true;
}

void enableTrafficTriggers::onTriggerExit(Collider& other) {
    if (inside.left(other))
        callAfter("delay", 1, [this] {
            signalpoints::once = false;
            cancelCalls();
        });
    if (other.body() && other.body()->object().hasTag(tags::car))
        callAfter("delay1", 1, [this] {
            once = false;
            cancelCalls();
        });
}

void leftlanetrigger::onTriggerEnter(Collider& other) {
    if (inside.entered(other)) leftlane = true;
}

void leftlanetrigger::onTriggerExit(Collider& other) {
    // Cleared only when the last of the car's shapes is out, so a car straddling the edge still
    // counts as in the lane.
    if (inside.left(other)) leftlane = false;
}

// Lines that must not be crossed --------------------------------------------------------------------------------------

void dont_cross::awake() {
    // Keeps the rules the line was set up with, because onTriggerStay clears the live flags as it
    // scores.
    armsDontpass = dontpass;
    armsPass = pass;
}

void dont_cross::onTriggerStay(Collider& other) {
    if (!playerCar(other)) return;
    if (std::exchange(dontpass, false)) {
        show(dontpass_negative);
        addScore(prefs(), -30);
    }
    if (std::exchange(pass, false)) {
        show(pass_postive);
        addScore(prefs(), 30);
    }
}

void dont_cross::onTriggerExit(Collider& other) {
    if (!inside.left(other)) return;
    // Each line judges the same rule at every pass: it re-arms only what it was set up with.
    dontpass = dontpass || armsDontpass;
    pass = pass || armsPass;
}

// Pedestrian crossings ------------------------------------------------------------------------------------------------

namespace crossingTags {
constexpr std::string_view crossing = "check_cross", crossing2 = "check_cross2";
constexpr std::string_view people = "cross_people", people2 = "cross_people2";
constexpr std::string_view crossed = "crossed";
constexpr std::string_view semaphore = "PeopleSemaphore";
} // namespace crossingTags

void check_crossing::showSign(const TexturePtr& texture) {
    if (obj && texture) obj->setTexture(texture);
}

void check_crossing::onTriggerEnter(Collider& other) {
    Object& crossing = other.object();
    const bool first = crossing.hasTag(crossingTags::crossing);
    if (!first && !crossing.hasTag(crossingTags::crossing2)) return;
    // The code below uses children 0 and 2, so a crossing with fewer than three is ignored.
    if (crossing.children().size() < 3) return;
    Object& area = crossing.child(0);
    const std::string_view people = first ? crossingTags::people : crossingTags::people2;
    // This tag is how onTriggerExit recognises the area, and which of the two kinds it is.
    area.setTag(people);
    if (!area.children().empty()) area.child(0).setTag(people);
    area.setActive(true);
    crossing.child(2).setActive(true);
    notawolled = crossing.child(2);
    // ped_points reads this flag on every update: while it is set, driving into one of its volumes
    // costs points instead of earning them.
    inped = true;
    showSign(green);
}

void check_crossing::onTriggerExit(Collider& other) {
    Object& area = other.object();
    const bool first = area.hasTag(crossingTags::people);
    if (!first && !area.hasTag(crossingTags::people2)) return;
    area.setActive(false);
    // Each kind has its own reference and call name, so leaving one area does not overwrite the
    // pending return of the other.
    if (first) {
        objectenable = area;
        callAfter("re_enable", 0.5f, [this] { setShown(objectenable, true); });
    } else {
        objectenable1 = area;
        callAfter("re_enable_2", 0.5f, [this] { setShown(objectenable1, true); });
    }
    callAfter("disable_poin_cube", 0.3f, [this] { setShown(notawolled, false); });
    // With the tag replaced, another exit from this area is ignored until a new entry to the
    // crossing tags it again.
    area.setTag(crossingTags::crossed);
    if (!area.children().empty()) area.child(0).setTag(crossingTags::crossed);
    showSign(red);
    inped = false;
    pointad = true;
}

void check_crossing::update() {
    // Both flags are spent together, so a later crossing that raises `pointad` earns nothing while
    // `once` stays false.
    if (!pointad || !once) return;
    addScore(prefs(), 50);
    show(pedpointsplus);
    pointad = once = false;
}

// Swaps the two cubes, showing the second and hiding the first; `re_enable3` does the reverse. The
// size checks let a list with one cube or none pass.
void check_crossing::re_enable2() {
    cancelCalls("re_enable2");
    if (othercube.size() > 1) setShown(othercube[1], true);
    if (!othercube.empty()) setShown(othercube[0], false);
}

void check_crossing::re_enable3() {
    cancelCalls("re_enable3");
    if (!othercube.empty()) setShown(othercube[0], true);
    if (othercube.size() > 1) setShown(othercube[1], false);
}

void ped_points::enable_minus() {
    cross = false;
    stopcross = true;
}

void ped_points::enable_plus() {
    cross = true;
    stopcross = false;
}

void ped_points::update() {
    // Exactly one of the two flags holds after each update, replacing whatever enable_minus or
    // enable_plus set before.
    stopcross = check_crossing::inped;
    cross = !check_crossing::inped;
}

void ped_points::onTriggerEnter(Collider& other) {
    if (!inside.entered(other)) return;
    if (cross) {
        addScore(prefs(), 50);
        show(pedpointsplus);
    }
    if (stopcross) {
        addScore(prefs(), -50);
        show(pedpointMins);
    }
}

void pedestiran_point::delay() { show(pedpointsplus); }

void pedestiran_point::onTriggerEnter(Collider& other) {
    if (!inside.entered(other)) return;
    // Unlike in ped_points, each flag is used up when it scores, so driving in again gives nothing
    // unless it is set anew.
    if (std::exchange(cross, false)) {
        addScore(prefs(), 50);
        show(pedpointsplus);
    }
    if (std::exchange(stopcross, false)) {
        addScore(prefs(), -50);
        show(pedpointMins);
        once_point = false;
    }
}

// Leaving the semaphore returns the view from the crossing camera to the player's and brings the
// canvas back. The points are paid by `update`, which has the 7 seconds before this object is
// switched off to do it.
void ped_check::onTriggerExit(Collider& other) {
    if (!other.hasTag(crossingTags::semaphore)) return;
    if (cameraplayer)
        if (const auto lens = cameraplayer->get<Camera>()) lens->setEnabled(true);
    setShown(camera_ped, false);
    setShown(canvas, true);
    pointad = true;
    callAfter("disable", 7, [this] { object().setActive(false); });
}

void ped_check::update() {
    if (!pointad || !once) return;
    addScore(prefs(), 50);
    show(pedpointsplus);
    pointad = once = false;
}

} // namespace korvanta::school
