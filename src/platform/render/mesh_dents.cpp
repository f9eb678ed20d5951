#include "platform/render/mesh_dents.h"

#include "platform/render/renderer.h"

#include <algorithm>

namespace korvanta::inline render {

MeshDents::MeshDents(MeshRenderer& part) {
    if (!part.mesh) return;
    const Mesh& own = part.ownMesh();
    renderer = part;
    originalVertices = own.positions;
    originalNormals = own.normals;
}

std::vector<Vec3>& MeshDents::vertices() { return renderer->ownMesh().positions; }

std::size_t MeshDents::count() { return std::min(vertices().size(), originalVertices.size()); }

void MeshDents::commit() {
    Mesh& mesh = renderer->ownMesh();
    mesh.computeNormals();
    ++mesh.revision;
}

void MeshDents::restore() {
    if (!renderer) return;
    Mesh& mesh = renderer->ownMesh();
    mesh.positions = originalVertices;
    // The normals that it was made with, rather than new ones worked out from the same vertices.
    mesh.normals = originalNormals;
    ++mesh.revision;
}

} // namespace korvanta::inline render
