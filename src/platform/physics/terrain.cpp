/*
 * Stores painted layer weights in one flat list, with layers running fastest, then X, then Z, and
 * reads them back by world position. Only the object's position counts, not its rotation or scale.
 */
#include "platform/physics/terrain.h"

namespace korvanta::inline physics {

void Terrain::paint(Int2 cells, const std::function<float(Vec2, int)>& weight) {
    cellCount = cells;
    layerCount = layers.count();
    weights.clear();
    for (int z = 0; z < cells.y; ++z)
        for (int x = 0; x < cells.x; ++x)
            for (int layer = 0; layer < layerCount; ++layer)
                weights.push_back(weight((Vec2(x, z) + 0.5f) / Vec2(cells) * size, layer));
}

List<float> Terrain::weightsAt(Vec3 worldPoint) const {
    if (weights.empty()) return {};
    const auto cellOf = [](float share, int count) {
        // A share of 1 would land one past the end: with 4 cells it gives 4, which is lowered to
        // 3. A NaN share fails the comparison and reads cell 0.
        return std::min(static_cast<int>((share > 0 ? std::min(share, 1.f) : 0) * count), count - 1);
    };
    const Vec3 offset = worldPoint - object().position();
    const int cell = cellOf(offset.z / size.y, cellCount.y) * cellCount.x + cellOf(offset.x / size.x, cellCount.x);
    const auto first = weights.begin() + std::ptrdiff_t(cell) * layerCount;
    return {first, first + layerCount};
}

int Terrain::strongestLayerAt(Vec3 worldPoint) const {
    const List<float> mix = weightsAt(worldPoint);
    return static_cast<int>(std::ranges::max_element(mix) - mix.begin());
}

} // namespace korvanta::inline physics
