/*
 * Spawns the cars of the fleet one at a time from their templates and checks the names, order and
 * tags of their parts, the driver's view, the triangle budgets and the unwrapping of the painted
 * body. trianglesAt() and overlaps() do the measuring for that test. A second test compares the
 * specs of the garage cars pair by pair and spawns nothing.
 */
#include "common/tags.h"
#include "content/catalogue.h"
#include "content/models/cars/fleet.h"
#include "platform/physics/wheel.h"
#include "platform/render/renderer.h"
#include "support/world_test.h"
#include "vehicles/companions/recorder.h"
#include "vehicles/wheels/wheel.h"

namespace korvanta::content {
namespace {

/// The triangles drawn of a car seen from `distance`.
int trianglesAt(const Object& car, float distance) {
    int count = 0;
    for (const Ref<MeshRenderer>& renderer : car.getAllInChildren<MeshRenderer>()) {
        if (distance > renderer->drawDistance) continue;
        // Stays null while no far mesh applies, and the full mesh is counted then.
        const DetailLevel* far = nullptr;
        // The last level that matches wins, so the levels must be listed from near to far. With
        // levels at 20 and 60, a distance of 30 picks the first and 100 the second.
        for (const auto& level : renderer->farMeshes)
            if (distance >= level.distance) far = &level;
        count += (far ? far->mesh : renderer->mesh)->triangleCount();
    }
    return count;
}

/// Whether the middle of triangle `a` lies inside triangle `b`, in texture space.
bool overlaps(const std::array<Vec2, 3>& a, const std::array<Vec2, 3>& b) {
    const Vec2 middle = (a[0] + a[1] + a[2]) / 3.f;
    // Twice the signed area of the triangle p, q, r; its sign says on which side of the line from
    // p to q the point r lies.
    const auto side = [](Vec2 p, Vec2 q, Vec2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    const float d0 = side(b[0], b[1], middle), d1 = side(b[1], b[2], middle), d2 = side(b[2], b[0], middle);
    const float eps = 1e-7f;
    // The middle is inside when it lies on the same side of all three edges, whichever way `b`
    // winds. For b = (0, 0), (1, 0), (0, 1) and a middle of (1/3, 1/3), all three values are 1/3.
    // A middle on an edge does not count, and a `b` without area contains nothing.
    return (d0 > eps && d1 > eps && d2 > eps) || (d0 < -eps && d1 < -eps && d2 < -eps);
}

class FleetTest : public WorldTest {
protected:
    // The resources are defined before a test body runs, so they are in place when the first car
    // is spawned.
    FleetTest() { defineResources(world.resources()); }
};

TEST_F(FleetTest, EveryCarIsLaidOutForItsUsersAndKeepsToItsBudgets) {
    for (int number = 0; number < fleetSize; ++number) {
        const Template recipe = fleetTemplate(number);
        EXPECT_EQ(recipe.name, std::to_string(number));
        // A number that is not a car still has a named template, but an empty one, and must not
        // reach the spawning below.
        if (!isCar(number)) {
            EXPECT_FALSE(recipe) << "the motorbike is built on its own";
            continue;
        }
        SCOPED_TRACE(fleetSpec(number).title);
        Object& car =
            vehicles::Zelt::SpawnZelt(world, recipe, {0, 0, 30.f * float(number)}, {}, false, false, false).object();
        EXPECT_EQ(car.name(), std::to_string(number));
        EXPECT_TRUE(car.hasTag(tags::player));
        const char* holders[] = {"Spoilers", "Body Kits", "Neon", "Flag"};
        // Looked up by index and not by name, so the order of the first four children is part of
        // what is tested.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(car.child(i).name(), holders[i]);
        EXPECT_EQ(car.child(1).child(0).name(), "Body");
        const Ref<Object> models = car.find("Chassis/Wheel Models"), colliders = car.find("Wheel Colliders");
        ASSERT_TRUE(models && colliders);
        ASSERT_EQ(models->childCount(), colliders->childCount());
        ASSERT_GE(colliders->childCount(), 4);
        for (int i = 0; i < colliders->childCount(); ++i) {
            // Even indices must have a negative x and odd ones must not, which also covers wheels
            // beyond the first four.
            EXPECT_EQ(colliders->child(i).localPosition().x < 0, i % 2 == 0) << "wheels 0 and 2 are on the left";
            EXPECT_TRUE(colliders->child(i).get<WheelCollider>());
        }
        for (const char* part : {"Body Kits/Body/Door Left", "Body Kits/Body/Door Right", "Body Kits/Body/Seat",
                                 "Body Kits/Body/Steering Wheel", "Body Kits/Body/Interior", "Exhaust"})
            EXPECT_TRUE(car.find(part)) << part;
        // The driver's eyes clear the dash and the wheel without touching the roof.
        const CarShape& shape = fleetSpec(number).shape;
        const Vec3 eye = car.find("Body Kits/Body/Hood Camera")->localPosition();
        const Vec3 wheel = car.find("Body Kits/Body/Steering Wheel")->localPosition();
        EXPECT_GE(eye.y, shape.belt + 0.2f);
        EXPECT_LE(eye.y, shape.roof - 0.15f);
        EXPECT_GE(eye.y - wheel.y, 0.25f);
        EXPECT_GE(wheel.z - eye.z, 0.4f);
        EXPECT_TRUE(car.find("Handles/Handle Left")->hasTag(tags::handleTriggerLeft));
        EXPECT_TRUE(car.find("Handles/Handle Right")->hasTag(tags::handleTriggerRight));

        EXPECT_LE(trianglesAt(car, 5), 4000);
        EXPECT_LT(trianglesAt(car, 200), 500);

        const Mesh& body = *car.find("Body Kits/Body")->get<MeshRenderer>()->mesh;
        // The first entry is where the second section begins, so the indices before it belong to
        // the paint. It counts indices, not triangles: 900 of them make 300 faces, which is just
        // too few here.
        const std::uint32_t painted = body.sectionStarts.front();
        EXPECT_GT(painted / 3, 300u) << "enough of the body to dent";
        std::vector<std::array<Vec2, 3>> faces;
        for (std::uint32_t i = 0; i < painted; i += 3)
            faces.push_back({body.uvs[body.indices[i]], body.uvs[body.indices[i + 1]], body.uvs[body.indices[i + 2]]});
        // Both orders of a pair are tried because overlaps() is not symmetric: a small face near
        // the corner of a large one has its middle inside it, but not the other way round. A face
        // is not compared with itself, as it contains its own middle.
        int overlapping = 0;
        for (std::size_t a = 0; a < faces.size(); ++a)
            for (std::size_t b = 0; b < faces.size(); ++b)
                if (a != b && overlaps(faces[a], faces[b])) ++overlapping;
        EXPECT_EQ(overlapping, 0) << "the painted body unwraps without overlap";
        // `car` refers to the destroyed object, so this has to stay the last step of the round.
        car.destroy();
    }
    runFrames(1);
}

TEST_F(FleetTest, TheGarageTenDifferInShapePriceAndPerformance) {
    for (int a = 0; a < garageCars; ++a)
        for (int b = a + 1; b < garageCars; ++b) {
            const CarSpec &first = fleetSpec(a), &second = fleetSpec(b);
            EXPECT_NE(first.price, second.price) << first.title << " and " << second.title;
            // Two cars may share their length and roof height if their top speeds differ, but no
            // two may share a price.
            const bool sameLines = first.shape.length == second.shape.length && first.shape.roof == second.shape.roof;
            EXPECT_FALSE(sameLines && first.maxspeed == second.maxspeed) << first.title << " and " << second.title;
        }
}

} // namespace
} // namespace korvanta::content
