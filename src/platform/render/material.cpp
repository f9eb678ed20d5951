/*
 * Keeps a material's values in a list searched by name, and builds the stock materials on top of
 * it. One entry holds every kind of value for its name, so a setter creates it with defaults for
 * the rest, and a reader falls back when there is none. The stock builders all start from the lit
 * one and change what differs.
 */
#include "platform/render/material.h"

namespace korvanta::inline render {

const Properties::Entry* Properties::find(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? nullptr : &*found;
}

Properties::Entry& Properties::entry(std::string_view name) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? entries.emplace_back(Entry{std::string(name)}) : *found;
}

Color Properties::color(std::string_view name) const {
    if (const Entry* found = find(name)) return found->color;
    // Emission is added, so an unset one must be black; a colour that multiplies needs white to
    // change nothing.
    return name == property::emission ? colors::black : colors::white;
}

// `otherwise` counts only while the name has no entry: after just a setColor on that name, this
// gives the entry's 0.
float Properties::number(std::string_view name, float otherwise) const {
    const Entry* found = find(name);
    return found ? found->number : otherwise;
}

TexturePtr Properties::texture(std::string_view name) const {
    const Entry* found = find(name);
    return found ? found->texture : nullptr;
}

Vec2 Properties::textureOffset(std::string_view name) const {
    const Entry* found = find(name);
    return found ? found->offset : Vec2{};
}

MaterialPtr litMaterial(Color color, TexturePtr texture) {
    auto material = std::make_shared<Material>();
    material->setColor(color);
    material->setTexture(std::move(texture));
    if (color.a < 1) material->blend = Blend::Alpha;
    return material;
}

MaterialPtr unlitMaterial(Color color, TexturePtr texture) {
    MaterialPtr material = litMaterial(color, std::move(texture));
    material->shading = Shading::Unlit;
    return material;
}

MaterialPtr glossyMaterial(Color color, float gloss, float metallic) {
    MaterialPtr material = litMaterial(color);
    material->setNumber(property::gloss, gloss);
    material->setNumber(property::metallic, metallic);
    return material;
}

MaterialPtr effectMaterial(Blend blend, TexturePtr texture) {
    MaterialPtr material = unlitMaterial(colors::white, std::move(texture));
    // Set last, as it replaces the blend that litMaterial chose from the colour's alpha.
    material->blend = blend;
    material->twoSided = true;
    return material;
}

const TexturePtr& softDot() {
    // Built on the first call and shared by every later one.
    static const TexturePtr dot = [] {
        constexpr int side = 64;
        Bitmap bitmap(Int2{side});
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                // Maps pixels 0..63 to -1..1, so that the radius is about 0 in the middle and 1 at
                // the rim; a corner lies beyond it, at about 1.41.
                const float radius = length(Vec2(x, y) / (side - 1.f) * 2.f - 1.f);
                bitmap.at(x, y) = toRgba8(colors::white.withAlpha(smoothStep(1, 0, radius)));
            }
        return std::make_shared<Texture>(Texture{std::move(bitmap), TextureWrap::Clamp, TextureFilter::Linear});
    }();
    return dot;
}

} // namespace korvanta::inline render
