#pragma once

#include <string_view>

/// The preference keys of the driving school's tutorial.
namespace korvanta::school::keys {

inline constexpr std::string_view seatbelt = "seatbelt"; ///< 1 once the belt is fastened in this level.
inline constexpr std::string_view blinbker = "blinbker"; ///< 1 once the left blinker was set before pulling away.
inline constexpr std::string_view gas = "gas";           ///< 1 once the gas hint has been shown.
inline constexpr std::string_view tutorial = "tutorial"; ///< 1 once the pull-away tutorial is over.

} // namespace korvanta::school::keys
