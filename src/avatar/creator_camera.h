#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::avatar {

/// The creator's camera: the mouse wheel zooms towards the pointer, the right button turns it round the model, the
/// middle button pans it, and F puts it back. A finger leaves it to the tabs' own moves.
class CameraController final : public Behaviour {
public:
    static inline Ref<CameraController> instance;

    float ZoomMin = -0.6f, ZoomMax = -3.1f, ZoomPanScale = 0.5f;
    float zoomTarget = 1, rotateSpeed = 5, panSpeed = 3;
    Vec3 cameraRotationTarget{10, -5, 0}; ///< Degrees.

private:
    void awake() override;
    void onDestroy() override;
    void start() override;
    void update() override;

    Ref<Object> cameraRoot, camera;
    Vec2 mouseOldPos, mouseDelta;
    Vec3 cameraRotationDefault, cameraOffset, cameraOffsetDefault;
    bool dragging = false, panning = false;
};

} // namespace korvanta::avatar
