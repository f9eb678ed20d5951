/*
 * Changes a camera's field of view or orthographic size from touches, the wheel and a key, read
 * afresh in every update. The double tap works on its own camera through a counter that a delayed
 * call resets. The other two look up the main camera each frame: one adds the change since the
 * last frame, while the other measures from a baseline kept since the fingers landed.
 */
#include "vehicles/scene_kit/camera_zooms.h"

#include "common/direct_keys.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace korvanta::vehicles {

namespace {

float mainFieldOfView(World& world) {
    const Ref<Camera> camera = Camera::main(world);
    return camera ? camera->fieldOfView : 60;
}

/// Two fingers' distance now and a frame ago.
std::pair<float, float> spread(const List<Touch>& touches) {
    // Reads the first two touches unchecked, so the caller must make sure there are two.
    const Touch &a = touches[0], &b = touches[1];
    return {distance(a.position, b.position), distance(a.position - a.delta, b.position - b.delta)};
}

} // namespace

void pinch::start() {
    if (!camera) camera = get<Camera>();
}

void pinch::update() {
    const List<Touch>& touches = input().touches();
    if (touches.size() == 1 && touches[0].phase == TouchPhase::Began) ++tapCount;
    // From the second tap until the delayed reset, the lines below run on every frame, not once
    // per tap.
    if (tapCount < 2 || !camera) return;
    // Below 40 it widens by 2 a frame; from 40 to 60 the two steps cancel.
    if (camera->fieldOfView >= 40 && camera->fieldOfView <= 60) camera->fieldOfView -= 2;
    if (camera->fieldOfView < 60) camera->fieldOfView += 2;
    doubleTapTimer = 0;
    // Asked for again on each of those frames; the first call to run zeroes the count and cancels
    // by name what is still pending.
    callAfter("delay", 5, [this] {
        tapCount = 0;
        cancelCalls("delay");
    });
}

void zoom::update() {
    const Ref<Camera> camera = Camera::main(world());
    if (!camera) return;
    const List<Touch>& touches = input().touches();
    if (touches.size() == 2) {
        const auto [now, before] = spread(touches);
        // Positive when the fingers close, which widens the view: at speed 10, a change of 1 takes
        // 60 to 70, and a change of 3 stops at 80.
        const float change = before - now;
        if (camera->orthographic)
            camera->orthographicSize = std::max(camera->orthographicSize + change * orthoZoomSpeed, 0.1f);
        else
            camera->fieldOfView = clamp(camera->fieldOfView + change * perspectiveZoomSpeed, 24, 80);
    }
    const float wheel = input().axis("Mouse ScrollWheel");
    if (wheel < 0) {
        if (camera->fieldOfView <= ZoomInMax) camera->fieldOfView += 2;
        // The limit is tested before the step, so a size of 20 still grows to 20.5.
        if (camera->orthographicSize <= 20) camera->orthographicSize += 0.5f;
    } else if (wheel > 0) {
        if (camera->fieldOfView > ZoomInMin) camera->fieldOfView -= 2;
        if (camera->orthographicSize >= 1) camera->orthographicSize -= 0.5f;
    }
    if (input().wasReleased(common::directKeys::orthographicView.key)) camera->orthographic = !camera->orthographic;
}

void ZoomPitchController::start() { lastFOV = mainFieldOfView(world()); }

void ZoomPitchController::update() {
    const List<Touch>& touches = input().touches();
    const Ref<Camera> camera = Camera::main(world());
    if (touches.size() != 2 || !camera) return;
    const bool moving = touches[0].phase == TouchPhase::Moved || touches[1].phase == TouchPhase::Moved;
    if (moving) {
        const float now = distance(touches[0].position, touches[1].position);
        const float then = distance(lastTouchPositions[0], lastTouchPositions[1]);
        // Works from the baseline, not the last frame, so nothing accumulates: from 60, fingers
        // going from 100 to 140 apart at speed 0.5 give 40.
        camera->fieldOfView = clamp(lastFOV - (now - then) * zoomSpeed, minFOV, maxFOV);
    } else if (touches[0].phase == TouchPhase::Began || touches[1].phase == TouchPhase::Began) {
        lastTouchPositions = {touches[0].position, touches[1].position};
        lastFOV = camera->fieldOfView;
    }
}

} // namespace korvanta::vehicles
