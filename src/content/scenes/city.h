#pragma once

#include "common/tags.h"
#include "platform/scene/scenes.h"

namespace korvanta::content {

/// The physics layers of the city's solid things. Traffic and walkers cast against them; pedestrians keep to 8.
namespace cityLayers {
inline constexpr int water = 4;
inline constexpr int ground = 9; ///< Roads, kerbs, pavements, lawns and quays.
inline constexpr int buildings = 10;
inline constexpr int props = 11; ///< Lamps, trees, signs, benches and the like.
inline constexpr int edges = 12; ///< The walls and railings round the city.
/// Awnings, porch roofs and hedges: nothing bumps into them, but they stand in the way of the cameras' view.
inline constexpr int sightOnly = 15;
} // namespace cityLayers

/// Tags of the city's solids that the rules know them by.
namespace cityTags {
inline constexpr std::string_view water = "Water";            ///< The sea, below the quay.
inline constexpr std::string_view climbable = tags::hookable; ///< Walls that the hero can climb and hook onto.
} // namespace cityTags

/// The layers of the ground's terrain map, by which a wheel knows what it rolls on.
namespace cityGround {
inline constexpr int asphalt = 0, paving = 1, grass = 2, concrete = 3;
} // namespace cityGround

/// Object names that the open world looks for in the city's scenes.
namespace cityNames {
inline constexpr std::string_view city = "City";
inline constexpr std::string_view ground = "Ground";
inline constexpr std::string_view americanStyle = "american_style";
inline constexpr std::string_view pakistaniStyle = "pakistani_style";
/// The pools of lamp light on the ground, which are worth drawing only at night.
inline constexpr std::string_view lampPools = "Lamp pools";
inline constexpr std::string_view billboards = "Billboards";
inline constexpr std::string_view containers = "containerholder";
inline constexpr std::string_view stunts = "Side stunts";
} // namespace cityNames

/// The city from its street plan: ground, streets, blocks, buildings, park, harbour, props and edges. Additive.
void buildCity(Scene& scene);
/// Crates and oil drums in piles before the harbour's sheds and on the plazas, under `city`.
void addBreakableProps(Object& city);
/// A few ramps and stunt props beside the ring road and in the harbour. Additive.
void buildSideStunts(Scene& scene);
/// The harbour's stacked containers. Additive, for phones with memory to spare.
void buildContainers(Scene& scene);

} // namespace korvanta::content
