/*
 * Checks parts that show or pass on what a car does: suspension arms, a flat shadow, a spinner, a
 * trailer and the sliders that tint a dashboard. Each test adds bare parts to a car at rest or to
 * an empty world, changes an input, lets a few frames pass and compares the part with the value it
 * should follow. Many expected numbers are worked out from the car's own readings at that moment,
 * not fixed beforehand.
 */
#include "platform/physics/body.h"
#include "platform/physics/wheel.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "support/proving_ground.h"
#include "support/world_test.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/entry/car_components.h"
#include "vehicles/kit/car_parts.h"
#include "vehicles/kit/kit_ui.h"
#include "vehicles/wheels/wheel.h"

namespace korvanta::vehicles {
namespace {

/// A car at rest on the proving ground, for the parts that only show what it does.
class KitCosmeticsTest : public WorldTest {
protected:
    KitCosmeticsTest() : ground(world, ProvingGround::Screen::None) { runFrames(30); }

    /// The car's height above the ground changes by `rise` metres and its wheels hang or press accordingly.
    void lift(float rise) {
        // Three frames let the wheels drop on their springs before the car has had time to fall
        // back.
        car.rigid->moveTo(car.object().position() + Vec3{0, rise, 0});
        runFrames(3);
    }

    ProvingGround ground;
    // Declared after `ground`, which spawns it; both exist before the constructor's thirty frames
    // let the car settle.
    Zelt_CarControllerV3& car = ground.spawn(0, {0, 0.4f, 20});
};

TEST_F(KitCosmeticsTest, ASuspensionArmFollowsItsWheelUpAndDownOrTurnsWithIt) {
    const Ref<Zelt_WheelCollider> wheel = car.FrontLeftWheelCollider;
    // Height of the wheel's model in its collider's own space, so it falls as the suspension
    // stretches and ignores the car's lift.
    const auto wheelDrop = [&] { return wheel->object().pointToLocal(wheel->wheelModel->position()).y; };
    Object& slider = car.object().addChild("Arm");
    auto& sliding = slider.add<Zelt_SuspensionArm>();
    sliding.wheelcollider = wheel;
    sliding.axis = Zelt_SuspensionArm::Axis::Y;
    Object& swing = car.object().addChild("Swinging arm");
    auto& swinging = swing.add<Zelt_SuspensionArm>();
    swinging.wheelcollider = wheel;
    swinging.suspensionType = Zelt_SuspensionArm::SuspensionType::Rotation;
    swinging.axis = Zelt_SuspensionArm::Axis::Z;
    runFrames(1);
    // -30 degrees, read back as 330.
    EXPECT_NEAR(swing.localEuler().z, 330, 0.5f) << "at rest it sits at its offset angle";
    const float atRest = wheelDrop();
    lift(0.5f);
    const float travel = wheelDrop() - atRest;
    ASSERT_LT(travel, -0.05f) << "the wheel hangs lower under the lifted car";
    EXPECT_NEAR(slider.localPosition().y, travel, 0.01f);
    // 150 degrees for each metre on top of the offset: a drop of 0.1 m gives -15 - 30 = -45.
    EXPECT_NEAR(angleBetween(swing.localRotation(), fromEuler(0, 0, travel * 150 - 30)), 0, 0.5f);
}

TEST_F(KitCosmeticsTest, AShadowLiesFlatAndTurnsOnlyWithTheCarsHeading) {
    Object& shadow = car.object().addChild("Shadow");
    shadow.add<Zelt_ShadowRotConst>().root = car.object();
    // Kinematic, so physics neither rights nor drops the tilted car before the shadow is read.
    car.rigid->kinematic = true;
    car.object().setRotation(fromEuler(20, 70, 15));
    runFrames(1);
    EXPECT_NEAR(angleBetween(shadow.rotation(), fromEuler(90, car.object().euler().y, 0)), 0, 0.1f);
}

TEST_F(KitCosmeticsTest, ASpinnerTurnsWithThePlayersSpeed) {
    car.makeInstance();
    Object& fan = car.object().addChild("Fan");
    auto& spin = fan.add<rotate1>();
    // 10 m/s is 36 km/h, which leaves room to slow down and still be above 20.
    car.rigid->setVelocity(car.object().forward() * 10.f);
    runFrames(1);
    const float before = fan.localEuler().z;
    run(0.25f);
    EXPECT_GT(spin.zangle, 20) << "km/h";
    // Adding 360 keeps the difference positive when the angle wraps: from 350 to 5 is 15. At about
    // 9 degrees in a quarter of a second there is no full turn to lose.
    const float turned = std::fmod(fan.localEuler().z - before + 360, 360.f);
    EXPECT_NEAR(turned, spin.zangle * 0.25f, 0.35f * spin.zangle * 0.25f) << "a degree a second for each km/h";
}

TEST_F(KitCosmeticsTest, ATrailerPullsWithItsLorrysGasAndHoldsItsCentreOfMass) {
    Object& trailer = car.object().addChild("Trailer", {0, 0, -6});
    auto& body = trailer.add<Body>();
    body.kinematic = true;
    List<Ref<WheelCollider>> wheels;
    // The trailer has to sort its wheels by side itself: x -1 goes left, x 1 right.
    for (const float x : {-1.f, 1.f}) wheels.push_back(trailer.addChild("Wheel", {x, 0, 0}).add<WheelCollider>());
    auto& pull = trailer.add<Zelt_TruckTrailer>();
    pull.COM = trailer.addChild("Centre", {0, -0.3f, 0.5f});
    car.gasInput = 0.6f;
    runFrames(3);
    EXPECT_EQ(pull.carController, Ref(car));
    EXPECT_EQ(pull.antiRoll, car.antiRollFrontHorizontal);
    EXPECT_EQ(pull.leftWheelColliders, List<Ref<WheelCollider>>{wheels[0]});
    EXPECT_EQ(pull.rightWheelColliders, List<Ref<WheelCollider>>{wheels[1]});
    EXPECT_THAT(body.centerOfMass(), IsNear(Vec3{0, -0.3f, 0.5f}, 1e-4f));
    // Compared with the gas as it stands now, since the car may have changed the 0.6 in those
    // frames.
    for (const Ref<WheelCollider>& wheel : wheels) EXPECT_EQ(wheel->motorTorque, car.gasInput);
}

using KitScreens = WorldTest;

TEST_F(KitScreens, ASliderShowsItsValueAndThreeSlidersTintTheDashboard) {
    Object& row = world.create("Red");
    auto& red = row.add<ui::Slider>();
    Object& reader = row.addChild("Reader");
    auto& label = reader.addChild("Value").add<ui::Text>();
    reader.add<Zelt_UISliderTextReader>();
    auto& green = world.create("Green").add<ui::Slider>();
    auto& blue = world.create("Blue").add<ui::Slider>();
    const Ref<ui::Image> dial = world.create("Dial").add<ui::Image>();
    world.create("Dial picker").addWith<Zelt_DashboardColors>([&](Zelt_DashboardColors& tint) {
        tint.huds = {dial};
        tint.hudColor = {0.2f, 0.4f, 0.6f, 1};
        tint.hudColor_R = red, tint.hudColor_G = green, tint.hudColor_B = blue;
    });
    runFrames(1);
    EXPECT_FLOAT_EQ(green.value(), 0.4f) << "the sliders start from the colour";
    red.setValue(0.75f);
    runFrames(1);
    // One decimal, rounded: 0.75 reads 0.8.
    EXPECT_EQ(label.text, "0.8");
    EXPECT_EQ(std::tie(dial->color.r, dial->color.g, dial->color.b), std::tuple(0.75f, 0.4f, 0.6f));
    auto& idle = world.create("Empty picker").add<Zelt_DashboardColors>();
    runFrames(1);
    EXPECT_FALSE(idle.isEnabled()) << "nothing to tint";
}

} // namespace
} // namespace korvanta::vehicles
