#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/render/texture.h"

// The painted pictures and synthesised sounds of the city's weather and water. Each is made once.
namespace korvanta::content::environment {

/// Rippled light of the sun through waves, on clear water. It tiles.
const TexturePtr& caustics();
inline constexpr int flagDesignCount = 3;
/// A flag, 3 by 2, its hoist on the left. The number wraps round.
const TexturePtr& flagDesign(int number);

/// Rain on the street, steady. It loops.
AudioClipPtr rainLoop();
/// The city's hum of far traffic and wind. It loops.
AudioClipPtr cityAmbience();

} // namespace korvanta::content::environment
