#pragma once

#include <string_view>

/// The preference keys that belong to no one part of the game. Each folder spells its own in its keys.h.
namespace korvanta::common::keys {

inline constexpr std::string_view money = "Money";
inline constexpr std::string_view totalScore = "TotalScore";

} // namespace korvanta::common::keys
