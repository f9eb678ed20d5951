/*
 * Makes the simple things that physics tests stand and drive on: boxes, ground, a grid mesh and a
 * car with four sprung wheels. Ground is just a block placed so that its top is at height 0, the
 * height that the car's origin and wheel mounts are measured from.
 */
#include "support/physics_props.h"

#include "platform/render/mesh.h"

namespace korvanta::inline support {

Object& addBlock(World& world, Vec3 center, Vec3 size, Quat rotation) {
    return world.create("block", center, rotation).add<BoxCollider>(size).object();
}

Object& addGround(World& world, float width) {
    return addBlock(world, {0, -1, 0}, {width, 2, width}).setName("ground");
}

// Vertices run row by row, one more each way than there are cells. With 2 cells a row has 3, and
// vertex 4 gets uv (0.5, 0.5), which lands on the origin. `cells` must be above 0, as it divides.
MeshPtr gridMesh(float width, int cells) {
    auto mesh = std::make_shared<Mesh>();
    const auto row = static_cast<std::uint32_t>(cells + 1);
    for (std::uint32_t i = 0; i < row * row; ++i) {
        const Vec2 uv = Vec2(i % row, i / row) / static_cast<float>(cells);
        mesh->positions.push_back(Vec3{uv.x - 0.5f, 0, uv.y - 0.5f} * width);
        mesh->uvs.push_back(uv);
        // A vertex in the last column or row has uv 1 there and starts no quad. The others give
        // two triangles sharing the edge from i + 1 to i + row.
        if (uv.x < 1 && uv.y < 1)
            mesh->indices.insert(mesh->indices.end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
    }
    return mesh;
}

PlainCar::PlainCar(World& world, Vec3 position, Quat rotation)
    : object(world.create("car", position, rotation)), body(object.add<Body>()) {
    body.mass = mass;
    body.setCenterOfMass({0, 0.4f, 0});
    // Spans heights 0.3 to 1.3, so the box clears level ground and the wheels carry the car.
    object.add<BoxCollider>(Vec3{1.8f, 1, 4.2f}, Vec3{0, 0.8f, 0});
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        // Odd wheels are on the right and the first two in front, the order that control() relies
        // on. The mount height is 0.35 + 0.2 / 2 = 0.45.
        const Vec3 mount{i % 2 ? 0.8f : -0.8f, radius + travel / 2, i < 2 ? 1.35f : -1.35f};
        WheelCollider& wheel = object.addChild("wheel", mount).add<WheelCollider>();
        wheel.radius = radius;
        wheel.suspensionDistance = travel;
        wheel.suspension = {spring, 3000};
        wheel.mass = mass / 20;
        wheel.forwardFriction = {0.2f, 1, 0.8f, 0.75f};
        wheel.sidewaysFriction = {0.25f, 1, 0.5f, 0.75f};
        wheels[i] = &wheel;
    }
}

void PlainCar::control(float motorTorque, float brakeTorque, float steerAngle) {
    for (WheelCollider* wheel : wheels) wheel->brakeTorque = brakeTorque;
    wheels[0]->steerAngle = wheels[1]->steerAngle = steerAngle;
    wheels[2]->motorTorque = wheels[3]->motorTorque = motorTorque;
}

} // namespace korvanta::inline support
