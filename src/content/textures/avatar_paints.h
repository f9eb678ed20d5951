#pragma once

#include "platform/render/texture.h"

// What a player can put on an avatar besides clothes: details painted on the face, and prints on a top. Each is
// painted once.
namespace korvanta::content::avatarPaints {

/// For the layer over the front of the head: the face from ear to ear, chin at the bottom, forehead at the top.
enum class FaceDetail { Freckles, Blush, WarPaint };
TexturePtr faceDetail(FaceDetail detail);

/// Light grey on white, so that a garment's own colours tint them.
enum class Print { Stripes, Checks, Dots, Camouflage };
TexturePtr print(Print pattern);
/// The matching trim of a print: plain, or the print's own finer weave.
TexturePtr printTrim(Print pattern);

} // namespace korvanta::content::avatarPaints
