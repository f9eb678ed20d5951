#include "openworld/environment/underwater.h"

#include "common/tags.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/render/lighting.h"

namespace korvanta::openworld {

namespace {

bool isPlayerOrHero(const Collider& other) { return other.hasTag(tags::player) || other.hasTag(tags::playerbot); }

} // namespace

void UnderwaterZone::dive() {
    underwater->setActive(true);
    for (int i = 0; i < std::min(2, layers.count()); ++i) layers[i]->setActive(true);
    Lighting& lighting = lightingOf(world());
    lighting.fog.enabled = true;
    lighting.sky = nullptr;
}

void UnderwaterZone::surface() {
    underwater->setActive(false);
    for (int i = 0; i < std::min(2, layers.count()); ++i) layers[i]->setActive(false);
    Lighting& lighting = lightingOf(world());
    lighting.fog.enabled = false;
    lighting.sky = material;
}

void undermanag::onTriggerStay(Collider& other) {
    if (!other.hasTag(tags::player)) return;
    dive();
    log::debug("inwater");
}

void undermanag::onTriggerExit(Collider& other) {
    if (other.hasTag(tags::player)) surface();
}

void wrongwaychecker1::onTriggerEnter(Collider& other) {
    if (isPlayerOrHero(other)) dive();
}

void wrongwaychecker1::onTriggerExit(Collider& other) {
    if (isPlayerOrHero(other)) surface();
}

} // namespace korvanta::openworld
