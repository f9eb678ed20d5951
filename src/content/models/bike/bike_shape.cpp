#include "content/models/bike/bike_shape.h"

#include "content/models/mesh_builder.h"
#include "content/palette.h"

namespace korvanta::content {

using namespace bikeShape;

namespace {

void addFrame(MeshBuilder& b, Color paint) {
    const Color dark = palette::plastic, chrome = palette::chrome;
    // The engine and the frame that holds it.
    b.color(palette::iron).section(1).bevelledBox({0, 0.45f, 0.02f}, {0.34f, 0.34f, 0.5f}, 0.05f);
    b.color(dark).section(1).flat();
    b.mirrored([&] {
        b.tube({{0.12f, 0.62f, 0.42f}, {0.13f, 0.72f, 0.0f}, {0.12f, 0.62f, -0.3f}, {0.1f, 0.4f, -0.12f}}, 0.03f, 6);
        // The swinging arm, out to the rear hub.
        b.tube({{0.1f, 0.4f, -0.1f}, {0.1f, wheelRadius, -halfBase}}, 0.035f, 6);
    });
    // The tank, the seat and the tail, in the paint.
    b.color(paint).section(0).smooth(50);
    b.ellipsoid({0, 0.86f, 0.1f}, {0.17f, 0.13f, 0.27f}, 14);
    b.loft({ringAtZ({{-0.13f, 0.7f}, {0.13f, 0.7f}, {0.1f, 0.9f}, {-0.1f, 0.9f}}, -0.45f),
            ringAtZ({{-0.07f, 0.8f}, {0.07f, 0.8f}, {0.05f, 0.95f}, {-0.05f, 0.95f}}, -0.82f)});
    // The front fairing: wide at the bars, closing to a beak over the wheel.
    b.loft({ringAtZ({{-0.22f, 0.55f}, {0.22f, 0.55f}, {0.2f, 1.0f}, {0, 1.08f}, {-0.2f, 1.0f}}, 0.3f),
            ringAtZ({{-0.16f, 0.62f}, {0.16f, 0.62f}, {0.14f, 0.92f}, {0, 0.98f}, {-0.14f, 0.92f}}, 0.62f),
            ringAtZ({{-0.05f, 0.72f}, {0.05f, 0.72f}, {0.04f, 0.82f}, {0, 0.84f}, {-0.04f, 0.82f}}, 0.74f)});
    b.mirrored([&] { b.bevelledBox({0.2f, 0.5f, 0.05f}, {0.04f, 0.32f, 0.55f}, 0.015f); });
    // The front mudguard.
    b.bevelledBox({0, wheelRadius + 0.05f, halfBase}, {0.13f, 0.04f, 0.42f}, 0.015f);
    b.color(dark).section(1).flat();
    b.bevelledBox({0, seatHeight - 0.02f, seatZ}, {0.24f, 0.07f, 0.42f}, 0.03f);
    // The screen, and the headlamp below it.
    b.color(colors::white)
        .section(3)
        .quad({-0.13f, 1.0f, 0.52f}, {-0.09f, 1.17f, 0.42f}, {0.09f, 1.17f, 0.42f}, {0.13f, 1.0f, 0.52f});
    b.color(palette::headlamp).section(2).smooth().ellipsoid({0, 0.86f, 0.68f}, {0.08f, 0.06f, 0.04f}, 10);
    // The silencer, up under the tail on the right.
    b.color(chrome).section(2).cylinder({0.16f, 0.5f, -0.15f}, {0.17f, 0.72f, -0.7f}, 0.06f, 10);
}

/// The fork legs, raked back from the front hub, and the bar across their tops.
void addFork(MeshBuilder& b) {
    b.mirrored([&] {
        b.color(palette::chrome)
            .section(2)
            .smooth()
            .cylinder({0.09f, wheelRadius, halfBase}, {0.09f, 0.98f, 0.44f}, 0.028f, 8);
    });
    b.color(palette::plastic).section(1).flat();
    b.box({0, 1.0f, 0.42f}, {0.6f, 0.03f, 0.03f});
}

} // namespace

MeshPtr bikeMesh(Color paint) {
    MeshBuilder b;
    addFrame(b, paint);
    addFork(b);
    return b.build();
}

MeshPtr bikeFrameMesh(Color paint) {
    MeshBuilder b;
    addFrame(b, paint);
    return b.build();
}

MeshPtr bikeForkMesh() {
    MeshBuilder b;
    b.group({-steeringHead}, [&] { addFork(b); });
    return b.build();
}

MeshPtr bikeWheelMesh() {
    MeshBuilder b;
    b.color(palette::rubber).section(0).smooth(40);
    b.group({{}, {0, 0, 90}}, [&] {
        b.lathe({{0.2f, -0.075f},
                 {wheelRadius - 0.02f, -0.07f},
                 {wheelRadius, -0.03f},
                 {wheelRadius, 0.03f},
                 {wheelRadius - 0.02f, 0.07f},
                 {0.2f, 0.075f}},
                20);
    });
    b.color(palette::chrome).section(1).flat();
    b.cylinder({-0.04f, 0, 0}, {0.04f, 0, 0}, 0.2f, 18);
    b.color(palette::iron).cylinder({-0.05f, 0, 0}, {0.05f, 0, 0}, 0.05f, 10);
    return b.build();
}

HumanPose ridingPose() {
    const ArmPose grip{.swing = 62, .spread = 14, .bend = 28, .twist = 8, .grip = 0.9f, .palm = 70, .wrist = 5};
    const FootPose peg{{0.08f, 0.3f, 0.1f}, 10, 12};
    return {.shift = {0, -0.06f, 0.05f},
            .hips = {22, 0, 0},
            .spine = {24, 0, 0},
            .head = {-38, 0, 0},
            .leftArm = grip,
            .rightArm = grip,
            .leftFoot = peg,
            .rightFoot = peg};
}

} // namespace korvanta::content
