#pragma once

#include "platform/physics/physics.h"
#include "platform/physics/wheel.h"

#include <array>

namespace korvanta::inline support {

/// A box of scenery.
Object& addBlock(World& world, Vec3 center, Vec3 size, Quat rotation = {});
/// Level ground whose top is at height 0.
Object& addGround(World& world, float width = 4000);
/// A level square of `cells` by `cells` quads round the origin, facing up, with texture coordinates from 0 to 1.
MeshPtr gridMesh(float width, int cells);

/// A plain four-wheeled body of 1400 kg, with its origin on the ground.
struct PlainCar {
    static constexpr float mass = 1400, spring = 40000, radius = 0.35f, travel = 0.2f;

    explicit PlainCar(World& world, Vec3 position = {}, Quat rotation = {});

    /// Drives the rear wheels, brakes all four and steers the front ones.
    void control(float motorTorque, float brakeTorque, float steerAngle = 0);
    float forwardSpeed() const { return dot(body.velocity(), object.forward()); }

    Object& object;
    Body& body;
    std::array<WheelCollider*, 4> wheels; ///< Front left, front right, rear left, rear right.
};

} // namespace korvanta::inline support
