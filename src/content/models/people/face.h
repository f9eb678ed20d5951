#pragma once

#include "platform/core/math.h"

namespace korvanta::content {

class Tailor;

/// Where the features are on the standing figure; of a pair, the right one.
namespace face {
inline constexpr Vec2 eye{0.044f, 1.626f}, nose{0, 1.592f}, mouth{0, 1.552f};
inline constexpr Vec3 ear{0.104f, 1.606f, -0.004f};
} // namespace face

/// Eyes, brows, nose, mouth and ears.
void addFace(Tailor& t);

} // namespace korvanta::content
