/*
 * Holds the settled look of one draw as plain values, so that two draws can be compared member by
 * member.
 */
#pragma once

#include "platform/render/material.h"

namespace korvanta::inline render {

/// A material and a renderer's overrides, looked up for one draw.
struct Surface {
    struct Layer {
        TexturePtr texture;
        MaterialLayer::Mode mode;
        Color color;

        bool operator==(const Layer&) const = default;
    };

    Surface(const Material& source, const Properties& overrides = {});

    bool isBlended() const { return material->blend > Blend::Cutout; }
    bool operator==(const Surface&) const = default;

    // Only an address: the surface does not keep the material alive, and `isBlended` reads through
    // it.
    const Material* material;
    Color color, tint, emission;
    Color dyes[3];
    TexturePtr texture, emissionMap;
    Vec2 uvScale{1}, uvOffset;
    float gloss, metallic, cutoff, flutter;
    std::vector<Layer> layers;
};

} // namespace korvanta::inline render
