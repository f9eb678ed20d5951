#pragma once

#include "platform/core/color.h"

#include <initializer_list>
#include <vector>

namespace korvanta::inline core {

/// A value over time: a cubic through its keys that holds its first and last value outside them.
class Curve {
public:
    struct Key {
        float time = 0, value = 0;
        float inSlope = 0, outSlope = 0;
    };

    Curve() = default;
    /// Keeps the keys' slopes, so plain {time, value} pairs ease in and out of each key.
    Curve(std::initializer_list<Key> keys);
    /// Straight lines from key to key.
    static Curve linear(std::initializer_list<Key> keys);
    /// Flows through each key along the line between its neighbours.
    static Curve smooth(std::initializer_list<Key> keys);

    /// 0 for a curve without keys.
    float at(float time) const;
    /// Adds a key in time order, or replaces the one at that time.
    void add(Key key);
    const std::vector<Key>& keys() const { return points; }

private:
    std::vector<Key> points;
};

/// A colour over time, blended linearly between its keys. White without keys.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    Gradient(std::initializer_list<Key> keys);

    Color at(float time) const;

private:
    std::vector<Key> points;
};

enum class Ease { Linear, InOutSine, OutQuad, OutBack };

/// Maps 0..1 to 0..1 (OutBack overshoots on the way).
float ease(Ease kind, float t);

} // namespace korvanta::inline core
