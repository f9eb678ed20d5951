#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace render {
class Camera;
}
} // namespace korvanta

// Zooms that scenes put on their cameras: a double tap, two fingers or the mouse wheel.
namespace korvanta::vehicles {

/// A double tap zooms the camera back to a field of view of at least 40.
class pinch final : public Behaviour {
public:
    Ref<Camera> camera; ///< Its own object's, unless set.
    int tapCount = 0;
    float doubleTapTimer = 0;

private:
    void start() override;
    void update() override;
};

/// Two fingers, or the mouse wheel, zoom the main camera; the key B switches it to and from orthographic.
class zoom final : public Behaviour {
public:
    float orthoZoomSpeed = 10, perspectiveZoomSpeed = 10;
    float ZoomInMin = 10, ZoomInMax = 10;

private:
    void update() override;
};

/// Two fingers spread or pinch the main camera's field of view within limits.
class ZoomPitchController final : public Behaviour {
public:
    float zoomSpeed = 0.5f, minFOV = 20, maxFOV = 60;
    std::array<Vec2, 2> lastTouchPositions{};
    float lastFOV = 60;

private:
    void start() override;
    void update() override;
};

} // namespace korvanta::vehicles
