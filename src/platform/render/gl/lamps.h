#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/gl/program.h"
#include "platform/render/light.h"

namespace korvanta::inline render::gl {

/// A sun as the shader takes it. Black when there is none.
struct Sunlight {
    Vec3 toSun;
    Vec3 color;
    LayerMask layers = 0;
    bool castsShadows = false;
};

/// The point and spot lights that reach one draw.
struct LampChoice {
    std::array<Vec4, 3 * std::size_t(mostPixelLights + mostVertexLights)> values{};
    int perPixel = 0, perVertex = 0;
};

/// The lights that matter to one view.
class Lamps {
public:
    Lamps(const std::vector<Light*>& lights, const View& view);

    LampChoice choose(const Bounds& box, int layer) const;

    Sunlight sun, fill;

private:
    struct Lamp {
        Vec4 source, tone, cone;
        Bounds reach;
        float importance;
        LayerMask layers;
        bool perVertex;
    };

    void addSun(const Light& light, Vec3 color);
    void addLamp(const Light& light, Vec3 color, const View& view);

    std::vector<Lamp> lamps; ///< The most important first.
    int pixelLights;
};

} // namespace korvanta::inline render::gl
