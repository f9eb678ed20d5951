#pragma once

#include "platform/render/texture.h"

#include <string_view>
#include <vector>

namespace korvanta::inline render {

/// The properties that every material understands. A material's layers may name more.
namespace property {
inline constexpr std::string_view color = "_Color";            ///< Times the vertex colour and the texture.
inline constexpr std::string_view tint = "_Tint";              ///< Times the colour; a sky has it too.
inline constexpr std::string_view texture = "_MainTex";        ///< Its offset and scale hold for every texture.
inline constexpr std::string_view emission = "_EmissionColor"; ///< Added whatever the light; black by default.
inline constexpr std::string_view emissionMap = "_EmissionMap";
inline constexpr std::string_view gloss = "_Glossiness";  ///< 0..1: sky reflection and sun highlight. 0 is cheapest.
inline constexpr std::string_view metallic = "_Metallic"; ///< 0..1: a stronger reflection, in the surface's colour.
inline constexpr std::string_view cutoff = "_Cutoff";     ///< The least alpha that a cut-out shows; 0.5 by default.
inline constexpr std::string_view reflection = "_ReflectionTex"; ///< What a mirror shows, laid over the screen.
/// Metres that the wind moves the vertices by, for each metre a second, where U is 1: the free end of a flag.
inline constexpr std::string_view flutter = "_Flutter";
inline constexpr std::string_view dyeRed = "_Tint_R", dyeGreen = "_Tint_G", dyeBlue = "_Tint_B";
} // namespace property

/// Colours, numbers and textures by name: those of a material, or those that one renderer lays over its materials'.
class Properties {
public:
    struct Entry {
        std::string name;
        Color color = colors::white;
        float number = 0;
        TexturePtr texture;
        Vec2 offset, scale{1};
    };

    void setColor(std::string_view name, Color value) { entry(name).color = value; }
    void setNumber(std::string_view name, float value) { entry(name).number = value; }
    void setTexture(std::string_view name, TexturePtr value) { entry(name).texture = std::move(value); }
    void setTextureOffset(std::string_view name, Vec2 value) { entry(name).offset = value; }
    void setTextureScale(std::string_view name, Vec2 value) { entry(name).scale = value; }

    /// White when unset, but black for the emission.
    Color color(std::string_view name = property::color) const;
    float number(std::string_view name, float otherwise = 0) const;
    TexturePtr texture(std::string_view name = property::texture) const;
    Vec2 textureOffset(std::string_view name = property::texture) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    const Entry* find(std::string_view name) const;
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

private:
    Entry& entry(std::string_view name);

    std::vector<Entry> entries;
};

enum class Shading {
    Lit,
    Unlit,
    Mirror, ///< Unlit, times the reflection texture.
};

enum class Blend {
    Opaque,
    Cutout, ///< Opaque where alpha reaches the cutoff, absent elsewhere.
    Alpha,
    Additive,
};

/// One more texture over a material's own, such as a print or a brow. It costs nothing while its texture is unset.
struct MaterialLayer {
    enum class Mode {
        Over,     ///< Painted on, by its alpha.
        Multiply, ///< Darkens.
        Hide,     ///< The surface is absent where the texture is black.
    };

    std::string texture; ///< The name of the texture property.
    Mode mode = Mode::Over;
    std::string color;    ///< The name of a colour property that tints it, if any.
    std::string strength; ///< The name of a number property that fades it, if any.
};

/// How a surface looks. Materials are shared; a renderer can ask for its own copy.
struct Material : Properties {
    static constexpr std::size_t mostLayers = 6;

    std::string name;
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    bool twoSided = false;
    bool fogged = true;
    bool onTop = false; ///< Shows through whatever is in front of it.
    bool decal = false; ///< Wins against a surface that it lies on, as road paint and skid marks must.
    /// The emission is multiplied with the vertex colour, so that lamps of many colours share one material.
    bool glowsInVertexColor = false;
    /// The vertex colour's red, green and blue say how much of each dye replaces the tint.
    bool dyed = false;
    int order = 0; ///< Among blended surfaces a higher order is drawn later, whatever the distance.
    std::vector<MaterialLayer> layers;

    using Properties::setColor;
    using Properties::setTexture;
    void setColor(Color value) { setColor(property::color, value); }
    void setTexture(TexturePtr value) { setTexture(property::texture, std::move(value)); }
};

using MaterialPtr = std::shared_ptr<Material>;

// A colour with alpha below 1 makes these two blend.
MaterialPtr litMaterial(Color color = colors::white, TexturePtr texture = {});
MaterialPtr unlitMaterial(Color color = colors::white, TexturePtr texture = {});
MaterialPtr glossyMaterial(Color color, float gloss, float metallic = 0);
/// Unlit, two-sided and blended: for sprites, lines, trails and particles.
MaterialPtr effectMaterial(Blend blend = Blend::Alpha, TexturePtr texture = {});

/// A white dot that fades towards its rim.
const TexturePtr& softDot();

} // namespace korvanta::inline render
