/*
 * Builds scalar, vector and rotation helpers on glm. Angles go in and out in degrees, and radians
 * stay inside. Vectors too short to have a direction give a plain fallback instead of NaN. The
 * scalar smoothDamp and the Vec2 versions of normalized and clampLength run through the Vec3 ones,
 * so a change there reaches them too.
 */
#include "platform/core/math.h"

#include <glm/gtc/quaternion.hpp>

#include <climits>

namespace korvanta::inline core {

namespace {

constexpr float shortest = 1e-5f; // Below this length a vector has no usable direction.

// Crosses with an axis that v does not lie along, so the result cannot be zero for a usable v.
Vec3 anyPerpendicular(Vec3 v) { return normalize(cross(v, std::abs(v.x) < 0.9f * length(v) ? axis::right : axis::up)); }

} // namespace

int roundToInt(float x) {
    if (std::isnan(x)) return 0;
    // Clamped as a double because a float cannot hold INT_MAX: it would round up to 2^31 and
    // overflow the cast. Halves go to the even side, so 2.5 gives 2.
    return static_cast<int>(std::clamp<double>(std::nearbyint(x), INT_MIN, INT_MAX));
}

int saturatingAdd(int a, int b) { return static_cast<int>(std::clamp<long long>(0LL + a + b, INT_MIN, INT_MAX)); }

float wrap(float x, float length) {
    if (length <= 0) return 0;
    const float rest = x - std::floor(x / length) * length;
    // wrap(-30, 360) is -30 + 360 = 330. A tiny negative x can round up to length itself, which
    // must read as 0.
    return rest < 0 || rest >= length ? 0 : rest;
}

float pingPong(float x, float length) { return length - std::abs(wrap(x, 2 * length) - length); }

float deltaAngle(float from, float to) {
    // From 350 to 10, wrap(-340, 360) gives 20, the short way round.
    const float turn = wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float lerpAngle(float from, float to, float t) { return from + deltaAngle(from, to) * clamp01(t); }

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + signOf(to - from) * maxStep;
}

float moveTowardsAngle(float from, float to, float maxStep) {
    const float turn = deltaAngle(from, to);
    return std::abs(turn) <= maxStep ? to : from + signOf(turn) * maxStep;
}

float smoothDamp(float from, float to, float& velocity, float smoothTime, float dt, float maxSpeed) {
    Vec3 moving{velocity, 0, 0};
    const float next = smoothDamp(Vec3{from, 0, 0}, Vec3{to, 0, 0}, moving, smoothTime, dt, maxSpeed).x;
    velocity = moving.x;
    return next;
}

float smoothDampAngle(float from, float to, float& velocity, float smoothTime, float dt) {
    return smoothDamp(from, from + deltaAngle(from, to), velocity, smoothTime, dt);
}

Vec3 normalized(Vec3 v) {
    const float size = length(v);
    return size > shortest ? v / size : Vec3{};
}

Vec2 normalized(Vec2 v) { return Vec2(normalized(Vec3(v, 0))); }

Vec3 slerp(Vec3 a, Vec3 b, float t) {
    if (length(a) < shortest || length(b) < shortest) return lerp(a, b, t);
    return slerp(Quat{}, rotationBetween(a, b), t) * normalize(a) * lerp(length(a), length(b), t);
}

Vec3 clampLength(Vec3 v, float maxLength) {
    const float size = length(v);
    return size > maxLength && size > 0 ? v * (maxLength / size) : v;
}

Vec2 clampLength(Vec2 v, float maxLength) { return Vec2(clampLength(Vec3(v, 0), maxLength)); }

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float gap = distance(from, to);
    return gap == 0 || gap <= maxStep ? to : from + (to - from) * (maxStep / gap);
}

Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float dt, float maxSpeed) {
    if (dt <= 0) return from;
    smoothTime = std::max(smoothTime, 1e-4f);
    // The exact solution of x'' = -2w x' - w^2 x over dt, so it is stable at any frame length.
    const float w = 2 / smoothTime;
    const float decay = std::exp(-w * dt);
    // Capping the gap limits the speed: beyond this the motion aims at from - gap, a nearer point
    // than to.
    const Vec3 gap = clampLength(from - to, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + w * gap) * dt;
    const Vec3 next = from - gap + (gap + drift) * decay;
    const bool overshot = dot(to - from, next - to) > 0;
    velocity = overshot ? Vec3{} : (velocity - w * drift) * decay;
    return overshot ? to : next;
}

