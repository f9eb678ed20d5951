#include "content/models/people/body.h"

#include "content/models/people/face.h"

namespace korvanta::content {

namespace {

/// Skin goes on this far under a hem.
constexpr float overlap = 0.025f;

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

} // namespace

Cover Cover::with(const Cover& other) const {
    return {std::max(chestTo, other.chestTo), std::min(armsFrom, other.armsFrom), std::min(legsFrom, other.legsFrom),
            std::max(feetTo, other.feetTo)};
}

MeshPtr bodyMesh(Sex sex, Detail detail, const Cover& cover) {
    Tailor t(sex, detail);
    t.dye(Dye::Main).head({});
    const bool dressed = cover.chestTo > 0 && cover.legsFrom < Anatomy::hipLine;
    t.trunk({.from = dressed ? cover.chestTo - overlap : 0});
    t.arms({.to = cover.armsFrom + overlap});
    t.mirrored([&] { addHand(t); });
    if (cover.legsFrom > cover.feetTo) t.legs({.from = cover.feetTo - overlap, .to = cover.legsFrom + overlap});
    if (cover.feetTo == 0) t.feet(0);
    addFace(t);
    return t.finishPiece();
}

} // namespace korvanta::content
