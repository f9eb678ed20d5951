/*
 * Turns shapes into one indexed triangle mesh: `begin` gathers a shape's points, `addRows` and
 * `addFace` cut it into faces, and `finish` places, shades and appends it. A face takes its colour
 * and section from `now` when it is added, but the matrix, crease angle and texture mapping are
 * read in `finish`, so they hold for the whole shape. Indices stay in a list per section until
 * `build` joins them. `merge` skips the shape stage and appends a ready mesh directly.
 */
#include "content/models/mesh_builder.h"

#include "platform/core/fault.h"

#include <glm/matrix.hpp>

namespace korvanta::content {

namespace {

/// Unlike normalized() this keeps the direction of the tiny faces of small details.
Vec3 unit(Vec3 v) { return lengthSquared(v) > 1e-30f ? normalize(v) : Vec3{}; }

bool mirrors(const Mat4& matrix) { return glm::determinant(Mat3(matrix)) < 0; }

/// Where a point lies on a face for someone who looks at its front: upright for a wall, +Z up for a floor.
Vec2 onFace(Vec3 point, Vec3 normal) {
    // The cross product with +Y vanishes on floors and ceilings, so +X serves as their right. A
    // wall that faces -Z gets +X as its right and +Y as its upward axis.
    const Vec3 right = std::abs(normal.y) > 0.999f ? axis::right : unit(cross(normal, axis::up));
    return {dot(point, right), dot(point, cross(right, normal))};
}

std::vector<Vec2> fittedUvs(const Path& polygon, Vec3 normal) {
    std::vector<Vec2> uvs;
    Vec2 low{INFINITY}, high{-INFINITY};
    for (const Vec3& point : polygon) {
        uvs.push_back(onFace(point, normal));
        low = glm::min(low, uvs.back());
        high = glm::max(high, uvs.back());
    }
    // Stretches the face's bounding box to 0..1: on a face 2 m wide, a point 0.5 m from its left
    // edge gets u = 0.25. The lower bound keeps a face without extent from dividing by zero.
    for (Vec2& uv : uvs) uv = (uv - low) / glm::max(high - low, Vec2{1e-9f});
    return uvs;
}

} // namespace

MeshBuilder& MeshBuilder::color(Color color) {
    now.color = color;
    return *this;
}

MeshBuilder& MeshBuilder::section(int number) {
    if (number < 0) fail("a mesh section below 0");
    now.section = number;
    return *this;
}

MeshBuilder& MeshBuilder::smooth(float creaseAngle) {
    now.creaseAngle = creaseAngle;
    return *this;
}

MeshBuilder& MeshBuilder::uvRect(Rect part) {
    now.uvPart = part;
    // A zero tile switches tiling off, so the later of `uvRect` and `uvTiled` wins.
    return uvTiled({});
}

MeshBuilder& MeshBuilder::uvTiled(Vec2 metres) {
    now.tile = metres;
    return *this;
}

MeshBuilder& MeshBuilder::at(Vec3 position, Vec3 euler, Vec3 scale) {
    // Counts from the group's origin and not from the current matrix, so successive calls don't
    // add up.
    now.matrix = now.origin * composeMatrix(position, fromEuler(euler), scale);
    return *this;
}

MeshBuilder& MeshBuilder::group(const Place& place, const std::function<void()>& parts) {
    const Settings outer = now;
    // Starts from the current matrix, so an earlier `at` moves the group too. With origin and
    // matrix equal, an `at` inside `parts` counts from here.
    now.origin = now.matrix = now.matrix * composeMatrix(place.position, fromEuler(place.euler), place.scale);
    parts();
    now = outer;
    return *this;
}

MeshBuilder& MeshBuilder::mirrored(const std::function<void()>& parts) {
    return group({}, parts).group({.scale = {-1, 1, 1}}, parts);
}

MeshBuilder::Shape MeshBuilder::begin(const std::vector<Path>& rows) const {
    Shape shape;
    for (const Path& row : rows) {
        // `addRows` finds a row by multiplying its number by the common width, so unequal rows
        // would join the wrong points.
        if (row.size() != rows.front().size()) fail("rings of a mesh with different numbers of points");
        shape.points.insert(shape.points.end(), row.begin(), row.end());
    }
    return shape;
}

void MeshBuilder::addFace(Shape& shape, const std::vector<int>& corners, std::vector<Vec2> uvs) const {
    Path polygon;
    for (const int corner : corners) polygon.push_back(shape.points[corner]);
    // The normal comes from the whole polygon before it is cut, so its triangles are shaded as one
    // face.
    const Vec3 normal = unit(areaNormal(polygon));
    if (uvs.empty()) uvs = fittedUvs(polygon, normal);
    for (const auto& [a, b, c] : triangulate(polygon)) {
        const Vec3 ab = polygon[b] - polygon[a], ac = polygon[c] - polygon[a];
        // Drops triangles without area, such as half of a quad that touches a pole. The limit
        // grows with the square of the size, so a right-angled triangle with legs of 1 mm passes
        // just as one with legs of 1 m does.
        if (length(cross(ab, ac)) <= 1e-5f * (lengthSquared(ab) + lengthSquared(ac))) continue;
        shape.faces.push_back(
            {{corners[a], corners[b], corners[c]}, {uvs[a], uvs[b], uvs[c]}, toRgba8(now.color), now.section, normal});
    }
}

void MeshBuilder::addRows(Shape& shape, int rowCount, bool closed, bool reversed, const FacePaint& paint) {
    if (rowCount < 2) return;
    const int width = int(shape.points.size()) / rowCount, columns = closed ? width : width - 1;
    // A row that has shrunk to a pole is one point, so that it is shaded as one.
    const auto index = [&](int row, int column) {
        // The remainder leads the last column of a closed row back to the row's first point.
        const int first = row * width, point = first + column % width;
        return shape.points[point] == shape.points[first] ? first : point;
    };
    const auto uv = [&](int row, int column) {
        // The column isn't wrapped here: with 12 sides the last face spans 11/12 to 1, where a
        // wrapped column would squeeze the whole texture backwards into it.
        return Vec2{float(reversed ? columns - column : column) / float(columns), float(row) / float(rowCount - 1)};
    };
    const Settings plain = now;
    for (int row = 0; row + 1 < rowCount; ++row)
        for (int column = 0; column < columns; ++column) {
            if (paint) paint(row, column);
            const int left = column + reversed, right = column + !reversed;
            addFace(shape, {index(row, left), index(row + 1, left), index(row + 1, right), index(row, right)},
                    {uv(row, left), uv(row + 1, left), uv(row + 1, right), uv(row, right)});
            // Undoes whatever `paint` has set, so that it holds for one face and the caps of a
            // loft get the plain colour.
            now = plain;
        }
}

Vec2 MeshBuilder::mapped(Vec2 uv, Vec3 position, Vec3 faceNormal) const {
    // Either side at zero means no tiling, which also keeps the division below from meeting a
    // zero.
    if (now.tile.x == 0 || now.tile.y == 0) return now.uvPart.min + uv * now.uvPart.size();
    // Faces within about 25 degrees of level, ceilings included, are mapped from above by X and Z.
    // With a tile of 2 m, x = 3 gives u = 1.5, and neighbouring shapes continue the same pattern.
    return onFace(position, std::abs(faceNormal.y) > 0.9f ? axis::up : faceNormal) / now.tile;
}

std::vector<std::uint32_t>& MeshBuilder::indicesOf(int section) {
    // Numbers that were passed over become empty sections, so later ones keep theirs. Growing may
    // move the lists, so use the returned reference before the next call.
    if (section >= int(sections.size())) sections.resize(section + 1);
    return sections[section];
}

MeshBuilder& MeshBuilder::finish(const Shape& shape) {
    // The inverse transpose keeps normals perpendicular to their faces under uneven scales, where
    // the plain matrix would tilt them.
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(now.matrix)));
    // At the default 65 degrees this is about 0.42: the sides of a 12-sided cylinder, 30 degrees
    // apart, blend (0.87), and the faces of a box, 90 degrees apart, don't (0).
    const float leastCosine = std::cos(toRadians(now.creaseAngle));
    // The normals that meet at each point, each as long as its face's angle there.
    std::vector<Path> around(shape.points.size());
    if (now.creaseAngle > 0)
        for (const Face& face : shape.faces)
            for (int i = 0; i < 3; ++i) {
                const auto edge = [&](int step) {
                    return unit(shape.points[face.points[(i + step) % 3]] - shape.points[face.points[i]]);
                };
                // Weighting by angle makes the cut of a face irrelevant: a square's corner counts
                // as 90 degrees whether one triangle fills it or two share it with 45 each.
                around[face.points[i]].push_back(face.normal * std::acos(clamp(dot(edge(1), edge(2)), -1, 1)));
            }

    // Sections share no vertex, so that each can be recoloured by itself.
    std::vector<std::vector<std::pair<int, std::uint32_t>>> made(shape.points.size());
    const auto vertexOf = [&](const Face& face, int corner) {
        const int point = face.points[corner];
        Vec3 sum{};
        for (const Vec3& other : around[point])
            if (dot(unit(other), face.normal) >= leastCosine) sum += other;
        // The sum is zero for flat shading, where `around` stays empty, and when opposite normals
        // cancel out; the face's own normal then serves.
        const Vec3 normal = unit(normalMatrix * (unit(sum) == Vec3{} ? face.normal : sum));
        const Vec3 position = now.matrix * Vec4(shape.points[point], 1);
        const Vec2 uv = mapped(face.uvs[corner], position, unit(normalMatrix * face.normal));
        // Reuses a vertex only if everything but the position, which the point already fixes, is
        // equal. A seam in colour, texture or shading therefore gets vertices of its own.
        for (const auto& [section, old] : made[point])
            if (section == face.section && vertices.normals[old] == normal && vertices.uvs[old] == uv &&
                vertices.colors[old] == face.color)
                return old;
        vertices.positions.push_back(position);
        vertices.normals.push_back(normal);
        vertices.uvs.push_back(uv);
        vertices.colors.push_back(face.color);
        return made[point].emplace_back(face.section, vertexCount() - 1).second;
    };
    // A mirroring matrix reverses the winding, so two corners are swapped to keep the front
    // outside.
    const bool flipped = mirrors(now.matrix);
    for (const Face& face : shape.faces)
        for (const int corner : {0, flipped ? 2 : 1, flipped ? 1 : 2})
            indicesOf(face.section).push_back(vertexOf(face, corner));
    return *this;
}

