#pragma once

#include "platform/scene/template.h"

namespace korvanta::content {

inline constexpr float crateSide = 0.9f;

/// A slatted crate, tagged "crate": solid to walk into, and broken into boards by a car that runs into it.
Template crateTemplate();
/// An oil drum in one of three paints, tagged "drum": loose, so that a car knocks it rolling, and burst by blows.
Template drumTemplate(int look);

} // namespace korvanta::content
