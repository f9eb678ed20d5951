#include "vehicles/companions/skidmarks.h"

#include "platform/render/renderer.h"

namespace korvanta::vehicles {

void Zelt_Skidmarks::awake() {
    skidmarks.assign(std::size_t(std::max(maxMarks, 1)), markSection{});
    auto& renderer = object().getOrAdd<MeshRenderer>();
    if (!renderer.mesh) renderer.mesh = std::make_shared<Mesh>();
}

void Zelt_Skidmarks::start() { object().setPosition({}); }

int Zelt_Skidmarks::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex) {
    intensity = std::min(intensity, 1.f);
    if (intensity < 0) return -1;
    const auto slot = [this](int mark) -> markSection& { return skidmarks[std::size_t(mark % maxMarks)]; };
    if (lastIndex > 0 && lengthSquared(pos - slot(lastIndex).pos) < minDistance) return lastIndex;
    markSection& section = slot(numMarks);
    section.pos = pos + normal * groundOffset;
    section.normal = normal;
    section.intensity = intensity;
    section.lastIndex = lastIndex;
    if (lastIndex != -1) {
        markSection& before = slot(lastIndex);
        const Vec3 dir = section.pos - before.pos, across = cross(dir, normal);
        const Vec3 side = length(across) > 0.00001f ? normalized(across) : Vec3{};
        section.posl = section.pos + side * markWidth * 0.5f;
        section.posr = section.pos - side * markWidth * 0.5f;
        section.tangent = Vec4(side, 1);
        if (before.lastIndex == -1) {
            before.tangent = section.tangent;
            before.posl = before.pos + side * markWidth * 0.5f;
            before.posr = before.pos - side * markWidth * 0.5f;
        }
    }
    updated = true;
    return numMarks++;
}

int Zelt_Skidmarks::quadCount() const {
    int count = 0;
    for (int i = 0; i < std::min(numMarks, maxMarks); ++i)
        if (const markSection& s = skidmarks[std::size_t(i)]; s.lastIndex != -1 && s.lastIndex > numMarks - maxMarks)
            ++count;
    return count;
}

void Zelt_Skidmarks::lateUpdate() {
    if (!updated) return;
    updated = false;
    rebuild();
}

void Zelt_Skidmarks::rebuild() {
    if (const auto renderer = object().get<MeshRenderer>()) layMarks(renderer->ownMesh(), skidmarks, numMarks);
}

void layMarks(Mesh& mesh, const std::vector<Zelt_Skidmarks::markSection>& ring, int numMarks) {
    mesh = Mesh{.revision = mesh.revision + 1};
    const int maxMarks = int(ring.size());
    for (int i = 0; i < std::min(numMarks, maxMarks); ++i) {
        const Zelt_Skidmarks::markSection& own = ring[std::size_t(i)];
        if (own.lastIndex == -1 || own.lastIndex <= numMarks - maxMarks) continue;
        const Zelt_Skidmarks::markSection& before = ring[std::size_t(own.lastIndex % maxMarks)];
        const auto first = std::uint32_t(mesh.positions.size());
        for (const Vec3& corner : {before.posl, before.posr, own.posl, own.posr}) mesh.positions.push_back(corner);
        for (const Vec3& normal : {before.normal, before.normal, own.normal, own.normal})
            mesh.normals.push_back(normal);
        for (const float alpha : {before.intensity, before.intensity, own.intensity, own.intensity})
            mesh.colors.push_back(toRgba8(colors::black.withAlpha(alpha)));
        for (const Vec2& uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) mesh.uvs.push_back(uv);
        // The edges swap sides with the direction of travel, so these two always face the ground's normal.
        for (const std::uint32_t index : {0u, 2u, 1u, 2u, 3u, 1u}) mesh.indices.push_back(first + index);
    }
}

} // namespace korvanta::vehicles
