#pragma once

#include "platform/core/color.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace korvanta::inline render {

enum class LightKind { Sun, Point, Spot };

/// A source of light; a sun and a spot shine along their object's +Z. The two brightest suns count, and the brightest
/// casts the shadows and stands in the sky.
class Light final : public Component {
public:
    explicit Light(LightKind shape = LightKind::Point, Color tone = colors::white, float strength = 1)
        : kind(shape), color(tone), intensity(strength) {}

    LightKind kind;
    Color color;
    float intensity;
    float range = 10;
    float spotAngle = 30; ///< The whole cone.
    /// Worked out at the corners of triangles only: cheap, but large faces miss it. Lights beyond the quality level's
    /// number of pixel lights are treated so too.
    bool perVertex = false;
    bool castsShadows = true; ///< Suns only.
    LayerMask layers = allLayers;

private:
    void onEnable() override;
    void onDisable() override;
};

/// Fades the light's intensity from what it is to `to` over `seconds` of game time: a routine, to start or await. It
/// ends quietly when the light is destroyed.
Routine fadeIntensity(Ref<Light> light, float to, float seconds);

} // namespace korvanta::inline render
