#pragma once

#include "platform/core/color.h"
#include "platform/core/math.h"

#include <GLES3/gl3.h>

#include <array>
#include <compare>

namespace korvanta::inline render::gl {

inline constexpr int mostPixelLights = 4, mostVertexLights = 4;

/// What a shader has to do. Each variant is compiled with nothing more, because every instruction counts per pixel.
struct Variant {
    bool flat = false; ///< No fog and no model matrix: the sky, the vignette and the overlay.
    bool lit = false, textured = false, mipBiased = false, mirror = false, dyed = false, flutters = false;
    bool blended = false, cutout = false;
    bool glows = false, glowMapped = false;
    bool vertexGloss = false, pixelGloss = false;
    bool shadowed = false, depthOnly = false;
    std::uint8_t pixelLights = 0, vertexLights = 0;
    std::array<std::uint8_t, 6> layers{}; ///< 1 + the mode of each; 0 for none.

    auto operator<=>(const Variant&) const = default; // NOLINT(modernize-use-nullptr): it compares no pointer
};

// clang-format off
enum class Uniform {
    // Set once for each camera.
    ViewProjection, Eye, FogPlane, Ambient, SunDirection, SunColor, FillDirection, FillColor, SkyColors, ShadowMatrix,
    // Set for each draw.
    Model, NormalMatrix, Color, Dyes, UvTransform, Emission, Finish, FogColor, Lights, LayerColors, Flutter,
    Count
};
// clang-format on

/// Where each kind of texture is bound.
namespace unit {
inline constexpr int main = 0, glow = 1, shadow = 2, firstLayer = 3;
}

/// One compiled variant of the shader.
class Program {
public:
    explicit Program(const Variant& variant);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(id); }

    void use() const { glUseProgram(id); }
    void set(Uniform name, const Vec4* values, int count) const;
    void set(Uniform name, Vec4 value) const { set(name, &value, 1); }
    void set(Uniform name, const Mat3& value) const;
    void set(Uniform name, const Mat4& value) const;

    unsigned lastPass = 0; ///< The pass whose values it holds.

private:
    GLint at(Uniform name) const { return locations[static_cast<std::size_t>(name)]; }

    GLuint id;
    std::array<GLint, static_cast<std::size_t>(Uniform::Count)> locations;
};

inline Vec4 toVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

} // namespace korvanta::inline render::gl
