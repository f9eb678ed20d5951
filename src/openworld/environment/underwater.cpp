#include "openworld/environment/underwater.h"

#include "common/tags.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/render/lighting.h"

namespace korvanta::openworld {

namespace {

bool isPlayerOrHero(const Collider& other) { return other.hasTag(tags::player) || other.hasTag(tags::playerbot); }

} // namespace

void UnderwaterZone::setUnderwater(bool under) {
    underwater->setActive(under);
    for (int i = 0; i < std::min(2, layers.count()); ++i) layers[i]->setActive(under);
    Lighting& lighting = lightingOf(world());
    // The city's own haze is on by day and night; the water only lays its colour over it while one is inside.
    if (under && !inside) fogBefore = lighting.fog.enabled;
    lighting.fog.enabled = under || fogBefore;
    inside = under;
    // Its own sky comes back, whatever was there before.
    lighting.sky = under ? nullptr : material;
}

void undermanag::onTriggerStay(Collider& other) {
    if (!other.hasTag(tags::player)) return;
    setUnderwater(true);
    log::debug("inwater");
}

void undermanag::onTriggerExit(Collider& other) {
    if (other.hasTag(tags::player)) setUnderwater(false);
}

void wrongwaychecker1::onTriggerEnter(Collider& other) {
    if (isPlayerOrHero(other)) setUnderwater(true);
}

void wrongwaychecker1::onTriggerExit(Collider& other) {
    if (isPlayerOrHero(other)) setUnderwater(false);
}

} // namespace korvanta::openworld
