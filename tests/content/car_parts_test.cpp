/*
 * Measures the generated meshes of the garage cars to find faults the eye would otherwise have to
 * catch: colours baked where paint belongs, stripes that cover too much, kit parts hanging in the
 * air and neon running through wheels. Two helpers do the geometry: piecesOf() splits a mesh into
 * its connected parts, and distanceTo() tells how near a corner comes to a triangle. The tests
 * spawn one car at a time, measure it in its own space and destroy it before the next.
 */
#include "content/catalogue.h"
#include "content/garage/car_parts.h"
#include "content/models/cars/fleet.h"
#include "content/palette.h"
#include "garage/car_loaders.h"
#include "platform/render/renderer.h"
#include "support/world_test.h"
#include "vehicles/companions/recorder.h"

#include <map>
#include <numeric>

namespace korvanta::content {
namespace {

/// The triangles of a mesh, in the space of `into`, grouped into the pieces that share no corner with each other.
std::vector<std::vector<std::array<Vec3, 3>>> piecesOf(const Object& holder, const Mesh& mesh, const Object& into) {
    // Goes through world space, so pieces from different objects can be compared once they share
    // the same target space.
    std::vector<Vec3> at;
    for (const Vec3& p : mesh.positions) at.push_back(into.pointToLocal(holder.pointToWorld(p)));
    // Corners at the same place join their triangles, whichever vertex each uses.
    std::map<std::array<int, 3>, int> places;
    std::vector<int> placeOf;
    for (const Vec3& p : at) {
        // Rounds to a ten-thousandth of a unit, so 0.12341 and 0.12344 both become 1234 and count
        // as one place. A new key gets the number of places so far as its id, and a known key
        // returns the id it already has.
        const std::array<int, 3> key{int(std::round(p.x * 1e4f)), int(std::round(p.y * 1e4f)),
                                     int(std::round(p.z * 1e4f))};
        placeOf.push_back(places.emplace(key, int(places.size())).first->second);
    }
    // A union-find over places: each starts as its own root, and triangles then merge the roots of
    // their corners. Triangles on places 0, 1, 2 and 2, 3, 4 share place 2, so all five places end
    // under root 0 and form one piece.
    std::vector<int> parent(places.size());
    std::iota(parent.begin(), parent.end(), 0);
    // Follows the parents up to the root and shortens the path on the way, which keeps later
    // lookups quick on large meshes.
    const auto root = [&](int i) {
        while (parent[std::size_t(i)] != i) i = parent[std::size_t(i)] = parent[std::size_t(parent[std::size_t(i)])];
        return i;
    };
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        for (std::size_t k = 1; k < 3; ++k)
            parent[std::size_t(root(placeOf[mesh.indices[i + k]]))] = root(placeOf[mesh.indices[i]]);
    // Runs after all the merging is done, since a root found earlier could still have been joined
    // to another.
    std::map<int, std::vector<std::array<Vec3, 3>>> pieces;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        pieces[root(placeOf[mesh.indices[i]])].push_back(
            {at[mesh.indices[i]], at[mesh.indices[i + 1]], at[mesh.indices[i + 2]]});
    std::vector<std::vector<std::array<Vec3, 3>>> made;
    made.reserve(pieces.size());
    for (auto& [key, piece] : pieces) made.push_back(std::move(piece));
    return made;
}

/// The distance from a point to a triangle.
float distanceTo(Vec3 p, const std::array<Vec3, 3>& t) {
    // Finds the part of the triangle nearest to the point by trying corners, then edges, then the
    // face. For corners (0,0,0), (1,0,0), (0,1,0) and point (0.25, 0.25, 2), va, vb and vc come to
    // 0.5, 0.25 and 0.25, so the foot is (0.25, 0.25, 0) and the distance 2.
    const Vec3 &a = t[0], &b = t[1], &c = t[2];
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = dot(ab, ap), d2 = dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return distance(p, a);
    const Vec3 bp = p - b;
    const float d3 = dot(ab, bp), d4 = dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return distance(p, b);
    const float vc = d1 * d4 - d3 * d2;
    // Nearest to edge ab. With the same triangle and the point (0.5, -1, 0), d1 is 0.5 and d3 is
    // -0.5, so the foot lies halfway along the edge and the distance is 1.
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return distance(p, a + ab * (d1 / (d1 - d3)));
    const Vec3 cp = p - c;
    const float d5 = dot(ab, cp), d6 = dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return distance(p, c);
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return distance(p, a + ac * (d2 / (d2 - d6)));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
        return distance(p, b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6))));
    // Reached when no corner or edge claimed the point, so the foot lies inside the face and the
    // three weights, scaled to sum to 1, give its position.
    const float denom = 1 / (va + vb + vc);
    return distance(p, a + ab * (vb * denom) + ac * (vc * denom));
}

