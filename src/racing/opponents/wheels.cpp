/*
 * Turns the contact of each race wheel with the ground into smoke, skid sound and tyre marks. On
 * every second frame a wheel takes its ground hit, matches it against the scene's surface table by
 * physics material and then by terrain texture, and emits what the last match asked for. Marks
 * from the wheels go to a Skidmark, which keeps a ring of sections; a wheel holds the index of its
 * latest section and hands it back to continue the mark. The mesh is handed to the renderer in
 * lateUpdate, once for all sections added in the frame.
 */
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
    // Looks the collider up itself, so it also works when called before start().
    if (!wheelCollider) wheelCollider = object().get<WheelCollider>();
    if (!wheelCollider) return;
    wheelCollider->suspension.spring = spring;
    wheelCollider->suspension.damper = damper;
    wheelCollider->mass = mass;
    wheelCollider->dampingRate = 1;
}

void Wheels::start() {
    surfaceManagerObject = world().findByTag(opponentTags::surfaceManager);
    // Without the tagged object nothing is set up, and update() returns at once because
    // surfaceManager stays null.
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
        // This name is both the guard against duplicates and the key apply() searches by, so both
        // places must build it alike. Two surfaces sharing a template named "Dust" share one
        // child, "Dust(Clone)".
        const std::string name = surface.skidParticle.name + "(Clone)";
        if (std::ranges::find(wheelParticleChildren, name) != wheelParticleChildren.end()) return;
        Object& made = world().instantiate(
            surface.skidParticle,
            {.position = object().position(), .rotation = Quat{}, .parent = object(), .name = name});
        // Continuous emission is off; particles come one at a time from Emit().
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
    // In the air the hit is an empty one, so its null collider stops the material lookup, while
    // the terrain lookup keeps the last texture found.
    wheelHit = wheelCollider->groundHit().value_or(WheelHit{});
    PhysicMaterialSurfaceDetection();
    // Runs after the material lookup, so where both match, the terrain surface has the last word.
    if (terrain) TerrainSurfaceDetection();
    Emit();
}

void Wheels::PhysicMaterialSurfaceDetection() {
    if (!wheelHit.collider || !wheelHit.collider->material) return;
    currentPhysicMaterial = wheelHit.collider->material;
    std::string name = currentPhysicMaterial->name;
    // Drops the suffix of a copied material so that it matches the table by name: "Asphalt
    // (Instance)" has 18 characters, loses 11 and becomes "Asphalt".
    if (constexpr std::string_view copy = " (Instance)"; name.ends_with(copy)) name.resize(name.size() - copy.size());
    for (const auto& surface : surfaceManager->physicMaterialSurface)
        if (surface.physicMaterial && surface.physicMaterial->name == name) apply(surface);
}

void Wheels::TerrainSurfaceDetection() {
    if (wheelHit.collider) {
        const bool onTerrain = bool(wheelHit.collider->object().get<Terrain>());
        const int layer = GetTerrainTexture(object().position());
        // A collider other than the terrain, or a layer index beyond the list, gives null, which
        // matches no surface below.
        currentTexture = onTerrain && layer < splatPrototypes.count() ? splatPrototypes[layer] : nullptr;
    }
    for (const auto& surface : surfaceManager->terrainSurfaceTypes)
        if (surface.texture && surface.texture == currentTexture) apply(surface);
}

void Wheels::apply(const SurfaceManager::SurfaceEffects& surface) {
    // The clip is changed only when it differs; otherwise the loop would start afresh at each
    // update.
    if (skidAudioSource && surface.skidSound && skidAudioSource->clip != surface.skidSound) {
        skidAudioSource->clip = surface.skidSound;
        skidAudioSource->play();
    }
    // Cleared first, so that a surface without particles doesn't go on emitting those of the
    // surface before it.
    particleToEmit = nullptr;
    if (surface.skidParticle.build)
        if (const auto made = object().find(surface.skidParticle.name + "(Clone)"))
            particleToEmit = made->getInChildren<ParticleSystem>(Search::IncludeInactive);
    const auto body = object().getInParents<Body>();
    if (surface.surfaceType == SurfaceManager::SurfaceType::OffRoad && skidAudioSource && body && body->speed() > 5) {
        shouldEmit = true;
        // Heard as set only off the ground: with the wheel grounded, Emit() follows in the same
        // update and works the volume out from slip.
        setSkidVolume(0.5f);
    }
    useSkidmarks = surface.allowSkidmark;
    wheelOnPenaltySurface = surface.isPenaltySurface;
}

void Wheels::Emit() {
    if (!shouldEmit || !wheelCollider->isGrounded()) {
        // Ends the mark, so the next skid starts a new one instead of being joined across the gap.
        lastSkid = -1;
        // The step is one frame's time but is taken every second frame, so full volume needs about
        // two seconds to fade out.
        if (skidAudioSource) setSkidVolume(skidAudioSource->volume - time().delta());
        return;
    }
    if (particleToEmit) particleToEmit->emit(1);
    if (skidmarks) {
        const auto body = object().getInParents<Body>();
        // Shifts the mark by one physics step of travel: at 30 m/s and a step of 0.02 s, 0.6 m
        // ahead of the contact point.
        const Vec3 ahead = body ? body->velocity() * time().fixedStep() : Vec3{};
        lastSkid = useSkidmarks ? skidmarks->AddSkidMark(wheelHit.point + ahead, wheelHit.normal, 0.5f, lastSkid) : -1;
    }
    // Slips of 0.2 and 0.1 give 0.8; from a total slip of 0.5 upwards the volume is clamped to 1.
    setSkidVolume(std::abs(wheelHit.sidewaysSlip) + std::abs(wheelHit.forwardSlip) + 0.5f);
}

