/*
 * Keeps tyre-like marks as numbered cross-sections in a ring and turns neighbouring sections into
 * quads. A number picks its slot by remainder, so a new section replaces the one laid a full ring
 * earlier. `add` works out the edges, and the mesh methods only copy them. A mesh is either packed
 * by `lay`, or given fixed slots by `clearSlots` and then filled by `writeSlot`.
 */
#include "platform/render/ground_marks.h"

#include "platform/render/mesh.h"

#include <algorithm>

namespace korvanta::inline render {

namespace {

constexpr int cornersPerQuad = 4, indicesPerQuad = 6;
/// The corners of a quad as its texture runs: across the mark, then along it.
constexpr Vec2 quadUvs[cornersPerQuad] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
/// The edges swap sides with the direction of travel, so these two triangles always face the ground's normal.
constexpr std::uint32_t quadCorners[indicesPerQuad] = {0, 2, 1, 2, 3, 1};

/// The quad from one section to the next, at vertex `v` and index `t` of a mesh that has room for it.
void writeQuad(Mesh& mesh, std::size_t v, std::size_t t, const MarkSection& last, const MarkSection& own) {
    const MarkSection* ends[cornersPerQuad] = {&last, &last, &own, &own};
    for (std::size_t k = 0; k < cornersPerQuad; ++k) {
        mesh.positions[v + k] = k % 2 == 0 ? ends[k]->posl : ends[k]->posr;
        mesh.normals[v + k] = ends[k]->normal;
        mesh.colors[v + k] = toRgba8(colors::black.withAlpha(ends[k]->intensity));
        mesh.uvs[v + k] = quadUvs[k];
    }
    for (std::size_t k = 0; k < indicesPerQuad; ++k) mesh.indices[t + k] = std::uint32_t(v) + quadCorners[k];
}

} // namespace

GroundMarks::GroundMarks(int capacity, MarkStyle style)
    : sections(std::size_t(std::max(capacity, 1)), MarkSection{}), style(style) {}

int GroundMarks::add(Vec3 position, Vec3 normal, float intensity, int lastIndex) {
    intensity = std::min(intensity, 1.f);
    if (intensity < 0) return -1;
    // A wheel that slips on the spot lays nothing new until it has moved on.
    if (lastIndex > 0 && lengthSquared(position - section(lastIndex).pos) < style.minSquaredSpacing) return lastIndex;
    MarkSection& made = sections[std::size_t(count) % sections.size()];
    made.pos = position + normal * style.groundOffset;
    made.normal = normal;
    made.intensity = intensity;
    made.lastIndex = lastIndex;
    if (lastIndex != -1) {
        MarkSection& last = sections[std::size_t(lastIndex) % sections.size()];
        // Travel crossed with the normal points to the left edge: moving along +Z on level ground
        // gives -X, so a width of 0.275 puts `posl` 0.1375 m that way. Points that coincide have
        // no direction, and a zero side avoids normalising a zero vector.
        const Vec3 across = cross(made.pos - last.pos, normal);
        const Vec3 side = length(across) > 1e-5f ? normalized(across) : Vec3{};
        const Vec3 half = side * (style.width / 2);
        made.posl = made.pos + half;
        made.posr = made.pos - half;
        made.tangent = Vec4(side, 1);
        // A mark's first section was laid without a direction, so its edges are filled in now,
        // before a quad can use them.
        if (last.lastIndex == -1) {
            const Vec3 at = style.startEdgesAtSecond ? made.pos : last.pos;
            last.tangent = made.tangent;
            last.posl = at + half;
            last.posr = at - half;
        }
    }
    updated = true;
    return count++;
}

bool GroundMarks::joinsLive(const MarkSection& own) const {
    // Numbers are compared, not slots, because a reused slot holds a different section. With 4
    // slots and 6 sections laid, a predecessor numbered 1 fails, as 1 is not above 2.
    return own.lastIndex != -1 && own.lastIndex > count - capacity();
}

int GroundMarks::quadCount() const {
    return int(std::count_if(sections.begin(), sections.begin() + std::min(count, capacity()),
                             [this](const MarkSection& own) { return joinsLive(own); }));
}

void GroundMarks::lay(Mesh& mesh) const {
    const auto quads = std::size_t(quadCount());
    // The old revision is read before the mesh is replaced, so the number keeps rising.
    mesh = Mesh{.revision = mesh.revision + 1};
    mesh.positions.resize(quads * cornersPerQuad);
    mesh.normals.resize(quads * cornersPerQuad);
    mesh.colors.resize(quads * cornersPerQuad);
    mesh.uvs.resize(quads * cornersPerQuad);
    mesh.indices.resize(quads * indicesPerQuad);
    std::size_t quad = 0;
    for (int i = 0; i < std::min(count, capacity()); ++i)
        if (const MarkSection& own = sections[std::size_t(i)]; joinsLive(own))
            writeQuad(mesh, quad * cornersPerQuad, quad * indicesPerQuad, section(own.lastIndex), own), ++quad;
}

void GroundMarks::clearSlots(Mesh& mesh) const {
    const unsigned revision = mesh.revision + 1;
    const std::size_t corners = sections.size() * cornersPerQuad;
    mesh = Mesh{.revision = revision};
    mesh.positions.assign(corners, Vec3{});
    mesh.normals.assign(corners, axis::up);
    mesh.colors.assign(corners, Rgba8{0, 0, 0, 0});
    mesh.uvs.assign(corners, Vec2{});
    // Indices that are all 0 make triangles without area, so an unwritten slot draws nothing.
    mesh.indices.assign(sections.size() * indicesPerQuad, 0);
}

void GroundMarks::writeSlot(Mesh& mesh, int slot) const {
    const MarkSection& own = sections[std::size_t(slot)];
    if (own.lastIndex == -1) return;
    writeQuad(mesh, std::size_t(slot) * cornersPerQuad, std::size_t(slot) * indicesPerQuad, section(own.lastIndex),
              own);
}

} // namespace korvanta::inline render
