#include "content/bike/motorbike.h"
#include "platform/physics/body.h"
#include "platform/physics/wheel.h"
#include "support/proving_ground.h"
#include "support/world_test.h"
#include "vehicles/bike/bike_components.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/control/game_control.h"

#include <cstdio>

namespace korvanta::vehicles {
namespace {

class BikeTest : public WorldTest {
protected:
    BikeTest() : ground(world, ProvingGround::Screen::None) {
        bikeObject = world.instantiate(content::motorbikeTemplate(), {.position = Vec3{0, 0.05f, 10}});
        bike = bikeObject->get<BikeControl>();
        status = bikeObject->get<Status>();
        runFrames(30);
    }
    void ride() {
        status->vehicleStatus = Status::VehicleStatus::Player;
        bike->activeControl = true;
    }

    ProvingGround ground;
    Ref<Object> bikeObject;
    Ref<BikeControl> bike;
    Ref<Status> status;
};

TEST_F(BikeTest, Explore) {
    ride();
    *GameControl::accelFwd = 1;
    for (int i = 0; i < 20; ++i) {
        runFrames(30);
        std::printf(
            "t=%.1f speed=%.1f gear=%d rpm=%.0f pos=(%.1f %.2f %.1f) euler=(%.1f %.1f %.1f) wheelie=%.1f g=%d\n",
            (i + 1) * 0.5f, bike->speed, bike->currentGear, bike->motorRPM, bikeObject->position().x,
            bikeObject->position().y, bikeObject->position().z, bikeObject->euler().x, bikeObject->euler().y,
            bikeObject->euler().z, bike->Wheelie, bike->grounded);
    }
    *GameControl::accelFwd = 0;
    *GameControl::steerAmount = 1;
    *GameControl::accelFwd = 1;
    for (int i = 0; i < 10; ++i) {
        runFrames(30);
        std::printf("turn t=%.1f speed=%.1f pos=(%.1f %.2f %.1f) yaw=%.1f bank=%.1f\n", (i + 1) * 0.5f, bike->speed,
                    bikeObject->position().x, bikeObject->position().y, bikeObject->position().z, bikeObject->euler().y,
                    bike->MotorRotation);
    }
    *GameControl::accelFwd = 0;
    *GameControl::steerAmount = 0;
    *GameControl::accelBack = -1;
    for (int i = 0; i < 8; ++i) {
        runFrames(30);
        std::printf("brake t=%.1f speed=%.1f gear=%d\n", (i + 1) * 0.5f, bike->speed, bike->currentGear);
    }
}

} // namespace
} // namespace korvanta::vehicles
