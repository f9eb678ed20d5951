#pragma once

#include "platform/render/texture.h"
#include "platform/scene/system.h"

#include <functional>

namespace korvanta {

inline namespace scene {
class World;
}

inline namespace render {

struct OverlayVertex {
    Vec2 position; ///< Window pixels from the bottom left.
    Vec2 uv;
    Rgba8 color;
};

/// Flat triangles of either winding that share a texture: one draw call, blended with straight alpha.
struct OverlayBatch {
    TexturePtr texture; ///< Null is plain white.
    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// What is drawn over the cameras' picture, at the window's full size.
class Overlay final : public System {
public:
    explicit Overlay(World& /*world*/) {}

    /// Asked in each drawn frame for the batches, from back to front. The screen controls set it.
    std::function<const std::vector<OverlayBatch>&()> source;
};

} // namespace render
} // namespace korvanta
