#pragma once

#include <string_view>

/// The preference keys of the cars.
namespace korvanta::vehicles::keys {

inline constexpr std::string_view engineon = "engineon"; ///< 1 once the engine of a lesson's car has been started.
inline constexpr std::string_view leftnav = "leftnav";   ///< 1 once the first gas press has been seen.
inline constexpr std::string_view HTD = "HTD";           ///< Read by the parking tutorial, written by nothing.
inline constexpr std::string_view audionumber = "audionumber"; ///< The radio's station, 0 to 4.
/// 1 once the player has closed the open world's first-run intro.
inline constexpr std::string_view startfirsttime = "startfirsttime";

} // namespace korvanta::vehicles::keys
