#pragma once

#include "content/models/outlines.h"
#include "platform/render/mesh.h"

#include <functional>

namespace korvanta::content {

/// Where a part goes: `{{0, 1, 2}, {0, 90, 0}}`. A negative scale mirrors it without turning it inside out.
struct Place {
    Vec3 position;
    Vec3 euler;
    Vec3 scale{1};
};

enum class Caps { None, Start, End, Both };

/// Builds a mesh shape by shape, each with the colour, section, shading, mapping and place that are current.
///
///     MeshBuilder b;
///     b.color(palette::wood).box({0, 0.7f, 0}, {2, 0.1f, 1});
///     b.mirrored([&] { b.color(palette::iron).smooth().cylinder({0.9f, 0, 0}, {0.9f, 0.7f, 0}, 0.05f); });
///     return b.build();
///
/// Solids face outwards whichever way round their points run. A single face runs clockwise seen from its front.
class MeshBuilder {
public:
    /// Called before each face of a loft or a sheet, from the given row and point to the next of each. It may set the
    /// colour and the section for that face alone, which is how a car body gets its windows.
    using FacePaint = std::function<void(int row, int point)>;

    MeshBuilder& color(Color color);
    /// What follows is drawn with the renderer's material of that number.
    MeshBuilder& section(int number);
    /// The default.
    MeshBuilder& flat() { return smooth(0); }
    /// Rounds the shading within each shape, except across edges that are sharper than `creaseAngle`.
    MeshBuilder& smooth(float creaseAngle = 65);
    /// Each face, or each round shape, shows this part of the texture. The default is all of it.
    MeshBuilder& uvRect(Rect part);
    /// The texture repeats every `metres` of the finished mesh: upright on walls, along X and Z on floors.
    MeshBuilder& uvTiled(Vec2 metres);

    /// Places what follows, within the enclosing group. It replaces the previous `at`; `at({})` ends it.
    MeshBuilder& at(Vec3 position, Vec3 euler = {}, Vec3 scale = Vec3{1});
    /// Runs `parts` with its origin at `place`, and then restores every setting. Groups nest.
    MeshBuilder& group(const Place& place, const std::function<void()>& parts);
    /// Runs `parts` as it is and again mirrored in X.
    MeshBuilder& mirrored(const std::function<void()>& parts);

    MeshBuilder& triangle(Vec3 a, Vec3 b, Vec3 c) { return polygon({a, b, c}); }
    MeshBuilder& quad(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight);
    /// Flat, convex or not.
    MeshBuilder& polygon(const Path& points);
    /// An upright or lying rectangle. Lying, its top is towards +Z.
    MeshBuilder& panel(Vec3 center, Vec2 size, Vec3 facing);
    /// An open surface. Seen from its front the rows run from bottom to top, and their points from left to right.
    MeshBuilder& sheet(const std::vector<Path>& rows, const FacePaint& paint = {});

    MeshBuilder& box(Vec3 center, Vec3 size);
    /// With its edges cut off by `bevel` metres: 44 triangles.
    MeshBuilder& bevelledBox(Vec3 center, Vec3 size, float bevel);
    MeshBuilder& cylinder(Vec3 from, Vec3 to, float radius, int sides = 12, Caps caps = Caps::Both);
    MeshBuilder& cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 12, Caps caps = Caps::Both);
    MeshBuilder& sphere(Vec3 center, float radius, int sides = 12) { return ellipsoid(center, Vec3{radius}, sides); }
    MeshBuilder& ellipsoid(Vec3 center, Vec3 radii, int sides = 12);
    /// Turns (radius, height) points about Y. Where the profile climbs it faces outwards, where it runs in, upwards.
    MeshBuilder& lathe(const Outline& profile, int sides = 12, const FacePaint& paint = {});
    /// Skins closed rings that have the same number of points.
    MeshBuilder& loft(const std::vector<Path>& rings, Caps caps = Caps::Both, const FacePaint& paint = {});
    /// Sweeps a flat polygon along `by`: `extrude(ringAtX(profile, -1), {2, 0, 0})`.
    MeshBuilder& extrude(const Path& polygon, Vec3 by, Caps caps = Caps::Both);
    MeshBuilder& tube(const Path& path, float radius, int sides = 8, Caps caps = Caps::Both);
    /// Carries a cross-section (x to the right, y up) along a path: a kerb, a rail, a ramp.
    MeshBuilder& sweep(const Outline& crossSection, const Path& path, Caps caps = Caps::Both);
    /// Adds a finished mesh, tinted by the current colour. Its sections count on from the current one.
    MeshBuilder& merge(const Mesh& part);

    int vertexCount() const { return int(vertices.positions.size()); }
    int triangleCount() const;
    MeshPtr build() const;

private:
    struct Settings {
        Color color = colors::white;
        int section = 0;
        float creaseAngle = 0;
        Rect uvPart{{0, 0}, {1, 1}};
        Vec2 tile; ///< Zero unless the texture is tiled.
        Mat4 origin, matrix;
    };
    struct Face {
        std::array<int, 3> points;
        std::array<Vec2, 3> uvs;
        Rgba8 color;
        int section = 0;
        Vec3 normal; ///< Of the whole quad or polygon that the triangle was cut from.
    };
    /// One shape in the making. Faces that share a point may be shaded smoothly across it.
    struct Shape {
        Path points;
        std::vector<Face> faces;
    };

    Shape begin(const std::vector<Path>& rows) const;
    void addFace(Shape& shape, const std::vector<int>& corners, std::vector<Vec2> uvs = {}) const;
    void addRows(Shape& shape, int rowCount, bool closed, bool reversed, const FacePaint& paint);
    MeshBuilder& finish(const Shape& shape);
    Vec2 mapped(Vec2 uv, Vec3 position, Vec3 faceNormal) const;
    std::vector<std::uint32_t>& indicesOf(int section);

    Settings now;
    Mesh vertices;
    std::vector<std::vector<std::uint32_t>> sections;
};

} // namespace korvanta::content
