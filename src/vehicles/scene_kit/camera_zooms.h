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
/// No scene places it: no view of ours zooms with a double tap.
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
/// No scene places it: no view of ours zooms with two fingers or the mouse wheel.
class zoom final : public Behaviour {
public:
    float orthoZoomSpeed = 10, perspectiveZoomSpeed = 10;
    float ZoomInMin = 10, ZoomInMax = 10;

private:
    void update() override;
};

/// Two fingers spread or pinch the main camera's field of view within limits.
/// No scene places it: no view of ours zooms with two fingers.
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
