#include "common/scene_numbers.h"
#include "platform/physics/body.h"
#include "platform/scene/scenes.h"
#include "support/proving_ground.h"
#include "support/world_test.h"
#include "vehicles/controller/car_controller.h"

namespace korvanta::vehicles {
namespace {

/// The default car on the proving ground, opened as a one-tap level, where letting go of the pedal brakes.
class OneTapBrake : public WorldTest {
protected:
    OneTapBrake() {
        world.scenes().define({"onetap", sceneNumbers::oneTap, [](Scene&) {}});
        world.scenes().load(sceneNumbers::oneTap);
        runFrames(1);
        ground.emplace(world, ProvingGround::Screen::None);
        car = ground->spawn(0);
    }
    float forwardSpeed() const { return dot(car->rigid->velocity(), car->object().forward()); }

    std::optional<ProvingGround> ground;
    Ref<Zelt_CarControllerV3> car;
};

TEST_F(OneTapBrake, LettingGoStopsTheCarAndNeverBacksItUpEvenWhenSlowFramesHoldManySteps) {
    car->externalController = false;
    run(0.5f);
    car->gasInput = 1;
    run(2);
    ASSERT_GT(forwardSpeed(), 3);
    car->gasInput = 0;
    // Frames of a tenth of a second hold five physics steps each, between which nothing writes the pedals.
    float slowest = forwardSpeed();
    for (int frame = 0; frame < 60; ++frame) {
        world.runFrame(0.1f);
        ASSERT_NE(car->direction, -1) << "frame " << frame;
        ASSERT_EQ(car->_gasInput(), 0) << "frame " << frame;
        slowest = std::min(slowest, forwardSpeed());
    }
    EXPECT_GT(slowest, -0.3f) << "it never drives backwards; a pitch on its springs as it stops is all";
    EXPECT_NEAR(forwardSpeed(), 0, 0.05f);
    EXPECT_EQ(car->brakeInput, 1);

    car->gasInput = 1;
    run(1);
    EXPECT_GT(forwardSpeed(), 1) << "the pedal drives on again";
}

} // namespace
} // namespace korvanta::vehicles
