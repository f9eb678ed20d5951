/*
 * Turns an arrow towards a tagged object, and reveals a point's children after an unbroken look.
 * The arrow is static, so every CameraStartPos shares one, and it has to be set from outside
 * before anything shows.
 */
#include "vehicles/scene_kit/gaze_pointers.h"

#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace korvanta::vehicles {

void CameraStartPos::awake() {
    onceBool = true;
    if (!_me) _me = object();
}

void CameraStartPos::start() {
    if (arrow) arrow->setActive(true);
}

void CameraStartPos::update() {
    if (!arrow) return;
    if (const Ref<Object> looked = world().findByTag("target")) arrow->lookAt(looked->position());
}

void cameraview::showChildren(bool shown) {
    if (!targetPoint) return;
    for (Object* child : targetPoint->children())
        if (const auto look = child->get<MeshRenderer>()) look->setEnabled(shown);
}

void cameraview::update() {
    if (!targetPoint || !playerhead || targetPoint->children().empty()) return;
    // The last child alone decides whether the point is in view; a positive z means it lies in
    // front of the camera.
    const Vec3 seen = playerhead->worldToViewport(targetPoint->children().back()->position());
    const bool inView = seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
    if (!inView) {
        showChildren(false);
        currentGazeTimeInSeconds = 0;
        return;
    }
    currentGazeTimeInSeconds += time().delta();
    if (currentGazeTimeInSeconds >= holdGazeTimeInSeconds) showChildren(true);
}

} // namespace korvanta::vehicles