void Wheels::setSkidVolume(float volume) {
    if (skidAudioSource) skidAudioSource->volume = std::clamp(volume, 0.f, 1.f);
}

// Skidmark

void Skidmark::awake() {
    skidmarks.assign(MAX_MARKS, MarkSection{});
    auto& renderer = object().getOrAdd<MeshRenderer>();
    mr = renderer;
    marksMesh = std::make_shared<Mesh>();
    // Needs marksMesh, whose revision it reads, and mr, to which it hands the mesh, so both are
    // set before it.
    ClearSkidmarks();
    renderer.castsShadow = false;
    if (skidmarksMaterial) renderer.materials = {skidmarksMaterial};
}

int Skidmark::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex) {
    intensity = std::min(intensity, 1.f);
    if (intensity < 0) return -1;
    // A wheel that slips on the spot draws nothing new until it has moved on a metre.
    if (lastIndex > 0 && lengthSquared(pos - skidmarks[std::size_t(lastIndex)].Pos) < MIN_SQR_DISTANCE)
        return lastIndex;
    MarkSection& section = skidmarks[std::size_t(markIndex)];
    section.Pos = pos + normal * GROUND_OFFSET;
    section.Normal = normal;
    section.Intensity = std::uint8_t(intensity * 255);
    section.LastIndex = lastIndex;
    if (lastIndex != -1) {
        MarkSection& last = skidmarks[std::size_t(lastIndex)];
        const Vec3 across = cross(section.Pos - last.Pos, normal);
        // A move straight along the normal has no sideways direction, and normalizing a zero
        // vector would divide by zero; the section then gets no width.
        const Vec3 side = length(across) > 0.00001f ? normalized(across) : Vec3{};
        section.Tangent = Vec4(side, 1);
        section.Posl = section.Pos + side * (MARK_WIDTH / 2);
        section.Posr = section.Pos - side * (MARK_WIDTH / 2);
        // The first section of a mark had no direction when it was added, so it is completed from
        // the second.
        if (last.LastIndex == -1) {
            last.Tangent = section.Tangent;
            last.Posl = section.Pos + side * (MARK_WIDTH / 2);
            last.Posr = section.Pos - side * (MARK_WIDTH / 2);
        }
    }
    writeSection(markIndex);
    const int written = markIndex;
    // Slot 1023 is followed by slot 0, so a full ring overwrites its oldest sections.
    markIndex = (markIndex + 1) % MAX_MARKS;
    return written;
}

void Skidmark::writeSection(int index) {
    const MarkSection& current = skidmarks[std::size_t(index)];
    // The first section of a mark has nothing to join to; its quad comes with the second.
    if (current.LastIndex == -1) return;
    const MarkSection& last = skidmarks[std::size_t(current.LastIndex)];
    Mesh& mesh = *marksMesh;
    // Each slot owns four vertices and six indices: slot 5 writes vertices 20 to 23 and indices 30
    // to 35.
    const auto v = std::size_t(index) * 4;
    const MarkSection* ends[] = {&last, &last, &current, &current};
    const Vec2 corners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (std::size_t k = 0; k < 4; ++k) {
        mesh.positions[v + k] = k % 2 == 0 ? ends[k]->Posl : ends[k]->Posr;
        mesh.normals[v + k] = ends[k]->Normal;
        mesh.colors[v + k] = Rgba8{0, 0, 0, ends[k]->Intensity};
        mesh.uvs[v + k] = corners[k];
    }
    const auto t = std::size_t(index) * 6;
    const std::uint32_t first = std::uint32_t(v);
    for (std::size_t k = 0; const std::uint32_t corner : {0u, 2u, 1u, 2u, 3u, 1u})
        mesh.indices[t + k++] = first + corner;
    updated = true;
}

void Skidmark::lateUpdate() { UpdateSkidmarksMesh(); }

void Skidmark::UpdateSkidmarksMesh() {
    if (!updated) return;
    updated = false;
    ++marksMesh->revision;
    haveSetBounds = true;
    if (mr) mr->mesh = marksMesh;
}

void Skidmark::ClearSkidmarks() {
    // Kept across the reset, since a fresh Mesh would start its count again and the change could
    // go unnoticed.
    const unsigned revision = marksMesh->revision + 1;
    *marksMesh = Mesh{};
    marksMesh->positions.assign(std::size_t(MAX_MARKS) * 4, Vec3{});
    marksMesh->normals.assign(std::size_t(MAX_MARKS) * 4, axis::up);
    marksMesh->colors.assign(std::size_t(MAX_MARKS) * 4, Rgba8{0, 0, 0, 0});
    marksMesh->uvs.assign(std::size_t(MAX_MARKS) * 4, Vec2{});
    // With all indices 0 each triangle is a single point, so unused slots draw nothing.
    marksMesh->indices.assign(std::size_t(MAX_MARKS) * 6, 0);
    marksMesh->revision = revision;
    if (mr) mr->mesh = marksMesh;
}

} // namespace korvanta::racing::Kelvaro
