/*
 * Plays the opening of the game as a person with a touch screen would: taps through the menu,
 * walks the hero to the car, gets in and drives round downtown. Each act() does one frame's work
 * for the current stage, and the stages follow one another with no way back. Input goes through
 * the finger helpers at the end: press() puts a finger on a named control, and liftFingers() takes
 * it off in a later frame. planRoute() lays down the points once, when the hero sits in the car,
 * and drive() then follows them, going round from `loopStart` without end.
 */
#include "tour.h"

#include "common/tags.h"
#include "content/tables/street_plan.h"
#include "hero/camera/player_camera.h"
#include "openworld/open_world_manager.h"
#include "platform/scene/scenes.h"
#include "platform/ui/element.h"
#include "platform/ui/survey.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/entry/car_components.h"
#include "vehicles/entry/drive_vehicle.h"

#include <algorithm>
#include <deque>

namespace korvanta::probe {

namespace {

namespace city = content::city;
using openworld::openWorldManager;

constexpr int tapFrames = 2;
constexpr std::string_view openWorld = "Open world";
constexpr float reached = 1, lookAhead = 10, brakingDistance = 30; ///< Metres.
constexpr float cruise = 45, cornering = 16;                       ///< km/h.
constexpr float steerDeadZone = 3, sharpTurn = 25;                 ///< Degrees.

/// The middle of the inner right-hand lane along each road between consecutive junctions.
std::vector<Vec2> lanePath(const std::vector<int>& junctions) {
    const city::StreetPlan& plan = city::cityPlan();
    std::vector<Vec2> points;
    for (std::size_t i = 0; i + 1 < junctions.size(); ++i) {
        // Neighbours in the list must be joined by a road, as the result is used without a test.
        const int segment = *plan.segmentBetween(junctions[i], junctions[i + 1]);
        // A lane's direction is relative to how its segment was laid down, so travelling from `to`
        // back to `from` needs the lanes that are not forward.
        const bool forward = plan.segments[std::size_t(segment)].from == junctions[i];
        for (const city::Lane& lane : plan.lanes)
            if (lane.segment == segment && lane.forward == forward && lane.index == 0) {
                points.push_back(lane.start);
                points.push_back(lane.end);
            }
    }
    return points;
}

/// The fewest roads from `from` to any junction of `goals`, both ends included.
std::vector<int> shortestWay(int from, const std::vector<int>& goals) {
    const city::StreetPlan& plan = city::cityPlan();
    // Here -1 marks a junction not yet reached. The start names itself as its predecessor, which
    // keeps it from being queued again.
    std::vector<int> cameFrom(plan.junctions.size(), -1);
    std::deque<int> open{from};
    cameFrom[std::size_t(from)] = from;
    while (!open.empty()) {
        // Junctions leave the queue in order of their distance in roads, so the first goal met is
        // a nearest one by number of roads, not by metres.
        const int at = open.front();
        open.pop_front();
        if (std::ranges::find(goals, at) != goals.end()) {
            std::vector<int> way{at};
            while (way.back() != from) way.push_back(cameFrom[std::size_t(way.back())]);
            std::ranges::reverse(way);
            return way;
        }
        for (const int road : plan.junctions[std::size_t(at)].ways) {
            if (road < 0) continue;
            const city::Segment& segment = plan.segments[std::size_t(road)];
            const int other = segment.from == at ? segment.to : segment.from;
            if (cameFrom[std::size_t(other)] >= 0) continue;
            cameFrom[std::size_t(other)] = at;
            open.push_back(other);
        }
    }
    // With no goal in reach, the way is the start alone.
    return {from};
}

} // namespace

void Tour::act() {
    // The finger is looked for on both sides of liftFingers(), so `leaving` is true just in the
    // frame that lifts it from the menu's control.
    const bool onMenu = fingerOn(openWorld) != nullptr;
    liftFingers(false);
    leaving = onMenu && !fingerOn(openWorld);
    const Scenes& scenes = home.scenes();
    if (stage == Stage::Menu && !scenes.isBusy() && scenes.active().name() == "menu" && canTap(openWorld))
        return tap(openWorld);
    if (scenes.isBusy() || scenes.active().name() != "openworld") return;
    // A tour that starts in the city, without the menu, enters here by the same step.
    if (stage == Stage::Menu) stage = Stage::Arriving;
    if (!hero) hero = home.findByTag(tags::playerbot);
    // The stages below use the hero, the manager and its current car without testing them, so they
    // wait until all three exist.
    if (!hero || !openWorldManager::instance || !openWorldManager::instance->currentplayer) return;
    switch (stage) {
    case Stage::Menu:
    case Stage::Arriving: return arrive();
    case Stage::Walking: return walk();
    case Stage::GettingIn:
        // The tap alone does not mean that he is in, so the route waits until the game says he
        // sits.
        if (hero->get<vehicles::DriveVehicle>()->incarsit) {
            const Vec3 at = openWorldManager::instance->currentplayer->position();
            planRoute({at.x, at.z});
            stage = Stage::Driving;
        }
        return;
    case Stage::Driving: return drive();
    }
}

void Tour::arrive() {
    if (canTap("Let's go")) return tap("Let's go");
    if (canTap("Joystick")) stage = Stage::Walking;
}

void Tour::walk() {
    if (canTap("Get in")) {
        // The finger on the stick has no count to run out and would stay down, so it is lifted
        // before the tap.
        liftFingers(true);
        tap("Get in");
        stage = Stage::GettingIn;
        return;
    }
    const auto& parts = *openWorldManager::instance->currentplayer->get<vehicles::CarComponents>();
    const Ref<hero::PlayerCamera> camera = home.find<hero::PlayerCamera>();
    if (!camera) return;
    const float turn =
        toRadians(turnOnGround(camera->object().forward(), parts.handleTrigger_right->position() - hero->position()));
    // The angle runs from the camera's heading to the handle: 0 pushes the stick straight up, 90
    // degrees straight to the right. The 0.6 stops short of the full tilt.
    moveStick(0.6f * Vec2{std::sin(turn), std::cos(turn)});
}

void Tour::planRoute(Vec2 from) {
    const city::StreetPlan& plan = city::cityPlan();
    const auto loop = std::ranges::find(plan.raceRoutes, "Downtown", &city::RaceRoute::name);
    // A copy, since it is rotated and closed below while the plan is shared.
    std::vector<int> ring = loop->junctions;
    // If the car stands on no lane, the plan's first lane stands in for it.
    const city::Lane& lane = plan.lanes.at(std::size_t(plan.laneAt(from).value_or(0)));
    const city::Segment& road = plan.segments[std::size_t(lane.segment)];
    // The car sets off the way its lane runs, so the search begins at the junction that the lane
    // leads to.
    const std::vector<int> way = shortestWay(lane.forward ? road.to : road.from, ring);

    // Turns the ring to begin where the way joins it, then repeats that junction to close it: 4 7
    // 9 2 joined at 9 becomes 9 2 4 7 9.
    std::rotate(ring.begin(), std::ranges::find(ring, way.back()), ring.end());
    ring.push_back(ring.front());
    route = {lane.end};
    std::ranges::copy(lanePath(way), std::back_inserter(route));
    // Points before this one are driven once; the loop comes back to here and not to the first
    // point.
    loopStart = route.size();
    std::ranges::copy(lanePath(ring), std::back_inserter(route));
    next = 0;
}

void Tour::drive() {
    const auto& car = *openWorldManager::instance->currentplayer->get<vehicles::Zelt_CarControllerV3>();
    const Object& body = car.object();
    const Vec3 at3 = body.position();
    const Vec2 at{at3.x, at3.z};
    // Steers for a point a little way along the route from where the car is, which keeps it on the lane's line
    // and takes corners from the right side of the road.
    const auto wrap = [&](std::size_t i) { return i >= route.size() ? loopStart + (i - route.size()) : i; };
    // The first leg starts and ends at the same point, so it has no length and counts as finished
    // at once.
    const auto leg = [&](std::size_t end) { return std::pair{route[end == 0 ? 0 : end - 1], route[end]}; };
    auto [from, to] = leg(next);
    float along = from == to ? 1 : dot(at - from, normalize(to - from)), length = distance(from, to);
    // Loops because one frame may finish several short legs. What the car has gone past the end is
    // carried over, 42 m along a 40 m leg giving 2 on the next, and the larger of that and its
    // real place is kept, so it never counts as more than a metre before the new leg.
    while (along >= length - reached) {
        next = wrap(next + 1);
        along -= length;
        std::tie(from, to) = leg(next);
        length = distance(from, to);
        along = std::max(along, from == to ? 0.f : dot(at - from, normalize(to - from)));
    }
    const Vec2 ahead = to - from == Vec2{} ? Vec2{0, 1} : normalize(to - from);
    float left = length - along;
    Vec2 aim = from + ahead * (along + lookAhead);
    // Near the end of a leg the aim goes round the corner: with 4 m left it lies 6 m into the next
    // leg.
    if (left < lookAhead) {
        const auto [nextFrom, nextTo] = leg(wrap(next + 1));
        aim = nextFrom + normalize(nextTo - nextFrom) * (lookAhead - left);
    }
    const auto [afterFrom, afterTo] = leg(wrap(next + 1));
    // A product below 0.8 means a turn of more than about 37 degrees; gentler bends are not slowed
    // for in advance.
    const bool cornerComing = left < brakingDistance && dot(ahead, normalize(afterTo - afterFrom)) < 0.8f;

    const float turn = turnOnGround(body.forward(), Vec3{aim.x, 0, aim.y} - at3);
    setHeld("Steer right", turn > steerDeadZone);
    setHeld("Steer left", turn < -steerDeadZone);
    const float wanted = cornerComing || std::abs(turn) > sharpTurn ? cornering : cruise;
    // Between the wanted speed and 10 km/h above it neither pedal is held, so at cruise the car
    // rolls from 45 to 55.
    setHeld("Gas", car.speed < wanted);
    setHeld("Brake", car.speed > wanted + 10);
}

// Fingers

bool Tour::canTap(std::string_view control) const {
    const std::vector<ui::Shown> shown = ui::survey(home);
    return std::ranges::any_of(ui::controlsNamed(home, control),
                               [&](const Ref<Object>& found) { return ui::isInReach(shown, *found); });
}

void Tour::tap(std::string_view control) {
    // Leaves a control alone that already has a finger on it, so asking again in the next frame
    // adds no second touch.
    if (!fingerOn(control)) press(control, tapFrames);
}

void Tour::setHeld(std::string_view control, bool held) {
    Finger* finger = fingerOn(control);
    // A count of -1 keeps the finger down until it is released; 0 makes the next liftFingers()
    // post its end, one frame later.
    if (held && !finger) press(control, -1);
    if (!held && finger) finger->framesLeft = 0;
}

void Tour::moveStick(Vec2 tilt) {
    if (!fingerOn("Joystick")) press("Joystick", -1);
    // Looked up again, because press() puts no finger down when the stick is out of reach.
    Finger* finger = fingerOn("Joystick");
    if (!finger) return;
    const Ref<Object> stick = ui::controlsNamed(home, "Joystick").front();
    const Rect base = stick->get<ui::Element>()->screenRect();
    finger->position = base.center() + tilt * base.size() / 2.f;
    home.host().input.post(events::Finger{finger->id, finger->position, TouchPhase::Moved});
}

void Tour::press(std::string_view control, int frames) {
    const std::vector<ui::Shown> shown = ui::survey(home);
    for (const Ref<Object>& found : ui::controlsNamed(home, control)) {
        // Several controls may share a name; the first one in reach gets the finger, and if none
        // is, nothing is posted.
        if (!ui::isInReach(shown, *found)) continue;
        const Finger& finger =
            fingers.emplace_back(Finger{std::string(control), nextId++, *ui::reachPoint(shown, *found), frames});
        home.host().input.post(events::Finger{finger.id, finger.position, TouchPhase::Began});
        return;
    }
}

Tour::Finger* Tour::fingerOn(std::string_view control) {
    const auto found = std::ranges::find(fingers, control, &Finger::control);
    return found == fingers.end() ? nullptr : &*found;
}

void Tour::liftFingers(bool all) {
    std::erase_if(fingers, [&](Finger& finger) {
        // The count is tested before it drops, so a tap of 2 frames outlasts two calls and is
        // lifted by the third. Negative counts are left as they are.
        if (!all && (finger.framesLeft < 0 || finger.framesLeft-- > 0)) return false;
        home.host().input.post(events::Finger{finger.id, finger.position, TouchPhase::Ended});
        return true;
    });
}

} // namespace korvanta::probe
