#include "racing/opponents/wheels.h"

#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/physics/terrain.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "racing/opponents/opponent_tags.h"

namespace korvanta::racing::Kelvaro {

// Wheels

void Wheels::SetupWheelCollider(float mass, float spring, float damper) {
    if (!wheelCollider) wheelCollider = object().get<WheelCollider>();
    if (!wheelCollider) return;
    wheelCollider->suspension.spring = spring;
    wheelCollider->suspension.damper = damper;
    wheelCollider->mass = mass;
    wheelCollider->dampingRate = 1;
}

void Wheels::start() {
    surfaceManagerObject = world().findByTag(opponentTags::surfaceManager);
    if (!surfaceManagerObject) return;
    surfaceManager = surfaceManagerObject->get<SurfaceManager>();
    SetupWheelComponents();
    GetTerrainInfo();
}

void Wheels::SetupWheelComponents() {
    if (!wheelCollider) wheelCollider = object().get<WheelCollider>();
    skidmarks = world().find<Skidmark>();
    skidAudioSource = object().get<AudioSource>();
    if (skidAudioSource) {
        skidAudioSource->spatialBlend = 1;
        skidAudioSource->loop = true;
    }
    if (!surfaceManager) return;
    const auto makeParticle = [this](const SurfaceManager::SurfaceEffects& surface) {
        if (!surface.skidParticle.build) return;
        const std::string name = surface.skidParticle.name + "(Clone)";
        if (std::ranges::find(wheelParticleChildren, name) != wheelParticleChildren.end()) return;
        Object& made = world().instantiate(
            surface.skidParticle,
            {.position = object().position(), .rotation = Quat{}, .parent = object(), .name = name});
        for (const Ref<ParticleSystem>& smoke : made.getAllInChildren<ParticleSystem>(Search::IncludeInactive))
            smoke->emitting = false;
        wheelParticleChildren.push_back(name);
    };
    for (const auto& surface : surfaceManager->terrainSurfaceTypes) makeParticle(surface);
    for (const auto& surface : surfaceManager->physicMaterialSurface) makeParticle(surface);
}

void Wheels::GetTerrainInfo() {
    terrain = world().find<Terrain>();
    if (terrain) splatPrototypes = terrain->layers;
}

int Wheels::GetTerrainTexture(Vec3 position) const { return terrain ? terrain->strongestLayerAt(position) : 0; }

List<float> Wheels::GetTextureMix(Vec3 position) const {
    return terrain ? terrain->weightsAt(position) : List<float>{};
}

void Wheels::update() {
    // Surfaces change slowly against the frame rate: every second frame is enough.
    if (!surfaceManager || time().frame() % 2 != 0 || !wheelCollider) return;
    if (skidAudioSource && !skidAudioSource->isPlaying()) skidAudioSource->play();
    wheelHit = wheelCollider->groundHit().value_or(WheelHit{});
    PhysicMaterialSurfaceDetection();
    if (terrain) TerrainSurfaceDetection();
    Emit();
}

void Wheels::PhysicMaterialSurfaceDetection() {
    if (!wheelHit.collider || !wheelHit.collider->material) return;
    currentPhysicMaterial = wheelHit.collider->material;
    std::string name = currentPhysicMaterial->name;
    if (constexpr std::string_view copy = " (Instance)"; name.ends_with(copy)) name.resize(name.size() - copy.size());
    for (const auto& surface : surfaceManager->physicMaterialSurface)
        if (surface.physicMaterial && surface.physicMaterial->name == name) apply(surface);
}

void Wheels::TerrainSurfaceDetection() {
    if (wheelHit.collider) {
        const bool onTerrain = bool(wheelHit.collider->object().get<Terrain>());
        const int layer = GetTerrainTexture(object().position());
        currentTexture = onTerrain && layer < splatPrototypes.count() ? splatPrototypes[layer] : nullptr;
    }
    for (const auto& surface : surfaceManager->terrainSurfaceTypes)
        if (surface.texture && surface.texture == currentTexture) apply(surface);
}

void Wheels::apply(const SurfaceManager::SurfaceEffects& surface) {
    if (skidAudioSource && surface.skidSound && skidAudioSource->clip != surface.skidSound) {
        skidAudioSource->clip = surface.skidSound;
        skidAudioSource->play();
    }
    particleToEmit = nullptr;
    if (surface.skidParticle.build)
        if (const auto made = object().find(surface.skidParticle.name + "(Clone)"))
            particleToEmit = made->getInChildren<ParticleSystem>(Search::IncludeInactive);
    const auto body = object().getInParents<Body>();
    if (surface.surfaceType == SurfaceManager::SurfaceType::OffRoad && skidAudioSource && body && body->speed() > 5) {
        shouldEmit = true;
        setSkidVolume(0.5f);
    }
    useSkidmarks = surface.allowSkidmark;
    wheelOnPenaltySurface = surface.isPenaltySurface;
}

void Wheels::Emit() {
    if (!shouldEmit || !wheelCollider->isGrounded()) {
        lastSkid = -1;
        if (skidAudioSource) setSkidVolume(skidAudioSource->volume - time().delta());
        return;
    }
    if (particleToEmit) particleToEmit->emit(1);
    if (skidmarks) {
        const auto body = object().getInParents<Body>();
        const Vec3 ahead = body ? body->velocity() * time().fixedStep() : Vec3{};
        lastSkid = useSkidmarks ? skidmarks->AddSkidMark(wheelHit.point + ahead, wheelHit.normal, 0.5f, lastSkid) : -1;
    }
    setSkidVolume(std::abs(wheelHit.sidewaysSlip) + std::abs(wheelHit.forwardSlip) + 0.5f);
}

void Wheels::setSkidVolume(float volume) {
    if (skidAudioSource) skidAudioSource->volume = std::clamp(volume, 0.f, 1.f);
}

// Skidmark

void Skidmark::awake() {
    auto& renderer = object().getOrAdd<MeshRenderer>();
    mr = renderer;
    marksMesh = std::make_shared<Mesh>();
    ClearSkidmarks();
    renderer.castsShadow = false;
    if (skidmarksMaterial) renderer.materials = {skidmarksMaterial};
}

int Skidmark::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex) {
    // Kept as the byte that the mesh's alpha holds, cut down rather than rounded.
    const float stepped = std::floor(std::min(intensity, 1.f) * 255) / 255;
    const int before = skidmarks.added();
    const int made = skidmarks.add(pos, normal, stepped, lastIndex);
    if (skidmarks.added() == before) return made;
    const int slot = made % MAX_MARKS;
    skidmarks.writeSlot(*marksMesh, slot);
    return slot;
}

void Skidmark::lateUpdate() { UpdateSkidmarksMesh(); }

void Skidmark::UpdateSkidmarksMesh() {
    if (!std::exchange(skidmarks.updated, false)) return;
    ++marksMesh->revision;
    haveSetBounds = true;
    if (mr) mr->mesh = marksMesh;
}

void Skidmark::ClearSkidmarks() {
    skidmarks.clearSlots(*marksMesh);
    if (mr) mr->mesh = marksMesh;
}

} // namespace korvanta::racing::Kelvaro
