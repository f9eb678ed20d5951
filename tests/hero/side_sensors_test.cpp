#include "common/tags.h"
#include "hero/climbing/side_sensors.h"
#include "hero/climbing/wall_climb.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "support/world_test.h"

namespace korvanta::hero {
namespace {

/// A climber with a sensor at each side, and a climbable wall to his left.
class SideSensors : public WorldTest {
protected:
    SideSensors() {
        climber.add<Body>().kinematic = true;
        climber.add<WallClimbScript>().setEnabled(false);
        left = climber.addChild("Left", {-0.6f, 1, 0}).add<checkwalltriggerleft>();
        right = climber.addChild("Right", {0.6f, 1, 0}).add<checkwalltriggerright>();
        left->object().add<SphereCollider>(0.3f).setTrigger();
        right->object().add<SphereCollider>(0.3f).setTrigger();
        left->script = right->script = climber.get<WallClimbScript>();
        left->leftchild = climber.addChild("Left grip");
        left->parentleft = climber;
        world.create("Wall", {-1.5f, 1, 0}).setTag(tags::hookable).add<BoxCollider>(Vec3{1, 2, 2});
        world.create("Post", {3, 1, 0}).add<BoxCollider>(Vec3{1, 2, 2});
        runFrames(2);
    }

    void moveTo(float x) {
        climber.setPosition({x, 0, 0});
        runFrames(3);
    }

    Object& climber = world.create("Climber");
    Ref<checkwalltriggerleft> left;
    Ref<checkwalltriggerright> right;
};

TEST_F(SideSensors, NoteTheClimbableSideAndPutTheGripBackOnceItIsLeft) {
    right->rightbool = true;
    moveTo(1.9f); // The right sensor meets a post that cannot be climbed.
    EXPECT_TRUE(right->rightbool);
    EXPECT_FALSE(left->leftbool);

    moveTo(-0.5f);
    EXPECT_TRUE(left->leftbool);
    EXPECT_FALSE(right->rightbool) << "one side at a time";

    // The grip was carried off by the climb; leaving the wall with the climb off puts it back.
    left->leftchild->setParent({});
    moveTo(0);
    EXPECT_TRUE(left->leftchild->parent() == Ref<Object>{climber});
}

TEST_F(SideSensors, OneSensorForBothSidesHandsTheClimbTheGripOfItsSideAndTakesItBack) {
    Object& sensor = climber.addChild("Both", {-0.6f, 1, 0});
    sensor.add<SphereCollider>(0.3f).setTrigger();
    auto& both = sensor.add<checkwalltrigger>();
    both.leftbool = true; // It sits at the left.
    both.leftchild = climber.addChild("Grip");
    both.rightchild = climber.addChild("Right grip");
    both.parentleft = both.parentright = climber;
    const Ref<WallClimbScript> climb = climber.get<WallClimbScript>();
    WallClimbScript::instance = climb;

    moveTo(-0.5f);
    EXPECT_TRUE(climb->rotateobj == both.leftchild);

    both.leftchild->setParent({});
    both.rightchild->setParent({});
    moveTo(0);
    EXPECT_TRUE(both.leftchild->parent() == Ref<Object>{climber});
    EXPECT_FALSE(both.rightchild->parent()) << "the other side's grip is not its own";
}

} // namespace
} // namespace korvanta::hero
