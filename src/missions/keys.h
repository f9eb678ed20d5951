#pragma once

#include <string_view>

/// The preference keys of the missions: the level that a marker offers, and the level under way once it starts.
namespace korvanta::missions::keys {

inline constexpr std::string_view stuntOffered = "st_level", stuntLevel = "stunt_level";
inline constexpr std::string_view raceOffered = "rc_level", raceLevel = "race_level";
inline constexpr std::string_view bonusOffered = "bn_level", bonusLevel = "bonus_level";
inline constexpr std::string_view spiderOffered = "sm_level", spiderLevel = "spider_level";
inline constexpr std::string_view archeryOffered = "arh_level", archeryLevel = "archer_level";

} // namespace korvanta::missions::keys
