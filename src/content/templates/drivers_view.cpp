/*
 * Builds small meshes for the driver's hands and two ornaments and hangs them on a car's steering
 * wheel and body. What hangs on the wheel turns with it, while the rest keeps its place in the
 * body. The parts are handed by slot to one component on the car, and their places are worked out
 * from the car's own wheel and camera, so they suit cars of different sizes.
 */
#include "content/templates/drivers_view.h"

#include "content/models/mesh_builder.h"
#include "content/palette.h"
#include "platform/render/renderer.h"
#include "vehicles/camera/drivers_hands.h"
#include "vehicles/scene/spawn_settling.h"

namespace korvanta::content {

namespace {

constexpr Color glove = rgb(0xc0502e), sleeve = rgb(0x3d5a80);
/// Where the hands hold the wheel's rim, high on it so that they show over the dash, in the wheel's own space; the
/// driver sits toward its -Z.
constexpr Vec3 leftGrip{-0.118f, 0.132f, -0.012f};

/// A gloved hand on the rim and the sleeve of its arm, reaching back to the driver.
MeshPtr handMesh(float side) {
    MeshBuilder b;
    // `side` is -1 for left and 1 for right, and mirrors the grip across the wheel: x comes to
    // -0.118 for the left hand and 0.118 for the right.
    const Vec3 grip{side * -leftGrip.x, leftGrip.y, leftGrip.z};
    b.smooth().color(glove).ellipsoid(grip, {0.032f, 0.046f, 0.034f}, 10);
    b.color(glove).ellipsoid(grip + Vec3{side * -0.028f, 0.012f, -0.008f}, {0.014f, 0.026f, 0.014f}, 6);
    b.color(glove.shaded(1.3f))
        .cone(grip + Vec3{side * 0.012f, -0.02f, -0.03f}, grip + Vec3{side * 0.03f, -0.07f, -0.12f}, 0.03f, 0.036f, 8);
    // Starts at the very point where the cuff ends, so the two must be moved together or the arm
    // comes apart.
    b.color(sleeve).cone(grip + Vec3{side * 0.03f, -0.07f, -0.12f}, grip + Vec3{side * 0.07f, -0.2f, -0.42f}, 0.038f,
                         0.05f, 8);
    return b.build();
}

/// A hand on the gear lever, in the car's space.
MeshPtr leverHandMesh() {
    MeshBuilder b;
    b.smooth().color(glove).ellipsoid({0, 0, 0}, {0.034f, 0.04f, 0.045f}, 10);
    b.color(sleeve).cone({0, 0.01f, -0.03f}, {-0.05f, 0.12f, -0.36f}, 0.04f, 0.05f, 8);
    return b.build();
}

MeshPtr airFreshenerMesh() {
    MeshBuilder b;
    // The origin is the top of the string, which ends at -0.09, where the outline below begins.
    b.color(rgb(0xdddddd)).cylinder({0, 0, 0}, {0, -0.09f, 0}, 0.0015f, 4);
    b.color(rgb(0x2f9e5b))
        .extrude(ringAtZ({{0, -0.09f},
                          {0.03f, -0.14f},
                          {0.015f, -0.14f},
                          {0.04f, -0.19f},
                          {0.006f, -0.19f},
                          {0.006f, -0.205f},
                          {-0.006f, -0.205f},
                          {-0.006f, -0.19f},
                          {-0.04f, -0.19f},
                          {-0.015f, -0.14f},
                          {-0.03f, -0.14f}},
                         -0.002f),
                 {0, 0, 0.004f});
    return b.build();
}

/// A little dog on a spring, nodding on the dash.
MeshPtr noddingDogMesh() {
    MeshBuilder b;
    const Color fur = rgb(0xc8925a);
    b.smooth().color(fur).ellipsoid({0, 0.035f, 0}, {0.03f, 0.035f, 0.04f}, 8);
    b.color(fur).sphere({0, 0.085f, 0.03f}, 0.028f, 8);
    b.color(fur.shaded(0.7f)).mirrored([&] { b.ellipsoid({0.026f, 0.085f, 0.028f}, {0.006f, 0.02f, 0.012f}, 6); });
    b.color(rgb(0x222222)).sphere({0, 0.08f, 0.058f}, 0.007f, 5);
    return b.build();
}

Object& addPart(Object& holder, std::string_view name, Vec3 at, MeshPtr mesh) {
    Object& part = holder.addChild(name, at);
    part.add<MeshRenderer>(std::move(mesh), litMaterial()).castsShadow = false;
    return part;
}

} // namespace

void addDriversView(Object& car) {
    // Added ahead of the check below, so a car that lacks a wheel or camera still gets it, though
    // no hands.
    car.getOrAdd<vehicles::vehiclecheck>();
    const Ref<Object> body = car.find("Body Kits/Body"), wheel = car.find("Body Kits/Body/Steering Wheel");
    const Ref<Object> eyes = car.find("Body Kits/Body/Hood Camera");
    if (!body || !wheel || !eyes) return;
    auto& hands = car.add<vehicles::activedriverhands>();
    hands.objects[0] = addPart(*wheel, "Left hand", {}, handMesh(-1));
    // A child of the body, so that steering does not swing it round with the rim.
    hands.objects[1] =
        addPart(*body, "Hand on the lever", wheel->localPosition() + Vec3{0.26f, -0.32f, -0.3f}, leverHandMesh());
    hands.objects[2] = addPart(*wheel, "Right hand", {}, handMesh(1));
    const Vec3 eye = eyes->localPosition();
    // The eye is a direct child of the body, so its local position serves here unchanged. The
    // string's top is 0.08 above the eye and the mesh reaches 0.205 down, so its foot hangs 0.125
    // below eye level.
    hands.objects[3] = addPart(*body, "Air freshener", {0.02f, eye.y + 0.08f, eye.z + 0.5f}, airFreshenerMesh());
    hands.objects[4] =
        addPart(*body, "Nodding dog", {0.22f, wheel->localPosition().y + 0.02f, wheel->localPosition().z + 0.12f},
                noddingDogMesh());
}

} // namespace korvanta::content
