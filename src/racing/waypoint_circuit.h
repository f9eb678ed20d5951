#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::racing::Kelvaro {

/// The route of a race: a closed line through its waypoints.
class WaypointCircuit final : public Behaviour {
public:
    List<Ref<Object>> Waypoints;
};

} // namespace korvanta::racing::Kelvaro
