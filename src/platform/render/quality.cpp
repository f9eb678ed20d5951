#include "platform/render/quality.h"

namespace korvanta::inline render {

namespace {

constexpr QualityLevel levels[Quality::levelCount] = {
    {1, 0.75f, 1, false, SunShadows::None, 0, 0, 0},
    {0, 1, 2, true, SunShadows::Scenery, 1024, 70, 0},
    {0, 1.25f, 4, true, SunShadows::Everything, 2048, 60, 0},
    {0, 1.5f, 4, true, SunShadows::Everything, 2048, 70, 4},
};

} // namespace

void Quality::setLevel(int level) {
    current = std::clamp(level, 0, levelCount - 1);
    settings = levels[current];
}

} // namespace korvanta::inline render
