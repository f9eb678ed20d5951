#pragma once

#include "platform/render/texture.h"

// The prints of the hero's changeable clothes, and the portraits of his models.
namespace korvanta::content::outfitPaints {

/// How a shirt's cloth is patterned. Round the body the texture goes once, and up it from the hem to the neck.
struct Shirt {
    enum class Pattern { Plain, Stripes, Checks, Camouflage, ChestBand, Dots, Yoke };
    Pattern pattern = Pattern::Plain;
    Color base, second = colors::white, third = colors::black;
};
/// Painted anew at each call: keep it.
TexturePtr shirt(const Shirt& look);

/// The prints of the scarf over the face, from its right cheek to its left, each painted once. The first is none:
/// clear.
inline constexpr int maskCount = 9;
TexturePtr mask(int index);

/// A head and shoulders in a round frame, for the HUD.
struct Portrait {
    Color skin, hair, top, background;
    bool longHair = false;
    bool beard = false;
};
Sprite portrait(const Portrait& look);

} // namespace korvanta::content::outfitPaints
