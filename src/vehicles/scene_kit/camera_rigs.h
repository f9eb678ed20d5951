#pragma once

#include "platform/physics/physics.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/pointer.h"

// Where scenes' cameras stand: clear of walls, on a pivot, dragged round, shaken, circling a target or in a mirror.
namespace korvanta::vehicles {

/// Keeps the camera between its follow point and its spot, clear of walls.
/// No scene places it: no camera of ours is held between a follow point and a spot.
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

/// Turns a camera by dragging.
/// No scene places it: the garage turns its view with `DragCamera`.
class cameradragrotate final : public Behaviour, public ui::DragHandler {
public:
    Ref<Object> cameraTransform;
    float rotationSpeed = 1;
    Vec2 lastDragPosition;

    void onBeginDrag(const ui::PointerEvent& event) override { lastDragPosition = event.position; }
    void onDrag(const ui::PointerEvent& event) override;
};

/// Keeps a pivot on its camera: the pivot takes the camera's place and the camera sits at the pivot's middle.
/// No scene places it: no camera rig of ours has a pivot.
class CameraPivot final : public Behaviour {
public:
    Ref<Object> mainCamera;

private:
    void update() override;
};

/// Shakes the camera for a while, then puts it back.
/// No scene places it: no camera of ours shakes.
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

/// A camera that circles its target at a distance, turned by the axes and clear of walls.
/// No scene places it: no scene films with a camera that circles its target.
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
/// No scene places it: the race's mirror is the game's only mirror.
class RearLookAt final : public Behaviour {
public:
    Ref<Object> target;
    Vec3 position;

private:
    void update() override;
};

} // namespace korvanta::vehicles
