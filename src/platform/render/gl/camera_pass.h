#pragma once

#include "platform/render/gl/shadow_map.h"

namespace korvanta::inline render::gl {

/// The drawing of one camera's picture.
class CameraPass {
public:
    /// Without a shadow map the sun casts no shadows. Without a level, it draws at the world's.
    CameraPass(Gpu& device, Camera& source, const Target& destination, ShadowMap* shadowMap,
               const QualityLevel* level = nullptr);

    void run();
    /// Draws a triangle of every surface in the world, seen or not, so that no shader is compiled during play.
    void warmUp();
    /// Makes at most `most` of the shaders that the picture lacks, with a triangle each; returns how many it still
    /// lacks.
    int prepare(int most);

private:
    void gather();
    void begin();
    bool sunShadowsWanted() const;
    void drawRange(std::span<const Draw> draws);
    void drawSky(const Material& sky);
    void drawRun(std::span<const Draw> run, const LampChoice& choice);
    Variant variantOf(const Draw& draw, const LampChoice& choice) const;
    Raster rasterOf(const Draw& draw) const;
    void setViewValues(const Program& program) const;
    void setDrawValues(const Program& program, const Draw& draw, const LampChoice& choice) const;
    void bindTextures(const Surface& surface, const Variant& variant) const;

    Gpu& gpu;
    Camera& camera;
    Target target;
    ShadowMap* shadows;
    Stage& stage;
    View view;
    Lamps lamps;
    Fog fog;
    DrawList list{view};
    unsigned number = 0;
};

} // namespace korvanta::inline render::gl