MeshBuilder& MeshBuilder::merge(const Mesh& part) {
    if (part.normals.size() != part.positions.size()) {
        Mesh shaded = part;
        shaded.computeNormals();
        return merge(shaded);
    }
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(now.matrix)));
    const auto first = std::uint32_t(vertices.positions.size());
    for (std::size_t i = 0; i < part.positions.size(); ++i) {
        vertices.positions.push_back(now.matrix * Vec4(part.positions[i], 1));
        vertices.normals.push_back(unit(normalMatrix * part.normals[i]));
        vertices.uvs.push_back(part.uvs.empty() ? Vec2{} : part.uvs[i]);
        vertices.colors.push_back(toRgba8(part.colors.empty() ? now.color : now.color * toColor(part.colors[i])));
    }
    const bool flipped = mirrors(now.matrix);
    int section = 0;
    // Each entry of `sectionStarts` is where the next section begins. With the entry 6 and a
    // current section of 2, indices 0 to 5 go to section 2 and the rest to section 3.
    for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        while (section + 1 < part.sectionCount() && i >= part.sectionStarts[section]) ++section;
        for (const int corner : {0, flipped ? 2 : 1, flipped ? 1 : 2})
            indicesOf(now.section + section).push_back(first + part.indices[i + corner]);
    }
    return *this;
}

int MeshBuilder::triangleCount() const {
    std::size_t count = 0;
    for (const auto& indices : sections) count += indices.size() / 3;
    return int(count);
}

MeshPtr MeshBuilder::build() const {
    auto mesh = std::make_shared<Mesh>(vertices);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        // The first section starts at 0 without an entry. An empty section gets the same start as
        // the next, which keeps the numbering.
        if (i > 0) mesh->sectionStarts.push_back(std::uint32_t(mesh->indices.size()));
        mesh->indices.insert(mesh->indices.end(), sections[i].begin(), sections[i].end());
    }
    return mesh;
}

} // namespace korvanta::content
