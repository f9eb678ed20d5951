/*
 * Flattens a material and one renderer's overrides into the plain values needed to draw. Each
 * property is taken from the overrides if they have it, otherwise from the material. The surface
 * keeps a pointer to the material, which must therefore outlive it.
 */
#include "platform/render/surface.h"

namespace korvanta::inline render {

Surface::Surface(const Material& source, const Properties& overrides) : material(&source) {
    const auto holder = [&](std::string_view name) -> const Properties& {
        return overrides.has(name) ? overrides : source;
    };
    const auto colorOf = [&](std::string_view name) { return holder(name).color(name); };
    const auto numberOf = [&](std::string_view name, float otherwise) { return holder(name).number(name, otherwise); };
    const auto textureOf = [&](std::string_view name) {
        // An override without a texture falls back to the material's.
        const TexturePtr own = overrides.texture(name);
        return own ? own : source.texture(name);
    };

    color = colorOf(property::color);
    tint = colorOf(property::tint);
    emission = colorOf(property::emission);
    if (source.dyed)
        std::ranges::transform(std::array{property::dyeRed, property::dyeGreen, property::dyeBlue}, dyes, colorOf);
    texture = textureOf(source.shading == Shading::Mirror ? property::reflection : property::texture);
    emissionMap = textureOf(property::emissionMap);
    // Scale and offset come from the main texture even for a mirror, whose picture is its
    // reflection.
    if (const auto* main = holder(property::texture).find(property::texture)) {
        uvScale = main->scale;
        uvOffset = main->offset;
    }
    gloss = numberOf(property::gloss, 0);
    metallic = numberOf(property::metallic, 0);
    cutoff = numberOf(property::cutoff, 0.5f);
    flutter = numberOf(property::flutter, 0);
    for (const MaterialLayer& layer : source.layers) {
        Layer found{textureOf(layer.texture), layer.mode, colorOf(layer.color)};
        // Strength scales the layer's alpha: 0.5 at strength 0.4 gives 0.2.
        found.color.a *= numberOf(layer.strength, 1);
        // Layers without a texture take up no place; those beyond the limit are dropped.
        if (found.texture && layers.size() < Material::mostLayers) layers.push_back(std::move(found));
    }
}

} // namespace korvanta::inline render
