/*
 * Checks the walkable mesh built from colliders and the agents that find their way over it. The
 * fixture lays out ground, pavement and building, and addAgent sends a walker off; paths are
 * worked out when a frame runs, not inside setDestination. The walking tests check distances in
 * each frame, since a right end position alone would not show a walk through a wall.
 */
#include "platform/navigation/agent.h"
#include "support/physics_props.h"
#include "support/world_test.h"

namespace korvanta {
namespace {

/// A square of 120 m, with a block of 20 m on a pavement in its middle.
class NavigationTest : public WorldTest {
protected:
    NavigationTest() {
        ground.add<MeshCollider>(gridMesh(120, 4));
        ground.add<NavigationMesh>();
        // The slab is centred on the ground, so its top is at 0.12, the height expected of points
        // on the pavement.
        addBlock(world, {}, {26, 0.24f, 26});
        addBlock(world, {0, 5, 0}, {20, 10, 20});
    }

    NavigationAgent& addAgent(Vec3 from, Vec3 to) {
        NavigationAgent& agent = world.create("walker", from).add<NavigationAgent>();
        agent.setDestination(to);
        return agent;
    }

    Object& ground = world.create("ground");
    Navigation& navigation = Navigation::of(world);
};

TEST_F(NavigationTest, TheNearestPointIsOnOpenGroundNeverInOrOnABuilding) {
    // Neither a block with a body nor a trigger cuts a hole in the mesh, so the ground beneath
    // them is still found.
    addBlock(world, {30, 1, 30}, Vec3{4}).add<Body>();
    addBlock(world, {30, 1, 30}, Vec3{4}).get<Collider>()->setTrigger();
    EXPECT_THAT(navigation.nearestPoint({30, 3, 30}, 5).value(), IsNear(Vec3(30, 0, 30), 0.15f));
    EXPECT_THAT(navigation.nearestPoint({7, 0, 0}, 100).value(), IsNear(Vec3(11, 0.12f, 0), 0.6f));
    // The roof is 10 m up and is not walkable, and no ground lies within 5 m of it.
    EXPECT_FALSE(navigation.nearestPoint({0, 10, 0}, 5));
    EXPECT_THAT(navigation.nearestPoint({500, 0, 0}, INFINITY).value(), IsNear(Vec3(59, 0, 0), 0.6f));
    EXPECT_THAT(navigation.bounds().max, IsNear(Vec3(59, 0, 59), 0.8f));
    EXPECT_THAT(navigation.bounds().min, IsNear(Vec3(-59, 0, -59), 0.8f));
}

TEST_F(NavigationTest, AnAgentWalksRoundTheBlock) {
    NavigationAgent& agent = addAgent({0, 0, -30}, {0, 0, 30});
    EXPECT_TRUE(agent.isPathPending());
    runFrames(1);
    EXPECT_FALSE(agent.isPathPending());
    // Rounding two corners about 1 m off the walls takes roughly 22 m for each of three legs,
    // against 60 m straight through.
    EXPECT_NEAR(agent.remainingDistance(), 66, 3);
    EXPECT_NEAR(length(agent.desiredVelocity()), agent.speed, 0.01f);
    for (int i = 0; i < 21 * 60; ++i, runFrames(1)) {
        // Folding the position into one quarter lets a single comparison cover all four walls,
        // which stand 10 m from the middle.
        const Vec3 at = abs(agent.object().position());
        ASSERT_GT(std::max(at.x, at.z), 10.2f);
    }
    EXPECT_THAT(agent.object().position(), IsNear(Vec3(0, 0, 30), 0.15f));
    // The last leg comes in slantwise from the corner, so the agent does not face exactly along Z.
    EXPECT_GT(agent.object().forward().z, 0.7f);
    EXPECT_LT(agent.remainingDistance(), 0.05f);
    EXPECT_EQ(agent.desiredVelocity(), Vec3{});
}

TEST_F(NavigationTest, AgentsPassEachOtherAndObstacles) {
    // Both walk the same line head on, and the post stands on that line too.
    NavigationAgent &north = addAgent({30, 0, -15}, {30, 0, 15}), &south = addAgent({30, 0, 15}, {30, 0, -15});
    Object& post = world.create("post", {30, 0, 8});
    post.add<NavigationObstacle>().radius = 1;
    for (int i = 0; i < 12 * 60; ++i, runFrames(1)) {
        ASSERT_GT(distance(north.object().position(), south.object().position()), 0.8f);
        ASSERT_GT(distance(south.object().position(), post.position()), 1.3f);
    }
    EXPECT_LT(north.remainingDistance() + south.remainingDistance(), 0.1f);
}

TEST_F(NavigationTest, AnAgentWithABodyGoesOnFromWhereItIsPutAndStandsWithoutAMesh) {
    NavigationAgent& agent = addAgent({0, 0, -30}, {0, 0, 30});
    agent.stoppingDistance = 2;
    agent.object().add<CapsuleCollider>(0.3f, 1.8f, Vec3{0, 0.9f, 0});
    agent.object().add<Body>().frozenRotation = allAxes;
    run(1);
    // From here the way leads straight along X, and a stopping distance of 2 ends it at -2.
    agent.object().setPosition({-10, 0, 30});
    run(4);
    EXPECT_THAT(agent.object().position(), IsNear(Vec3(-2, 0, 30), 0.3f));

    ground.get<NavigationMesh>()->destroy();
    // Without a mesh a new destination must leave the agent standing, not waiting for a path that
    // cannot come.
    runFrames(1);
    agent.setDestination({0, 0, 50});
    runFrames(1);
    EXPECT_FALSE(agent.isOnMesh() || agent.isPathPending());
    EXPECT_EQ(agent.desiredVelocity(), Vec3{});
    EXPECT_TRUE(navigation.bounds().empty());
}

} // namespace
} // namespace korvanta
