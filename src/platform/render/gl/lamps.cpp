/*
 * Boils the lights of a scene down to what one view needs: the two strongest suns, and the lamps
 * that touch its frustum, the most important first. The constructor does the filtering and packing
 * once, and choose then picks from the finished list for a draw's box and layer. A lamp is packed
 * into three Vec4s in the layout that lampLight in the shader reads.
 */
#include "platform/render/gl/lamps.h"

namespace korvanta::inline render::gl {

namespace {

/// With the default ambient light, a sun of intensity 1 shows a level surface in about its own colour.
constexpr float sunGain = 0.43f;
/// A lamp has to stand out on a dark road at an intensity of 0.5.
constexpr float lampGain = 3;
constexpr float faintest = 0.01f;

Bounds reachOf(const Light& light, float halfAngle) {
    const Vec3 place = light.object().position(), along = light.object().forward();
    Bounds sphere = boundsAround(place, light.range);
    if (light.kind != LightKind::Spot) return sphere;
    // Half the extent of the cone's round base along each axis. For a lamp facing down z with
    // range 10 and a half angle of 45 degrees it is (10, 10, 0), so the box starts at the lamp
    // instead of 10 behind it. The max keeps rounding from putting a negative number under the
    // root.
    const Vec3 spread = sqrt(glm::max(1.f - along * along, 0.f)) * light.range * std::tan(halfAngle);
    Bounds cone{place + along * light.range - spread, place + along * light.range + spread};
    cone.include(place);
    return {glm::max(cone.min, sphere.min), glm::min(cone.max, sphere.max)};
}

bool overlap(const Bounds& a, const Bounds& b) {
    return all(lessThanEqual(a.min, b.max)) && all(lessThanEqual(b.min, a.max));
}

} // namespace

Lamps::Lamps(const std::vector<Light*>& lights, const View& view)
    : pixelLights(std::min(view.quality.pixelLights, mostPixelLights)) {
    for (const Light* light : lights) {
        const Vec3 color = Vec3(toVec4(light->color)) * light->intensity;
        if (light->intensity < faintest || !(light->layers & view.layers)) continue;
        light->kind == LightKind::Sun ? addSun(*light, color * sunGain) : addLamp(*light, color * lampGain, view);
    }
    std::ranges::stable_sort(lamps, std::greater{}, &Lamp::importance);
}

void Lamps::addSun(const Light& light, Vec3 color) {
    Sunlight next{-light.object().forward(), color, light.layers, light.castsShadows};
    if (lengthSquared(next.color) > lengthSquared(sun.color)) std::swap(next, sun);
    // After a swap, next is the former sun, which now competes for the fill. Strengths of 1, 3 and
    // 2 in turn leave 3 as sun and 2 as fill.
    if (lengthSquared(next.color) > lengthSquared(fill.color)) fill = next;
}

void Lamps::addLamp(const Light& light, Vec3 color, const View& view) {
    // Half angles from 0.5 to 89 degrees keep the tangent finite and the divisor of scale above 0.
    const float halfAngle = toRadians(clamp(light.spotAngle, 1, 178) / 2);
    const Bounds reach = reachOf(light, halfAngle);
    if (light.range <= 0 || !view.frustum.touches(reach)) return;
    const Vec3 place = light.object().position();
    Lamp lamp{{place, 1 / square(light.range)}, {color, 1}, {}, reach, 0, light.layers, light.perVertex};
    if (light.kind == LightKind::Spot) {
        // Full within half of the cone's angle, fading to its edge.
        const float scale = 1 / (std::cos(halfAngle / 2) - std::cos(halfAngle));
        // At 120 degrees scale is about 2.73, which gives 1 at 30 degrees off the axis and 0 at
        // 60. A point light keeps w at 1 and a zero cone, and so is always full.
        lamp.tone.w = -std::cos(halfAngle) * scale;
        lamp.cone = {light.object().forward() * scale, 0};
    }
    lamp.importance = length(color) * light.range / (5 + distance(place, view.eye));
    lamps.push_back(lamp);
}

LampChoice Lamps::choose(const Bounds& box, int layer) const {
    LampChoice choice;
    for (const Lamp& lamp : lamps) {
        if (!(lamp.layers & layerBit(layer)) || !overlap(lamp.reach, box)) continue;
        const bool perPixel = !lamp.perVertex && choice.perPixel < pixelLights;
        // Not a break, since a later lamp may still take a free pixel slot.
        if (!perPixel && choice.perVertex == mostVertexLights) continue;
        // With two pixel lights allowed, four per-pixel lamps take slots 0, 1, 4 and 5. Slots left
        // over stay zero and add no light.
        const int slot = perPixel ? choice.perPixel++ : mostPixelLights + choice.perVertex++;
        std::ranges::copy(std::array{lamp.source, lamp.tone, lamp.cone},
                          choice.values.begin() + 3 * std::ptrdiff_t(slot));
    }
    return choice;
}

} // namespace korvanta::inline render::gl