Vec3 project(Vec3 v, Vec3 onto) {
    const Vec3 unit = normalized(onto);
    return unit * dot(v, unit);
}

Vec3 projectOnPlane(Vec3 v, Vec3 normal) { return v - project(v, normal); }

float angleBetween(Vec3 a, Vec3 b) {
    if (lengthSquared(a) == 0 || lengthSquared(b) == 0) return 0;
    // atan2 stays accurate near 0 and 180 degrees, where an arc cosine loses digits, and needs no
    // unit vectors.
    return toDegrees(std::atan2(length(cross(a, b)), dot(a, b)));
}

float signedAngle(Vec3 a, Vec3 b, Vec3 about) { return angleBetween(a, b) * signOf(dot(cross(a, b), about)); }

Quat fromEuler(Vec3 angles) {
    // The rightmost turn acts first: roll, then pitch, then yaw. toEuler() relies on this order.
    return turnAbout(axis::up, angles.y) * turnAbout(axis::right, angles.x) * turnAbout(axis::forward, angles.z);
}

Vec3 toEuler(Quat rotation) {
    const Mat3 m = mat3_cast(rotation);
    const float cosPitch = std::hypot(m[2].x, m[2].z);
    Vec3 radians{std::atan2(-m[2].y, cosPitch), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
    // Looking straight up or down, yaw and roll share an axis: give it all to yaw.
    if (cosPitch < 1e-4f) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};
    // Rounding noise just below 0 must not read as 360.
    const auto degrees = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : wrap(toDegrees(angle), 360); };
    return {degrees(radians.x), degrees(radians.y), degrees(radians.z)};
}

Quat turnAbout(Vec3 about, float angle) {
    const Vec3 unit = normalized(about);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(toRadians(angle), unit);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3{}) return {};
    const Vec3 x = normalized(cross(normalized(up), z));
    // Here up lies along forward or is zero, so it cannot settle the roll.
    if (x == Vec3{}) return rotationBetween(axis::forward, z);
    return normalize(quat_cast(Mat3(x, cross(z, x), z)));
}

Quat rotationBetween(Vec3 from, Vec3 to) {
    const Vec3 a = normalized(from), b = normalized(to);
    // Opposite directions make the sum below a zero quaternion, which cannot be normalised, so any
    // half turn across them serves.
    if (dot(a, b) < -0.999999f) return turnAbout(anyPerpendicular(a), 180);
    // Adding 1 to the cosine halves the angle: at 90 degrees w and the axis part are both 1, which
    // normalise to cos 45 and sin 45.
    return normalize(Quat(1 + dot(a, b), cross(a, b)));
}

float angleBetween(Quat a, Quat b) {
    const Quat turn = conjugate(a) * b;
    // A quaternion and its negative are the same rotation, so abs keeps the result in 0..180.
    return toDegrees(2 * std::atan2(length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Quat lerp(Quat a, Quat b, float t) { return normalize(a * (1 - clamp01(t)) + b * (signOf(dot(a, b)) * clamp01(t))); }

Quat slerp(Quat a, Quat b, float t) { return normalize(glm::slerp(a, b, clamp01(t))); }

Quat rotateTowards(Quat from, Quat to, float maxAngle) {
    const float gap = angleBetween(from, to);
    return gap <= maxAngle || gap == 0 ? to : slerp(from, to, maxAngle / gap);
}

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 m = mat3_cast(rotation);
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    if (empty()) return {};
    const Vec3 middle(matrix * Vec4(center(), 1));
    // Absolute axes add up to the farthest reach of any corner: a half-size of 1 by 1 turned 45
    // degrees reaches 1.41 each way.
    const Vec3 reach = Mat3(abs(Vec3(matrix[0])), abs(Vec3(matrix[1])), abs(Vec3(matrix[2]))) * (size() * 0.5f);
    return {middle - reach, middle + reach};
}

} // namespace korvanta::inline core
