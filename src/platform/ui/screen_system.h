#pragma once

#include "platform/ui/batcher.h"
#include "platform/ui/pointer_router.h"

namespace korvanta::ui {

/// Runs the canvases of a world: pointer events, layout, and the batches that the overlay draws.
class ScreenSystem final : public System {
public:
    struct Label {
        Vec2 corner;
        std::string text;
        Color color;
        float size;
    };
    struct Cursor {
        TexturePtr picture;
        Vec2 hotSpot;
        bool visible = true;
    };

    explicit ScreenSystem(World& world);

    void handleInput() override;
    void settle() override;
    const std::vector<OverlayBatch>& batches();

    PointerRouter pointers;
    std::vector<Label> labels;
    Cursor cursor;
    std::function<void()> clickSound;

private:
    void paint();

    World& home;
    std::optional<Batcher> batcher; ///< Only once a frame is drawn.
};

} // namespace korvanta::ui
