#pragma once

#include "content/screens/icons.h"
#include "platform/core/color.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"

namespace korvanta::content {

/// A gold coin that turns on its edge above the road, tagged to be collected.
const Template& coinTemplate();

/// A checkpoint across the road: glowing posts and bar, a faint curtain and a sign of where the way turns next
/// (-1 left, 1 right), a trigger of the road's width, a target on the minimap and the compass, and a chime as it comes
/// up. The finish is gold, with a flag.
Object& addCheckpointGate(Object& parent, std::string_view name, Vec2 at, float yaw, float width, int turn,
                          bool finish);

/// A mission marker's look: a glowing ring on the ground, a beam of light and the icon of its kind over it, and its
/// target on the minimap and the compass.
Object& addMarkerLook(Object& marker, icons::Icon glyph, Color color, std::string_view label);

/// A roadside stunt's hoop, standing over where a jump of the ramp before it flies, `width` across, with its target on
/// the minimap and the compass.
void addRoadsideHoop(Object& finish, float width);

} // namespace korvanta::content
