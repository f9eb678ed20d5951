#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

// Space is left-handed: +X right, +Y up, +Z forward, in metres. Every angle here is in degrees.
// Vectors start at zero, rotations and matrices at identity.
namespace korvanta::inline core {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float pi = std::numbers::pi_v<float>;

namespace axis {
inline constexpr Vec3 right{1, 0, 0}, left{-1, 0, 0};
inline constexpr Vec3 up{0, 1, 0}, down{0, -1, 0};
inline constexpr Vec3 forward{0, 0, 1}, back{0, 0, -1};
} // namespace axis

// Numbers

constexpr float toRadians(float degrees) { return degrees * (pi / 180); }
constexpr float toDegrees(float radians) { return radians * (180 / pi); }
constexpr float square(float x) { return x * x; }
/// Unlike std::clamp this allows `low` above `high`, as tuned values sometimes are.
constexpr float clamp(float x, float low, float high) { return x < low ? low : x > high ? high : x; }
constexpr float clamp01(float x) { return clamp(x, 0, 1); }
/// -1 below zero, otherwise 1.
constexpr float signOf(float x) { return x < 0 ? -1.f : 1.f; }
/// The fraction is clamped to 0..1, as in every interpolation here.
constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
/// Where `x` lies from `a` (0) to `b` (1), clamped; 0 when the two are equal.
constexpr float inverseLerp(float a, float b, float x) { return a == b ? 0 : clamp01((x - a) / (b - a)); }
constexpr float smoothStep(float a, float b, float t) { return lerp(a, b, square(clamp01(t)) * (3 - 2 * clamp01(t))); }
/// Rounds halves to the even number and saturates; 0 for a value that is no number.
int roundToInt(float x);
int saturatingAdd(int a, int b);
/// Wraps into 0 up to (not including) `length`.
float wrap(float x, float length);
/// Runs from 0 to `length` and back as `x` grows.
float pingPong(float x, float length);
/// The shortest turn between two angles, in -180..180.
float deltaAngle(float from, float to);
float lerpAngle(float from, float to, float t);
/// Steps by at most `maxStep` and lands exactly on the target.
float moveTowards(float from, float to, float maxStep);
float moveTowardsAngle(float from, float to, float maxStep);
/// A critically damped follow that closes most of the gap in `smoothTime`; the caller keeps `velocity`.
float smoothDamp(float from, float to, float& velocity, float smoothTime, float dt, float maxSpeed = INFINITY);
float smoothDampAngle(float from, float to, float& velocity, float smoothTime, float dt);

// Vectors (glm::dot, cross, length and distance are found unqualified)

inline bool isFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool isFinite(Quat q) { return std::isfinite(q.w) && isFinite(Vec3{q.x, q.y, q.z}); }
inline float lengthSquared(Vec3 v) { return dot(v, v); }
/// Length 1, or zero for a vector too short to have a direction.
Vec3 normalized(Vec3 v);
Vec2 normalized(Vec2 v);
inline Vec3 withY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * clamp01(t); }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * clamp01(t); }
/// Turns the direction and blends the length.
Vec3 slerp(Vec3 a, Vec3 b, float t);
Vec3 clampLength(Vec3 v, float maxLength);
Vec2 clampLength(Vec2 v, float maxLength);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float dt, float maxSpeed = INFINITY);
Vec3 project(Vec3 v, Vec3 onto);
Vec3 projectOnPlane(Vec3 v, Vec3 normal);
float angleBetween(Vec3 a, Vec3 b);
/// Positive when a positive turn about `about` leads from `a` to `b`.
float signedAngle(Vec3 a, Vec3 b, Vec3 about);
/// Degrees to turn on the ground to face from one direction to another, positive to the right.
inline float turnOnGround(Vec3 from, Vec3 to) { return signedAngle(withY(from, 0), withY(to, 0), axis::up); }
/// Within a millimetre: as exact as 32-bit positions get across a city.
inline bool samePoint(Vec3 a, Vec3 b) { return lengthSquared(a - b) < 1e-6f; }

// Rotations

/// Applied about Z, then X, then Y. Positive yaw turns right, positive pitch looks down.
Quat fromEuler(Vec3 angles);
inline Quat fromEuler(float pitch, float yaw, float roll) { return fromEuler({pitch, yaw, roll}); }
/// Each angle in 0..360.
Vec3 toEuler(Quat rotation);
Quat turnAbout(Vec3 about, float angle);
/// Points +Z along `forward`; identity when `forward` is zero.
Quat lookRotation(Vec3 forward, Vec3 up = axis::up);
/// The shortest turn that takes one direction to another.
Quat rotationBetween(Vec3 from, Vec3 to);
float angleBetween(Quat a, Quat b);
Quat lerp(Quat a, Quat b, float t);
Quat slerp(Quat a, Quat b, float t);
Quat rotateTowards(Quat from, Quat to, float maxAngle);
/// Scales, then rotates, then moves.
Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale = Vec3{1});

// Shapes

struct Pose {
    Vec3 position;
    Quat rotation;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// An upright rectangle; `min` is its bottom left corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. It starts empty.
struct Bounds {
    Vec3 min{INFINITY};
    Vec3 max{-INFINITY};

    bool empty() const { return min.x > max.x; }
    Vec3 size() const { return max - min; }
    Vec3 center() const { return (min + max) * 0.5f; }
    bool contains(Vec3 p) const { return glm::clamp(p, min, max) == p; }
    void include(Vec3 p) { *this = {glm::min(min, p), glm::max(max, p)}; }
    void include(const Bounds& b) { *this = {glm::min(min, b.min), glm::max(max, b.max)}; }
    /// The smallest axis-aligned box around this one after `matrix` has moved it.
    Bounds transformed(const Mat4& matrix) const;
};

} // namespace korvanta::inline core
