#pragma once

#include "platform/render/renderer.h"

#include <optional>

namespace korvanta::inline render {

/// The glare round a lamp. It keeps its size on the screen, and what stands in front of the lamp hides it.
class LensFlare final : public Drawable {
public:
    float brightness = 1; ///< Sets the size, and below a quarter the strength too.
    Color color = colors::white;
    TexturePtr texture;  ///< Null for a soft dot.
    float fadeSpeed = 3; ///< How fast it follows its brightness, a second.

    Bounds bounds() const override;
    void submit(DrawList& list, float distance) override;

private:
    void lateUpdate() override;

    std::optional<float> shown;
};

/// Throws a picture along its object's +Z onto the ground: a pool of lamp light for the price of a few triangles.
/// Its material's colour and texture are thrown; without a texture it is a soft dot. See projectorMaterial.
class Projector final : public Renderer {
public:
    float fieldOfView = 40, aspect = 1;
    float farClip = 10;          ///< It fades out towards this distance.
    LayerMask ignoredLayers = 0; ///< These do not count as ground.

    Bounds bounds() const override;
    void submit(DrawList& list, float distance) override;
};

/// Adds its colour to the ground.
MaterialPtr projectorMaterial(Color color = colors::white, TexturePtr texture = {});

/// A soft shadow on the ground below a thing that moves, where the sun's shadow map leaves the thing out: at the
/// levels without one or with the scenery alone in it, at night, and beyond the map's reach. All of them are one draw
/// call of a few triangles each.
class BlobShadow final : public Drawable {
public:
    /// `footprint` is the thing's width and length; `lowest` is the height of its underside in its object's space.
    explicit BlobShadow(Vec2 footprint = Vec2{0.7f}, float lowest = 0) : size(footprint), base(lowest) {
        drawDistance = 90;
    }

    Vec2 size;
    float base;
    float strength = 0.5f;
    bool seeksGround = true; ///< Off for a thing that stands on a floor without a collider, as in a showroom.
    float reach = 6;         ///< It has faded away when the thing is this high in the air.

    Bounds bounds() const override;
    void submit(DrawList& list, float distance) override;

private:
    Vec3 foot() const { return object().pointToWorld({0, base, 0}); }
    Vec2 halfSize() const;
};

} // namespace korvanta::inline render
