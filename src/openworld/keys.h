#pragma once

#include <string_view>

/// The preference keys of the open world.
namespace korvanta::openworld::keys {

inline constexpr std::string_view whichcar = "whichcar"; ///< The number of the vehicle chosen in the garage.
/// 0 until the engine hint has been shown in this visit; written 0 at each start and end of the open world.
inline constexpr std::string_view firsttimeEngine = "firsttime_Engine";
inline constexpr std::string_view cheatCar = "cheat_car";       ///< The number dialled last on the hero's phone.
inline constexpr std::string_view spiderLevel = "spider_level"; ///< The spider mission under way; 0 in free roam.

} // namespace korvanta::openworld::keys
