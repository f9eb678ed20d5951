#pragma once

#include "platform/core/bitmap.h"

#include <memory>
#include <string>

namespace korvanta::inline render {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Nearest, Linear, Mipmaps };

/// A picture for a material or a screen control. It needs no graphics context until it is drawn.
struct Texture {
    Bitmap bitmap;
    TextureWrap wrap = TextureWrap::Repeat;
    TextureFilter filter = TextureFilter::Mipmaps;
    std::string name;
    /// Raise this after editing the bitmap of a texture that is in use.
    unsigned revision = 0;
    float mipBias = 0; ///< Below 0 a material shows the texture sharper at a distance, above 0 softer.

    Int2 size() const { return bitmap.size(); }
};

using TexturePtr = std::shared_ptr<Texture>;

/// A part of a texture that is shown flat.
struct Sprite {
    TexturePtr texture;
    Rect uv{{0, 0}, {1, 1}};
    Vec4 border; ///< Pixels at the left, bottom, right and top that do not stretch when the sprite is sliced.

    explicit operator bool() const { return texture != nullptr; }
    Vec2 size() const { return texture ? Vec2(texture->size()) * uv.size() : Vec2{}; }
    bool operator==(const Sprite&) const = default;
};

} // namespace korvanta::inline render
