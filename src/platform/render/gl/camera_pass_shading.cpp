/*
 * Translates a draw and its chosen lamps into shader, fixed state, uniforms and textures. The
 * variant is the key under which a shader is found or made, so it holds switches and not amounts;
 * the amounts follow as uniforms, once a pass for what the view fixes and once a run for the rest.
 * Uniforms and textures have to match the variant's switches, which is why the same conditions
 * return in several methods.
 */
#include "platform/render/gl/camera_pass.h"

namespace korvanta::inline render::gl {

namespace {

constexpr float flutterPace = 6; ///< Radians a second.

/// All or nothing, which keeps the number of shaders down.
std::uint8_t roomFor(int count, int most) { return static_cast<std::uint8_t>(count > 0 ? most : 0); }

} // namespace

Variant CameraPass::variantOf(const Draw& draw, const LampChoice& choice) const {
    const Surface& surface = draw.surface;
    const Material& material = *surface.material;
    // The camera's own target is not sampled, as OpenGL ES leaves reading a texture while drawing
    // into it undefined.
    Variant variant{.lit = material.shading == Shading::Lit,
                    .textured = surface.texture && surface.texture != camera.target,
                    .mirror = material.shading == Shading::Mirror,
                    .dyed = material.dyed,
                    .flutters = surface.flutter != 0,
                    .blended = surface.isBlended(),
                    .cutout = material.blend == Blend::Cutout,
                    .glows = surface.emission.withAlpha(1) != colors::black};
    variant.mipBiased = variant.textured && surface.texture->mipBias != 0;
    variant.glowMapped = variant.glows && surface.emissionMap;
    // Zero is left for a missing layer, so a mode of value 0 is stored as 1.
    for (std::size_t i = 0; i < surface.layers.size(); ++i)
        variant.layers[i] = static_cast<std::uint8_t>(1 + static_cast<int>(surface.layers[i].mode));
    if (!variant.lit) return variant;

    const bool near = distanceTo(draw.bounds, view.eye) < view.quality.pixelGlossDistance;
    variant.pixelGloss = surface.gloss > 0 && near;
    variant.vertexGloss = surface.gloss > 0 && !variant.pixelGloss;
    variant.shadowed = shadows && shadows->covers(draw.bounds);
    variant.pixelLights = roomFor(choice.perPixel, std::min(view.quality.pixelLights, mostPixelLights));
    // Lamps chosen per pixel count here too: with two of them and a quality that allows none,
    // pixelLights is 0 and vertexLights is full.
    variant.vertexLights = roomFor(choice.perPixel + choice.perVertex, mostVertexLights);
    return variant;
}

Raster CameraPass::rasterOf(const Draw& draw) const {
    const Material& material = *draw.surface.material;
    // A mirrored draw turns its triangles' winding round, and so does an inverted camera; both
    // together cancel out.
    const Raster::Cull away = draw.mirrored != camera.invertCulling ? Raster::Cull::Front : Raster::Cull::Back;
    return {material.blend, material.twoSided ? Raster::Cull::None : away, !material.onTop, !draw.surface.isBlended(),
            material.decal ? -2.f : 0};
}

void CameraPass::setViewValues(const Program& program) const {
    const Lighting& lighting = stage.lighting();
    const SkyLook sky = lighting.probed.value_or(lighting.surroundings());
    const Vec4 skyColors[] = {toVec4(sky.zenith), toVec4(sky.horizon), toVec4(sky.ground.shaded(0.6f))};
    // The dot product with a point gives its depth beyond the start of the fog; divided by the
    // fog's length, with start 10 and end 60, a point 35 ahead gets 0.5. The floor of 0.01 keeps a
    // fog without length from dividing by zero.
    const Vec4 depthPlane{view.forward, -dot(view.forward, view.eye) - fog.start};
    program.set(Uniform::ViewProjection, view.projection * view.view);
    program.set(Uniform::Eye, Vec4(view.eye, 1));
    program.set(Uniform::FogPlane, fog.enabled ? depthPlane / std::max(fog.end - fog.start, 0.01f) : Vec4{});
    program.set(Uniform::Ambient, toVec4(lighting.ambient));
    program.set(Uniform::SunDirection, Vec4(lamps.sun.toSun, shadows ? shadows->texelSize() : 0));
    program.set(Uniform::FillDirection, Vec4(lamps.fill.toSun, 0));
    program.set(Uniform::SkyColors, skyColors, 3);
    if (shadows) program.set(Uniform::ShadowMatrix, shadows->matrix());
}

void CameraPass::setDrawValues(const Program& program, const Draw& draw, const LampChoice& choice) const {
    const Surface& surface = draw.surface;
    const Material& material = *surface.material;
    const bool addsLight = material.blend == Blend::Additive;
    program.set(Uniform::Model, draw.model);
    // A dyed material gets the tint as its first dye instead, so it is not multiplied in here.
    program.set(Uniform::Color, toVec4(material.dyed ? surface.color : surface.color * surface.tint));
    program.set(Uniform::UvTransform, Vec4{surface.uvScale, surface.uvOffset});
    program.set(Uniform::Emission, toVec4(surface.emission.withAlpha(material.glowsInVertexColor)));
    program.set(Uniform::Finish,
                Vec4{surface.gloss, surface.metallic, surface.cutoff, surface.texture ? surface.texture->mipBias : 0});
    // Black fog lets an additive draw fade out, where the fog's own colour would be added on top
    // of what lies behind.
    program.set(Uniform::FogColor, toVec4((addsLight ? colors::black : fog.color).withAlpha(material.fogged)));

    const Vec4 dyes[] = {toVec4(surface.tint), toVec4(surface.dyes[0]), toVec4(surface.dyes[1]),
                         toVec4(surface.dyes[2])};
    program.set(Uniform::Dyes, dyes, 4);
    Vec4 layerColors[Material::mostLayers];
    std::ranges::transform(surface.layers, layerColors,
                           [](const Surface::Layer& layer) { return toVec4(layer.color); });
    program.set(Uniform::LayerColors, layerColors, Material::mostLayers);
    program.set(Uniform::NormalMatrix, normalMatrixOf(draw.model));
    if (surface.flutter != 0)
        program.set(Uniform::Flutter,
                    Vec4{surface.flutter * length(stage.wind()), camera.time().now() * flutterPace, 0, 0});
    if (material.shading != Shading::Lit) return;

    const auto lightOf = [&](const Sunlight& sun) {
        // A sun that skips the draw's layer shines black, which needs no shader of its own.
        return Vec4(sun.layers & layerBit(draw.layer) ? sun.color : Vec3{}, 0);
    };
    program.set(Uniform::SunColor, lightOf(lamps.sun));
    program.set(Uniform::FillColor, lightOf(lamps.fill));
    program.set(Uniform::Lights, choice.values.data(), static_cast<int>(choice.values.size()));
}

void CameraPass::bindTextures(const Surface& surface, const Variant& variant) const {
    if (variant.textured) gpu.textures.bind(surface.texture, unit::main);
    if (variant.glowMapped) gpu.textures.bind(surface.emissionMap, unit::glow);
    // Layers start at the same unit whether or not a main texture is bound, so a layer's unit
    // depends only on its place.
    int next = unit::firstLayer;
    for (const Surface::Layer& layer : surface.layers) gpu.textures.bind(layer.texture, next++);
}

} // namespace korvanta::inline render::gl
