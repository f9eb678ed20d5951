#pragma once

#include "platform/scene/scenes.h"

namespace korvanta::content {

/// The names by which the open world finds the traffic's roots, to switch it off during missions.
namespace trafficNames {
inline constexpr std::string_view holder = "TrafficHolder", manager = "TrafficManager";
}

/// The city's traffic, laid into the open world: a way along every street, an intersection where streets meet, with
/// working lights where the plan has them, and the spawner that keeps cars coming round the hero.
void buildTraffic(Scene& scene);

} // namespace korvanta::content
