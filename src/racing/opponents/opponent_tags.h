#pragma once

#include <string_view>

/// The tags of a race scene's objects that the race's own vehicles and drivers look for.
namespace korvanta::racing::opponentTags {

inline constexpr std::string_view surfaceManager = "KelvaroSurfaceManager"; ///< Holds the scene's surface table.
inline constexpr std::string_view nitroTrigger = "NitroTrigger";            ///< A driver may fire its nitro here.
inline constexpr std::string_view brakeTrigger = "brake";                   ///< A driver lifts and turns in here.

} // namespace korvanta::racing::opponentTags