class CarPartsTest : public WorldTest {
protected:
    // The resources are defined before a test spawns its first car.
    CarPartsTest() { defineResources(world.resources()); }

    // Spaces the cars 30 units apart by number, so a car does not land on its predecessor's spot.
    Object& spawn(int number) {
        return vehicles::Zelt::SpawnZelt(world, fleetTemplate(number), {0, 0, 30.f * float(number)}, {}, false, false,
                                         false)
            .object();
    }
};

TEST_F(CarPartsTest, ThePaintOfEveryGarageCarIsItsMaterialsSoThatEveryPaintedPartFollowsThePaintShop) {
    for (int number = 0; number < garageCars; ++number) {
        const CarSpec& spec = fleetSpec(number);
        SCOPED_TRACE(spec.title);
        Object& car = spawn(number);
        const Object& body = *car.find("Body Kits/Body");
        const Mesh& shell = *body.get<MeshRenderer>()->mesh;
        // A part that wears the factory paint as its own colour keeps it when the car is painted.
        const Rgba8 factory = toRgba8(spec.paint);
        int baked = 0;
        // The indices before the first section start are the painted part, so the search begins
        // behind it. A vertex counts once for each use, which does no harm as the total must be
        // zero.
        for (std::size_t i = shell.sectionStarts.front(); i < shell.indices.size(); ++i)
            baked += shell.colors[shell.indices[i]] == factory;
        EXPECT_EQ(baked, 0) << "no part outside the paint bakes the factory colour in";
        const Ref<Object> mirrors = body.findBelow("Mirrors");
        EXPECT_TRUE(mirrors && mirrors->get<MeshRenderer>()->materials[0] == carLooksOf(number).paint)
            << "the door mirrors wear the body's paint";

        // A stripe is a stripe: the paint still covers the most of the top.
        if (spec.livery == CarSpec::Livery::Stripe) {
            float white = 0, top = 0;
            for (std::size_t i = 0; i < shell.indices.size(); i += 3) {
                const Vec3 a = shell.positions[shell.indices[i]], b = shell.positions[shell.indices[i + 1]],
                           c = shell.positions[shell.indices[i + 2]];
                const Vec3 face = cross(b - a, c - a);
                // Skips triangles with next to no area, whose normal would be meaningless, and
                // faces tilted more than about 37 degrees from level, where the normal's y drops
                // below 0.8.
                if (length(face) < 1e-9f || normalize(face).y < 0.8f) continue;
                const bool painted = i < shell.sectionStarts.front();
                const bool trimWhite = !painted && shell.colors[shell.indices[i]] == toRgba8(palette::paint::white);
                // The cross product is twice the triangle's area, hence the halving. White trim
                // counts in both sums, so 2 units of white beside 8 of paint give 0.2, under the
                // limit of 0.3.
                if (painted || trimWhite) top += length(face) / 2;
                if (trimWhite) white += length(face) / 2;
            }
            EXPECT_GT(white, 0) << "it has its stripes";
            EXPECT_LT(white / top, 0.3f) << "and they leave the most of the top in the paint";
        }
        car.destroy();
    }
    runFrames(1);
}

