#include "content/models/people/body.h"

#include "content/models/people/face.h"

#include <span>

namespace korvanta::content {

namespace {

/// Skin goes on this far under a hem.
constexpr float overlap = 0.025f;
/// These multiply the skin.
constexpr Color rosyCheeks{1, 0.83f, 0.85f}, ruddyCheeks{1, 0.92f, 0.9f}, underTheChin{0.7f, 0.6f, 0.58f};

void addFingers(Tailor& t) {
    // From the little finger forwards: (z, the height of the tip).
    for (const Vec2& finger : {Vec2{-0.03f, 0.733f}, {-0.01f, 0.718f}, {0.01f, 0.713f}, {0.03f, 0.72f}}) {
        const float z = finger.x;
        t.taper({{0, 0.805f, z * 0.95f},
                 {0, 0.757f, z * 1.04f},
                 {0, finger.y + 0.006f, z * 1.06f},
                 {0, finger.y, z * 1.06f}},
                {0.0135f, 0.012f, 0.0105f, 0}, 4);
    }
    t.taper(
        {{-0.004f, 0.868f, 0.014f}, {-0.014f, 0.832f, 0.047f}, {-0.024f, 0.796f, 0.056f}, {-0.026f, 0.789f, 0.057f}},
        {0.019f, 0.015f, 0.0115f, 0}, 5);
}

void addHand(Tailor& t) {
    const auto ring = [&](float y, Vec2 radii) { return ringAtY(ellipseOutline(radii, t.sides(8)), y); };
    const Form::Girth wrist = t.anatomy.arm.girths.front();
    const float size = t.isFemale() ? 0.85f : 1;
    const Path joint = ring(wrist.y, Vec2{wrist.halfWidth, wrist.front} / size);
    t.at({t.anatomy.arm.x, 0, 0}, {}, {size, 1, size});
    if (!t.isNear()) {
        t.loft({joint, ring(0.81f, {0.022f, 0.052f}), ring(0.725f, {0.012f, 0.035f})}, Caps::End);
        return;
    }
    t.loft({joint, ring(0.845f, {0.022f, 0.042f}), ring(0.792f, {0.017f, 0.047f})}, Caps::End);
    addFingers(t);
}

/// Colours the vertices from `first` up to `end` by how near they are to a spot on either side.
void blush(Mesh& mesh, int first, int end, Vec3 spot, float radius, Color color) {
    for (int i = first; i < end; ++i) {
        const Vec3 p = mesh.positions[i];
        const float nearness = inverseLerp(radius, 0, distance(Vec3{std::abs(p.x), p.y, p.z}, spot));
        mesh.colors[i] = toRgba8(toColor(mesh.colors[i]) * lerp(colors::white, color, 2 * nearness));
    }
}

} // namespace

Cover Cover::with(const Cover& other) const {
    return {std::max(chestTo, other.chestTo), std::min(armsFrom, other.armsFrom), std::min(legsFrom, other.legsFrom),
            std::max(feetTo, other.feetTo)};
}

MeshPtr bodyMesh(Sex sex, Detail detail, const Cover& cover) {
    Tailor t(sex, detail);
    t.dye(Dye::Main).head({});
    const int headEnd = t.vertexCount();
    const bool dressed = cover.chestTo > 0 && cover.legsFrom < Anatomy::hipLine;
    t.trunk({.from = dressed ? cover.chestTo - overlap : 0});
    const int trunkEnd = t.vertexCount();
    t.arms({.to = cover.armsFrom + overlap});
    t.mirrored([&] { addHand(t); });
    // A stride shears the inner thighs more than any other place, so there the skin keeps further from the cloth.
    const auto innerThigh = [](float bearing, float y) {
        return y > 0.7f && (bearing < 0 || bearing > 180) ? -0.01f : 0;
    };
    if (cover.legsFrom > cover.feetTo)
        t.legs({.from = cover.feetTo - overlap, .to = cover.legsFrom + overlap, .bulk = innerThigh});
    if (cover.feetTo == 0) t.feet(0);
    addFace(t);

    MeshPtr mesh = t.finishPiece();
    // A jaw that is lit as if it faced less downwards keeps the face bright under a high sun.
    for (Vec3& normal : std::span(mesh->normals).first(headEnd))
        if (normal.y < 0 && normal.y > -0.9f) normal = normalize(normal * Vec3{1, 0.45f, 1});
    blush(*mesh, 0, headEnd, t.anatomy.head.onFront({0.066f, 1.586f}), 0.04f, t.isFemale() ? rosyCheeks : ruddyCheeks);
    blush(*mesh, headEnd, trunkEnd, {0, 1.56f, 0.03f}, 0.11f, underTheChin);
    return mesh;
}

} // namespace korvanta::content
