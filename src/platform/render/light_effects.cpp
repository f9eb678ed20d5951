#include "platform/render/light_effects.h"

#include "platform/render/draw_list.h"
#include "platform/render/stage.h"

namespace korvanta::inline render {

namespace {

// Among blended surfaces.
constexpr int shadowOrder = -200, projectionOrder = -100, flareOrder = 100;
constexpr float lift = 0.02f; ///< Metres above the ground.

const Material& shadowMaterial() {
    static const MaterialPtr material = [] {
        MaterialPtr made = effectMaterial(Blend::Alpha, softDot());
        made->decal = true;
        return made;
    }();
    return *material;
}

/// Where nothing can be asked, the ground is level at `assumedHeight`.
std::optional<GroundPoint> groundBelow(Vec3 from, float reach, LayerMask layers, Object& asker, float assumedHeight) {
    const auto& find = asker.world().system<Stage>().findGround;
    return find ? find(from, reach, layers, asker) : GroundPoint{withY(from, assumedHeight)};
}

} // namespace

void LensFlare::lateUpdate() { shown = lerp(shown.value_or(brightness), brightness, fadeSpeed * time().realDelta()); }

Bounds LensFlare::bounds() const {
    return shown.value_or(brightness) > 0.002f ? boundsAround(object().position(), 0.5f) : Bounds{};
}

void LensFlare::submit(DrawList& list, float /*distance*/) {
    static const MaterialPtr material = effectMaterial(Blend::Additive, softDot());
    constexpr float clearance = 0.4f; // In front of the lamp's own housing.
    const View& view = list.view;
    const float level = clamp(shown.value_or(brightness), 0, 1.5f);
    const Vec3 toEye = view.eye - object().position();
    const Vec3 place = object().position() + clampLength(toEye / 2.f, clearance);
    const float half = 0.13f * std::sqrt(level) * distance(place, view.eye);
    const Color tone = color.withAlpha(color.a * clamp01(4 * level) * 0.8f);
    list.geometry.addQuad(place, view.right * half, view.up * half, tone);
    if (!texture) list.geometry.addQuad(place, view.right * half * 1.8f, view.up * half * 0.12f, tone.shaded(0.6f));
    Surface surface(*material);
    if (texture) surface.texture = texture;
    list.addGeometry(std::move(surface), flareOrder);
}

MaterialPtr projectorMaterial(Color color, TexturePtr texture) {
    MaterialPtr material = effectMaterial(Blend::Additive, std::move(texture));
    material->setColor(color);
    material->decal = true;
    return material;
}

Bounds Projector::bounds() const { return boundsAround(object().position(), farClip); }

void Projector::submit(DrawList& list, float /*distance*/) {
    static const MaterialPtr plain = projectorMaterial();
    constexpr std::uint32_t columns = 7, rows = 13;
    Surface surface(materials.empty() ? *plain : material(), overrides);
    if (surface.color.withAlpha(1) == colors::black) return;
    if (!surface.texture) surface.texture = softDot();

    const Pose lamp = object().pose();
    const auto ground = groundBelow(lamp.position, farClip, ~ignoredLayers, object(), object().root().position().y);
    const float height = ground ? dot(lamp.position - ground->position, ground->normal) : 0;
    if (height <= 0) return;
    const Vec2 spread = Vec2{aspect, 1} * std::tan(toRadians(clamp(fieldOfView, 1, 170)) / 2);
    const std::uint32_t first = list.geometry.next();
    for (std::uint32_t i = 0; i < columns * rows; ++i) {
        const Vec2 uv = Vec2(i % columns, i / columns) / Vec2(columns - 1, rows - 1);
        const Vec3 ray = lamp.rotation * normalize(Vec3((uv * 2.f - 1.f) * spread, 1));
        // A ray that misses the ground within the far clip ends there, dark, and is laid on the ground.
        const float way = height / std::max(-dot(ray, ground->normal), height / farClip);
        const Vec3 spot = projectOnPlane(ray * way, ground->normal) + lamp.position - ground->normal * (height - lift);
        list.geometry.add(spot, colors::white.withAlpha(1 - square(way / farClip)), uv);
    }
    list.geometry.joinRows(first, columns);
    list.addGeometry(std::move(surface), projectionOrder + sortingOrder);
}

Vec2 BlobShadow::halfSize() const {
    const Vec3 scale = abs(object().worldScale());
    return size * Vec2{scale.x, scale.z} / 2.f;
}

Bounds BlobShadow::bounds() const {
    Bounds box = boundsAround(foot(), 2 * length(halfSize()));
    box.min.y -= reach;
    return box;
}

void BlobShadow::submit(DrawList& list, float distance) {
    constexpr float headroom = 0.5f; // The search starts above the underside, which may have sunk into the ground.
    // The sun's map already darkens the ground under a thing that moves, near enough to lie in it.
    if (list.view.sunShadowsAll && lengthSquared(foot() - list.view.eye) < square(list.view.quality.shadowReach))
        return;
    std::optional<GroundPoint> ground = GroundPoint{foot()};
    if (seeksGround)
        ground = groundBelow(foot() + axis::up * headroom, reach + headroom, allLayers, object(), foot().y);
    if (!ground) return;
    const float alpha = strength * inverseLerp(reach, 0, foot().y - ground->position.y) *
                        inverseLerp(drawDistance, drawDistance * 0.8f, distance);
    const Vec3 heading = projectOnPlane(object().forward(), ground->normal);
    const Quat facing = lookRotation(lengthSquared(heading) > 0.01f ? heading : object().up(), ground->normal);

    // A rounded rectangle of nine quads over a soft dot: its middle stretched along the sides, its quarters at the
    // corners. A long thing has straight sides, a square one is round.
    const Vec2 half = halfSize();
    const float rounding = std::min({half.x, half.y, 0.45f});
    const Vec2 inner = half - rounding * 0.5f, outer = inner + rounding * 1.35f;
    const float xs[] = {-outer.x, -inner.x, inner.x, outer.x}, zs[] = {-outer.y, -inner.y, inner.y, outer.y};
    constexpr float us[] = {0, 0.5f, 0.5f, 1};
    Geometry& out = list.geometry;
    const Vec3 middle = ground->position + ground->normal * lift;
    const Color tone = colors::black.withAlpha(alpha);
    const std::uint32_t first = out.next();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            out.add(middle + facing * Vec3{xs[column], 0, zs[row]}, tone, {us[column], us[row]});
    out.joinRows(first, 4);
    list.addGeometry(shadowMaterial(), shadowOrder);
}

} // namespace korvanta::inline render
