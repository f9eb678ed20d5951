#pragma once

#include "platform/render/texture.h"

// The painted surfaces of the city. Walls are white where the vertex colour should show, so one texture serves every
// colour of house. Each is painted once; the lit maps hold only the windows that glow at night.
namespace korvanta::content::cityTextures {

/// Four by four windows of a house or a flat, 3 m each way.
const TexturePtr& windows();
const TexturePtr& windowsLit();
/// Four by four bays of a glass tower, 3 m wide and 3.5 m high each.
const TexturePtr& curtainWall();
const TexturePtr& curtainWallLit();
/// A shop front 6 m wide and 4.5 m high: window, door and the band for its sign.
const TexturePtr& shopFront();
const TexturePtr& shopFrontLit();
/// Slabs of 1 m, four by four.
const TexturePtr& paving();
const TexturePtr& asphalt();
const TexturePtr& grass();
const TexturePtr& concrete();
const TexturePtr& water();
/// Upright ribs of sheet metal, for sheds and containers.
const TexturePtr& corrugated();

} // namespace korvanta::content::cityTextures
