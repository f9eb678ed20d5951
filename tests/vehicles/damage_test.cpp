/*
 * Rams a simple box car into tagged and untagged obstacles and checks how its hits, bar, smoke,
 * fire, dents and repair offer go together. BoxCar has the detector and a roof that can be dented,
 * DamageTest has the manager with its bar and panel, and ram() brings the two into contact.
 * DamageDetector ignores hits for a while after one that counted, so tests that need every hit to
 * count run hitLockout between them. Two further tests use MeshDeformer without a car.
 */
#include "common/tags.h"
#include "openworld/open_world_manager.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/ui/graphics.h"
#include "support/physics_props.h"
#include "support/world_test.h"
#include "vehicles/damage/car_damage.h"

#include <fmt/core.h>

namespace korvanta::vehicles {
namespace {

using openworld::openWorldManager;

/// A bare car that floats where it is put: a box body that hits what it is sent into, with a dentable roof, smoke
/// and fire.
struct BoxCar {
    // The undamaged state is recorded last, once the roof has its normals and the detector is in
    // place. Both lists are copies, which a repair can be compared with exactly.
    BoxCar(World& world, Vec3 at) : object(world.create("Car", at)), home(at) {
        body = object.add<Body>();
        body->useGravity = false;
        object.add<BoxCollider>(Vec3{1.8f, 1.2f, 4});
        Object& roof = object.addChild("Roof", {0, 0.6f, 0});
        const MeshPtr mesh = gridMesh(1.6f, 4);
        mesh->computeNormals();
        renderer = roof.add<MeshRenderer>(mesh, MaterialPtr{});
        roof.add<MeshDeformer>();
        smoke = object.addChild("Smoke");
        fire = object.addChild("Fire");
        smoke->setActive(false);
        fire->setActive(false);
        detector = object.addWith<DamageDetector>([&](DamageDetector& made) {
            // The order matters: the first entry is expected to come on with two hits left and the
            // second with one.
            made.Engine_Fire_Smoke = {smoke, fire};
        });
        original = vertices();
        originalNormals = mesh->normals;
    }

    // Refers to the mesh that the renderer uses now. Tests that compare before and after must copy
    // the result, or they would compare the mesh with itself.
    const std::vector<Vec3>& vertices() const { return renderer->mesh->positions; }
    // Compares exactly, so the slightest shift of one vertex counts as a dent.
    bool dented() const { return vertices() != original; }

    Object& object;
    Ref<Body> body;
    Ref<MeshRenderer> renderer;
    Ref<Object> smoke, fire;
    Ref<DamageDetector> detector;
    Vec3 home;
    std::vector<Vec3> original, originalNormals;
};

/// The open world's bar and offer, a wall, a plain block and a traffic car to run into.
class DamageTest : public WorldTest {
protected:
    DamageTest() {
        manager = world.create("Open world").add<openWorldManager>();
        Object& panel = world.create("Damage");
        bar = panel.addChild("Damage bar").add<ui::Image>();
        manager->Damage_Bar = bar->object();
        manager->CarRepairPanel = world.create("Repair offer");
        manager->CarRepairPanel->setActive(false);
        // The x coordinate picks the obstacle: 0 is the wall that counts, 30 a block of the same
        // size without a tag, and -30 the traffic car, which is kinematic so that a hit does not
        // push it away.
        addBlock(world, {0, 0, 10}, {20, 6, 1}).setTag(tags::hookable);
        addBlock(world, {30, 0, 10}, {20, 6, 1});
        Object& traffic = addBlock(world, {-30, 0, 10}, {2, 2, 4}).setTag(tags::traffic);
        traffic.add<Body>().kinematic = true;
    }

