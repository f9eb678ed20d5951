#pragma once

#include "content/clips/human_pose.h"
#include "platform/render/mesh.h"

/// The sports motorbike that races and that the hero rides: its shape, its wheels and the pose of its rider.
namespace korvanta::content {

/// Its measures, in metres: its origin on the ground midway between the wheels, +Z forward.
namespace bikeShape {
inline constexpr float wheelRadius = 0.31f, halfBase = 0.7f;
inline constexpr float seatHeight = 0.84f, seatZ = -0.3f;
inline constexpr Vec3 gripRight{0.3f, 1.0f, 0.42f}, pegRight{0.16f, 0.36f, -0.12f};
/// The top of the fork, about which the front end steers.
inline constexpr Vec3 steeringHead{0, 0.98f, 0.44f};
} // namespace bikeShape

/// The whole motorbike but its wheels. Sections: paint, dark parts, chrome, glass.
MeshPtr bikeMesh(Color paint);
/// The same without the fork and the handlebar, which steer.
MeshPtr bikeFrameMesh(Color paint);
/// The fork and the handlebar, about the steering head. Sections as the frame's.
MeshPtr bikeForkMesh();
/// A wheel with its hub at the origin and the axle along X. Sections: tyre, rim.
MeshPtr bikeWheelMesh();

/// Bent over the tank, elbows out, feet back on the pegs: inverse kinematics puts hands and feet exactly.
HumanPose ridingPose();

} // namespace korvanta::content
