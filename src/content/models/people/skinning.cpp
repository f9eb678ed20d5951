/*
 * Works out bone weights and blend shape offsets for a mesh from nothing but the position and
 * region of its vertices. Weights start on one or a few bones and are handed along the chain in
 * bands of height, so their sum stays 1 throughout. Offsets come from curves over height for the
 * body and arms, and from movements over the surface of the head for the face. The public function
 * fills in the bones and shapes first, then visits the vertices once.
 */
#include "content/models/people/skinning.h"

#include "content/models/people/face.h"
#include "platform/core/curve.h"

#include <numeric>

namespace korvanta::content {

namespace {

using namespace bone;
using Shares = std::array<float, Count>;

/// 0 at `from`, easing to 1 at `to`.
float ramp(float from, float to, float value) { return smoothStep(0, 1, inverseLerp(from, to, value)); }

// Moves a part of what `from` holds now, so calls must follow the chain: the next bone can only
// pass on what it has already received.
void handOver(Shares& shares, Index from, Index to, float part) {
    shares[to] += shares[from] * part;
    shares[from] *= 1 - part;
}

Shares bodyShares(Vec3 p, bool skirt) {
    Shares shares{};
    // A skirt leaves at least 8% with the hips, so that it never follows the thighs entirely.
    const float legs = skirt ? ramp(0.99f, 0.72f, p.y) * 0.92f : ramp(0.99f, 0.77f, p.y);
    const float seam = skirt ? 0.07f : 0.02f;
    // Near the crotch the thighs blend across the middle; below it, trouser legs are apart and a
    // vertex belongs to one side. At y = 0.88 and x = 0 half the weight is on the legs, a quarter
    // on either thigh.
    const float right = skirt || p.y > 0.78f ? ramp(-seam, seam, p.x) : float(p.x > 0);
    shares[Hips] = 1 - legs;
    shares[LeftThigh] = legs * (1 - right);
    shares[RightThigh] = legs * right;
    handOver(shares, Hips, Spine, ramp(0.96f, 1.12f, p.y));
    handOver(shares, Spine, Chest, ramp(1.12f, 1.29f, p.y));
    handOver(shares, Chest, Neck, ramp(1.45f, 1.52f, p.y));
    handOver(shares, Neck, Head, ramp(1.5f, 1.56f, p.y));
    if (skirt) return shares;
    // One side is enough here: at these heights the other leg holds no share.
    handOver(shares, onSide(LeftThigh, p.x), onSide(LeftShin, p.x), ramp(0.56f, 0.42f, p.y));
    handOver(shares, onSide(LeftShin, p.x), onSide(LeftFoot, p.x), ramp(0.16f, 0.09f, p.y));
    handOver(shares, onSide(LeftFoot, p.x), onSide(LeftToes, p.x), ramp(0.09f, 0.14f, p.z));
    return shares;
}

Shares armShares(Vec3 p, float shoulderX) {
    Shares shares{};
    shares[Chest] = 1;
    // The larger of two ramps wins, one sideways past the shoulder and one downwards. Below 1.27 m
    // a vertex is wholly the arm's, even on the inner side close to the trunk.
    const float pastShoulder = std::max(ramp(-0.08f, 0.03f, std::abs(p.x) - shoulderX), ramp(1.33f, 1.27f, p.y));
    handOver(shares, Chest, onSide(LeftUpperArm, p.x), pastShoulder);
    constexpr Vec2 blends[]{{1.18f, 1.06f}, {0.92f, 0.86f}, {0.81f, 0.78f}, {0.77f, 0.74f}};
    Index above = onSide(LeftUpperArm, p.x);
    for (const Vec2& heights : blends) {
        // Relies on the bones of an arm having consecutive indices. At y = 1.12, halfway through
        // the first band, the upper arm and the next bone get half each.
        handOver(shares, above, Index(above + 1), ramp(heights.x, heights.y, p.y));
        above = Index(above + 1);
    }
    return shares;
}

BoneWeights weightsAt(Vec3 p, Region region, const Anatomy& anatomy) {
    if (region >= Region::Head) return {{Head}};
    const Shares shares = region == Region::Arm ? armShares(p, anatomy.arm.x) : bodyShares(p, region == Region::Skirt);
    std::array<std::uint8_t, Count> order;
    std::iota(order.begin(), order.end(), 0);
    // A vertex carries four bones, so only the largest shares are kept. The division below brings
    // their sum back to 1 should a wider blend ever leave a fifth one out.
    std::ranges::partial_sort(order, order.begin() + 4, std::greater{}, [&](int index) { return shares[index]; });
    const Vec4 weights{shares[order[0]], shares[order[1]], shares[order[2]], shares[order[3]]};
    return {{order[0], order[1], order[2], order[3]}, weights / dot(weights, Vec4{1})};
}

/// A change of build: the share by which the body and the arms thicken at each height.
struct Build {
    Curve body, arms;
};

Vec3 buildOffset(const Build& build, Vec3 p, Region region, const Anatomy& anatomy) {
    if (region >= Region::Head) return {};
    const bool arm = region == Region::Arm;
    // The axis to swell from: the middle for the trunk, moving out towards the leg's own between
    // 0.9 and 0.77 m, so that each leg thickens round itself.
    const float middle = arm                       ? anatomy.arm.x
                         : region == Region::Skirt ? 0
                                                   : anatomy.leg.x * 0.7f * ramp(0.9f, 0.77f, p.y);
    // Points at x = 0 stay there, which keeps the two halves together. The front of the trunk
    // moves half as much again: at 1.08 m, where heavy is 0.32, a point at z = 0.1 comes forward
    // by 0.1 * 1.5 * 0.32 = 0.048 m.
    const Vec3 outwards{p.x - (p.x == 0 ? 0 : middle * signOf(p.x)), 0, p.z * (!arm && p.z > 0 ? 1.5f : 1)};
    return outwards * (arm ? build.arms : build.body).at(p.y);
}

/// Moves a point of a feature over the face, at its distance from the skin.
Vec3 slide(const Form& head, Vec3 p, Vec2 by) { return head.onFront(Vec2(p) + by) - head.onFront(p); }

/// In the order of blendShapeNames.
std::array<Vec3, blendShapeNames.size()> offsetsAt(Vec3 p, Region region, const Anatomy& anatomy) {
    static const Build heavy{{{0.14f, 0}, {0.4f, 0.14f}, {0.85f, 0.17f}, {1.08f, 0.32f}, {1.35f, 0.1f}, {1.46f, 0.06f}},
                             {{0.9f, 0}, {1.25f, 0.24f}, {1.45f, 0.05f}}};
    static const Build slim{{{0.14f, 0}, {0.4f, -0.1f}, {1.08f, -0.13f}, {1.44f, -0.04f}},
                            {{0.9f, 0}, {1.2f, -0.16f}, {1.45f, -0.05f}}};
    static const Build muscular{
        {{0.14f, 0}, {0.35f, 0.12f}, {0.7f, 0.1f}, {1.05f, -0.02f}, {1.3f, 0.13f}, {1.46f, 0.1f}},
        {{0.9f, 0}, {1.05f, 0.22f}, {1.12f, 0.12f}, {1.28f, 0.36f}, {1.45f, 0.1f}}};
    // Only the first three shapes are given; the remaining elements, those of the face, are zero.
    if (region < Region::Head)
        return {buildOffset(heavy, p, region, anatomy), buildOffset(slim, p, region, anatomy),
                buildOffset(muscular, p, region, anatomy)};

    const Vec3 side{signOf(p.x), 1, 1};
    // Proportional to x, so the middle of the face stays put. At y = 1.515 a point at x = 0.05
    // moves out by 0.009 m.
    const Vec3 jaw{p.x * 0.18f * inverseLerp(1.59f, 1.515f, p.y), 0, 0};
    // The product of two slopes fades out at 1.68 m above and at 1.49 m below.
    const Vec3 cheeks{p.x * 0.1f * inverseLerp(1.68f, 1.59f, p.y) * inverseLerp(1.49f, 1.55f, p.y), 0, 0};
    const auto only = [&](Region feature, Vec3 offset) { return region == feature ? offset : Vec3{}; };
    const Form& head = anatomy.head;
    return {jaw * 0.5f + cheeks * 0.6f,
            cheeks * -0.4f,
            jaw * 0.4f,
            jaw,
            cheeks,
            Vec3{0, -0.014f * inverseLerp(1.55f, 1.492f, p.y), 0},
            only(Region::Eye, slide(head, p, (Vec2(p) - face::eye * Vec2(side)) * 0.22f)),
            region == Region::Eye || region == Region::Brow ? slide(head, p, {0.006f * side.x, 0}) : Vec3{},
            only(Region::Brow, slide(head, p, {0, 0.008f})),
            only(Region::Nose, (p - head.onFront(face::nose)) * 0.35f),
            only(Region::Mouth, slide(head, p, {p.x * 0.25f, 0})),
            only(Region::Ear, (p - face::ear * side) * 0.3f)};
}

} // namespace

void skinToFigure(Mesh& mesh, const std::vector<Region>& regions, const Anatomy& anatomy) {
    for (int i = 0; i < Count; ++i) {
        mesh.boneNames.push_back(name(Index(i)));
        // Joints rest without rotation, so the inverse of a bone's pose is just a shift by minus
        // its position.
        mesh.bindPoses.push_back(composeMatrix(-jointOf(Index(i), anatomy.sex), {}));
    }
    // Shapes are added even if they end up empty, so that an index means the same shape in all
    // meshes. The mesh must arrive without bones or shapes of its own, or these indices would
    // shift.
    for (const char* shape : blendShapeNames) mesh.blendShapes.push_back({shape});
    for (std::uint32_t vertex = 0; vertex < mesh.positions.size(); ++vertex) {
        mesh.skin.push_back(weightsAt(mesh.positions[vertex], regions[vertex], anatomy));
        const auto offsets = offsetsAt(mesh.positions[vertex], regions[vertex], anatomy);
        for (std::size_t shape = 0; shape < offsets.size(); ++shape)
            if (offsets[shape] != Vec3{}) mesh.blendShapes[shape].offsets.push_back({vertex, offsets[shape]});
    }
}

} // namespace korvanta::content
