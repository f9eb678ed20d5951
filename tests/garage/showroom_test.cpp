#include "garage/showroom.h"
#include "support/world_test.h"

namespace korvanta::garage {
namespace {

class ShowroomCameraTest : public WorldTest {
protected:
    ShowroomCameraTest() {
        Object& eye = pivot.addChild("Camera");
        camera = eye.addWith<CameraController1>([&](CameraController1& rig) {
            for (int i = 0; i < CameraController1::viewCount; ++i)
                rig.views.push_back(pivot.addChild("View " + std::to_string(i), {float(i), 1, -4}));
            rig.fadescreen = fade;
            rig.currentView = 4;
            rig.transitionSpeed = 3;
            rig.zones = {{{{0, 0}, {-0.38f, 0}, {0.38f, 0}, {0, -0.17f}, {0, 0.43f}}}};
        });
        fade.setActive(false);
    }

    Object& pivot = world.create("Pivot");
    Object& fade = world.create("Fade");
    Ref<CameraController1> camera;
};

TEST_F(ShowroomCameraTest, EachViewFlashesTheFadeAndTheSideViewFollowsTheDrag) {
    camera->delay1(7);
    EXPECT_EQ(camera->currentView, 4) << "seven only flashes the fade";
    EXPECT_TRUE(fade.isActive());
    run(CameraController1::fadeSeconds + 0.05f);
    EXPECT_FALSE(fade.isActive());

    // The side seen depends on how far the player has dragged the camera round.
    for (const auto& [yaw, view] : {std::pair{5.f, 4}, {90.f, 3}, {200.f, 7}}) {
        camera->currentView = 4;
        pivot.setEuler({0, yaw, 0});
        camera->delay1(3);
        EXPECT_EQ(camera->currentView, view) << "at a yaw of " << yaw;
    }
    camera->delay1(4);
    run(2);
    EXPECT_THAT(camera->object().position(), IsNear(camera->views[4]->position(), 0.05f)) << "it glides there";

    camera->delay1(5);
    run(1);
    EXPECT_FALSE(camera->isEnabled()) << "leaving switches it off once the fade is over";
}

TEST_F(ShowroomCameraTest, TheLiveryCursorKeepsItsPlaceForACarOrSideOutsideTheTable) {
    EXPECT_EQ(camera->zoneOf(0, "back"), Vec2(0, 0.43f));
    EXPECT_FALSE(camera->zoneOf(1, "top"));
    EXPECT_FALSE(camera->zoneOf(0, "roof"));
    prefs.setInt("whichcar", 0);
    camera->camposition("right");
    prefs.setInt("whichcar", 21);
    camera->camposition("top");
    EXPECT_EQ(Vec2(camera->xpos, camera->ypos), Vec2(-0.38f, 0));
}

} // namespace
} // namespace korvanta::garage
