#pragma once

#include "platform/scene/object.h"

namespace korvanta::content {

struct CarShape;

/// Lets a car made from the fleet's template take the city's knocks: its hit counter with the engine's smoke and fire
/// under the bonnet, and a dent rule on every part of its body.
void fitCarDamage(Object& car, const CarShape& shape);

} // namespace korvanta::content
