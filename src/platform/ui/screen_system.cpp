/*
 * Runs a world's interface and paints it when the overlay asks. handleInput() drops the old labels
 * and routes the pointers, and settle() fits the canvases to the window. The overlay pulls its
 * batches through the source set in the constructor; paint() then adds the canvases' graphics, the
 * labels and last the cursor picture.
 */
#include "platform/ui/screen_system.h"

#include "platform/device/device.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen.h"

namespace korvanta::ui {

ScreenSystem::ScreenSystem(World& world) : pointers(world), home(world) {
    world.system<Overlay>().source = [this]() -> const std::vector<OverlayBatch>& { return batches(); };
}

void ScreenSystem::handleInput() {
    // Cleared before the routing, so that a label shown by a pointer handler stays for this frame.
    labels.clear();
    pointers.route();
}

void ScreenSystem::settle() {
    for (const Ref<Canvas>& canvas : canvasesInOrder(home)) canvas->guard("layout", [&] { canvas->fitWindow(); });
    home.host().device.display().setShowsCursor(cursor.visible && !cursor.picture);
}

const std::vector<OverlayBatch>& ScreenSystem::batches() {
    if (!batcher) batcher.emplace();
    return batcher->build([this] { paint(); });
}

void ScreenSystem::paint() {
    for (const Shown& item : survey(home)) batcher->add(item);
    const auto height = static_cast<float>(home.host().device.display().size().y);
    for (const Label& label : labels)
        batcher->addLabel({label.corner.x, height - label.corner.y}, label.text, label.size, label.color);
    if (!cursor.visible || !cursor.picture) return;
    const Vec2 size(cursor.picture->size());
    // Puts the hot spot under the mouse: with the mouse at (100, 200), a 32 by 32 picture and a
    // hot spot of (4, 6), the lower left corner is (96, 174).
    const Vec2 corner = home.host().input.mousePosition() + Vec2{-cursor.hotSpot.x, cursor.hotSpot.y - size.y};
    batcher->addPicture({corner, corner + size}, cursor.picture);
}

Ref<Object> objectAt(World& world, Vec2 point) { return objectAt(survey(world), point); }

bool isPointerOverUi(World& world) { return static_cast<bool>(objectAt(world, world.host().input.mousePosition())); }

bool isTyping(World& world) { return static_cast<bool>(world.system<ScreenSystem>().pointers.focused); }

void showLabel(World& world, Vec2 corner, std::string text, Color color, float size) {
    world.system<ScreenSystem>().labels.push_back({corner, std::move(text), color, size});
}

void setCursor(World& world, TexturePtr picture, Vec2 hotSpot) {
    ScreenSystem::Cursor& cursor = world.system<ScreenSystem>().cursor;
    // The old `visible` is carried over, so a hidden cursor stays hidden when its picture changes.
    cursor = {std::move(picture), hotSpot, cursor.visible};
}

void setCursorVisible(World& world, bool visible) { world.system<ScreenSystem>().cursor.visible = visible; }

void setClickSound(World& world, std::function<void()> play) {
    world.system<ScreenSystem>().clickSound = std::move(play);
}

} // namespace korvanta::ui
