#pragma once

#include "platform/core/list.h"
#include "platform/physics/physics.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/pointer.h"

namespace korvanta {
inline namespace render {
class Camera;
}
inline namespace animation {
class Animator;
}
} // namespace korvanta

// Small components that scenes put on their cameras: zooms, rigs, collision-aware placement, a shake, an intro
// fly-over, a showcase spin and a gaze trigger. Each runs from its own object's life; their operations are bound to
// controls in the scene.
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

/// Keeps the camera between its follow point and its spot, clear of walls.
class CameraCollision final : public Behaviour {
public:
    bool canScroll = true;
    Ref<Object> focusPoint;
    float detectionRadius = 0.15f, zoomDistance = 1, maxZoomOut = 5;
    int maxZoomIn = 0;
    Ref<Object> camFollow, camSpot;
    bool useOcclusion = true;

private:
    void start() override;
    void update() override;
};

/// The fly-over before a level: over the object tagged "target", then "target2", then hands over to `cam`.
class CameraController final : public Behaviour {
public:
    List<Ref<Object>> views;
    float transitionSpeed = 1;
    Ref<Object> currentView, target;
    int i = 0;
    Ref<Camera> cam;
    Ref<Animator> anim;

    void delay();
    void delay1();
    void delay2();

private:
    void start() override;
    void update() override;
    void lateUpdate() override;
};

/// Turns a camera by dragging.
class cameradragrotate final : public Behaviour, public ui::DragHandler {
public:
    Ref<Object> cameraTransform;
    float rotationSpeed = 1;
    Vec2 lastDragPosition;

    void onBeginDrag(const ui::PointerEvent& event) override { lastDragPosition = event.position; }
    void onDrag(const ui::PointerEvent& event) override;
};

/// Keeps a pivot on its camera: the pivot takes the camera's place and the camera sits at the pivot's middle.
class CameraPivot final : public Behaviour {
public:
    Ref<Object> mainCamera;

private:
    void update() override;
};

/// The showcase spin: the camera circles its parent, then the scene's buttons are let in.
class Camerarotation final : public Behaviour {
public:
    float cameraRotateSpeed = 5, x = 0;
    bool useOcclusion = true;
    LayerMask occlusionLayerMask = allLayers;
    Ref<Object> anim; ///< The fade, found by its tag.

    void Oncameradisable();
    void Oncameraenable();

private:
    void awake() override;
    void start() override;
    void update() override;
};

/// Shakes the camera for a while, then puts it back.
class CameraShake final : public Behaviour {
public:
    Ref<Object> cameraTransform;
    Vec3 originalPosition;
    float shakeDuration = 0, shakeMagnitude = 0.3f, dampingSpeed = 0.5f;

    void StartShake(float duration) { shakeDuration = duration; }

private:
    void onEnable() override;
    void update() override;
};

/// The start of a scene's camera: shows an arrow that keeps pointing at the object tagged "target".
class CameraStartPos final : public Behaviour {
public:
    static inline Ref<Object> arrow;
    Ref<Object> lookTarget;
    bool onceBool = false, playerBool = false;
    Ref<Object> _me;

    void MoveTowardsPlayer() { playerBool = true; }
    void GamePlayCanvas() {}

private:
    void awake() override;
    void start() override;
    void update() override;
};

/// Shows what lies at a point once the player has looked at it for a while.
class cameraview final : public Behaviour {
public:
    Ref<Object> targetPoint;
    Ref<Camera> playerhead;
    float holdGazeTimeInSeconds = 2, currentGazeTimeInSeconds = 0;

private:
    void update() override;
    void showChildren(bool shown);
};

/// A camera that circles its target at a distance, turned by the axes and clear of walls.
class Camerawall final : public Behaviour {
public:
    Ref<Object> target;
    float rotateAround = 70, cameraHeight = 55, cameraPan = 0;
    float DistanceUp = -2, DistanceAway = 1.5f, minDistance = 1, maxDistance = 2;
    float smooth = 4, camRotateSpeed = 180;
    LayerMask CamOcclusion = allLayers;

private:
    void start() override;
    void lateUpdate() override;
};

/// A mirror's view: looks from its place along the way from `target` to it.
class RearLookAt final : public Behaviour {
public:
    Ref<Object> target;
    Vec3 position;

private:
    void update() override;
};

} // namespace korvanta::vehicles
