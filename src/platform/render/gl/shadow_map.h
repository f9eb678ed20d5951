#pragma once

#include "platform/render/gl/gpu.h"
#include "platform/render/gl/lamps.h"
#include "platform/render/stage.h"

namespace korvanta::inline render::gl {

/// What the sun sees of the ground in front of a camera.
class ShadowMap {
public:
    /// Draws the map again if it has to, and binds it. False when nothing casts a shadow.
    bool update(Gpu& gpu, Stage& stage, const View& view, Vec3 toSun);
    /// Lets go of the map's pixels while no shadows are wanted, as at night or at a level without them.
    void release();

    /// From the world to the map's texture coordinates and depth.
    const Mat4& matrix() const { return toMap; }
    bool covers(const Bounds& box) const { return area.touches(box); }
    /// In metres.
    float texelSize() const { return 2 * drawn.reach / static_cast<float>(drawn.size); }

private:
    struct Coverage {
        Vec3 center, toSun;
        float reach = 0;
        int size = 0;
        unsigned scenery = 0;
        bool onlyScenery = false;
    };

    bool stillHolds(const Coverage& wanted) const;
    void resize(int size);
    void redraw(Gpu& gpu, Stage& stage, View view);

    TextureName depth;
    FramebufferName framebuffer;
    Coverage drawn;
    Mat4 toMap;
    Frustum area{Mat4{}};
    bool hasCasters = false;
};

/// Binds a draw's triangles and draws them with the program in use.
void drawTriangles(Gpu& gpu, const Draw& draw);

} // namespace korvanta::inline render::gl
