/*
 * Carries vectors, rotations and poses between the platform's types and Bullet's, component by
 * component.
 */
#pragma once

#include "platform/core/math.h"

#include <LinearMath/btTransform.h>

// Handedness is only a way of reading the numbers, so they cross unchanged.
namespace korvanta::inline physics::sim {

inline const btVector3 zero{0, 0, 0};

inline btVector3 toBullet(Vec3 v) { return {v.x, v.y, v.z}; }
// Normalized because Bullet builds rotation matrices from it, and rounding in a long chain of
// products lets the length drift.
inline btQuaternion toBullet(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w).normalized(); }
inline btTransform toBullet(const Pose& pose) { return btTransform(toBullet(pose.rotation), toBullet(pose.position)); }
inline Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Pose toPose(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    // Here w comes first, whereas Bullet's constructor takes it last.
    return {toVec(transform.getOrigin()), Quat(float(q.w()), float(q.x()), float(q.y()), float(q.z()))};
}
inline btTransform shiftBy(const btVector3& offset) { return btTransform(btMatrix3x3::getIdentity(), offset); }

} // namespace korvanta::inline physics::sim
