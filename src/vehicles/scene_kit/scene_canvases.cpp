/*
 * Runs small per-frame and on-demand jobs for canvases: a shared camera flag is copied to a drag
 * component, a group's alpha is faded by a routine, and cameras are handed over by calls from
 * outside.
 */
#include "vehicles/scene_kit/scene_canvases.h"

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/dashboard/mobile_buttons.h"

namespace korvanta::vehicles {

void canvasactive::update() {
    if (const auto drag = get<Zelt_UIDrag>()) drag->setEnabled(!Zelt_Camera::camerachangebool);
}

void CanvasGroupAnimator::onEnable() {
    if (!canvasGroup) canvasGroup = get<ui::CanvasGroup>();
    if (!canvasGroup) return;
    canvasGroup->alpha = 0;
    startRoutine(fadeIn());
}

Routine CanvasGroupAnimator::fadeIn() {
    co_await wait::seconds(delay);
    for (float t = 0; t < duration; t += time().delta()) {
        if (canvasGroup) canvasGroup->alpha = clamp01(t / duration);
        co_await wait::frame();
    }
    // The loop ends before t reaches duration, so its last alpha is short of 1. A duration of 0
    // skips the loop and goes straight to full.
    if (canvasGroup) canvasGroup->alpha = 1;
}

void canvasobject::update() {
    if (carcam) return;
    if (const Ref<Object> main = world().findByTag(Camera::mainTag)) carcam = main->get<Camera>();
}

void canvasobject::display() {
    if (onewaystreet) onewaystreet->setActive(true);
}

void canvasobject::displayoff() {
    if (carcam) carcam->setEnabled(true);
    if (!camera) return;
    if (const auto lens = camera->get<Camera>()) lens->depth = -1;
    camera->setActive(false);
}

} // namespace korvanta::vehicles
