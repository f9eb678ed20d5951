/*
 * Lays out a flat test track in an empty stretch of world: slabs that carry colliders and a
 * surface material, then markings and scenery that are only drawn. The constructor defines the
 * content resources, sets the light, builds the ground and, if asked, adds the driving rig to the
 * active scene. spawn() then places cars from the fleet on it.
 */
#include "support/proving_ground.h"

#include "content/catalogue.h"
#include "content/models/cars/car_effects.h"
#include "content/models/cars/fleet.h"
#include "content/models/mesh_builder.h"
#include "content/palette.h"
#include "content/screens/driving/driving_screen.h"
#include "platform/physics/body.h"
#include "platform/render/light.h"
#include "platform/render/lighting.h"
#include "platform/render/quality.h"
#include "platform/render/renderer.h"
#include "platform/render/scenery.h"
#include "vehicles/companions/recorder.h"
#include "vehicles/controller/car_controller.h"

namespace korvanta::inline support {

namespace {

using content::MeshBuilder;
namespace palette = content::palette;

/// A slab of ground whose top is at height 0, of what the tyres feel as `material`.
void addSlab(Object& holder, Vec3 center, Vec2 size, const PhysicsMaterialPtr& material, Color color) {
    // The box is 1 thick and its centre sits 0.5 below the given height, so its top is at
    // center.y. The panel is drawn at that same top.
    Object& slab = holder.addChild("Slab", {center.x, center.y - 0.5f, center.z});
    slab.add<BoxCollider>(Vec3{size.x, 1, size.y}).material = material;
    MeshBuilder b;
    b.color(color).uvTiled({4, 4}).panel({0, 0.5f, 0}, size, axis::up);
    slab.add<MeshRenderer>(b.build(), litMaterial());
}

// Everything here floats 0.012 above the asphalt, so that the two surfaces do not flicker through
// each other. Dashes are 4 long with 8 between them.
MeshPtr markings() {
    MeshBuilder b;
    for (float z = 4; z < ProvingGround::straightLength; z += 12)
        b.color(palette::roadWhite).panel({0, 0.012f, z}, {0.18f, 4}, axis::up);
    // The edge lines lie 0.4 inside the road's edges at x = 5 and -5, and run from z = -10 to
    // 3010.
    for (const float x : {-4.6f, 4.6f}) b.color(palette::roadWhite).panel({x, 0.012f, 1500}, {0.2f, 3020}, axis::up);
    for (int i = 0; i < 24; ++i) {
        // 24 squares, 15 degrees apart, make a ring of radius 45 on a pad that reaches 60 from its
        // centre.
        const float a = float(i) / 24 * 2 * pi;
        b.color(i % 2 ? palette::roadWhite : palette::paint::red)
            .panel(ProvingGround::padCenter + Vec3{std::cos(a) * 45, 0.012f, std::sin(a) * 45}, {2, 2}, axis::up);
    }
    return b.build();
}

MeshPtr scenery() {
    MeshBuilder b;
    // The fixed seed keeps the trees from depending on a run's own randomness. One more draw
    // anywhere in the loop shifts the trees after it.
    Random random(5);
    for (float z = -60; z < 900; z += 26) {
        for (const float side : {-1.f, 1.f}) {
            // Trunks stand 16 to 26 from the middle, well off the road. Rows are 26 apart and move
            // by up to 6, so trees on one side stay at least 14 apart along the road.
            const Vec3 at{side * random.range(16.f, 26.f), 0, z + random.range(-6.f, 6.f)};
            b.color(palette::bark).cylinder(at, at + Vec3{0, 2.4f, 0}, 0.16f, 7);
            for (int puff = 0; puff < 3; ++puff)
                b.color(palette::leaves[std::size_t(random.range(0, 4))])
                    .sphere(at + Vec3{0, 3.2f, 0} + random.inUnitSphere() * 0.8f, random.range(1.f, 1.5f), 9);
        }
    }
    for (float z = 10; z < 400; z += 8)
        for (const float x : {-7.f, 7.f}) {
            b.color(palette::paint::orange).cone({x, 0, z}, {x, 0.7f, z}, 0.22f, 0.03f, 8);
            // The cone narrows from 0.22 to 0.03 over its height, so at 0.35 it measures 0.125 and
            // a band of 0.13 just clears it.
            b.color(palette::roadWhite).cylinder({x, 0.35f, z}, {x, 0.45f, z}, 0.13f, 8, content::Caps::None);
        }
    for (int i = 0; i < 6; ++i) {
        // Six sheds from x = -60 to 60 with their fronts at z = -283, behind the pad, which ends
        // at -260.
        const Vec3 at{-60 + 24.f * float(i), 0, -290};
        const Color wall = palette::walls[std::size_t(i % 10)];
        b.color(wall).bevelledBox(at + Vec3{0, 4, 0}, {18, 8, 14}, 0.3f);
        b.color(palette::roofs[std::size_t(i % 5)]).bevelledBox(at + Vec3{0, 8.3f, 0}, {19, 0.6f, 15}, 0.2f);
        // The wall's face is 7 from the middle, so the window stands 0.02 in front of it.
        b.color(palette::glassDark).panel(at + Vec3{0, 3, 7.02f}, {10, 5}, axis::forward);
    }
    return b.build();
}

void light(World& world) {
    world.system<Quality>().setLevel(3);
    Lighting& lighting = lightingOf(world);
    lighting.sky = skyMaterial({.cloudCover = 0.35f});
    lighting.fog = {true, palette::skyHorizon, 60, 700};
    world.create("Sun", {}, fromEuler(42, 30, 0)).add<Light>(LightKind::Sun, palette::sunlight, 1.1f);
}

} // namespace

ProvingGround::ProvingGround(World& target, Screen screen) : world(target) {
    content::defineResources(world.resources());
    light(world);
    Object& ground = world.create("Proving Ground");
    // Runs from z = -80 to 3000, which leaves 80 of road behind a car that starts at the origin.
    addSlab(ground, {0, 0, straightLength / 2 - 40}, {10, straightLength + 80}, content::grounds::asphalt(),
            palette::asphalt);
    addSlab(ground, padCenter, {120, 120}, content::grounds::asphalt(), palette::asphalt.shaded(1.05f));
    // Lies 0.02 lower than the asphalt, so that where they overlap the road and the pad are on
    // top, for the eye and for the wheels. It covers z = -700 to 3100, including the gap between
    // pad and straight.
    addSlab(ground, {0, -0.02f, straightLength / 2 - 300}, {800, straightLength + 800}, content::grounds::grass(),
            palette::grass);
    ground.addChild("Markings").add<MeshRenderer>(markings(), litMaterial());
    ground.addChild("Scenery").add<MeshRenderer>(scenery(), litMaterial());
    if (screen == Screen::Driving) content::buildDrivingRig(world.scenes().active());
}

// `heading` turns the car about the vertical axis only; 0 faces along the straight.
vehicles::Zelt_CarControllerV3& ProvingGround::spawn(int number, Vec3 position, float heading) {
    return vehicles::Zelt::SpawnZelt(world, content::fleetTemplate(number), position, fromEuler(0, heading, 0), true,
                                     true, true);
}

} // namespace korvanta::inline support
