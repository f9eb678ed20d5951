#pragma once

#include "platform/scene/world.h"

namespace korvanta::content {

/// The names of the people scene's roots, which the open world and the tests look up.
namespace peopleNames {
inline constexpr std::string_view container = "People"; ///< Paths, spawners and the pedestrians on them.
inline constexpr std::string_view ring = "Street fighters";
inline constexpr std::string_view crossings = "Crossing paths"; ///< Under the container: only with memory to spare.
} // namespace peopleNames

/// The city's people, laid in additively: a path along the middle of every block's pavement and over the zebra
/// crossings, each with a spawner that sends pedestrians along it; and round the park, where the ground is a
/// navigation mesh, street fighters who come from a ring round the player.
void buildPeople(Scene& scene);

} // namespace korvanta::content
