/*
 * Turns mouse input into targets and eases the view towards them each frame. The wheel and the
 * drags change only zoomTarget, cameraOffset and cameraRotationTarget; the end of update then
 * moves the camera by the offset and turns this object by the rotation. start must run first,
 * since it takes the scene's own pose as both target and default.
 */
#include "avatar/creator_camera.h"

#include "common/direct_keys.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/screen.h"

namespace korvanta::avatar {

void CameraController::awake() {
    if (instance && instance.get() != this) return object().destroy();
    instance = *this;
}

void CameraController::onDestroy() {
    // A duplicate that awake has destroyed must not clear the first one's instance.
    if (instance.get() == this) instance = {};
}

void CameraController::start() {
    if (const auto main = Camera::main(world())) camera = main->object();
    cameraRoot = object();
    if (camera) cameraOffsetDefault = cameraOffset = camera->localPosition();
    cameraRotationDefault = cameraRotationTarget = object().localEuler();
}

void CameraController::update() {
    Input& in = input();
    const Vec2 pointer = in.mousePosition();
    // Zooms and drags start only off the controls, but a drag already begun goes on over them, as
    // it is followed outside this block.
    if (!ui::objectAt(world(), pointer)) {
        const float scroll = in.rawAxis(axes::scrollWheel), s = std::abs(scroll);
        if (s > 0 && camera) {
            const Ref<Camera> lens = camera->get<Camera>();
            const Vec2 viewport = lens ? lens->screenToViewport(pointer) : Vec2{0.5f};
            // The shift towards the pointer shrinks as the camera nears the model: the factor is 1
            // at zoomTarget 1, 0.6 at 0.5 and 0.2 at 0.
            const float f = zoomTarget < 0 ? 0.2f : 0.2f + 0.8f * clamp01(zoomTarget);
            cameraOffset.x += (viewport.x - 0.5f) * s * ZoomPanScale * f;
            cameraOffset.y += (viewport.y - 0.5f) * s * ZoomPanScale * f;
            zoomTarget = clamp01(zoomTarget * (1 - scroll / 10));
        }
        if (in.wasPressed(Key::MouseRight)) mouseOldPos = pointer, dragging = true;
        if (in.wasPressed(Key::MouseMiddle)) mouseOldPos = pointer, panning = true;
    }
    if (in.isHeld(Key::MouseRight) && dragging) {
        mouseDelta = mouseOldPos - pointer;
        cameraRotationTarget.x += mouseDelta.y / 5;
        cameraRotationTarget.y -= mouseDelta.x / 5;
        mouseOldPos = pointer;
    } else if (!in.isHeld(Key::MouseRight)) {
        dragging = false;
    }
    if (in.isHeld(Key::MouseMiddle) && panning) {
        mouseDelta = mouseOldPos - pointer;
        cameraOffset += Vec3(mouseDelta / -500.f, 0);
        mouseOldPos = pointer;
    } else if (!in.isHeld(Key::MouseMiddle)) {
        panning = false;
    }
    if (in.wasPressed(common::directKeys::frameAvatar.key)) {
        zoomTarget = 1;
        cameraRotationTarget = cameraRotationDefault;
        cameraOffset.x = cameraOffsetDefault.x;
        cameraOffset.y = cameraOffsetDefault.y;
    }
    cameraOffset.z = ZoomMin + (ZoomMax - ZoomMin) * clamp01(zoomTarget);
    // dt times the speed is the share of the remaining way covered: 0.02 at speed 3 gives 6
    // percent. The clamp keeps a long frame from overshooting.
    const float dt = time().delta();
    if (camera) camera->setLocalPosition(lerp(camera->localPosition(), cameraOffset, clamp01(dt * panSpeed)));
    object().setLocalRotation(
        glm::slerp(object().localRotation(), fromEuler(cameraRotationTarget), clamp01(dt * rotateSpeed)));
}

} // namespace korvanta::avatar
