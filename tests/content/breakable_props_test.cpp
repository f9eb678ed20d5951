/*
 * Runs cars and a walker into breakable props under real physics and checks which of them break.
 * The fixture places a crate and a drum in neighbouring lanes, 3 m apart, so a run at one leaves
 * the other as a control. The last test makes no checks and saves a picture of a pile before and
 * during a break.
 */
#include "content/templates/breakable_props.h"
#include "content/templates/car_entry.h"
#include "platform/physics/body.h"
#include "platform/physics/breakable.h"
#include "platform/render/camera.h"
#include "support/physics_props.h"
#include "support/proving_ground.h"
#include "support/shots.h"
#include "support/world_test.h"
#include "vehicles/controller/car_controller.h"

namespace korvanta::content {
namespace {

/// A crate and a drum on the straight, and a car of the fleet to run into them.
class BreakablePropsTest : public WorldTest {
protected:
    BreakablePropsTest() : ground(world, ProvingGround::Screen::None) {
        crate = world.instantiate(crateTemplate(), {.position = Vec3{0, 0, 10}}).get<Breakable>();
        drum = world.instantiate(drumTemplate(1), {.position = Vec3{3, 0, 10}}).get<Breakable>();
        runFrames(2);
    }

    /// Rolls a car at 8 m/s from 10 m short of the props, in the lane of `x`.
    vehicles::Zelt_CarControllerV3& runInto(float x) {
        vehicles::Zelt_CarControllerV3& car = ground.spawn(0, {x, 0, 0});
        fitCarEntry(car.object());
        // The controller is switched off so that it does not work against the speed set by hand
        // below.
        car.setEnabled(false);
        for (int frame = 0; frame < 120; ++frame) {
            // Sets the speed anew before every frame, so an impact cannot bring the car to a stop
            // for good. The vertical part is kept, which leaves gravity and the suspension their
            // effect.
            car.rigid->setVelocity({0, car.rigid->velocity().y, 8});
            runFrames(1);
        }
        return car;
    }

    ProvingGround ground;
    Ref<Breakable> crate, drum;
};

TEST_F(BreakablePropsTest, ACarRunsThroughACrateAndBreaksIt) {
    const vehicles::Zelt_CarControllerV3& car = runInto(0);
    EXPECT_TRUE(crate->isBroken());
    EXPECT_GT(car.object().position().z, 12) << "and drives on";
    EXPECT_FALSE(drum->isBroken()) << "a drum in the next lane stands";
}

TEST_F(BreakablePropsTest, ACarKnocksADrumAsideAndLeavesItWhole) {
    const Vec3 stood = drum->object().position();
    runInto(3);
    EXPECT_FALSE(drum->isBroken()) << "drums break only under blows";
    EXPECT_GT(distance(drum->object().position(), stood), 1) << "but it is knocked away";
}

// Unhindered, the walker would go from z 8 to about 12 in two seconds at 2 m/s. Ending short of
// 9.6 shows that the crate at z 10 held him and stayed solid.
TEST_F(BreakablePropsTest, SomebodyWalkingIntoACrateLeavesItWhole) {
    Object& walker = world.create("Walker", {0, 1, 8});
    walker.setTag("Playerbot");
    walker.add<CapsuleCollider>(0.3f, 1.8f);
    walker.add<Body>().setVelocity({0, 0, 2});
    run(2);
    EXPECT_FALSE(crate->isBroken());
    EXPECT_LT(walker.position().z, 9.6f) << "he is stopped by it";
}

TEST_F(BreakablePropsTest, APileLooksItsPartWholeAndBreaking) {
    world.instantiate(crateTemplate(), {.position = Vec3{-1, 0, 10}, .rotation = fromEuler(0, 10, 0)});
    world.instantiate(drumTemplate(0), {.position = Vec3{1.2f, 0, 10.3f}});
    world.instantiate(drumTemplate(2), {.position = Vec3{1.9f, 0, 9.8f}});
    Camera& lens = world.create("Camera", {-1.5f, 1.6f, 5.5f}).setTag(Camera::mainTag).add<Camera>();
    lens.object().lookAt({0.6f, 0.5f, 10});
    runFrames(2);
    constexpr Int2 cell{640, 420};
    Bitmap sheet({2 * cell.x, cell.y});
    const auto snap = [&](int column) {
        // Cuts a cell from the middle of the frame, so the frame must be at least 640 by 420; a
        // smaller one would make the corner negative.
        const Bitmap frame = drawFrame(world);
        const Int2 corner = (frame.size() - cell) / 2;
        for (int y = 0; y < cell.y; ++y)
            for (int x = 0; x < cell.x; ++x) sheet.at(column * cell.x + x, y) = frame.at(corner.x + x, corner.y + y);
    };
    snap(0);
    crate->hit({.damage = 1, .force = 5});
    // A quarter of a second catches the pieces in flight, before they have settled.
    run(0.25f);
    snap(1);
    saveShot(sheet, "props-crates");
}

} // namespace
} // namespace korvanta::content
