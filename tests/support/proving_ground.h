#pragma once

#include "platform/scene/world.h"

namespace korvanta::vehicles {
class Zelt_CarControllerV3;
}

namespace korvanta::inline support {

/// A sunny proving ground to drive the cars on: a long straight of asphalt, a wide pad for turning and sliding, grass
/// beside them, cones, trees and sheds. It has the cars' settings, the follow camera and the driving screen.
///
/// The straight runs along +Z from the origin; the pad lies round (0, 0, -200).
struct ProvingGround {
    static constexpr float straightLength = 3000;
    static constexpr Vec3 padCenter{0, 0, -200};
    static constexpr float rightLane = 2.3f; ///< Where a car on the straight keeps.

    enum class Screen { Driving, None };

    explicit ProvingGround(World& world, Screen screen = Screen::Driving);

    /// Puts the car of that number at `position`, facing `heading`, ready to drive.
    vehicles::Zelt_CarControllerV3& spawn(int number, Vec3 position = {}, float heading = 0);

    World& world;
};

} // namespace korvanta::inline support
