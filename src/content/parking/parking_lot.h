#pragma once

#include "platform/scene/scenes.h"

// The two parking scenes: a lot on the edge of town where each level lays its lane of cones to a marked bay.
namespace korvanta::content::parking {

/// Names by which the scenes' parts can be found.
namespace lotNames {
inline constexpr std::string_view bay = "Bay", finish = "Parked!", briefing = "Briefing", glowRun = "Guide arrows";
}

/// The parking levels: the chosen one of the forty, some backed into.
void buildParking(Scene& scene);
/// The one-tap levels: the chosen one of the twenty, driven with the pedal alone.
void buildOneTap(Scene& scene);

} // namespace korvanta::content::parking
