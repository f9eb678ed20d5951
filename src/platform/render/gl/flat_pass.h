#pragma once

#include "platform/render/gl/gpu.h"
#include "platform/render/overlay.h"

namespace korvanta::inline render::gl {

/// Draws triangles in their vertex colours, without light or fog.
void drawFlat(Gpu& gpu, const Geometry& geometry, const Mat4& toClip, const Raster& raster);
/// Darkens the rim of the area aimed at, and leaves the pixels of its middle untouched.
void drawVignette(Gpu& gpu, float amount);
void drawOverlay(Gpu& gpu, const Target& target, const std::vector<OverlayBatch>& batches);

} // namespace korvanta::inline render::gl
