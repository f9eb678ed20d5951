/*
 * Collects what one camera draws as a flat list and puts it in drawing order. A View holds the
 * camera's matrices, frustum and quality as they were when it was made. DrawList::take notes a
 * drawable and its box, then calls its submit, which comes back through addMesh or addGeometry to
 * add; these therefore need a take in progress. Sorting belongs after the last take, and the View
 * must outlive the list, which refers to it.
 */
#include "platform/render/draw_list.h"

namespace korvanta::inline render {

View::View(const Camera& camera) : View(camera, camera.world().system<Quality>().settings()) {}

View::View(const Camera& camera, const QualityLevel& level)
    : view(camera.viewMatrix()), projection(camera.projectionMatrix()), frustum(projection * view),
      layers(camera.layers), quality(level), orthographic(camera.orthographic) {
    // The axes come from the view matrix and not from the object, so that a custom view, as
    // mirrors use, is followed too.
    const Mat4 pose = inverse(view);
    right = Vec3(pose[0]);
    up = Vec3(pose[1]);
    forward = Vec3(pose[2]);
    eye = Vec3(pose[3]);
}

float View::distanceIfSeen(const Drawable& drawable, const Bounds& box) const {
    if (!(layers & layerBit(drawable.object().layer())) || !frustum.touches(box)) return -1;
    const float distance = distanceTo(box, eye) / quality.distanceScale;
    // The range is half open: where one drawable's drawDistance equals another's drawFrom, exactly
    // one of the two shows at that distance. With a distanceScale of 2, a box 100 m away counts as
    // 50.
    return distance >= drawable.drawFrom && distance < drawable.drawDistance ? distance : -1;
}

Surface surfaceOf(const Renderer& renderer) {
    static const MaterialPtr plain = effectMaterial();
    return {renderer.materials.empty() ? *plain : renderer.material(), renderer.overrides};
}

void DrawList::take(Drawable& drawable, const Bounds& box, float distance) {
    current = &drawable;
    currentBounds = box;
    // Triangles that an earlier drawable left without a surface are skipped here, or this one
    // would claim them.
    usedIndices = static_cast<std::uint32_t>(geometry.indices.size());
    drawable.guard("draw", [&] { drawable.submit(*this, distance); });
}

Draw& DrawList::add(Surface surface, int order) {
    Draw& draw = draws.emplace_back(Draw{std::move(surface)});
    draw.bounds = currentBounds;
    draw.layer = current->object().layer();
    draw.owner = current;
    draw.order = order + draw.surface.material->order;
    const Vec3 toCenter = currentBounds.center() - view.eye;
    // Opaque surfaces go by the nearest point of their box, blended ones by its centre. Without
    // perspective, only the depth along the view decides what lies in front.
    if (!draw.surface.isBlended())
        draw.distance = distanceTo(currentBounds, view.eye);
    else
        draw.distance = view.orthographic ? dot(toCenter, view.forward) : length(toCenter);
    return draw;
}

void DrawList::addMesh(const Renderer& renderer, const MeshPtr& mesh, std::vector<Vertex> posed) {
    if (!mesh || renderer.materials.empty()) return;
    // The list keeps the posed vertices, because the draws hold bare pointers to them.
    const Vertex* vertices = posed.empty() ? nullptr : posedMeshes.emplace_back(std::move(posed)).data();
    for (int section = 0; section < mesh->sectionCount(); ++section) {
        const auto [first, count] = sectionOf(*mesh, section);
        // The last material serves the sections left over: three sections with two materials use
        // 0, 1 and 1.
        const MaterialPtr& material = renderer.materials[std::min(section, renderer.materials.count() - 1)];
        if (!material || count == 0) continue;
        Draw& draw = add({*material, renderer.overrides}, renderer.sortingOrder);
        draw.mesh = mesh;
        draw.vertices = vertices;
        draw.first = first;
        draw.count = count;
        draw.mirrored = determinant(Mat3(renderer.object().matrix())) < 0;
        if (!vertices) draw.model = renderer.object().matrix();
    }
}

void DrawList::addGeometry(Surface surface, int order) {
    const auto total = static_cast<std::uint32_t>(geometry.indices.size());
    if (total == usedIndices) return;
    Draw& draw = add(std::move(surface), order);
    // With 30 indices claimed and 42 present, this draw gets first 30 and count 12, and the next
    // one starts at 42.
    draw.first = std::exchange(usedIndices, total);
    draw.count = total - draw.first;
}

void DrawList::sort() {
    const auto key = [](const Draw& draw) {
        const bool blended = draw.surface.isBlended();
        // The order counts among blended surfaces only, ahead of distance, which is negated to put
        // far ones first. Serial and first index settle ties, so that equal distances do not swap
        // places from frame to frame.
        return std::tuple(blended, draw.surface.material->onTop, blended ? draw.order : 0,
                          blended ? -draw.distance : draw.distance, draw.owner->serial(), draw.first);
    };
    std::ranges::sort(draws, {}, key);
}

} // namespace korvanta::inline render
