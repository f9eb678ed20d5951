#pragma once

#include <string_view>

/// The tags by which the rules and the scenes know objects.
namespace korvanta::tags {

inline constexpr std::string_view player = "Player";       ///< The root of the player's car or motorbike.
inline constexpr std::string_view playerbot = "Playerbot"; ///< The hero on foot.

} // namespace korvanta::tags