TEST_F(CarPartsTest, KitsSitOnTheBodyAndNeonStaysClearOfTheWheels) {
    for (int number = 0; number < garageCars; ++number) {
        SCOPED_TRACE(fleetSpec(number).title);
        Object& car = spawn(number);
        Object& kits = car.child(garage::layout::bodyKits);
        const Object& body = kits.child(0);
        const auto shell = piecesOf(body, *body.get<MeshRenderer>()->mesh, body);
        using Piece = std::vector<std::array<Vec3, 3>>;
        // Tests the corners of the first piece against the faces of the second, within 0.015, so
        // swapping the arguments can change the answer.
        const auto touches = [](const Piece& piece, const Piece& other) {
            for (const auto& triangle : piece)
                for (const Vec3& corner : triangle)
                    for (const auto& face : other)
                        if (distanceTo(corner, face) < 0.015f) return true;
            return false;
        };
        // A part sits on the body, or hangs from a part that does.
        const auto floating = [&](const std::vector<Piece>& pieces) {
            // Repeats until a pass holds nothing new, because a part may be listed before the one
            // that carries it. If B hangs on A and comes first, the first pass holds A, the second
            // B, and the third ends the loop.
            std::vector<bool> held(pieces.size(), false);
            for (bool grew = true; grew;) {
                grew = false;
                for (std::size_t i = 0; i < pieces.size(); ++i) {
                    if (held[i]) continue;
                    bool on = std::ranges::any_of(shell, [&](const Piece& part) { return touches(pieces[i], part); });
                    for (std::size_t k = 0; !on && k < pieces.size(); ++k)
                        on = held[k] && touches(pieces[i], pieces[k]);
                    if (on) held[i] = grew = true;
                }
            }
            return std::ranges::count(held, false);
        };
        // Starts at 1 because child 0 is the body itself, against which the kits are measured.
        for (int kit = 1; kit < garage::layout::bodyKitCount; ++kit) {
            // The kit is switched on and given a frame before its renderer is looked up.
            kits.child(kit).setActive(true);
            runFrames(1);
            const Ref<MeshRenderer> fitted = kits.child(kit).getInChildren<MeshRenderer>();
            ASSERT_TRUE(fitted);
            const auto pieces = piecesOf(fitted->object(), *fitted->mesh, body);
            EXPECT_GE(pieces.size(), 4u);
            EXPECT_EQ(floating(pieces), 0) << "kit " << kit << ": no part floats";
        }
        // Neon lies under the body, and no tube of it crosses a wheel.
        Object& neon = car.child(garage::layout::neon);
        neon.setActive(true);
        runFrames(1);
        const Object& strips = *neon.findBelow("Strips");
        for (const auto& tube : piecesOf(strips, *strips.get<MeshRenderer>()->mesh, car)) {
            Bounds box;
            for (const auto& triangle : tube)
                for (const Vec3& corner : triangle) box.include(corner);
            for (const Object* wheel : car.find("Chassis/Wheel Models")->children()) {
                // Brought into the car's space, where the tubes already are, so both can be
                // compared along the car's own axes.
                const Vec3 hub = car.pointToLocal(wheel->position());
                const CarShape& c = fleetSpec(number).shape;
                // Two ranges overlap when each begins before the other ends. Height is left out,
                // so a tube passing directly beneath a wheel fails too.
                const bool across = box.min.x < hub.x + c.wheelWidth / 2 && box.max.x > hub.x - c.wheelWidth / 2;
                const bool along = box.min.z < hub.z + c.wheelRadius && box.max.z > hub.z - c.wheelRadius;
                EXPECT_FALSE(across && along) << "a neon tube runs through a wheel";
            }
        }
        car.destroy();
    }
    runFrames(1);
}

} // namespace
} // namespace korvanta::content
