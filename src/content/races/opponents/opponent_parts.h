#pragma once

#include "platform/physics/wheel.h"
#include "platform/scene/object.h"

/// What the race's cars and its bike are both built with.
namespace korvanta::content::races {

/// A race tyre on its mount: the wheel collider with grip to `sidewaysGrip`, its skid sound and its effects.
WheelCollider& addRaceWheel(Object& mount, float radius, float travel, float sidewaysGrip);

/// The record, the progress along the route and the driver of a racer, with the driver's feel for the road:
/// `sensorHeight` is where its rays start, `sideRays` how far apart its outer forward rays run.
void addRacerDriver(Object& root, std::string_view vehicleName, float sensorHeight, float sideRays);

} // namespace korvanta::content::races
