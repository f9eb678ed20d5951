#pragma once

#include "platform/render/texture.h"
#include "platform/scene/world.h"

namespace korvanta::inline render {

class Camera;

/// What the last drawn frame cost.
struct DrawStats {
    int drawCalls = 0, triangles = 0;
    double milliseconds = 0; ///< Offscreen, until the last pixel was done.
};

/// Draws a world in its drawn frames: the cameras, then the overlay. It touches the graphics library only when it
/// first draws, and throws a LaunchError then if there is no OpenGL ES 3.0.
class Graphics final : public System {
public:
    explicit Graphics(World& world);
    ~Graphics() override;

    /// Before the first drawing: uses the window whose context is current. Otherwise it draws offscreen, with a context
    /// of its own that is made once for the process.
    void drawInWindow() { inWindow = true; }

    /// Lets go of the graphics copies of meshes and textures that have gone, whether or not the frame is drawn: a
    /// minimised window draws none.
    void settle() override;
    /// Draws the world as it stands. This may also be called between frames.
    void draw() override;
    /// The frame last drawn offscreen, at the window's size.
    Bitmap picture();
    const DrawStats& stats() const { return cost; }
    /// How many textures the graphics library holds a copy of, in every world of the process.
    std::size_t heldTextures() const;

    void drawIntoTarget(Camera& camera);
    Bitmap readBack(const TexturePtr& texture);

private:
    struct State;

    State& prepared();
    std::vector<Ref<Camera>> camerasInOrder() const;
    void drawScreen(const std::vector<Ref<Camera>>& cameras);

    World& home;
    bool inWindow = false;
    DrawStats cost;
    std::unique_ptr<State> state;
};

} // namespace korvanta::inline render
