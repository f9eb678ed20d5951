#pragma once

#include "platform/core/list.h"
#include "platform/core/math.h"

#include <cstdint>

namespace korvanta::inline core {

/// A seeded generator that gives the same numbers on every machine.
/// Rules draw from the world's; content and effects make their own, so that they never shift the game's draws.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint64_t bits();
    /// From 0 up to (not including) 1.
    float unit();
    float range(float low, float high) { return low + (high - low) * unit(); }
    /// From `low` up to (not including) `high`; `low` when that leaves nothing.
    int range(int low, int high);
    bool chance(float probability) { return unit() < probability; }
    Vec2 inUnitCircle();
    Vec3 inUnitSphere();
    Vec3 direction();
    Quat rotation();
    template <class T> const T& pick(const List<T>& items) { return items[range(0, items.count())]; }

private:
    std::uint64_t state;
};

/// Smooth two-dimensional noise in 0..1; 0.5 on whole coordinates.
float perlinNoise(float x, float y);

} // namespace korvanta::inline core
