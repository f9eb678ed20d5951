#pragma once

#include "platform/ui/graphics.h"

namespace korvanta::ui {

/// A convex polygon with a texture on it, such as a round window onto a map. Its corners are in the element's own
/// space, in order round the edge; each has a texture coordinate. Without a texture it is plain.
class Fan final : public Graphic {
public:
    TexturePtr texture;
    std::vector<Vec2> corners;
    std::vector<Vec2> uvs; ///< One for each corner.
};

} // namespace korvanta::ui
