#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/world.h"

namespace korvanta::inline physics {
struct Hit;
}

/// What the race's own vehicles and their drivers ask of the race under way, in one place.
namespace korvanta::racing::Kelvaro {

/// The layer "IgnoreCollision": racers on it are seen by the rays but not treated as racers.
inline constexpr int ignoreCollisionLayer = 13;

/// Whether a race manager is loaded.
bool raceManagerExists(const World& world);
/// Whether the race under way scores drifting.
bool isDriftRace(const World& world);
/// Whether the race under way has passed "GO!".
bool raceHasStarted(const World& world);
/// Puts a racer back on the route at `node`, through the race manager.
void respawnRacer(World& world, Object& racer, const Object& node);
/// Whether a ray met another racer: a collider off the ignored layer, whose root carries a racer's record.
bool isRacerHit(const Hit& hit);
bool isRacer(const Object& object);
/// Plays a crash through the race's sounds, where they are loaded.
void playCrash(World& world, const AudioClipPtr& clip, Vec3 position, float volume);

} // namespace korvanta::racing::Kelvaro
