/*
 * Asks the physics world what lies along rays, lines and swept spheres or inside given volumes,
 * and compares the answers with distances worked out by hand. Colliders are placed, moved or
 * switched off between questions without running a frame, so a query has to see the latest state
 * by itself. The last test asks a terrain which painted layer lies under a point.
 */
#include "platform/physics/terrain.h"
#include "platform/render/mesh.h"
#include "support/physics_props.h"
#include "support/world_test.h"

namespace korvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CastTest : public WorldTest {
protected:
    Physics& physics = Physics::of(world);
};

TEST_F(CastTest, EveryShapeIsHitWhereItsScaledSurfaceIsAndNotFromInside) {
    auto tetrahedron = std::make_shared<Mesh>();
    tetrahedron->positions = {{-1, 1, -1}, {0, 1, 1}, {1, 1, -1}, {0, -1, 0}};
    tetrahedron->indices = {0, 1, 2, 0, 3, 1, 1, 3, 2, 2, 3, 0};
    // Each shape tops out at y = 1 in its own space, hence at 3 once scaled by (2, 3, 2). The
    // sphere gets there only if its radius grows by the largest factor: 0.25 * 3 + 0.75 * 3 = 3.
    const std::function<void(Object&)> shapes[] = {
        [](Object& o) { o.add<BoxCollider>(Vec3{2}); },
        [](Object& o) {
            o.add<SphereCollider>(0.75f, Vec3{0, 0.25f, 0});
        },
        [](Object& o) { o.add<CapsuleCollider>(0.5f, 2); },
        [&](Object& o) { o.add<MeshCollider>(tetrahedron); },
        [&](Object& o) { o.add<MeshCollider>(tetrahedron, MeshCollider::Form::Hull); },
    };
    for (const auto& addShape : shapes) {
        SCOPED_TRACE(&addShape - shapes);
        Object& thing = world.create("thing");
        addShape(thing);
        EXPECT_TRUE(physics.castLine({0, 5, 0}, {}));
        thing.setPosition({100, 0, 0}).setLocalScale({2, 3, 2});
        // The direction has length 7, as has the way down to the surface: a distance counted in
        // lengths of the direction would come out as 1.
        const Ray down{{100, 10, 0}, {0, -7, 0}};
        const Hit hit = physics.castRay(down).value();
        EXPECT_EQ(&hit.object(), &thing);
        EXPECT_NEAR(hit.distance, 7, 0.01f);
        EXPECT_THAT(hit.normal, IsNear(axis::up, 0.01f));
        EXPECT_THAT(hit.point, IsNear(Vec3(100, 3, 0), 0.01f));
        EXPECT_NEAR(physics.castSphere(down, 0.5f).value().distance, 6.5f, 0.01f);
        EXPECT_FALSE(physics.castRay(down, 6.9f));
        EXPECT_FALSE(physics.castRay({{100, 0, 0}, axis::up}));
        EXPECT_FALSE(physics.castSphere({{100, 3.2f, 0}, axis::down}, 0.3f, 1));
        EXPECT_THAT(physics.overlapSphere({100, 3.4f, 0}, 0.5f), ElementsAre(thing.get<Collider>()));
        EXPECT_THAT(physics.overlapBox({100, 3.6f, 0}, Vec3{0.5f}), IsEmpty());
        // The box is given by half its size, so lying level it ends at 3.1, just above the
        // surface. Turned by 45 degrees it reaches down 0.71, to 2.89, and touches.
        EXPECT_EQ(physics.overlapBox({100, 3.6f, 0}, Vec3{0.5f}, fromEuler(0, 0, 45)).count(), 1);
        thing.setActive(false);
        EXPECT_FALSE(physics.castRay(down));
    }
}

TEST_F(CastTest, FiltersChooseLayersAndTriggers) {
    addBlock(world, {0, 0, 8}, Vec3{1}).setLayer(9);
    addBlock(world, {0, 0, 6}, Vec3{1});
    addBlock(world, {0, 0, 4}, Vec3{1}).get<Collider>()->setTrigger();
    addBlock(world, {0, 0, 2}, Vec3{1}).setLayer(ignoreCastsLayer);
    const Ray ahead{{0, 0, -0.5f}, axis::forward};
    // The ray starts at -0.5 and a near face lies 0.5 before its block's centre, so the distance
    // equals the z of the block that is hit.
    const auto reach = [&](CastFilter filter) { return physics.castRay(ahead, 100, filter).value().distance; };
    EXPECT_FLOAT_EQ(reach({allLayers}), 2);
    EXPECT_FLOAT_EQ(reach({}), 4);
    EXPECT_FLOAT_EQ(reach({.triggers = Triggers::Ignore}), 6);
    EXPECT_FLOAT_EQ(reach({layerBit(9)}), 8);
    EXPECT_FLOAT_EQ(physics.castRayThrough(ahead)[2].distance, 8);
    EXPECT_FALSE(physics.castLine({}, {}));
    EXPECT_THROW(physics.castRay({{NAN, 0, 0}, axis::up}), Fault);
}

TEST_F(CastTest, AMeshHitGivesItsTextureCoordinateAndFollowsEdits) {
    const MeshPtr mesh = gridMesh(10, 3);
    MeshCollider& collider = world.create("sheet").setLocalScale({2, 1, 1}).add<MeshCollider>(mesh);
    const Ray down{{5, 5, -2}, axis::down};
    // Scaled by 2 the sheet is 20 wide, so x = 5 lies at 15 / 20 = 0.75 of it, and z = -2 at 3 /
    // 10 = 0.3.
    EXPECT_LT(distance(physics.castRay(down).value().uv, Vec2(0.75f, 0.3f)), 1e-4f);
    for (Vec3& position : mesh->positions) position.y = 1;
    ++mesh->revision;
    collider.setMesh(mesh);
    EXPECT_FLOAT_EQ(physics.castRay(down).value().distance, 4);
}

TEST_F(CastTest, TerrainNamesTheFirstOfItsStrongestLayers) {
    Terrain& terrain = world.create("terrain", {100, 0, 100}).add<Terrain>();
    terrain.size = {40, 20};
    terrain.layers.resize(3);
    terrain.paint({4, 2}, [](Vec2 at, int layer) { return at.x < 30 || at.y > 10 ? layer == 0 : (layer > 0) / 2.f; });
    EXPECT_THAT(terrain.weightsAt({135, 0, 105}), ElementsAre(0, 0.5f, 0.5f));
    EXPECT_EQ(terrain.strongestLayerAt({135, 0, 115}), 0);
    // A point outside counts as the nearest one on the edge, local (40, 0), where layers 1 and 2
    // have 0.5 each; the tie goes to the lower index.
    EXPECT_EQ(terrain.strongestLayerAt({900, 0, -900}), 1);
}

} // namespace
} // namespace korvanta
