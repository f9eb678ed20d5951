/*
 * Moves scenery without moving objects: it slides textures, swaps billboard adverts and varies the
 * wind. Each scroller writes an offset worked out from game time, either to its own material or to
 * a shared one.
 */
#include "openworld/environment/scenery_motion.h"

#include "platform/core/random.h"
#include "platform/render/lighting.h"
#include "platform/render/renderer.h"

#include <algorithm>

namespace korvanta::openworld {

namespace {

/// The number of adverts in a billboard's round.
constexpr int advertCount = 3;

} // namespace

// Taken from the clock, not added up: at 0.25, ten seconds give 2.5. After two seconds switched
// off, the texture therefore jumps half a width.
Vec2 TextureScroller::offsetNow() const {
    const float t = time().now();
    return {t * horizontalScrollSpeed, t * verticalScrollSpeed};
}

void ScrollUV_Caustics::start() {
    _myRenderer = get<Renderer>();
    // Disabled, it gets no `fixedUpdate`, which uses the renderer untested.
    if (!_myRenderer) setEnabled(false);
}

void ScrollUV_Caustics::fixedUpdate() {
    if (scroll) _myRenderer->ownMaterial().setTextureOffset(property::texture, offsetNow());
}

void textureMoving::fixedUpdate() {
    if (scroll) get<Renderer>()->ownMaterial().setTextureOffset(property::texture, offsetNow());
}

void textureMoving1::fixedUpdate() {
    if (scroll) get<Renderer>()->material().setTextureOffset(property::texture, {offsetNow().x, 0});
}

void textureoffset::start() { rend = get<Renderer>(); }

void textureoffset::update() {
    rend->ownMaterial().setTextureOffset(property::texture, {time().now() * scrollSpeed, 0});
}

Routine billboardanim::turn() {
    for (;;)
        for (int i = 0; i < advertCount; ++i) {
            // Waiting first leaves the material's own texture up for one turn.
            co_await wait::seconds(WaitBeforeTurnTime);
            advertise->setTexture(advertisetexture[i]);
        }
}

void FlagController::start() {
    if (!windZone) windZone = world().find<WindZone>();
    targetWindStrength = currentWindStrength = random().range(minWindStrength, maxWindStrength);
}

void FlagController::update() {
    const float noise = perlinNoise(time().now() * windChangeSpeed, 0);
    // Noise of 0.5 between 0.3 and 2 gives 1.15.
    targetWindStrength = minWindStrength + noise * (maxWindStrength - minWindStrength);
    // Capped at 1 so that a long frame lands on the target instead of overshooting it.
    const float k = std::clamp(time().delta() * turbulenceIntensity, 0.f, 1.f);
    currentWindStrength += (targetWindStrength - currentWindStrength) * k;
    windZone->strength = currentWindStrength;
}

} // namespace korvanta::openworld
