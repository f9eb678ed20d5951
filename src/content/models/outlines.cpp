/*
 * Makes the flat outlines and the paths that the mesh shapes are built from, and cuts polygons
 * into triangles. The `ringAt` functions lift an outline into space on a plane across one axis.
 * Closed outlines don't repeat their first point; whoever joins the points closes them.
 */
#include "content/models/outlines.h"

#include <numeric>

namespace korvanta::content {

namespace {

template <class Place> Path placed(const Outline& outline, Place place) {
    Path ring;
    for (const Vec2& point : outline) ring.push_back(place(point));
    return ring;
}

} // namespace

Outline ellipseOutline(Vec2 radii, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * pi * float(i) / float(sides);
        // Sine and cosine are swapped to start at the top and run clockwise: 4 sides give (0, 1),
        // (1, 0), (0, -1), (-1, 0) for radii of 1.
        outline.push_back(radii * Vec2{std::sin(angle), std::cos(angle)});
    }
    return outline;
}

Outline arcOutline(Vec2 center, float radius, float from, float to, int steps) {
    Outline outline;
    // Both ends are included, so there is one point more than `steps`; 0 steps give just the
    // start. A `to` below `from` runs clockwise.
    for (int i = 0; i <= steps; ++i) {
        const float angle = toRadians(lerp(from, to, float(i) / float(std::max(steps, 1))));
        outline.push_back(center + radius * Vec2{std::cos(angle), std::sin(angle)});
    }
    return outline;
}

Outline roundedOutline(Vec2 size, float radius, int cornerSteps) {
    radius = std::min({radius, size.x / 2, size.y / 2});
    Outline outline;
    float angle = 90;
    // Clockwise from the upper right, in step with `angle`. The result has 4 * (cornerSteps + 1)
    // points even at radius 0, when those of a corner coincide, so outlines of different radii can
    // be lofted together.
    for (const Vec2& corner : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}, Vec2{-1, 1}}) {
        const Outline arc = arcOutline(corner * (size / 2.f - radius), radius, angle, angle - 90, cornerSteps);
        outline.insert(outline.end(), arc.begin(), arc.end());
        angle -= 90;
    }
    return outline;
}

Outline symmetric(const Outline& rightHalf) {
    Outline whole = rightHalf;
    // Going back keeps the outline in one sweep. Points exactly on the axis aren't doubled: (0,
    // 0), (1, 0), (1, 2), (0, 2) gains only (-1, 2) and (-1, 0).
    for (auto point = rightHalf.rbegin(); point != rightHalf.rend(); ++point)
        if (point->x != 0) whole.push_back({-point->x, point->y});
    return whole;
}

Path ringAtZ(const Outline& outline, float z) {
    return placed(outline, [z](Vec2 p) { return Vec3{p.x, p.y, z}; });
}

Path ringAtY(const Outline& outline, float y) {
    return placed(outline, [y](Vec2 p) { return Vec3{p.x, y, p.y}; });
}

Path ringAtX(const Outline& outline, float x) {
    // The outline's x becomes Z and its y the height, as in a side view.
    return placed(outline, [x](Vec2 p) { return Vec3{x, p.y, p.x}; });
}

Path smoothPath(const Path& points, int steps) {
    if (points.size() < 3) return points;
    const int last = int(points.size()) - 1;
    Path curve;
    for (int i = 0; i < last; ++i) {
        // A Catmull-Rom curve, which passes through every given point. At the ends the missing
        // neighbour is replaced by the end point itself.
        const Vec3 &a = points[std::max(i - 1, 0)], &b = points[i], &c = points[i + 1],
                   &d = points[std::min(i + 2, last)];
        // Leaves out t = 1, which the next stretch adds as its own start. 3 points with 4 steps
        // make 2 * 4 + 1 = 9.
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / float(steps);
            curve.push_back(b + t / 2 * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

Vec3 areaNormal(const Path& polygon) {
    Vec3 sum{};
    // A fan from the first point. Its length is twice the area, and the parts outside a hollow
    // outline cancel out; fewer than three points give zero.
    for (std::size_t i = 2; i < polygon.size(); ++i) sum += cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    return sum;
}

std::vector<std::array<int, 3>> triangulate(const Path& polygon) {
    const Vec3 normal = areaNormal(polygon);
    const auto turn = [&](int a, int b, int c) {
        return dot(cross(polygon[b] - polygon[a], polygon[c] - polygon[a]), normal);
    };
    std::vector<int> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    // A corner can be cut off if it bulges outwards and no remaining point lies in its triangle or
    // on its border. Points that coincide with a corner don't count, or doubled points would block
    // it.
    const auto isEar = [&](std::array<int, 3> corner) {
        const int a = corner[0], b = corner[1], c = corner[2];
        return turn(a, b, c) > 0 && std::ranges::none_of(left, [&](int p) {
                   const bool isCorner =
                       polygon[p] == polygon[a] || polygon[p] == polygon[b] || polygon[p] == polygon[c];
                   return !isCorner && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
               });
    };
    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        // Corner 0 is tried last, so a convex quad is cut into (0, 1, 2) and (0, 2, 3). Each round
        // removes one corner, so n points give n - 2 triangles.
        std::size_t ear = 1;
        while (ear <= left.size() && !isEar(cornerAt(ear % left.size()))) ++ear;
        ear %= left.size(); // Without an ear what is left has no area, and any corner will do.
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + long(ear));
    }
    return triangles;
}

} // namespace korvanta::content
