#pragma once

#include "platform/render/frustum.h"
#include "platform/render/material.h"
#include "platform/scene/object.h"

#include <optional>

namespace korvanta::inline render {

/// What a camera draws its picture on.
enum class Backdrop {
    Sky,   ///< The scene's sky, or the background colour when there is none.
    Color, ///< The background colour.
    Keep,  ///< The picture of the cameras before it.
};

/// Draws the scene as seen along its object's +Z, in every drawn frame while it is running.
class Camera final : public Component {
public:
    static constexpr std::string_view mainTag = "MainCamera";

    float depth = 0; ///< Cameras draw in rising order of this, those with a target first.
    LayerMask layers = allLayers;
    Backdrop backdrop = Backdrop::Sky;
    Color background = rgb(0x31496b);
    MaterialPtr sky;        ///< In place of the scene's.
    float fieldOfView = 60; ///< Vertical.
    bool orthographic = false;
    float orthographicSize = 5; ///< Half the height of the view.
    float nearClip = 0.3f, farClip = 1000;
    Rect viewport{{0, 0}, {1, 1}}; ///< As shares of the window or the target.
    TexturePtr target;             ///< Drawn into in place of the window; see makeRenderTexture.
    float vignette = 0;            ///< 0..1: how dark the corners are.
    bool fogged = true;            ///< Maps and previews switch this off.

    // For mirrors: these replace what would follow from the pose and the fields above.
    std::optional<float> customAspect;
    std::optional<Mat4> customView, customProjection;
    bool invertCulling = false;

    /// The first running camera on an object with the main tag; empty when there is none.
    static Ref<Camera> main(World& world);

    /// Its part of the window or the target.
    Rect pixelRect() const;
    float aspect() const;
    /// Metres from the camera to the corners of its near plane: how far a solid must keep from it to stay out of the
    /// picture's edges.
    float nearPlaneReach() const;
    /// From the world to the camera's space, which looks along +Z.
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;
    /// The projection with its near plane replaced by `plane`: (normal, offset) in the camera's space, facing what
    /// stays visible.
    Mat4 obliqueProjection(Vec4 plane) const;
    Frustum frustum() const { return Frustum(projectionMatrix() * viewMatrix()); }
    bool sees(const Bounds& box) const { return frustum().touches(box); }

    // Screen points are pixels and viewport points 0..1, from the bottom left; z is metres in front of the camera.
    Vec3 worldToViewport(Vec3 point) const;
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 viewportToWorld(Vec3 point) const;
    Vec3 screenToWorld(Vec3 point) const { return viewportToWorld({screenToViewport(Vec2(point)), point.z}); }
    Vec2 screenToViewport(Vec2 point) const;
    /// Starts on the near plane.
    Ray viewportRay(Vec2 point) const;
    Ray screenRay(Vec2 point) const { return viewportRay(screenToViewport(point)); }

    /// Draws into the target now, also while disabled. Without a target it is a stop.
    void render();

private:
    void onEnable() override;
    void onDisable() override;
};

/// A texture for a camera to draw into. Its bitmap does not follow; see readBack.
TexturePtr makeRenderTexture(Int2 size);
/// The pixels of a render texture, after the running cameras that target it have drawn the world as it is now.
Bitmap readBack(World& world, const TexturePtr& texture);
/// Mirrors points in a plane given as (unit normal, offset).
Mat4 reflectionMatrix(Vec4 plane);

Mat4 perspectiveMatrix(float fieldOfView, float aspect, float nearClip, float farClip);
Mat4 orthographicMatrix(Vec2 halfSize, float nearClip, float farClip);
Mat4 viewMatrixOf(const Pose& eye);

} // namespace korvanta::inline render
