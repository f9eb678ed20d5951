#pragma once

#include "platform/render/camera.h"
#include "platform/render/quality.h"
#include "platform/render/renderer.h"
#include "platform/render/surface.h"
#include "platform/render/vertex.h"

#include <deque>

namespace korvanta::inline render {

/// Where a picture is taken from, and what may show in it.
struct View {
    explicit View(const Camera& camera);
    /// As the camera sees at that quality level.
    View(const Camera& camera, const QualityLevel& level);

    /// The distance in the units of Drawable::drawDistance, or -1 when the drawable does not show.
    float distanceIfSeen(const Drawable& drawable, const Bounds& box) const;

    Mat4 view, projection;
    Frustum frustum;
    Vec3 eye, right, up, forward;
    LayerMask layers;
    QualityLevel quality;
    bool orthographic;
    bool sunShadowsAll = false; ///< The sun's shadow map holds the things that move, as well as the scenery.
};

/// One run of triangles with one surface.
struct Draw {
    Surface surface;
    MeshPtr mesh;                       ///< Null for triangles of the list's own geometry.
    const Vertex* vertices = nullptr;   ///< In place of the mesh's own, in the world's space.
    std::uint32_t first = 0, count = 0; ///< Of the indices.
    Mat4 model;
    bool mirrored = false; ///< By a negative scale, which turns its triangles round.
    Bounds bounds;
    int layer = 0, order = 0;
    float distance = 0;
    Drawable* owner = nullptr;
};

/// Of the renderer's first material; unlit and blended when it has none.
Surface surfaceOf(const Renderer& renderer);

/// What one camera draws.
class DrawList {
public:
    explicit DrawList(const View& from) : view(from) {}

    /// Has a drawable submit its triangles. A fault in it is recorded as its stop.
    void take(Drawable& drawable, const Bounds& box, float distance);
    /// Opaque surfaces from near to far, which spares the hidden pixels; then blended ones from far to near.
    void sort();

    // For Drawable::submit.

    void addMesh(const Renderer& renderer, const MeshPtr& mesh, std::vector<Vertex> posed = {});
    /// Draws the triangles that have been added to `geometry` since the last call.
    void addGeometry(Surface surface, int order = 0);

    const View& view;
    Geometry geometry;
    std::vector<Draw> draws;

private:
    Draw& add(Surface surface, int order);

    Drawable* current = nullptr;
    Bounds currentBounds;
    std::uint32_t usedIndices = 0;
    std::deque<std::vector<Vertex>> posedMeshes;
};

} // namespace korvanta::inline render
