#pragma once

#include <string_view>

/// The preference and the tags of the archery range.
namespace korvanta::archery::keys {

/// The score of the level under way, 0 as the range opens.
inline constexpr std::string_view currentScore = "currentscore";

} // namespace korvanta::archery::keys

namespace korvanta::archery::tags {

// What an arrow can meet: the board's bull's-eye, its outer ring and the rest of it, a prop that breaks, a balloon,
// and the walls and floor around the range.
inline constexpr std::string_view center = "Center", outer = "outer", board = "Target", pickup = "Pickup",
                                  balloon = "balloon", outside = "outside";

} // namespace korvanta::archery::tags