    /// Sends the car at 5 m/s from 2 to 4 m short of the obstacle at `x`, and brings it home after a second.
    void ram(BoxCar& car, float x) {
        // The box is 4 m long, so its nose starts at z = 6. The wall's face at 9.5 is reached
        // after 0.7 s and the traffic car's at 8 after 0.4 s, both within the second that is run.
        car.object.setPose({{x, 0, 4}, {}});
        car.body->setVelocity({0, 0, 5});
        run(1);
        // Without gravity or a driver to stop it, the car would drift away from home with whatever
        // speed the impact left.
        car.body->setVelocity({});
        car.object.setPose({car.home, {}});
        runFrames(1);
    }

    Ref<openWorldManager> manager;
    Ref<ui::Image> bar;
};

TEST_F(DamageTest, FiveHitsEmptyTheBarStageByStageAndTheLastOffersTheRepair) {
    BoxCar car(world, {0, 0, -20});
    EXPECT_EQ(car.detector->hitsLeft(), 5);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1);
    const Color green{0, 1, 0, 1}, yellow{1, 235.f / 255, 4.f / 255, 1}, red{1, 0, 0, 1};
    // A row is the state after one more hit, with the bar at the hits left over five: 4 / 5 = 0.8
    // after the first. The bar stays green down to 0.6, turns yellow at 0.4 and red at 0.2, and
    // the repair is offered only at 0.
    const struct {
        float fill;
        Color color;
        bool smoke, fire, offer;
    } stages[] = {{0.8f, green, false, false, false},
                  {0.6f, green, false, false, false},
                  {0.4f, yellow, true, false, false},
                  {0.2f, red, true, true, false},
                  {0, red, true, true, true}};
    for (const auto& stage : stages) {
        const std::string name = fmt::format("at {}", stage.fill);
        const std::vector<Vec3> before = car.vertices();
        ram(car, 0);
        // Waits out the lockout, so that the next round's hit counts.
        run(DamageDetector::hitLockout);
        EXPECT_NEAR(bar->fillAmount, stage.fill, 1e-6f) << name;
        EXPECT_EQ(bar->color, stage.color) << name;
        EXPECT_EQ(car.smoke->isActive(), stage.smoke) << name;
        EXPECT_EQ(car.fire->isActive(), stage.fire) << name;
        EXPECT_EQ(manager->CarRepairPanel->isActive(), stage.offer) << name;
        EXPECT_EQ(manager->Repair_Damaged, stage.offer) << name;
        EXPECT_NE(car.vertices(), before) << name << ": each counted hit dents";
    }
    const std::vector<Vec3> wrecked = car.vertices();
    // The lockout has already run out here, so it is the empty count that keeps this hit from
    // doing anything.
    ram(car, 0);
    EXPECT_EQ(car.detector->hitsLeft(), 0) << "a wreck counts no more";
    EXPECT_EQ(car.vertices(), wrecked) << "nor dents";
}

TEST_F(DamageTest, OnlyWallsAndTrafficCountAndNeverWithinTwoSecondsOfTheLastHit) {
    BoxCar car(world, {0, 0, -20});
    ram(car, 30);
    EXPECT_EQ(car.detector->hitsLeft(), 5) << "a block that is no wall";
    EXPECT_FALSE(car.dented());
    // Counts although it follows the block at once: a hit that did not count starts no lockout.
    ram(car, -30);
    EXPECT_EQ(car.detector->hitsLeft(), 4) << "a traffic car";
    const std::vector<Vec3> once = car.vertices();
    // The traffic car was hit 0.4 s into the previous run and the wall is hit 0.7 s into this one,
    // so about 1.3 s lie between them.
    ram(car, 0);
    EXPECT_EQ(car.detector->hitsLeft(), 4) << "a wall hit a second after the last";
    EXPECT_EQ(car.vertices(), once);
    run(1.1f);
    ram(car, 0);
    EXPECT_EQ(car.detector->hitsLeft(), 3) << "and one hit once the two seconds are up";
}

/// Dents its object's deformer once, inside a physics step.
class Knock final : public Behaviour {
public:
    Vec3 point;
    float force = 10;

private:
    void fixedUpdate() override {
        // Sets the flag and returns its old value in one step, so the force is applied in the
        // first physics step only, however many follow.
        if (std::exchange(done, true)) return;
        get<MeshDeformer>()->AddDeformingForce(point, force);
    }
    bool done = false;
};

// A vertex at distance d moves by force / (1 + d * d) times the step. With force 10 and 0.02 s,
// the one at 1 moves 10 / 2 * 0.02 = 0.1 and the one at 3 moves 10 / 10 * 0.02 = 0.02. Measured in
// the world, where the part is twice as large, the distances would be 2 and 6 and the results
// would differ.
TEST_F(DamageTest, AVertexIsPushedAwayByTheForceOverOnePlusItsSquaredDistanceInThePartsOwnSpace) {
    // Vertices 1 and 3 units from the knock, one on it, in a part that is twice as large in the world.
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{1, 0, 0}, {0, 3, 0}, {0, 0, 0}};
    mesh->indices = {0, 1, 2};
    Object& part = world.create("Part", {5, 0, 0});
    part.setLocalScale(Vec3{2});
    const Ref<MeshRenderer> renderer = part.add<MeshRenderer>(mesh, MaterialPtr{});
    part.add<MeshDeformer>();
    // The knock is given in world space; the part's origin lies at {5, 0, 0} there, right on the
    // third vertex.
    part.add<Knock>().point = part.pointToWorld({});
    runFrames(3); // the physics step is 0.02 s
    const std::vector<Vec3>& moved = renderer->mesh->positions;
    EXPECT_THAT(moved[0], IsNear(Vec3(1.1f, 0, 0), 1e-5f));
    EXPECT_THAT(moved[1], IsNear(Vec3(0, 3.02f, 0), 1e-5f));
    EXPECT_EQ(moved[2], Vec3(0)) << "on the point itself there is no way to go";
    EXPECT_EQ(mesh->positions[0], Vec3(1, 0, 0)) << "the shared mesh stays as it was";
}

