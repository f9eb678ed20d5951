#pragma once

#include "platform/render/texture.h"
#include "platform/scene/object.h"

namespace korvanta::inline physics {

/// Says what the ground is made of: a map of layer weights that reaches from its object's position along +X and +Z.
/// The collider on the same object gives the ground its shape.
class Terrain final : public Component {
public:
    Vec2 size{1};            ///< Metres along X and Z.
    List<TexturePtr> layers; ///< The texture that stands for each layer.

    /// Fills a map of `cells` from the weight of each layer at each cell's middle, given in metres from the corner.
    void paint(Int2 cells, const std::function<float(Vec2 place, int layer)>& weight);
    Int2 mapSize() const { return cellCount; }
    /// One weight for each layer. A point off the map reads the nearest cell.
    List<float> weightsAt(Vec3 worldPoint) const;
    /// The first of the heaviest layers; 0 when there is none.
    int strongestLayerAt(Vec3 worldPoint) const;

private:
    Int2 cellCount;
    int layerCount = 0;
    std::vector<float> weights;
};

} // namespace korvanta::inline physics
