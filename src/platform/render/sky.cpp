/*
 * Builds the sky as coloured triangles on directions round the origin. Air gives the clear colour
 * in a direction; the dome samples it at its vertices, and clouds mix it into their own colours as
 * haze. Stars, sun and clouds go into one blended geometry, so the order in which they are added
 * is the order in which they cover each other. Random numbers start from fixed seeds, so a rebuilt
 * sky has the same stars and clouds.
 */
#include "platform/render/sky.h"

#include "platform/core/random.h"

namespace korvanta::inline render {

namespace {

// Rings crowd near the horizon, where the colour changes fastest and is only blended between
// vertices.
constexpr float ringHeights[] = {-90, -25, -6, 0, 2, 5, 9, 14, 21, 30, 42, 60, 90}; ///< Degrees above the horizon.
constexpr std::uint32_t domeSides = 24;
constexpr int mostClouds = 36, mostStars = 700;
constexpr float cloudDrift = 0.12f; ///< Degrees a second.

// Bearing 0 looks along +Z and 90 along +X; height 90 is straight up.
Vec3 directionAt(float bearing, float height) {
    const float around = toRadians(bearing), up = toRadians(height);
    return {std::sin(around) * std::cos(up), std::sin(up), std::cos(around) * std::cos(up)};
}

/// The colour of the clear sky in each direction.
struct Air {
    const SkyLook& look;
    const Fog& fog;
    Vec3 toSun;

