/*
 * Takes a player through a city race in steps that build on each other: into the car, to the
 * marker and its offer, through the countdown, then round the course. startRace() waits until
 * `RaceManager::instance` is set, and toTheStart() and driveRace() use it without a check, so they
 * must come after it.
 */
#include "support/race_visit.h"
#include "missions/keys.h"

#include "common/keys.h"
#include "common/tags.h"
#include "content/tables/street_plan.h"
#include "openworld/open_world_manager.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "racing/race_manager.h"
#include "racing/race_nodes.h"
#include "racing/race_progress.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/keys.h"

namespace korvanta::inline support {

namespace city = content::city;
using racing::Kelvaro::RaceManager;

RaceVisit::RaceVisit() { prefs().setInt(vehicles::keys::startfirsttime, 1); }

void RaceVisit::intoTheCarInTheCity(bool launched) {
    reachCity(launched);
    passIntro();
    intoTheCar();
}

// Levels count from 1 among the race markers alone, in the order of the city plan: level 2 is the
// second race marker, however many others stand before it. A level below 1 or beyond the last race
// throws.
void RaceVisit::startRace(int level) {
    int seen = 0;
    const city::Spot* spot = nullptr;
    for (const city::MarkerSpot& marker : city::cityPlan().markerSpots)
        if (marker.kind == city::MissionKind::Race && ++seen == level) spot = &marker.spot;
    if (!spot) throw PlayFailure("no marker for race " + std::to_string(level));
    nearTheMarker(*spot);
    driveIntoTheOffer();
    EXPECT_TRUE(sees("Racing Challenge"));
    tap("Start");
    // The race is not there at once after the tap, so the checks below wait for its manager.
    waitUntil("the race", [&] { return bool(RaceManager::instance); });
    EXPECT_EQ(prefs().getInt(missions::keys::raceLevel), level);
    EXPECT_TRUE(world().scenes().isLoaded("Race" + std::to_string(level)));
}

void RaceVisit::toTheStart() {
    tap("Race!");
    // Seeing the 3 first shows that the countdown ran and did not jump straight to the green
    // light.
    waitForText("3", 8);
    waitForText("GO!", 5);
    EXPECT_TRUE(RaceManager::instance->raceStarted);
    EXPECT_TRUE(car().isEnabled());
}

void RaceVisit::driveRace(std::string_view what, const Condition& done, float atMost,
                          const std::function<void()>& onTheWay, RouteStyle style) {
    // Only the nodes' ground positions are kept, in the order that the container yields them. The
    // default style is closed, so the way leads from the last node back to the first.
    std::vector<Vec2> nodes;
    for (const Ref<Object>& node : racing::Kelvaro::descendantsOf(*RaceManager::instance->pathContainer))
        nodes.push_back({node->position().x, node->position().z});
    const float setOff = world().time().now();
    const int backOffs = driveAlong(nodes, style, what, done, atMost, onTheWay);
    // How close the opponents came: how far each had got when the player was done.
    std::printf("%s: rank %d, backed off %d times, %.1f s;", std::string(what).c_str(), record().rank, backOffs,
                world().time().now() - setOff);
    // Opponents without a progress tracker are left out of the line.
    for (const Ref<Object>& opponent : world().findAllByTag(tags::opponent))
        if (const auto progress = opponent->get<racing::Kelvaro::ProgressTracker>())
            std::printf(" %.1f%%", progress->raceCompletion);
    std::printf("\n");
}

// Also false when there is no race manager, so it can be asked at any time, even as a condition to
// wait for.
bool RaceVisit::resultsShown() const {
    return RaceManager::instance && RaceManager::instance->_raceState == racing::Kelvaro::RaceState::Complete;
}

// Needs the city's manager and its current player to exist, as neither is checked.
racing::Kelvaro::Statistics& RaceVisit::record() const {
    return *openworld::openWorldManager::instance->currentplayer->get<racing::Kelvaro::Statistics>();
}

int RaceVisit::money() { return prefs().getInt(common::keys::money); }

} // namespace korvanta::inline support
