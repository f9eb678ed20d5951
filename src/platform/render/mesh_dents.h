#pragma once

#include "platform/core/math.h"
#include "platform/scene/ref.h"

#include <vector>

namespace korvanta::inline render {

class MeshRenderer;

/// A part that dents and mends: its renderer's own copy of its mesh, whose vertices are moved where they stand, and
/// the vertices and normals that it was made with. Every deformer of a mesh works on the same vertices, so dents of
/// one kind add to those of another.
class MeshDents {
public:
    MeshDents() = default; ///< No part: it dents nothing.
    /// Takes the renderer's own copy of its mesh, whose vertices now count as the undented ones; no part where the
    /// renderer has no mesh.
    explicit MeshDents(MeshRenderer& renderer);

    explicit operator bool() const { return bool(renderer); }
    /// The vertices as they are now, in the part's own space, to be moved in place.
    std::vector<Vec3>& vertices();
    const std::vector<Vec3>& original() const { return originalVertices; }
    /// How many vertices there are both now and as made: all of them, unless the mesh has been swapped.
    std::size_t count();
    /// Lights the moved vertices afresh and has the mesh drawn again.
    void commit();
    /// Puts the part back exactly as it was made, lit as it was.
    void restore();

private:
    Ref<MeshRenderer> renderer;
    std::vector<Vec3> originalVertices, originalNormals;
};

} // namespace korvanta::inline render
