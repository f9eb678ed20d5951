/*
 * Fits an outermost canvas to the window: its object is centred and scaled, and its root Element
 * gets the window's size in canvas units. A nested canvas is left alone.
 */
#include "platform/ui/canvas.h"

#include "platform/device/device.h"
#include "platform/scene/world.h"
#include "platform/ui/screen_system.h"

namespace korvanta::ui {

float Canvas::scaleFactor() const {
    // A window of 1920 by 1440 has ratios 1.5 and 2; the smaller one makes the canvas 1280 by 960
    // units.
    const Vec2 ratio = Vec2(world().host().device.display().size()) / referenceSize;
    return std::min(ratio.x, ratio.y);
}

bool Canvas::isOutermost() const { return !object().parent() || !object().parent()->getInParents<Canvas>(); }

void Canvas::fitWindow() {
    if (!isOutermost()) return;
    const Int2 window = world().host().device.display().size();
    const Vec3 middle{Vec2(window) / 2.f, 0};
    // Dividing by the parent's scale cancels it, so one unit still measures scaleFactor pixels.
    const Vec3 inherited = object().parent() ? object().parent()->worldScale() : Vec3{1};
    object().setLocalScale(scaleFactor() / inherited);
    if (object().position() != middle || object().rotation() != Quat{}) object().setPose({middle, {}});

    Element& root = *get<Element>();
    // Hidden pages follow a new size too, so that their places are right in the frame that shows them.
    if (std::exchange(*fittedTo, window) != window)
        root.setExtraSize(Vec2(window) / scaleFactor());
    else
        root.layOut();
}

void Canvas::awake() {
    world().system<ScreenSystem>();
    *fittedTo = {};
    // With fittedTo just cleared, this call sees a new size and sets the root's extent.
    fitWindow();
}

} // namespace korvanta::ui
