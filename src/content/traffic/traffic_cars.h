#pragma once

#include "platform/core/list.h"
#include "platform/scene/template.h"

namespace korvanta::content::traffic {

/// The city's traffic cars: the fleet's everyday models in several colours, each with a driver at the wheel, and each
/// carrying the number of the fleet's car that takes its place when the hero takes it over.
const List<Template>& trafficCars();

/// Layers of the traffic: its cars, which its rays see, and the nodes of its ways, which nothing else meets.
namespace trafficLayers {
inline constexpr int cars = 13, nodes = 14;
}

} // namespace korvanta::content::traffic
