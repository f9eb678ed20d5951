#pragma once

#include "missions/keys.h"

#include <string>
#include <string_view>

/// The preference keys of the open world.
namespace korvanta::openworld::keys {

inline constexpr std::string_view whichcar = "whichcar"; ///< The number of the vehicle chosen in the garage.
/// 0 until the engine hint has been shown in this visit; written 0 at each start and end of the open world.
inline constexpr std::string_view firsttimeEngine = "firsttime_Engine";
inline constexpr std::string_view cheatCar = "cheat_car"; ///< The number dialled last on the hero's phone.
/// The spider mission under way; 0 in free roam.
inline constexpr std::string_view spiderLevel = missions::keys::spiderLevel;
/// The rooftop course that opens when none is picked.
inline constexpr std::string_view rooftopLevel = "levelroof";
/// 1: the rooftop courses after the one that this number opens may be played.
inline std::string rooftopUnlocked(int number) { return "levelrooftop" + std::to_string(number); }

} // namespace korvanta::openworld::keys
