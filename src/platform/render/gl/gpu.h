#pragma once

#include "platform/render/gl/assets.h"
#include "platform/render/gl/context.h"
#include "platform/render/gl/program.h"
#include "platform/render/material.h"

#include <map>
#include <span>

namespace korvanta::inline render::gl {

/// How triangles meet the picture that is there already.
struct Raster {
    enum class Cull { None, Back, Front };

    Blend blend = Blend::Opaque;
    Cull cull = Cull::None;
    bool testsDepth = false, writesDepth = false;
    float depthBias = 0; ///< Below 0 towards the eye.

    bool operator==(const Raster&) const = default;
};

/// The process's graphics context with what has been compiled and uploaded, which every world of a process shares.
class Gpu {
public:
    /// The first call decides whether it is the current context or an offscreen one of its own.
    static Gpu& shared(bool useCurrentContext);

    void makeCurrent() const;
    void beginFrame();

    /// Draws into `area` of the target from now on.
    void aim(const Target& target, const Rect& area = {{0, 0}, {1, 1}});
    /// Clears the depth of the area aimed at, and its colour if one is given.
    void clear(std::optional<Color> color);
    void clear(const Target& target, Color color);
    Program& use(const Variant& variant);
    bool has(const Variant& variant) const { return programs.contains(variant); }
    /// Lets go of the lit programs that no pass has drawn with since `pass`, such as those of a quality level left.
    void dropLitProgramsUnusedSince(unsigned pass);
    void set(const Raster& raster);
    /// From the bound mesh.
    void draw(std::size_t first, std::size_t count) { drawIndexed(first * sizeof(std::uint32_t), count); }
    void draw(const Vertex* vertices, std::span<const std::uint32_t> indices);

    Meshes meshes;
    Textures textures;
    unsigned passCount = 0;
    int drawCalls = 0, triangles = 0; ///< Since the frame began.

private:
    explicit Gpu(bool useCurrentContext);
    void drawIndexed(std::uintptr_t indices, std::size_t count);

    std::optional<OffscreenContext> context;
    std::map<Variant, Program> programs;
    const Program* currentProgram = nullptr;
    std::optional<Raster> currentRaster;
};

} // namespace korvanta::inline render::gl
