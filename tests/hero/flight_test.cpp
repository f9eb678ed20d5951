/*
 * Flies a character over a floor and turns an orbit camera round it, with both driven through
 * input axes and the fly button. The fixture links three components: the camera follows the
 * character, the behaviour manager knows the camera, and the manager is given the flight
 * behaviour. Flight is toggled on the behaviour and takes effect through the manager, which can
 * also override it or lock it out. The tests read the result from the body's gravity and frozen
 * axes, the positions and the camera's angles.
 */
#include "hero/flight/fly_behaviour.h"
#include "hero/flight/movement_behaviours.h"
#include "hero/flight/orbit_camera.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/joystick.h"
#include "support/world_test.h"

namespace korvanta::hero {
namespace {

/// A character with the behaviour manager and flight, on a floor, with an orbit camera behind it.
class FlightTest : public WorldTest {
protected:
    // The floor is 1 high and centred at -0.5, so its top is at y = 0. The capsule is 1.8 high and
    // centred at 0.9, which puts the character's feet at its origin, 0.05 above the floor at the
    // start.
    FlightTest() {
        world.create("Floor", {0, -0.5f, 0}).add<BoxCollider>(Vec3{60, 1, 60});
        character.add<CapsuleCollider>(0.3f, 1.8f, Vec3{0, 0.9f, 0});
        Body& rigid = character.add<Body>();
        rigid.mass = 70;
        rigid.drag = 5;
        view.add<Camera>();
        orbit = view.addWith<ThirdPersonOrbitCamBasic>([&](ThirdPersonOrbitCamBasic& cam) { cam.player = character; });
        manager = character.addWith<BasicBehaviour>([&](BasicBehaviour& m) { m.playerCamera = view; });
        flight = character.add<FlyBehaviour>();
        manager->flyscript = flight;
        runFrames(2);
    }

    /// The scene's fly button.
    void pressFly() {
        // flyin() is a toggle, so the same helper starts and ends flight. The frame after it lets
        // the behaviours act on the change before a test looks.
        flight->flyin();
        runFrames(1);
    }

    Object& character = world.create("Character", {0, 0.05f, 0});
    Object& view = world.create("View", {0, 2, -3});
    Ref<ThirdPersonOrbitCamBasic> orbit;
    Ref<BasicBehaviour> manager;
    Ref<FlyBehaviour> flight;
};

TEST_F(FlightTest, TheFlyButtonTogglesFlightWhichHoldsStillUntilTheStickMovesIt) {
    Body& body = *character.get<Body>();
    EXPECT_FALSE(flight->isFlying());
    pressFly();
    ASSERT_TRUE(flight->isFlying());
    EXPECT_TRUE(manager->IsCurrentBehaviour(flight->behaviourCode));
    EXPECT_FALSE(body.useGravity);
    character.setPosition({0, 5, 0});
    run(1);
    EXPECT_NEAR(character.position().y, 5, 0.05f) << "it hangs in the air";
    EXPECT_EQ(body.frozenPosition, allAxes);

    input.setAxis(axes::verticalJoystick, 1);
    run(1);
    const Vec3 ahead = withY(view.forward(), 0);
    // Heights are flattened out of both vectors, so this is the ground distance covered from x = z
    // = 0 along the camera's heading.
    EXPECT_GT(dot(withY(character.position(), 0), normalized(ahead)), 3) << "where the camera looks";
    EXPECT_EQ(body.frozenRotation, allAxes);
    EXPECT_EQ(orbit->currentMaxVerticalAngle(), flight->flyMaxVerticalAngle);
    input.setAxis(axes::verticalJoystick, 0);

    // Something else overriding it stops it pushing; flying off gives gravity back.
    auto& other = character.add<FlyBehaviour>();
    runFrames(1);
    EXPECT_TRUE(manager->OverrideWithBehaviour(other));
    EXPECT_FALSE(manager->OverrideWithBehaviour(other));
    EXPECT_TRUE(manager->IsOverriding(&other));
    EXPECT_TRUE(manager->RevokeOverridingBehaviour(other));
    pressFly();
    EXPECT_FALSE(flight->isFlying());
    EXPECT_TRUE(body.useGravity);
    EXPECT_FALSE(manager->IsCurrentBehaviour(flight->behaviourCode));
    // The lock is held under code 7, which is not flight's own, so flight counts as locked out
    // until the same code unlocks it.
    manager->LockTempBehaviour(7);
    EXPECT_TRUE(manager->GetTempLockStatus(flight->behaviourCode));
    pressFly();
    EXPECT_FALSE(flight->isFlying()) << "locked by another";
    manager->UnlockTempBehaviour(7);
    flight->flyeffect = {world.create("Trail"), world.create("Glow")};
    // The effects are hidden first, so that finding one active proves the button press showed it.
    for (const Ref<Object>& effect : flight->flyeffect) effect->setActive(false);
    pressFly();
    EXPECT_TRUE(flight->isFlying());
    EXPECT_TRUE(flight->flyeffect[1]->isActive()) << "the fly button shows the effects";
    pressFly();
    EXPECT_FALSE(flight->flyeffect[0]->isActive());
}

TEST_F(FlightTest, TheOrbitCameraTurnsByTheLookAxesWithinItsAnglesAndComesInFrontOfAWall) {
    input.setAxis("Camera X", 1);
    run(0.5f);
    // The angle grows by the aiming speed each frame the axis is held: half a second at 60 frames
    // makes 30 steps. The tolerance of 6 covers a few frames' difference.
    EXPECT_NEAR(orbit->angleH, 0.5f * 60 * orbit->horizontalAimingSpeed, 6);
    input.setAxis("Camera X", 0);
    input.setAxis("Camera Y", 1);
    run(1);
    EXPECT_EQ(orbit->angleV, orbit->maxVerticalAngle);
    input.setAxis("Camera Y", -1);
    // Twice as long as the way up, because the angle now crosses the whole range from its maximum
    // to its minimum.
    run(2);
    EXPECT_EQ(orbit->angleV, orbit->minVerticalAngle);
    input.setAxis("Camera Y", 0);
    // With both angles at 0 the camera settles behind the character, where its undisturbed
    // distance from the pivot point is 3.
    orbit->angleV = 0;
    orbit->angleH = 0;
    run(1);
    EXPECT_NEAR(distance(view.position(), character.position() + orbit->pivotOffset), 3, 0.05f);
    // The wall's near face is at z = -1.4, between the character and the camera's place, so the
    // camera has to come in closer than that place.
    world.create("Wall", {0, 1, -1.5f}).add<BoxCollider>(Vec3{6, 6, 0.2f});
    run(1);
    EXPECT_LT(distance(view.position(), character.position() + orbit->pivotOffset), 1.5f) << "in front of the wall";
}

} // namespace
} // namespace korvanta::hero
