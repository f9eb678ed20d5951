/*
 * Builds the city's missions into a scene and hands them to the open world manager. The time
 * challenges are joined by their level number: the same number names the marker, picks the course
 * template and picks the start point in the manager's lists. A course is only a template here; its
 * gates and coin points come into being when the template's builder runs. The entry point makes
 * the screens and the parent of the markers first, since the steps after it hang their markers and
 * offers on them.
 */
#include "content/missions/missions.h"
#include "content/spider/spider_missions.h"

#include "content/archery/archery.h"
#include "content/missions/mission_props.h"
#include "content/missions/mission_screens.h"
#include "content/missions/stunt_courses.h"
#include "content/races/race_markers.h"
#include "content/screens/theme.h"
#include "content/scuba/scuba.h"
#include "content/tables/street_plan.h"
#include "content/tables/time_challenges.h"
#include "missions/checkpoints.h"
#include "missions/coins.h"
#include "missions/mission_marker.h"
#include "openworld/environment/sky_modes.h"
#include "openworld/open_world_manager.h"
#include "platform/physics/collider.h"
#include "platform/ui/canvas.h"

namespace korvanta::content {

using openworld::openWorldManager;
namespace style = ui::style;

namespace {

constexpr Color challengeColor = rgb(0xffc533);
/// Metres between the coins laid along a street of a course, and how many lie on each.
constexpr float coinSpacing = 14;
constexpr int coinsOnAStreet = 5;

// Finds a marker spot by a linear search of the city plan. The first spot with the name wins, and
// an unknown name ends in fail instead of a default place.
const city::Spot& markerSpot(std::string_view name) {
    for (const city::MarkerSpot& marker : city::cityPlan().markerSpots)
        if (marker.spot.name == name) return marker.spot;
    fail("no marker spot named " + std::string(name));
}

/// A time challenge's course, as its template lays it in the city: the checkpoints, each revealing the next, and a
/// row of coins along the streets between them, which its start refills.
Template challengeCourse(const city::TimeChallenge& challenge) {
    // The builder holds the challenge by reference, so the table entry must outlive the template.
    return {"Time challenge " + std::to_string(challenge.level), [&challenge](Object& course) {
                const city::ChallengeWay way = city::challengeWay(challenge);
                std::vector<Ref<Object>> gates;
                for (std::size_t k = 0; k < way.gates.size(); ++k) {
                    const city::ChallengeWay::Gate& at = way.gates[k];
                    const bool finish = k + 1 == way.gates.size();
                    Object& gate = addCheckpointGate(course, finish ? "Finish" : "Checkpoint " + std::to_string(k + 1),
                                                     at.at, at.yaw, at.width, at.turn, finish);
                    // Only the first gate stands at the start; the later ones wait, inactive, to
                    // be revealed.
                    if (k > 0) gate.setActive(false);
                    gates.push_back(gate);
                }
                // A second pass, because a gate can point to its successor only once all of them
                // exist. With three gates, the first gets waypoint, the second waypoint_next and
                // the third waypoint_last.
                for (std::size_t k = 0; k < gates.size(); ++k) {
                    Object& gate = *gates[k];
                    const Ref<Object> next = k + 1 < gates.size() ? gates[k + 1] : Ref<Object>{};
                    // Tested before the first-gate case, so that a lone gate, both first and last,
                    // becomes the finish and not a link to nothing.
                    if (!next)
                        gate.add<missions::waypoint_last>().destropobject = course;
                    else if (k == 0)
                        gate.add<missions::waypoint>().waypointobject = next;
                    else
                        gate.add<missions::waypoint_next>().waypointobject = next;
                }
                // Coins before each checkpoint, on the lane that the course drives.
                Object& spawner = course.addChild("Coins", way.start + Vec3{0, 2, 0});
                spawner.add<BoxCollider>(Vec3{14, 4, 14}).setTrigger();
                auto& coins = spawner.add<missions::coingenerate>();
                coins.prefeb = coinTemplate();
                // Every second leg gets coins: points 2 to 3, then 4 to 5, and so on. With five
                // points, the leg from point 4 has no end, so both ends are point 4.
                for (std::size_t p = 1; p + 1 < way.points.size(); p += 2) {
                    const Vec2 from = way.points[p + 1], to = way.points[p + 2 < way.points.size() ? p + 2 : p + 1];
                    // Legs under 14 * 5 = 70 m get no coins. This also drops the zero-length leg
                    // above before it reaches normalize, which needs a direction.
                    if (distance(from, to) < coinSpacing * coinsOnAStreet) continue;
                    const Vec2 along = normalize(to - from);
                    for (int c = 0; c < coinsOnAStreet; ++c) {
                        // The coins lie 20, 34, 48, 62 and 76 m from the leg's start.
                        const Vec2 at = from + along * (20 + coinSpacing * float(c));
                        coins.point.push_back(course.addChild("Coin point", {at.x, 0, at.y}));
                    }
                }
            }};
}

// Needs manager.openworldcheck to be set already, as the markers become its children.
void addTimeChallenges(Scene& scene, openWorldManager& manager, const MissionScreens& screens) {
    Object& markers = *manager.openworldcheck;
    manager.Bonus_levels.resize(1);
    manager.spawnpositons_bonus.resize(1);
    Object& starts = scene.create("Time challenge starts");
    for (const city::TimeChallenge& challenge : city::timeChallenges()) {
        const city::Spot& spot = markerSpot(challenge.marker);
        Object& marker = markers.addChild(std::to_string(challenge.level), spot.position, fromEuler(0, spot.yaw, 0));
        // The box is 4 m high and raised by 2, so it stands on the marker's origin.
        marker.add<BoxCollider>(Vec3{8, 4, 8}, Vec3{0, 2, 0}).setTrigger();
        marker.addWith<missions::stuntmode_trigger>([&](missions::stuntmode_trigger& offer) {
            offer.bonusmode = true;
            offer.stunt_mode_canvas = screens.offer;
            offer.objective = screens.objective;
        });
        addMarkerLook(marker, icons::timer, challengeColor, "Time Challenge");
        const std::size_t level = std::size_t(challenge.level);
        // The level is used directly as the index, so it must not be negative. A level 3 arriving
        // at a list of one entry grows it to four; the slots between stay empty until their own
        // challenges fill them, in whatever order the table has them.
        if (manager.Bonus_levels.size() <= level) manager.Bonus_levels.resize(level + 1);
        if (manager.spawnpositons_bonus.size() <= level) manager.spawnpositons_bonus.resize(level + 1);
        manager.Bonus_levels[level] = challengeCourse(challenge);
        const city::ChallengeWay way = city::challengeWay(challenge);
        manager.spawnpositons_bonus[level] =
            starts.addChild("Start " + std::to_string(challenge.level), way.start, fromEuler(0, way.startYaw, 0));
    }
}

/// A respawn point across each carriageway of every street, facing the way that it is driven.
void addRespawnPoints(Scene& scene) {
    const city::StreetPlan& plan = city::cityPlan();
    Object& points = scene.create("Respawn points");
    for (const city::Lane& lane : plan.lanes) {
        // One lane stands for its whole carriageway; without this, each further lane would add
        // another point.
        if (lane.index != 0) continue;
        const city::Segment& segment = plan.segments[std::size_t(lane.segment)];
        const city::RoadSpec& spec = city::specOf(segment.kind);
        // A quarter of the way along, clear of the markers, which stand half way.
        const Vec2 middle = lane.start + (lane.end - lane.start) * 0.25f, direction = lane.direction();
        const Vec2 right{direction.y, -direction.x};
        const float across = float(spec.lanesEachWay) * spec.laneWidth;
        // Moves from the middle of lane 0 to the middle of the carriageway, counting the other
        // lanes to its right. With two lanes of 3.5 m, across is 7 and the shift is 3.5 - 1.75 =
        // 1.75 m; with one lane it is zero.
        const Vec2 at = middle + right * (across / 2 - spec.laneWidth / 2);
        Object& point = points.addChild("Respawn", {at.x, 0.3f, at.y},
                                        fromEuler(0, toDegrees(std::atan2(direction.x, direction.y)), 0));
        point.add<BoxCollider>(Vec3{across, 4, 2}, Vec3{0, 2, 0}).setTrigger();
        point.add<missions::checkrespawn>();
    }
}

} // namespace

void addMissions(Scene& scene, openWorldManager& manager, Object& drivingScreen) {
    const MissionScreens screens = buildMissionScreens(scene, manager);
    // Must come before the calls below, which add their markers under this object.
    manager.openworldcheck = scene.create("Vehicle missions");
    addTimeChallenges(scene, manager, screens);
    addStuntMissions(scene, manager, screens.offer, screens.objective);
    races::addRaceMarkers(manager, screens.offer, screens.objective);
    addArcheryMarkers(scene, manager, screens.offer, screens.objective);
    addScubaMarker(scene, manager);
    addSpiderMissions(scene, manager, screens);
    addRespawnPoints(scene);
    // The skies are copied only if the scene already holds a SkyboxChanger, so it has to be added
    // before this runs; otherwise the manager's three skies stay as they were.
    if (const auto looks = scene.world().find<openworld::SkyboxChanger>()) {
        manager.day = looks->DaySkybox.mySkybox;
        manager.night = looks->NightSkybox.mySkybox;
        manager.gtsky = looks->EveningSkybox.mySkybox;
    }
    // Back to the last respawn point passed, or to the course's last checkpoint; it lights while a reset zone acts.
    const auto reset = ui::roundButton(drivingScreen, icons::refresh, "Reset", 72)
                           .at(ui::at::topRight, {style::margin, 236})
                           .key(Key::T)
                           .onClick(manager, &openWorldManager::resetcar);
    // Its first child, which the reset zones light.
    ui::shape(reset, "Lit", style::Shape::Ring, style::gold).fill().hidden().object().setSiblingIndex(0);
    manager.resetbtn = reset;
}

} // namespace korvanta::content
