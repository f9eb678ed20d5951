/*
 * Makes the ring of tyre marks with its mesh, and lays that mesh again only when a section was
 * added.
 */
#include "vehicles/companions/skidmarks.h"

#include "platform/render/renderer.h"

namespace korvanta::vehicles {

void TyreMarkMesh::makeRing(MarkStyle style) {
    style.width = markWidth;
    style.groundOffset = groundOffset;
    skidmarks = GroundMarks(maxMarks, style);
    auto& renderer = object().getOrAdd<MeshRenderer>();
    if (!renderer.mesh) renderer.mesh = std::make_shared<Mesh>();
}

void TyreMarkMesh::layWhenUpdated() {
    // Reading the flag also clears it, so one change causes one rebuild.
    if (!std::exchange(skidmarks.updated, false)) return;
    if (const auto renderer = object().get<MeshRenderer>()) skidmarks.lay(renderer->ownMesh());
}

} // namespace korvanta::vehicles
