#pragma once

#include <string_view>

/// The preference keys that belong to no one part of the game. Each folder spells its own in its keys.h.
namespace korvanta::common::keys {

inline constexpr std::string_view money = "Money";
inline constexpr std::string_view totalScore = "TotalScore";
/// The highest driving score that has been paid into the coins so far.
inline constexpr std::string_view creditedScore = "CreditedScore";

} // namespace korvanta::common::keys
