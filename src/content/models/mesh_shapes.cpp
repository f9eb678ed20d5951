/*
 * Reduces the public shapes to a few primitives: most solids become rings for `loft`, round bodies
 * go through `lathe`, flat pieces through `sheet` or `polygon`, and a box lists its own faces.
 * These few gather points and faces in a `Shape` and pass it to `finish`, which applies the
 * current place and shading. Rings are outlines turned into space by `ringAround` or `ringAtY`,
 * and the rings of one shape need equal numbers of points.
 */
#include "content/models/mesh_builder.h"

#include <numeric>

namespace korvanta::content {

namespace {

std::vector<int> countFrom(int first, std::size_t count, bool backwards = false) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    if (backwards) std::ranges::reverse(numbers);
    return numbers;
}

Vec3 middleOf(const Path& ring) { return std::accumulate(ring.begin(), ring.end(), Vec3{}) / float(ring.size()); }

/// Whether the rings run clockwise for someone who looks from the later ones back at the earlier.
bool runClockwise(const std::vector<Path>& rings) {
    float volume = 0;
    // A ring's area normal points along the advance if it runs clockwise. Adding both rings of a
    // pair lets a cone that ends in a point still decide by its wide end.
    for (std::size_t i = 1; i < rings.size(); ++i)
        volume += dot(areaNormal(rings[i - 1]) + areaNormal(rings[i]), middleOf(rings[i]) - middleOf(rings[i - 1]));
    return volume > 0;
}

Path ringAround(Vec3 center, Quat facing, const Outline& outline) {
    Path ring;
    for (const Vec2& point : outline) ring.push_back(center + facing * Vec3(point, 0));
    return ring;
}

// Turns +Z to `direction`. Within about 2.6 degrees of vertical, +Y is too nearly parallel to fix
// the roll, so +Z takes its place.
Quat facingAlong(Vec3 direction) {
    return lookRotation(direction, std::abs(normalized(direction).y) > 0.999f ? axis::forward : axis::up);
}

/// A path that ends where it began is a loop, and has no kink there.
Vec3 directionAt(const Path& path, std::size_t i) {
    const std::size_t last = path.size() - 1;
    const bool loop = samePoint(path.front(), path.back());
    // At an open end the missing neighbour is the point itself, which leaves one leg to give the
    // direction. In the loop A, B, C, A both ends see C before and B after, so their rings line
    // up.
    const Vec3 &before = path[i > 0 ? i - 1 : loop ? last - 1 : 0], &after = path[i < last ? i + 1 : loop ? 1 : last];
    return normalized(normalized(path[i] - before) + normalized(after - path[i]));
}

} // namespace

MeshBuilder& MeshBuilder::quad(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight) {
    return sheet({{bottomLeft, bottomRight}, {topLeft, topRight}});
}

MeshBuilder& MeshBuilder::polygon(const Path& points) {
    Shape shape = begin({points});
    addFace(shape, countFrom(0, points.size()));
    return finish(shape);
}

MeshBuilder& MeshBuilder::panel(Vec3 center, Vec2 size, Vec3 facing) {
    const Vec2 half = size / 2.f;
    // The rotation looks from the viewer into the panel, so local x is the viewer's right. The
    // corners run bottom left, top left, top right, bottom right, as `quad` takes them.
    const Path corners = ringAround(center, facingAlong(-facing), {-half, {-half.x, half.y}, half, {half.x, -half.y}});
    return quad(corners[0], corners[1], corners[2], corners[3]);
}

MeshBuilder& MeshBuilder::sheet(const std::vector<Path>& rows, const FacePaint& paint) {
    Shape shape = begin(rows);
    addRows(shape, int(rows.size()), false, false, paint);
    return finish(shape);
}

MeshBuilder& MeshBuilder::box(Vec3 center, Vec3 size) {
    // A negative size would swap the corners and turn the faces inwards.
    const Vec3 half = glm::abs(size) / 2.f;
    Shape shape;
    // Bits 0, 1 and 2 of a point's number choose its side in x, y and z: point 5 is at +x, -y, +z.
    // The lists below rely on this numbering, and each runs clockwise seen from outside.
    for (int i = 0; i < 8; ++i)
        shape.points.push_back(center + half * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
    static const std::vector<int> sides[]{{0, 2, 3, 1}, {5, 7, 6, 4}, {4, 6, 2, 0},
                                          {1, 3, 7, 5}, {2, 6, 7, 3}, {4, 0, 1, 5}};
    for (const std::vector<int>& side : sides) addFace(shape, side);
    return finish(shape);
}

MeshBuilder& MeshBuilder::bevelledBox(Vec3 center, Vec3 size, float bevel) {
    // A larger bevel would make opposite cuts overlap.
    bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
    const auto ring = [&](float y, float inset) {
        // At the full inset the corner radius is 0 and pairs of points coincide, but the ring
        // keeps the 8 points that `loft` needs. The empty triangles drop out: 16 in the middle
        // band, 12 in each sloping one and 2 per cap make 44.
        const Outline outline = roundedOutline(Vec2{size.x, size.z} - 2 * inset, bevel - inset, 1);
        return ringAround(center + Vec3{0, y, 0}, fromEuler(90, 0, 0), outline);
    };
    const float top = size.y / 2;
    return loft({ring(-top, bevel), ring(bevel - top, 0), ring(top - bevel, 0), ring(top, bevel)});
}

MeshBuilder& MeshBuilder::cylinder(Vec3 from, Vec3 to, float radius, int sides, Caps caps) {
    return cone(from, to, radius, radius, sides, caps);
}

MeshBuilder& MeshBuilder::cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Caps caps) {
    // Both rings share one rotation, so the sides run straight. A radius of 0 gives a tip, whose
    // cap has no area and vanishes.
    const Quat facing = facingAlong(to - from);
    return loft({ringAround(from, facing, ellipseOutline(Vec2{fromRadius}, sides)),
                 ringAround(to, facing, ellipseOutline(Vec2{toRadius}, sides))},
                caps);
}

