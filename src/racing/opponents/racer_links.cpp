/*
 * Passes questions and orders about the race under way to the RaceManager and SoundManager
 * instances, and tells racers from other objects by the Statistics on their root. Without a
 * manager the questions answer false and the orders do nothing.
 */
#include "racing/opponents/racer_links.h"

#include "platform/physics/physics.h"
#include "racing/race_manager.h"
#include "racing/race_progress.h"
#include "racing/race_sound.h"

namespace korvanta::racing::Kelvaro {

bool raceManagerExists(const World&) { return bool(RaceManager::instance); }

bool isDriftRace(const World&) { return RaceManager::instance && RaceManager::instance->_raceType == RaceType::Drift; }

bool raceHasStarted(const World&) { return RaceManager::instance && RaceManager::instance->raceStarted; }

void respawnRacer(World&, Object& racer, const Object& node) {
    if (RaceManager::instance) RaceManager::instance->RespawnRacer(racer, node, 3);
}

bool isRacer(const Object& object) { return bool(const_cast<Object&>(object).root().get<Statistics>()); }

bool isRacerHit(const Hit& hit) {
    // The layer is read from the collider's own object, but the record is sought on the root, so a
    // hit on a child part of a vehicle still counts.
    return hit.collider->object().layer() != ignoreCollisionLayer && isRacer(hit.object());
}

void playCrash(World&, const AudioClipPtr& clip, Vec3 position, float volume) {
    if (SoundManager::instance) SoundManager::instance->PlayClip(clip, position, volume, 1);
}

} // namespace korvanta::racing::Kelvaro
