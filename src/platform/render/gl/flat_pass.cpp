/*
 * Draws with the flat shader, for which the one uniform set here is the transform to clip space:
 * loose geometry, a rim that darkens towards the corners, and overlay batches in pixels.
 */
#include "platform/render/gl/flat_pass.h"

namespace korvanta::inline render::gl {

void drawFlat(Gpu& gpu, const Geometry& geometry, const Mat4& toClip, const Raster& raster) {
    gpu.use({.flat = true}).set(Uniform::ViewProjection, toClip);
    gpu.set(raster);
    gpu.draw(geometry.vertices.data(), geometry.indices);
}

void drawVignette(Gpu& gpu, float amount) {
    constexpr std::uint32_t sides = 32;
    constexpr int rings = 5;
    constexpr float beyondCorners = 1.43f;
    Geometry rim;
    for (int ring = 0; ring <= rings; ++ring) {
        const float share = static_cast<float>(ring) / rings;
        // At amount 0.5 the rings run from radius 0.65 to 1.43; the last exceeds the 1.414 of the
        // corners, so no bright gap is left there.
        const float radius = lerp(lerp(0.9f, 0.4f, amount), beyondCorners, share);
        // The first point of a ring comes again at the end, 33 in all, to close the band.
        for (std::uint32_t side = 0; side <= sides; ++side) {
            const float angle = 2 * pi * static_cast<float>(side) / sides;
            rim.add(Vec3{std::cos(angle), std::sin(angle), 0} * radius,
                    colors::black.withAlpha(smoothStep(0, clamp01(amount), share)));
        }
    }
    rim.joinRows(0, sides + 1);
    drawFlat(gpu, rim, Mat4{}, {Blend::Alpha});
}

void drawOverlay(Gpu& gpu, const Target& target, const std::vector<OverlayBatch>& batches) {
    // Pixels to clip space: in a target 800 wide, x 0 lands at -1 and x 800 at 1.
    const Mat4 toClip = composeMatrix({-1, -1, 0}, {}, {2.f / Vec2(target.size), 1});
    gpu.aim(target);
    gpu.set({Blend::Alpha});
    std::vector<Vertex> vertices;
    for (const OverlayBatch& batch : batches) {
        // Emptiness is tested first, because an empty range has no maximum.
        if (batch.indices.empty() || std::ranges::max(batch.indices) >= batch.vertices.size()) continue;
        vertices.clear();
        for (const OverlayVertex& vertex : batch.vertices)
            vertices.push_back({Vec3(vertex.position, 0), vertex.color, vertex.uv});
        if (batch.texture) gpu.textures.bind(batch.texture, unit::main);
        gpu.use({.flat = true, .textured = batch.texture != nullptr}).set(Uniform::ViewProjection, toClip);
        gpu.draw(vertices.data(), batch.indices);
    }
}

} // namespace korvanta::inline render::gl
