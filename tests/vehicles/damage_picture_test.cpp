#include "common/tags.h"
#include "content/models/cars/fleet.h"
#include "content/templates/car_damage.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "support/physics_props.h"
#include "support/proving_ground.h"
#include "support/shots.h"
#include "support/world_test.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/damage/car_damage.h"

#include <fmt/core.h>

namespace korvanta::vehicles {
namespace {

/// Cars of several shapes knocked five times against a wall, each seen whole and then dented in a row of
/// build/shots/car-dents.png, and measured for how far their bodies give and how much their faces stretch.
class DentPicture : public WorldTest {
protected:
    static constexpr Vec3 start{0, 0, 20};
    static constexpr Int2 cell{560, 380};

    DentPicture() : ground(world, ProvingGround::Screen::None) {
        addBlock(world, {0, 1.5f, 40}, {12, 3, 1}).setTag(tags::hookable);
        lens = world.create("Camera").setTag(Camera::mainTag).add<Camera>();
    }

    /// Sends the car at the wall until it has taken a knock, then puts it back where it started.
    void knock(Zelt_CarControllerV3& car, const DamageDetector& damage) {
        const int before = damage.hitsLeft();
        for (int frame = 0; frame < 600 && damage.hitsLeft() == before; ++frame) {
            car.rigid->setVelocity(car.object().forward() * 7.f);
            runFrames(1);
        }
        ASSERT_LT(damage.hitsLeft(), before) << "the car reached the wall";
        car.rigid->setVelocity({});
        car.object().setPose({start, {}});
        run(DamageDetector::hitLockout + 0.1f);
    }

    /// The car from in front and to its left, where the knocks landed.
    void snap(Bitmap& sheet, Int2 at, Zelt_CarControllerV3& car) {
        car.object().setPose({start, {}});
        car.rigid->setVelocity({});
        runFrames(1);
        lens->object().setPose({start + Vec3{-3.4f, 1.5f, 5.2f}, {}});
        lens->object().lookAt(start + Vec3{0, 0.55f, 1.2f});
        const Bitmap frame = drawFrame(world);
        const Int2 corner = (frame.size() - cell) / 2;
        for (int y = 0; y < cell.y; ++y)
            for (int x = 0; x < cell.x; ++x) sheet.at(at.x + x, at.y + y) = frame.at(corner.x + x, corner.y + y);
    }

    ProvingGround ground;
    Ref<Camera> lens;
};

/// Where each vertex of the parts of the body other than the shell lies, in the shell's space.
std::vector<Vec3> partVertices(const Object& shell) {
    std::vector<Vec3> all;
    for (const Ref<MeshRenderer>& part : shell.getAllInChildren<MeshRenderer>(Search::IncludeInactive))
        if (&part->object() != &shell)
            for (const Vec3& vertex : part->mesh->positions)
                all.push_back(shell.pointToLocal(part->object().pointToWorld(vertex)));
    return all;
}

/// For each vertex of a door, a lamp or the cabin that lies within 1 cm of the shell, the nearest vertex of the shell.
std::vector<std::pair<std::size_t, std::size_t>> seams(const Object& shell) {
    const std::vector<Vec3> parts = partVertices(shell);
    const std::vector<Vec3>& body = shell.get<MeshRenderer>()->mesh->positions;
    std::vector<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        std::size_t nearest = 0;
        float best = INFINITY;
        for (std::size_t b = 0; b < body.size(); ++b)
            if (const float d = distance(parts[p], body[b]); d < best) best = d, nearest = b;
        if (best < 0.01f) found.emplace_back(p, nearest);
    }
    return found;
}

/// The most that a seam between the shell and its other parts has opened or closed, in metres.
float worstSeam(const Object& shell, const std::vector<Vec3>& wholeParts, const std::vector<Vec3>& wholeBody,
                const std::vector<std::pair<std::size_t, std::size_t>>& pairs) {
    const std::vector<Vec3> parts = partVertices(shell);
    const std::vector<Vec3>& body = shell.get<MeshRenderer>()->mesh->positions;
    float worst = 0;
    for (const auto& [p, b] : pairs)
        worst = std::max(worst, std::abs(distance(parts[p], body[b]) - distance(wholeParts[p], wholeBody[b])));
    return worst;
}

/// The most that an edge of the mesh has grown, as a share of its length when whole.
float worstStretch(const Mesh& whole, const Mesh& dented) {
    float worst = 1;
    for (std::size_t i = 0; i + 2 < whole.indices.size(); i += 3)
        for (int corner = 0; corner < 3; ++corner) {
            const std::uint32_t a = whole.indices[i + corner], b = whole.indices[i + (corner + 1) % 3];
            const float was = distance(whole.positions[a], whole.positions[b]);
            if (was > 0.02f) worst = std::max(worst, distance(dented.positions[a], dented.positions[b]) / was);
        }
    return worst;
}

TEST_F(DentPicture, FiveKnocksDentTheFrontWithoutTearingIt) {
    const int cars[] = {0, 3, 5};
    Bitmap sheet({2 * cell.x, cell.y * int(std::size(cars))});
    for (std::size_t row = 0; row < std::size(cars); ++row) {
        const int number = cars[row];
        Zelt_CarControllerV3& car = ground.spawn(number, start);
        content::fitCarDamage(car.object(), content::fleetSpec(number).shape);
        car.setEnabled(false);
        run(1);
        const Ref<MeshRenderer> shell = car.object().find("Body Kits/Body")->get<MeshRenderer>();
        const Mesh whole = *shell->mesh;
        const std::vector<Vec3> wholeParts = partVertices(shell->object());
        const auto joins = seams(shell->object());
        snap(sheet, {0, cell.y * int(row)}, car);
        const DamageDetector& damage = *car.get<DamageDetector>();
        for (int hit = 0; hit < 5; ++hit) knock(car, damage);
        snap(sheet, {cell.x, cell.y * int(row)}, car);

        const Mesh& dented = *shell->mesh;
        float deepest = 0;
        for (std::size_t v = 0; v < whole.positions.size(); ++v)
            deepest = std::max(deepest, distance(whole.positions[v], dented.positions[v]));
        const float stretch = worstStretch(whole, dented);
        const float seam = worstSeam(shell->object(), wholeParts, whole.positions, joins);
        std::printf("car %d: %zu body vertices, deepest dent %.2f m, worst stretch %.1f, %zu seams moved %.4f m\n",
                    number, whole.positions.size(), deepest, stretch, joins.size(), seam);
        EXPECT_GT(deepest, 0.15f) << number << ": the dents show";
        EXPECT_LT(deepest, 0.5f) << number << ": and stay dents";
        EXPECT_LT(stretch, 8.f) << number << ": no face is drawn out into a spike";
        EXPECT_GT(joins.size(), 50u) << number;
        // Left out of the dents, a door or a lamp would come away from the shell by a tenth of a metre or more.
        EXPECT_LT(seam, 0.02f) << number << ": the doors, lamps and cabin stay joined to the shell";
        car.object().destroy();
        runFrames(1);
    }
    saveShot(sheet, "car-dents");
}

} // namespace
} // namespace korvanta::vehicles
