/*
 * Stands two cars of the fleet side by side and checks the parts that came with them: the police
 * car's roof lamps and the saloon's dashboard needles. Spawned cars bring these parts as children,
 * so the test looks them up below the car instead of adding them, and it saves a picture of each
 * to be viewed by eye.
 */
#include "content/models/cars/fleet.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "support/proving_ground.h"
#include "support/shots.h"
#include "support/world_test.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/kit/car_parts.h"

namespace korvanta::vehicles {
namespace {

// Titles must match exactly; -1 says that no car has this one.
int fleetNumber(std::string_view title) {
    for (int number = 0; number < content::fleetSize; ++number)
        if (content::fleetSpec(number).title == title) return number;
    return -1;
}

/// The fleet's cars on the proving ground, in the evening, seen by a camera of the test's own.
class FleetPartsTest : public WorldTest {
protected:
    FleetPartsTest() : ground(world, ProvingGround::Screen::None) { runFrames(5); }

    Camera& lookFrom(Vec3 from, Vec3 at) {
        Object& view = world.create("View", from);
        view.lookAt(at);
        Camera& lens = view.add<Camera>();
        lens.depth = 10;
        lens.fieldOfView = 50;
        return lens;
    }

    ProvingGround ground;
};

TEST_F(FleetPartsTest, APoliceCarFlashesItsRoofLampsAndEveryCarsDialsReadItsGauges) {
    Zelt_CarControllerV3& police = ground.spawn(fleetNumber("Police"), {0, 0.3f, 30}, 200);
    Zelt_CarControllerV3& saloon = ground.spawn(0, {4.6f, 0.3f, 30}, 0);
    runFrames(30);
    const Ref<Zelt_PoliceSiren> siren = police.object().getInChildren<Zelt_PoliceSiren>();
    ASSERT_TRUE(siren);
    EXPECT_FALSE(saloon.object().getInChildren<Zelt_PoliceSiren>()) << "police cars alone";
    float red = 0, blue = 0;
    // The lamps flash in turn and one frame may catch either of them dark, so the brightest value
    // over twelve frames counts.
    for (int frame = 0; frame < 12; ++frame, runFrames(1)) {
        red = std::max(red, siren->redLights[0]->intensity);
        blue = std::max(blue, siren->blueLights[0]->intensity);
    }
    EXPECT_GT(red, 0.9f);
    EXPECT_GT(blue, 0.9f);
    lookFrom(police.object().pointToWorld({-3.5f, 1.6f, 5}), police.object().pointToWorld({0, 1, 0}));
    runFrames(2);
    saveShot(world, "kit/police-lamps");

    // The gauges behind the wheel: a quarter tank shows the fuel needle a quarter of its sweep on.
    const Ref<Zelt_DashboardObjects> dials = saloon.object().getInChildren<Zelt_DashboardObjects>();
    ASSERT_TRUE(dials);
    saloon.fuelTank = saloon.fuelTankCapacity / 4;
    saloon.engineHeat = 90;
    runFrames(2);
    // The angle is taken from the needle's starting rotation: a quarter of the 90 degree sweep is
    // 22.5.
    const float sweep = angleBetween(dials->fuelDial->localRotation(), dials->fuelDialStart);
    EXPECT_NEAR(sweep, 90.f / 4, 0.5f);
    const Object& hood = *saloon.object().findBelow("Hood Camera");
    // Both cameras are called View and share a depth, so the first has to go before the second
    // takes its picture.
    world.findByName("View")->destroy();
    lookFrom(hood.position() + Vec3{0.05f, -0.05f, 0.1f}, dials->speedOMeterDial->position() + Vec3{0.09f, 0, 0});
    runFrames(2);
    saveShot(world, "kit/dials");
}

} // namespace
} // namespace korvanta::vehicles