    Color at(Vec3 direction) const {
        const float height = direction.y;
        if (height <= 0) return fog.enabled ? fog.color : lerp(look.horizon, look.ground, -height * 6);
        const float fall = 1 - height;
        // The horizon's share falls off quickly: at direction.y = 0.5 it is 0.5 to the fourth,
        // about 0.06.
        Color color = lerp(look.zenith, look.horizon, square(square(fall)));
        // The glow is narrow: 45 degrees from the sun its strength is down from 0.22 to about
        // 0.007. A zero toSun gives none.
        if (look.sunSize > 0) color = lerp(color, look.sun, 0.22f * std::pow(clamp01(dot(direction, toSun)), 10.f));
        // Fog gives way to the clear colour by direction.y = 1/8, about 7 degrees up.
        return fog.enabled ? lerp(fog.color, color, height * 8) : color;
    }
};

void addDome(Geometry& out, const Air& air) {
    for (const float height : ringHeights)
        for (std::uint32_t side = 0; side <= domeSides; ++side) {
            const Vec3 direction = directionAt(360.f * static_cast<float>(side) / domeSides, height);
            out.add(direction, air.at(direction));
        }
    // Each row has one vertex more than the dome has sides, as its last repeats the first to close
    // the ring. Rows are counted from vertex 0, so the dome must come first in its geometry.
    out.joinRows(0, domeSides + 1);
}

void addStars(Geometry& out, float amount) {
    Random random(7);
    for (int i = 0; i < roundToInt(clamp01(amount) * mostStars); ++i) {
        Vec3 direction = random.direction();
        direction.y = std::abs(direction.y);
        // Squaring makes faint stars the more common: a draw of 0.5 gives a brightness of 0.25.
        const float brightness = square(random.unit()), size = lerp(0.0014f, 0.003f, brightness);
        const Vec3 right = normalized(cross(axis::up, direction)), up = cross(direction, right);
        const Color color = lerp(rgb(0xbcd2ff), rgb(0xfff3dc), random.unit());
        // The sum and difference of the axes stand each star on a corner, and 0.7 brings them back
        // to about unit length.
        out.addQuad(direction, (right + up) * size * 0.7f, (up - right) * size * 0.7f,
                    color.withAlpha(lerp(0.45f, 1, brightness) * clamp01(direction.y * 5)));
    }
}

void addSun(Geometry& out, const SkyLook& look, Vec3 toSun) {
    constexpr std::uint32_t sides = 24;
    // Radius in sun radii, then alpha: a solid disc up to 0.96, a soft rim, and a halo that ends
    // at 5.
    constexpr std::pair<float, float> rings[] = {{0, 1}, {0.96f, 1}, {1.06f, 0.5f}, {1.8f, 0.2f}, {3, 0.06f}, {5, 0}};
    const Quat facing = lookRotation(toSun);
    const std::uint32_t first = out.next();
    for (const auto& [radius, alpha] : rings)
        for (std::uint32_t side = 0; side <= sides; ++side) {
            const float angle = 2 * pi * static_cast<float>(side) / sides;
            const Vec2 offset = Vec2{std::cos(angle), std::sin(angle)} * radius * toRadians(look.sunSize / 2);
            const Vec3 direction = facing * Vec3(offset, 1);
            out.add(direction,
                    lerp(look.sun, colors::white, alpha - 0.5f).withAlpha(alpha * clamp01(direction.y * 30)));
        }
    out.joinRows(first, sides + 1);
}

/// A row of round puffs on a flat base, shaded from below and hazier towards the horizon.
void addCloud(Geometry& out, const Air& air, Random& random, float bearing) {
    constexpr int columns = 36, puffCount = 5;
    const float height = lerp(4, 28, std::pow(random.unit(), 1.7f));
    // Lower clouds are smaller, as if farther away: the factor is about 0.88 at height 4 and 1.97
    // at 28.
    const float halfWidth = random.range(3.5f, 6.5f) * (0.7f + height / 22);
    Vec2 puffs[puffCount]; // The middle and the radius, in half widths.
    for (int i = 0; i < puffCount; ++i) {
        const float middle = lerp(-0.76f, 0.76f, static_cast<float>(i) / (puffCount - 1));
        const bool outermost = i == 0 || i == puffCount - 1;
        // The outer puffs end exactly at the cloud's edge, since 0.76 + 0.24 = 1.
        puffs[i] = {middle, outermost ? 0.24f : random.range(0.3f, 0.56f) * (1 - 0.5f * std::abs(middle))};
    }
    const Color sky = air.at(directionAt(bearing, height));
    const Color lit = lerp(sky, air.look.cloud, lerp(0.6f, 0.97f, height / 16));
    const Color shaded = lerp(lit, air.look.zenith, 0.2f).shaded(0.97f);
    const std::uint32_t first = out.next();
    for (int column = 0; column <= columns; ++column) {
        // The cosine sets columns closer together towards both ends, where the outline is
        // steepest.
        const float x = -std::cos(pi * static_cast<float>(column) / columns);
        float top = 0;
        for (const Vec2& puff : puffs)
            top = std::max(top, std::sqrt(std::max(0.f, square(puff.y) - square(x - puff.x))));
        const float base = -0.07f * std::sqrt(std::max(0.f, 1 - square(square(x))));
        constexpr float feather = 0.025f;
        // Four points for each column, from below the base to above the top; the outer two are
        // transparent and soften the edge. Dividing by the cosine of the height makes up for
        // bearings drawing together higher in the sky.
        for (const auto& [y, alpha] : {std::pair{base - feather, 0.f}, {base, 1.f}, {top, 1.f}, {top + feather, 0.f}})
            out.add(directionAt(bearing + x * halfWidth / std::cos(toRadians(height)) * 0.85f,
                                height + y * halfWidth * 1.05f),
                    lerp(shaded, lit, (y + 0.07f) * 3).withAlpha(alpha * air.look.cloud.a));
    }
    out.joinRows(first, 4);
}

} // namespace

SkyGeometry::SkyGeometry(const SkyLook& look, const Fog& fog, Vec3 toSun, float seconds) {
    constexpr float goldenAngle = 137.508f; // Spreads any number of clouds evenly.
    const Air air{look, fog, toSun};
    addDome(dome, air);
    addStars(details, look.stars);
    if (look.sunSize > 0 && toSun != Vec3{}) addSun(details, look, toSun);
    Random random(11);
    // Every cloud draws five random numbers, so a change of cover adds or drops clouds at the end
    // and leaves the shapes of the others alone. Time only turns the bearings: 10 seconds move
    // them by 1.2 degrees.
    for (int i = 0; i < roundToInt(clamp01(look.cloudCover) * mostClouds); ++i)
        addCloud(details, air, random, static_cast<float>(i) * goldenAngle + seconds * cloudDrift);
}

} // namespace korvanta::inline render
