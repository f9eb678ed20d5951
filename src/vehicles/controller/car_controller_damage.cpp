// What a collision does to the car controller's car: sparks, dents and the crash sound.
#include "common/tags.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "platform/render/particles.h"
#include "vehicles/companions/audio_sources.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/scene/scene_manager.h"

namespace korvanta::vehicles {

// Turns a hard enough collision into sparks, dents and a crash sound. Listeners hear of the active
// player vehicle's hits first, whatever was struck; the rest needs an object tagged as a car.
// dent() then applies a stricter test along the contact normal before it moves the vertices in
// originalMeshData, so a glancing hit can spark and sound without denting.
void Zelt_CarControllerV3::onCollisionEnter(const Collision& collision) {
    if (!rigid || collision.contacts.empty() || length(collision.relativeVelocity) < minimumCollisionForce) return;
    if (const auto manager = Zelt_SceneManager::instance; manager && manager->activePlayerVehicle.get() == this)
        OnZeltPlayerCollision.emit("OnZeltPlayerCollision", *this, collision);
    if (!collision.hasTag(tags::car)) return;
    if (useDamage && (damageFilter & layerBit(collision.object().layer())) != 0) {
        for (const Ref<ParticleSystem>& sparks : contactSparkeList) {
            const bool busy = sparks->isPlaying() && sparks->particleCount() > 0;
            sparks->object().setPosition(collision.contacts.front().point);
            sparks->emit(12);
            if (busy) break;
        }
        if (speed > 100) hitothercar = true;
        dent(collision);
    }
    const Zelt_Settings& settings = ZeltSettings();
    // A hit on a collider of the root object itself stays silent; one on a child object's collider
    // is heard.
    const bool ownRoot = collision.ownCollider && &collision.ownCollider->object() == &object();
    if (!settings.crashClips.empty() && !ownRoot)
        Zelt_CreateAudioSource::NewAudioSource(object(), "Crash Sound AudioSource", 5, 20, settings.maxCrashSoundVolume,
                                               random().pick(settings.crashClips), false, true, true);
}

void Zelt_CarControllerV3::dent(const Collision& collision) {
    const Vec3 normal = collision.contacts.front().normal;
    const float cosine = std::abs(dot(object().up(), normal));
    // The more the normal points along the car's up axis, the less the hit counts, so a landing
    // hardly dents. Hit head-on at 10 m/s with a cosine of 0.5, 5 m/s is left, which just passes
    // the default minimum.
    const Vec3 impact = project(collision.relativeVelocity * (1 - cosine), normal);
    if (length(impact) < minimumCollisionForce) return;
    repaired = false;
    localVector = object().directionToLocal(collision.relativeVelocity) * damageMultiplier / 50.f;
    for (std::size_t i = 0; i < deformableMeshFilters.size() && i < originalMeshData.size(); ++i) {
        MeshDents& part = originalMeshData[i];
        if (!part) continue;
        std::vector<Vec3>& vertices = part.vertices();
        const std::vector<Vec3>& original = part.original();
        const std::size_t count = part.count();
        for (const Contact& contact : collision.contacts) {
            const Vec3 point = deformableMeshFilters[i]->pointToLocal(contact.point);
            for (std::size_t v = 0; v < count; ++v) {
                Vec3& vertex = vertices[v];
                const float away = distance(point, vertex);
                if (away >= damageRadius) continue;
                const Vec3 jitter{std::sin(vertex.x * 1000), std::sin(vertex.y * 1000), std::sin(vertex.z * 100)};
                // At 10 m/s and a multiplier of 1 the push is 0.2 m; a vertex 0.25 m from the
                // contact, with a radius of 0.5 m, takes half of it. The ripple comes from the
                // vertex's own position, so it needs no random state.
                vertex += localVector * (damageRadius - away) / damageRadius + jitter * (randomizeVertices / 500);
                // The limit is measured from the undamaged vertex, so repeated hits and several
                // contacts cannot add up beyond it.
                if (maximumDamage > 0 && distance(vertex, original[v]) > maximumDamage)
                    vertex = original[v] + normalized(vertex - original[v]) * maximumDamage;
            }
        }
        part.commit();
    }
}

} // namespace korvanta::vehicles
