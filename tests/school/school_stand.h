#pragma once

#include "support/world_test.h"

namespace korvanta::vehicles {
class Zelt_CarControllerV3;
}

namespace korvanta::inline support {

/// A car stand-in that the rules of the driving school can judge: the car's tagged root with a body and a box below
/// it, and an idle car controller whose speed, pedals and blinkers a test sets by hand.
struct SchoolStand : TestWorld {
    SchoolStand();

    /// A trigger volume of 4 × 2 × 4 m at `at`, named as the rule that it carries reads.
    Object& zone(std::string_view name, Vec3 at);
    /// Puts the car's middle at `at` and runs a few physics steps there.
    void driveTo(Vec3 at, int frames = 3);
    int score() const;

    Ref<Object> carObject;
    Ref<vehicles::Zelt_CarControllerV3> car;
};

} // namespace korvanta::inline support
