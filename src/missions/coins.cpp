/*
 * Collects coins and lays new ones. The collector takes a touched coin out of the world, plays its
 * sound and the dashboard's sparkle, and adds a point to the stored total; it also lends its audio
 * source to the checkpoints for the camera sound. The zones refill their points when the player's
 * vehicle enters.
 */
#include "missions/coins.h"

#include "common/keys.h"
#include "common/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/particles.h"
#include "platform/storage/preferences.h"
#include "vehicles/dashboard/dashboard.h"
#include "vehicles/stunts/ramp_flight.h"

namespace korvanta::missions {

void collectcoins::start() {
    instance = this;
    source = get<AudioSource>();
}

void collectcoins::camerasound() {
    if (source) source->playOneShot(cameraflash);
}

void collectcoins::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag(tags::coin)) return;
    // Both of a coin's shapes may meet the volume in one step: it counts once.
    Object& coin = other.object();
    if (!coin.isActive()) return;
    // Hidden at once, so that a second contact fails the test above even if the destroyed object
    // lingers until later in the frame.
    coin.setActive(false);
    coin.destroy();
    if (source) source->playOneShot(clip);
    if (const auto dashboard = vehicles::Zelt_UIDashboardDisplay::instance; dashboard && dashboard->fx_coins)
        if (const auto sparkle = dashboard->fx_coins->get<ParticleSystem>()) sparkle->play();
    prefs().addInt(common::keys::totalScore, 1);
}

void coingenerate::onTriggerEnter(Collider& other) {
    if (!vehicles::playerVehicleOf(other)) return;
    if (parentobj.size() < point.size()) parentobj.resize(point.size());
    for (std::size_t k = 0; k < point.size(); ++k) {
        Object& spot = *point[k];
        // The coin becomes a child of its point, so a child means that the point is still taken,
        // and driving in again does not stack coins.
        if (spot.childCount() > 0) continue;
        Object& coin = world().instantiate(prefeb, {.position = spot.position(), .rotation = spot.rotation()});
        coin.setParent(point[k]);
        parentobj[k] = coin;
    }
}

} // namespace korvanta::missions
