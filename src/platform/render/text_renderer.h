#pragma once

#include "platform/render/font.h"
#include "platform/render/renderer.h"

namespace korvanta::inline render {

/// Text that stands in the world, in its object's XY plane, to be read by a camera that looks along +Z.
/// Just assign to its fields. Its material, unlit and blended at first, tints it and may be replaced.
class TextRenderer final : public Renderer {
public:
    std::string text;
    Font font = Font::Bold;
    float size = 1;            ///< Metres to the em.
    float maxWidth = INFINITY; ///< A longer text is set smaller, as on a number plate.
    Color color = colors::white;
    Vec2 anchor{0.5f, 0.5f}; ///< The point of the text's box that lies on the object. Its x also aligns the lines.

    TextRenderer();

    Bounds bounds() const override;
    void submit(DrawList& list, float distance) override;

private:
    /// What has been made from one wording.
    struct Made {
        std::string text;
        Font font{};
        float align = 0;
        TextBlock block;
        TexturePtr picture;
    };

    const TextBlock& block() const;
    /// In the object's space, with a rim for letters that overhang.
    Rect card() const;

    mutable Made made;
    Uncopied<MeshPtr> quad;
};

} // namespace korvanta::inline render
