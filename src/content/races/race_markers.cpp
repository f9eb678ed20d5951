/*
 * Walks the city plan's marker spots and turns the ones for races into trigger boxes, numbered in
 * the plan's order, which all share the same offer canvas and objective text.
 */
#include "content/races/race_markers.h"

#include "content/missions/mission_props.h"
#include "content/tables/race_levels.h"
#include "content/tables/street_plan.h"
#include "missions/mission_marker.h"
#include "openworld/open_world_manager.h"
#include "platform/physics/collider.h"

namespace korvanta::content::races {

namespace {
constexpr Color raceColor = rgb(0xef4444);
} // namespace

void addRaceMarkers(openworld::openWorldManager& manager, const Ref<Object>& offer, const Ref<ui::Text>& objective) {
    std::size_t level = 0;
    for (const city::MarkerSpot& spot : city::cityPlan().markerSpots) {
        // The count rises only for race spots, so other kinds leave no gap in the numbers. With 3
        // levels and 5 race spots, the first three become "1" to "3" and the rest are skipped.
        if (spot.kind != city::MissionKind::Race || level >= raceLevels.size()) continue;
        // Named by its level, from 1, as the race scenes are.
        Object& marker = manager.openworldcheck->addChild(std::to_string(++level), spot.spot.position,
                                                          fromEuler(0, spot.spot.yaw, 0));
        marker.add<BoxCollider>(Vec3{8, 4, 8}, Vec3{0, 2, 0}).setTrigger();
        marker.addWith<missions::stuntmode_trigger>([&](missions::stuntmode_trigger& trigger) {
            trigger.racemode = true;
            trigger.stunt_mode_canvas = offer;
            trigger.objective = objective;
        });
        addMarkerLook(marker, icons::flag, raceColor, "Racing Challenge");
    }
}

} // namespace korvanta::content::races
