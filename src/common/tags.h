#pragma once

#include <string_view>

/// The tags by which the rules and the scenes know objects.
namespace korvanta::tags {

inline constexpr std::string_view player = "Player";       ///< The root of the player's car or motorbike.
inline constexpr std::string_view playerbot = "Playerbot"; ///< The hero on foot.
inline constexpr std::string_view car = "Car";             ///< A car that dents and sparks what it hits.
inline constexpr std::string_view handleTriggerLeft = "HandleTriggerLeft", handleTriggerRight = "HandleTriggerRight";
inline constexpr std::string_view hudIndicator = "HUDINDICATOR"; ///< The root of the HUD's objective indicators.
inline constexpr std::string_view parkedCar = "Parked";          ///< A player car that nobody drives now.
inline constexpr std::string_view carArea = "car_area";          ///< Where a marker's arrow shows the way to a car.
inline constexpr std::string_view gate = "gate";                 ///< A gate that opens for the hero on foot.
inline constexpr std::string_view carCamera = "Zelt_CAR_CAMERA"; ///< The follow camera of the player's car.
inline constexpr std::string_view gameplayHud = "Gameplay_hud";  ///< The root of the open world's HUD.
inline constexpr std::string_view opponent = "Opponent";         ///< The root of a racer that the race drives.
inline constexpr std::string_view finishLine = "FinishLine";     ///< The line where a race's laps begin and end.
inline constexpr std::string_view hookable = "Hookable"; ///< Walls: the hero climbs and hooks onto them, cars dent.
inline constexpr std::string_view traffic = "Traffic";   ///< The city's traffic cars.
/// A traffic car's door handles, where the hero takes it over.
inline constexpr std::string_view handleTrigger1 = "HandleTrigger1", handleTrigger1Right = "HandleTrigger1_Right";
inline constexpr std::string_view crate = "crate"; ///< A prop that breaks when the player's car runs into it.
inline constexpr std::string_view drum = "drum";   ///< A prop that breaks under the hero's blows.
inline constexpr std::string_view vehicleChild = "VehicleChild"; ///< A player car's solid shape, which markers feel.
inline constexpr std::string_view coin = "coin";                 ///< A coin to be collected.
inline constexpr std::string_view obstacle = "obstacle";         ///< A cone or the like that a car should miss.
inline constexpr std::string_view outside = "outside";           ///< Beyond the play area: balloons that reach it go.
inline constexpr std::string_view walkingAi = "WalkingAi";       ///< A pedestrian who walks a path.
inline constexpr std::string_view walkingAi2 = "WalkingAi2";     ///< A pedestrian of a mission, who comes for the hero.
inline constexpr std::string_view human = "Human";     ///< A person on foot: a street fighter, or of the crowd.
inline constexpr std::string_view vehicle = "Vehicle"; ///< A traffic car's solid shape, which its spawner keeps clear.
inline constexpr std::string_view vehicleBike = "VehicleBike";            ///< A motorbike of the streets.
inline constexpr std::string_view playerControlHud = "PlayerControl_Hud"; ///< The on-foot HUD that holds the enemy bar.

} // namespace korvanta::tags
