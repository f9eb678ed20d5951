/*
 * Draws numbers, points and rotations from one 64-bit state, and builds gradient noise on the same
 * mixing. Each draw moves the state on, so the number and order of draws decide what follows. The
 * noise keeps no state: it seeds a short-lived generator for each grid corner.
 */
#include "platform/core/random.h"

namespace korvanta::inline core {

// SplitMix64.
std::uint64_t Random::bits() {
    std::uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

// A float holds 24 bits exactly, so the largest result stays below 1 instead of rounding up to it.
float Random::unit() { return static_cast<float>(bits() >> 40) * 0x1p-24f; }

int Random::range(int low, int high) {
    if (high <= low) return low;
    // Widened first, because the distance between two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(bits() % span));
}

Vec2 Random::inUnitCircle() {
    const float angle = range(0.f, 2 * pi);
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(unit());
}

Vec3 Random::inUnitSphere() {
    const Vec3 outward = direction();
    return outward * std::cbrt(unit());
}

Vec3 Random::direction() {
    // Equal slices of height cover equal areas of a sphere, so an even height gives even
    // directions.
    const float height = range(-1.f, 1.f), angle = range(0.f, 2 * pi), radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat Random::rotation() {
    const Quat facing = lookRotation(direction());
    return facing * turnAbout(axis::forward, range(0.f, 360.f));
}

float perlinNoise(float x, float y) {
    if (!std::isfinite(x + y)) return 0.5f;
    // The wrap matches the 16-bit corner numbers below: column 65535 has column 0 as its right
    // neighbour, so the noise repeats without a seam.
    const Vec2 point{wrap(x, 65536), wrap(y, 65536)};
    const Vec2 cell = floor(point), inside = point - cell;
    const auto slope = [&](int dx, int dy) {
        constexpr float s = 0.70710678f;
        constexpr Vec2 gradients[] = {{1, 0}, {s, s}, {0, 1}, {-s, s}, {-1, 0}, {-s, -s}, {0, -1}, {s, -s}};
        const auto column = static_cast<std::uint16_t>(int(cell.x) + dx);
        const auto row = static_cast<std::uint16_t>(int(cell.y) + dy);
        return dot(gradients[Random(std::uint64_t{column} << 16 | row).bits() & 7], inside - Vec2(dx, dy));
    };
    // This curve is flat at 0 and 1, which hides the cell borders; 0.5 stays 0.5.
    const Vec2 fade = inside * inside * inside * (inside * (inside * 6.f - 15.f) + 10.f);
    const float value = lerp(lerp(slope(0, 0), slope(1, 0), fade.x), lerp(slope(0, 1), slope(1, 1), fade.x), fade.y);
    return clamp01(0.5f + value * 0.7071f); // Unit gradients reach sqrt(1/2) at most.
}

} // namespace korvanta::inline core
