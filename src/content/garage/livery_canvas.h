#pragma once

#include "garage/livery_painter.h"

namespace korvanta::content {

/// What the livery painter paints into: a canvas out of sight, drawn by its own camera into the picture that the car
/// wears while the page is open.
namespace livery {
/// The layer of the canvas, which only its own camera sees.
inline constexpr int canvasLayer = 29;
inline constexpr int canvasSide = 512; ///< Pixels.
inline constexpr int stickerCount = 24;

const List<Sprite>& stickers();
/// The price of each sticker, in coins; the first few are free.
int stickerPrice(int sticker);
} // namespace livery

/// Builds the canvas and fills in the painter's canvas, cursors, stickers and fonts.
void buildLiveryCanvas(Object& parent, garage::TexturePainter& painter);

} // namespace korvanta::content
