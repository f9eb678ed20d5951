/*
 * Drives a nitro car inside a scene registered under the city's number, and checks what the
 * dashboard shows while the nitro is held and what the follow camera copies from the open-world
 * manager. Loading the scene runs the layout, which fills the fixture's references, and thirty
 * steps pass before a test uses them. Both tests destroy the manager partway, since the dashboard
 * and the camera have to carry on without it.
 */
#include "common/scene_numbers.h"
#include "content/templates/car_entry.h"
#include "openworld/open_world_manager.h"
#include "platform/scene/scenes.h"
#include "support/driver.h"
#include "support/proving_ground.h"
#include "support/world_test.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/dashboard/dashboard.h"
#include "vehicles/entry/car_components.h"

#include <optional>

namespace korvanta::vehicles {
namespace {

/// The proving ground laid out as the city's scene, with the city's manager and a nitro car fitted as the city fits
/// the cars that the hero drives.
class CityDashboardTest : public WorldTest, public Driver {
protected:
    static constexpr int nitroCar = 5;

    CityDashboardTest() : Driver(TestWorld::world) {
        TestWorld::world.scenes().define({"openworld", sceneNumbers::openWorld, [this](Scene&) { layOut(); }});
        TestWorld::world.scenes().load(sceneNumbers::openWorld);
        step(30);
    }

    void layOut() {
        ground.emplace(TestWorld::world);
        car = ground->spawn(nitroCar, {ProvingGround::rightLane, 0, 0});
        content::fitCarEntry(car->object());
        manager = TestWorld::world.create("Open world").add<openworld::openWorldManager>();
        // The burn is looked up through this reference, so pointing it at another object is enough
        // to change vehicles.
        manager->currentplayer = car->object();
    }

    // Empty until layOut runs, because the ground belongs to the scene being loaded and cannot be
    // built along with the fixture.
    std::optional<ProvingGround> ground;
    Ref<Zelt_CarControllerV3> car;
    Ref<openworld::openWorldManager> manager;
};

TEST_F(CityDashboardTest, TheNitroShowsTheBurnAtTheExhaustAndTheBlastOnlyWhileHeld) {
    const Ref<Object> burn = car->get<CarComponents>()->burnobject;
    const Ref<Object> blast = Zelt_UIDashboardDisplay::instance->speedblast;
    ASSERT_TRUE(burn);
    EXPECT_EQ(burn, car->object().find("Exhaust/Nitro Burn"));
    EXPECT_FALSE(burn->isActiveSelf()) << "hidden until the nitro is held";

    hold("Nitro");
    step(2);
    EXPECT_TRUE(burn->isActiveSelf());
    EXPECT_TRUE(blast->isActiveSelf());
    release("Nitro");
    step(2);
    EXPECT_FALSE(burn->isActiveSelf());
    EXPECT_FALSE(blast->isActiveSelf());

    // A current vehicle without a burn of its own, and then no manager: the blast goes on without it, and nothing
    // stops.
    manager->currentplayer = TestWorld::world.create("Bare car");
    hold("Nitro");
    step(2);
    EXPECT_TRUE(blast->isActiveSelf());
    EXPECT_FALSE(burn->isActiveSelf()) << "the car that is no longer driven keeps its burn out";
    // The nitro is still held here, so the steps that follow cover both the held and the released
    // state without a manager.
    manager->object().destroy();
    step(2);
    release("Nitro");
    step(2);
}

TEST_F(CityDashboardTest, TheFollowCameraTakesTheLastStuntPresetOnRequest) {
    Zelt_Camera& camera = *Zelt_UIDashboardDisplay::instance->camera;
    manager->temdistance = 14;
    manager->temheight = 4.5f;
    camera.setdistance();
    EXPECT_EQ(camera.TPSDistance, 14);
    EXPECT_EQ(camera.TPSHeight, 4.5f);

    manager->object().destroy();
    step(1);
    // Six differs from the 14 taken before, so a preset copied once more would show.
    camera.TPSDistance = 6;
    camera.setdistance();
    EXPECT_EQ(camera.TPSDistance, 6) << "outside the city there is no preset to take";
    EXPECT_EQ(camera.TPSHeight, 4.5f);
}

} // namespace
} // namespace korvanta::vehicles
