#include "content/environment/environment_art.h"

#include "content/palette.h"
#include "content/sounds/synth.h"
#include "content/textures/painter.h"

#include <array>
#include <cmath>
#include <utility>

namespace korvanta::content::environment {

namespace {

namespace paint = palette::paint;

constexpr int causticsSize = 256;

/// Bright seams where two cells of a tiling net of points meet: the look of light focused by waves.
TexturePtr paintCaustics() {
    Random random(11);
    constexpr int cells = 6;
    std::array<Vec2, std::size_t(cells) * cells> seeds;
    for (int y = 0; y < cells; ++y)
        for (int x = 0; x < cells; ++x)
            seeds[y * cells + x] =
                (Vec2(x, y) + Vec2(random.range(0.15f, 0.85f), random.range(0.15f, 0.85f))) / float(cells);
    Bitmap bitmap(Int2{causticsSize});
    const Color dark = colors::black, light = rgb(0xdff8ff);
    for (int py = 0; py < causticsSize; ++py)
        for (int px = 0; px < causticsSize; ++px) {
            const Vec2 p = Vec2(px, py) / float(causticsSize);
            float first = 9, second = 9;
            for (int oy = -1; oy <= 1; ++oy)
                for (int ox = -1; ox <= 1; ++ox)
                    for (const Vec2& seed : seeds) {
                        const float d = distance(p, seed + Vec2(ox, oy));
                        if (d < first)
                            second = std::exchange(first, d);
                        else if (d < second)
                            second = d;
                    }
            // Near the seam between the two nearest cells the light is brightest.
            const float seam = std::clamp(1 - (second - first) * 34, 0.f, 1.f);
            // Some stretches of a seam are brighter than others, as the waves above focus the light.
            const float focus = 0.45f + 0.55f * perlinNoise(p.x * 9 + 0.5f, p.y * 9 + 0.25f);
            bitmap.at(px, py) = toRgba8(lerp(dark, light, std::pow(seam, 2.6f) * focus));
        }
    return std::make_shared<Texture>(Texture{std::move(bitmap)});
}

TexturePtr paintFlag(int number) {
    constexpr Vec2 size{192, 128};
    Painter flag(Int2(size), paint::white);
    switch (number % flagDesignCount) {
    case 0: // Three bands with a star.
        flag.rect({0, 0}, {size.x, size.y / 3}).fill(paint::blue);
        flag.rect({0, size.y * 2 / 3}, {size.x, size.y / 3}).fill(paint::red);
        flag.icon(U'\ue838', size / 2.f, 40).fill(paint::yellow);
        break;
    case 1: // A disc on green.
        flag.rect({0, 0}, size).fill(paint::green);
        flag.rect({0, 0}, {size.x / 4, size.y}).fill(paint::white);
        flag.circle({size.x * 0.6f, size.y / 2}, 30).fill(paint::white);
        flag.circle({size.x * 0.64f, size.y / 2 - 4}, 26).fill(paint::green);
        break;
    default: // A diagonal over teal.
        flag.rect({0, 0}, size).fill(paint::teal);
        flag.polygon({{0, size.y}, {0, size.y - 30}, {size.x - 30, 0}, {size.x, 0}, {size.x, 30}, {30, size.y}})
            .fill(paint::yellow);
        flag.circle({size.x * 0.22f, size.y * 0.28f}, 16).fill(paint::white);
    }
    return flag.noise(0.05f, 3).texture(TextureWrap::Clamp);
}

} // namespace

const TexturePtr& caustics() {
    static const TexturePtr texture = paintCaustics();
    return texture;
}

const TexturePtr& flagDesign(int number) {
    static const std::array<TexturePtr, flagDesignCount> designs{paintFlag(0), paintFlag(1), paintFlag(2)};
    return designs[static_cast<std::size_t>(number % flagDesignCount)];
}

AudioClipPtr rainLoop() {
    static const AudioClipPtr clip = synthesise(
        "rain", 4,
        [](Sound& sound) {
            // A hiss of many small drops over a soft roar, with the odd nearer patter.
            sound.add({.wave = Wave::Noise, .level = 0.7f, .lowPass = 7000, .highPass = 1200});
            sound.add({.wave = Wave::Noise, .level = 0.5f, .lowPass = 600});
            Random drops(5);
            for (int i = 0; i < 90; ++i)
                sound.add({.wave = Wave::Noise,
                           .at = drops.range(0.f, 3.95f),
                           .length = 0.04f,
                           .level = drops.range(0.15f, 0.45f),
                           .attack = 0.001f,
                           .decay = 0.008f,
                           .highPass = 2500});
            sound.normalise(0.55f);
        },
        Sound::Kind::Loop);
    return clip;
}

AudioClipPtr cityAmbience() {
    static const AudioClipPtr clip = synthesise(
        "city", 6,
        [](Sound& sound) {
            sound.add({.wave = Wave::Noise, .level = 0.8f, .lowPass = 350});
            sound.add({.wave = Wave::Noise, .level = 0.15f, .lowPass = 2500, .highPass = 900});
            // Far traffic swells and fades; whole cycles in the loop, so that it joins up.
            sound.modulate([](float t) { return 0.75f + 0.25f * std::sin(t * 2 * 3.14159265f / 3); });
            sound.normalise(0.35f);
        },
        Sound::Kind::Loop);
    return clip;
}

} // namespace korvanta::content::environment