MeshBuilder& MeshBuilder::ellipsoid(Vec3 center, Vec3 radii, int sides) {
    // Steps along the profile match those round it: 12 sides give 6 steps of 30 degrees.
    Outline profile = arcOutline({}, 1, -90, 90, std::max((sides + 1) / 2, 2));
    // The cosine of 90 degrees isn't exactly 0 in floats, and `addRows` recognises a pole only by
    // equal points.
    profile.front().x = profile.back().x = 0;
    // The radii are applied as a scale, so creases are judged on the unit sphere, however flat the
    // result.
    return group({center, {}, radii}, [&] { lathe(profile, sides); });
}

MeshBuilder& MeshBuilder::lathe(const Outline& profile, int sides, const FacePaint& paint) {
    std::vector<Path> rings;
    for (const Vec2& point : profile) rings.push_back(ringAtY(ellipseOutline(Vec2{point.x}, sides), point.y));
    Shape shape = begin(rings);
    // The facing follows the profile's direction and isn't worked out as in `loft`, so a reversed
    // profile shows its other side. There are no caps: only ends at radius 0 are closed.
    addRows(shape, int(rings.size()), true, true, paint);
    return finish(shape);
}

MeshBuilder& MeshBuilder::loft(const std::vector<Path>& rings, Caps caps, const FacePaint& paint) {
    if (rings.size() < 2) return *this;
    Shape shape = begin(rings);
    const bool clockwise = runClockwise(rings);
    const std::size_t width = rings.front().size();
    addRows(shape, int(rings.size()), true, clockwise, paint);
    // The two caps are listed in opposite directions, so that each faces away from the body.
    if (caps == Caps::Start || caps == Caps::Both) addFace(shape, countFrom(0, width, clockwise));
    if (caps == Caps::End || caps == Caps::Both)
        addFace(shape, countFrom(int(shape.points.size() - width), width, !clockwise));
    return finish(shape);
}

MeshBuilder& MeshBuilder::extrude(const Path& polygon, Vec3 by, Caps caps) {
    Path end = polygon;
    for (Vec3& point : end) point += by;
    // `loft` finds the winding itself, so neither the polygon's direction nor the sign of `by`
    // matters.
    return loft({polygon, end}, caps);
}

MeshBuilder& MeshBuilder::tube(const Path& path, float radius, int sides, Caps caps) {
    if (path.size() < 2) return *this;
    const Outline circle = ellipseOutline(Vec2{radius}, sides);
    std::vector<Path> rings;
    Quat facing = facingAlong(directionAt(path, 0));
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Each ring turns as little as it can from the one before, so that the tube never twists.
        facing = rotationBetween(facing * axis::forward, directionAt(path, i)) * facing;
        rings.push_back(ringAround(path[i], facing, circle));
    }
    return loft(rings, caps);
}

MeshBuilder& MeshBuilder::sweep(const Outline& crossSection, const Path& path, Caps caps) {
    if (path.size() < 2) return *this;
    std::vector<Path> rings;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 direction = directionAt(path, i);
        // The last point has no leg ahead and takes the one that leads to it.
        const Vec3 leg = i + 1 < path.size() ? path[i + 1] - path[i] : path[i] - path[i - 1];
        // A mitre: wider across a corner, so that the stretches on both sides keep their width.
        const float turn = toRadians(angleBetween(withY(direction, 0), withY(leg, 0)));
        Outline widened = crossSection;
        // At a bend of 90 degrees `turn` is 45, and the section grows 1.41 times wider. The bound
        // of 0.3 stops this at 3.3 times, reached at bends of about 145 degrees. Slopes don't
        // count, as heights were removed above.
        for (Vec2& point : widened) point.x /= std::max(std::cos(turn), 0.3f);
        rings.push_back(ringAround(path[i], facingAlong(direction), widened));
    }
    return loft(rings, caps);
}

} // namespace korvanta::content
