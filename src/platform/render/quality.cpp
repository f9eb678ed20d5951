/*
 * Fills the table of levels, each row in the order of QualityLevel's fields, from the cheapest to
 * the dearest.
 */
#include "platform/render/quality.h"

namespace korvanta::inline render {

Quality::Quality(World& /*world*/)
    : levels{{
          {1, 0.75f, 1, 12, SunShadows::None, 0, 0, 0},
          {0, 1, 2, 30, SunShadows::Scenery, 2048, 70, 0},
          {0, 1.25f, 4, 40, SunShadows::Everything, 2048, 60, 0},
          {0, 1.5f, 4, 40, SunShadows::Everything, 2048, 60, 4},
      }} {}

} // namespace korvanta::inline render
