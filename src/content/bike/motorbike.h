#pragma once

#include "platform/scene/template.h"

namespace korvanta::content {

/// The hero's motorbike, named by its vehicle number: a sports bike that he mounts from its left, with its rider's
/// points, its engine, lamps and boost.
Template motorbikeTemplate();

} // namespace korvanta::content
