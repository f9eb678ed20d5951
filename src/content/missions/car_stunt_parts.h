#pragma once

#include "platform/scene/object.h"
#include "platform/scene/template.h"

namespace korvanta::vehicles {
class CarComponents;
}

namespace korvanta::content {

/// Readies a player car for the missions: the wheels that its landing watch feels, its ramp flight and roll, the
/// dummy wheels of a roll, its doors' swing, the effects of a slow ramp and the volume that collects coins.
void fitCarStunts(Object& car, vehicles::CarComponents& parts);

/// The obstacle alarm that a player car's hit check shows: a warning at the top of the screen, with its sound.
const Template& carAlarmTemplate();

} // namespace korvanta::content