// There is nothing to compare here: the test passes if both calls return without a mesh to work
// on.
TEST_F(DamageTest, APartWithoutAMeshIgnoresKnocksAndRepairs) {
    Object& part = world.create("Bare");
    auto& deformer = part.add<MeshDeformer>();
    runFrames(1);
    deformer.AddDeformingForce({}, 10);
    deformer.RestoreOriginalVertices();
}

TEST_F(DamageTest, TheRepairPutsEveryCarBackExactlyAndGivesThePlayersCarItsHitsBack) {
    // The two cars have homes 20 m apart, so the one that waits is not in the way of the other.
    BoxCar parked(world, {-10, 0, -20}), car(world, {10, 0, -20});
    ram(parked, 0);
    run(DamageDetector::hitLockout);
    for (int hit = 0; hit < 5; ++hit) {
        ram(car, 0);
        run(DamageDetector::hitLockout);
    }
    // Makes sure there is something to mend on both cars; otherwise the checks below would pass
    // even if the repair did nothing.
    ASSERT_TRUE(manager->Repair_Damaged && car.dented() && parked.dented());
    manager->Restore_Damage();
    // Exact equality demands that the stored positions are put back; pushing the dents out again
    // would leave rounding errors.
    EXPECT_EQ(car.vertices(), car.original);
    EXPECT_EQ(car.renderer->mesh->normals, car.originalNormals) << "and lit as it was";
    EXPECT_EQ(parked.vertices(), parked.original) << "a parked car is mended too";
    EXPECT_FALSE(car.smoke->isActive() || car.fire->isActive());
    EXPECT_FALSE(manager->CarRepairPanel->isActive());
    EXPECT_FALSE(manager->Repair_Damaged) << "a later advert repairs nothing until the car is wrecked again";
    EXPECT_EQ(bar->color, (Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(bar->fillAmount, 1);
    // The bar falls by one fifth from full, which shows that the count of hits was restored and
    // not just the picture of it.
    ram(car, 0);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.8f);
}

} // namespace
} // namespace korvanta::vehicles
