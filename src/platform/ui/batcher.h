#pragma once

#include "platform/render/overlay.h"
#include "platform/ui/atlas.h"
#include "platform/ui/fan.h"
#include "platform/ui/survey.h"

namespace korvanta::ui {

/// Turns graphics into clipped triangles, in as few batches as their textures allow.
class Batcher {
public:
    /// Runs `paint`, which adds everything on the screen, and again if the atlas had to make room.
    const std::vector<OverlayBatch>& build(const std::function<void()>& paint);

    void add(const Shown& item);
    /// A line of text whose top left corner is a screen point.
    void addLabel(Vec2 corner, const std::string& text, float pixelsPerEm, Color color);
    void addPicture(const Rect& screenArea, const TexturePtr& picture);

private:
    /// Keeps the points whose dot product with `normal` is at least `distance`.
    struct HalfPlane {
        Vec2 normal;
        float distance = 0;
    };
    using Region = std::vector<HalfPlane>;
    struct Polygon;

    /// How the next quads get from an object's space to the screen.
    struct Pen {
        Vec2 origin, right{1, 0}, up{0, 1};
        Rect clip{Vec2{-INFINITY}, Vec2{INFINITY}};
        Color head, foot; ///< At the top and the bottom of `span`.
        Rect span;
        TexturePtr texture;

        Vec2 toScreen(Vec2 point) const { return origin + right * point.x + up * point.y; }
    };

    static std::vector<Region> filledRegions(const Image& image, const Rect& area);
    void addImage(const Image& image, const Shown& item);
    void addText(const Text& text, const Shown& item);
    void addFan(const Fan& fan);
    void addLines(const TextBlock& block, Vec2 topLeft, float size, float align, float pixelsPerEm);
    void addQuad(const Rect& area, const Rect& uv, const Region& region = {});
    /// Clips it to the pen's clip and adds it to the batch of the pen's texture.
    void emit(Polygon& polygon);

    Atlas atlas;
    Pen pen;
    std::vector<OverlayBatch> batches;
};

} // namespace korvanta::ui
