/*
 * Tests the two drawing kits through what they produce. Solids from MeshBuilder are measured by
 * volumeOf(), where one signed number reveals holes, wrong sizes and faces turned inwards, while
 * other tests look at texture coordinates and sections. Painter is tested by reading single pixels
 * of its bitmaps.
 */
#include "content/models/mesh_builder.h"
#include "content/textures/painter.h"

#include <gtest/gtest.h>

namespace korvanta::content {
namespace {

/// Positive for a closed mesh that faces outwards. Also checks that the normals agree with the winding.
float volumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.positions[mesh.indices[i + n]]; };
        // The cross product is as long as twice the face's area, hence the division by 6 for the
        // tetrahedron between face and origin. Corners (1, 0, 0), (0, 1, 0), (0, 0, 1) give a
        // cross product of (1, 1, 1) and add 1/6. Faces turned towards the origin subtract.
        const Vec3 face = cross(corner(1) - corner(0), corner(2) - corner(0));
        // A face without area gives 0 and fails here too.
        EXPECT_GT(dot(face, mesh.normals[mesh.indices[i]]), 0);
        volume += dot(corner(0), face) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsAlsoWhenMirroredOrMerged) {
    // An L of area 2 * 2 - 1 * 1 = 3, so extruding it by 2 gives 6 in either direction.
    const Outline ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const std::vector<std::pair<float, std::function<void(MeshBuilder&)>>> solids{
        {6,
         [](auto& b) {
             b.box({}, {1, 2, 3});
         }},
        {5.88f,
         [](auto& b) {
             // Each of the 12 edges loses a strip of section 0.1 * 0.1 / 2 = 0.005. The edges are
             // 24 long together, so 6 - 0.12 = 5.88 remains.
             b.bevelledBox({}, {1, 2, 3}, 0.1f);
         }},
        {2 * pi,
         [](auto& b) {
             b.smooth().cylinder({}, {0, 2, 0}, 1, 48);
         }},
        {pi,
         [](auto& b) {
             b.cone({}, {3, 0, 0}, 1, 0, 48);
         }},
        {4 * pi / 3, [](auto& b) { b.smooth().sphere({}, 1, 48); }},
        {6,
         [&](auto& b) {
             b.extrude(ringAtX(ell, 0), {2, 0, 0});
         }},
        {6,
         [&](auto& b) {
             b.extrude(ringAtX(ell, 0), {-2, 0, 0});
         }},
        {0.04f * pi, [](auto& b) { b.tube(ringAtZ(arcOutline({}, 4 / pi, 0, 180, 24), 0), 0.1f, 48); }},
        {8,
         [](auto& b) {
             // The path is 4 + 4 = 8 long, so the expected 8 means a section of area 1 that is
             // kept round the corner.
             b.sweep(roundedOutline({1, 1}, 0, 1), {{0, 0, 0}, {0, 0, 4}, {4, 0, 4}});
         }},
    };
    for (const auto& solid : solids) {
        MeshBuilder b;
        // The shape is built along with its mirror image, hence twice the volume below. Moving and
        // turning it must not change that.
        b.mirrored([&] { solid.second(b.at({5, 1, 2}, {10, 20, 30})); });
        EXPECT_NEAR(volumeOf(*b.build()), 2 * solid.first, solid.first * 0.03f);
        // Scaling y by -1 reverses the winding, so merge() has to turn the faces back, or the
        // volume would come out negative.
        EXPECT_NEAR(volumeOf(*MeshBuilder().at({}, {}, {1, -1, 1}).merge(*b.build()).build()), volumeOf(*b.build()),
                    0.01f);
    }
}

TEST(MeshBuilder, TexturesStandUprightOnWallsAndFloors) {
    for (const MeshPtr& wall : {MeshBuilder().panel({}, {2, 2}, axis::forward).build(),
                                MeshBuilder().polygon({{1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}}).build()})
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(wall->normals[i].z, 1, 1e-4f);
            // u grows towards -x and v upwards: the corner (1, -1) gets (0, 0) and (-1, 1) gets
            // (1, 1).
            EXPECT_LT(distance(wall->uvs[i], Vec2{1 - wall->positions[i].x, 1 + wall->positions[i].y} / 2.f), 1e-4f);
        }
    const MeshPtr floor = MeshBuilder().uvTiled({2, 4}).panel({8, 0, 8}, {4, 4}, axis::up).build();
    // Tiling follows the position and not the panel: its corner at 8 - 2 = 6 gives 6 / 2 = 3 and 6
    // / 4 = 1.5.
    EXPECT_LT(distance(floor->uvs[0], Vec2{3, 1.5f}), 1e-4f);
}

TEST(MeshBuilder, FacesOfALoftGoToTheirSections) {
    MeshBuilder b;
    const Outline ring = ellipseOutline({1, 1}, 4);
    b.loft({ringAtZ(ring, 0), ringAtZ(ring, 1)}, Caps::None, [&](int, int point) {
        if (point == 0) b.section(2);
    });
    // Four quads make 24 indices. Three quads, 18 indices, stay in section 0, section 1 is empty,
    // and the quad of point 0 fills section 2, so the choice of a section lasts for one face.
    EXPECT_EQ(b.build()->sectionStarts, (std::vector<std::uint32_t>{18, 18}));
}

TEST(Painter, PaintsTheRightWayUpWithStraightAlphaAndNoDarkFringe) {
    const Bitmap picture = Painter({16, 16}).rect({0, 0}, {8, 4}).fill(colors::red.withAlpha(0.5f)).bitmap();
    // The painter counts rows from the top and the bitmap from the bottom, so painted rows 0 to 3
    // are bitmap rows 12 to 15. Red stays at 255 under half alpha, and the unpainted pixel below
    // keeps it at alpha 0, so filtering blends in no black.
    EXPECT_EQ(picture.at(2, 14), (Rgba8{255, 0, 0, 128}));
    EXPECT_EQ(picture.at(14, 2), (Rgba8{255, 0, 0, 0}));
}

TEST(Painter, CentresTextAndIcons) {
    constexpr char32_t stopSquare = 0xE047;
    Painter letter({64, 64}), icon({64, 64});
    letter.text("H", {32, 32}, {40});
    icon.icon(stopSquare, {32, 32}, 48);
    for (Painter* painter : {&letter, &icon}) {
        const Bitmap picture = painter->fill(colors::white).bitmap();
        Bounds ink;
        for (int i = 0; i < 64 * 64; ++i)
            if (picture.at(i % 64, i / 64).a > 128) ink.include(Vec3(i % 64, i / 64, 0));
        // Pixel indices run from 0 to 63, so their middle is 31.5.
        EXPECT_LT(distance(ink.center(), Vec3{31.5f, 31.5f, 0}), 1.5f);
        EXPECT_EQ(picture.at(32, 32).a, 255);
    }
}

} // namespace
} // namespace korvanta::content
