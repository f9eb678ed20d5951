#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/physics/wheel.h"
#include "platform/render/ground_marks.h"
#include "platform/render/texture.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace korvanta {
inline namespace audio {
class AudioSource;
}
inline namespace physics {
class Terrain;
}
inline namespace render {
struct Mesh;
class MeshRenderer;
class ParticleSystem;
struct Material;
} // namespace render
} // namespace korvanta

namespace korvanta::racing::Kelvaro {

class Skidmark;

/// The scene's table of surfaces, by terrain texture and by physics material, that the race's wheels read.
class SurfaceManager final : public Behaviour {
public:
    enum class SurfaceType { OnRoad, OffRoad };

    /// What a surface does to a wheel that rolls or slips on it.
    struct SurfaceEffects {
        std::string surfaceName;
        SurfaceType surfaceType = SurfaceType::OnRoad;
        Template skidParticle; ///< Made once for each wheel.
        AudioClipPtr skidSound;
        bool allowSkidmark = true;
        bool isPenaltySurface = false;
    };
    struct TerrainSurface : SurfaceEffects {
        TexturePtr texture;
    };
    struct PhysicMaterialSurface : SurfaceEffects {
        PhysicsMaterialPtr physicMaterial;
    };

    List<TerrainSurface> terrainSurfaceTypes;
    List<PhysicMaterialSurface> physicMaterialSurface;
};

/// The effects of one wheel of a race vehicle: finds the surface under it, and turns its slip into smoke, sound and
/// tyre marks.
class Wheels final : public Behaviour {
public:
    Ref<SurfaceManager> surfaceManager;
    Ref<Object> surfaceManagerObject;
    TexturePtr currentTexture;
    PhysicsMaterialPtr currentPhysicMaterial;
    Ref<WheelCollider> wheelCollider;
    WheelHit wheelHit;
    Ref<Skidmark> skidmarks;
    int lastSkid = -1; ///< The wheel's last section of tyre mark; -1 for none.
    Ref<Terrain> terrain;
    List<TexturePtr> splatPrototypes;
    Ref<AudioSource> skidAudioSource;
    bool shouldEmit = false; ///< Written by the vehicle.
    bool wheelOnPenaltySurface = false;
    Ref<ParticleSystem> particleToEmit;
    bool useSkidmarks = false;
    std::vector<std::string> wheelParticleChildren;

    /// Sets the wheel's spring (N/m), damper and mass (kg).
    void SetupWheelCollider(float mass, float spring, float damper);
    /// The heaviest terrain layer at a point; off the map it reads the nearest texel.
    int GetTerrainTexture(Vec3 position) const;
    List<float> GetTextureMix(Vec3 position) const;
    void SetupWheelComponents();
    void GetTerrainInfo();
    void PhysicMaterialSurfaceDetection();
    void TerrainSurfaceDetection();
    void Emit();

private:
    void start() override;
    void update() override;
    void apply(const SurfaceManager::SurfaceEffects& surface);
    void setSkidVolume(float volume);
};

/// Every tyre mark of the scene in one mesh: a ring of sections, each joined to the one before it in its mark.
class Skidmark final : public Behaviour {
public:
    static constexpr int MAX_MARKS = 1024;
    static constexpr float MARK_WIDTH = 0.35f, GROUND_OFFSET = 0.02f; ///< m
    static constexpr float MIN_DISTANCE = 1, MIN_SQR_DISTANCE = 1;    ///< m and m²: a wheel's sections lie apart.

    using MarkSection = render::MarkSection;

    std::shared_ptr<Material> skidmarksMaterial;
    /// Unlike the kit's marks, a section is known by its slot of the ring, its intensity is kept in 256 steps, and the
    /// mesh keeps a quad for every slot, of which adding a section rewrites only its own.
    GroundMarks skidmarks{MAX_MARKS,
                          {.width = MARK_WIDTH,
                           .groundOffset = GROUND_OFFSET,
                           .minSquaredSpacing = MIN_SQR_DISTANCE,
                           .startEdgesAtSecond = true}};
    std::shared_ptr<Mesh> marksMesh;
    Ref<MeshRenderer> mr;
    bool haveSetBounds = false;

    /// Adds a section at `pos`, joined to `lastIndex`, and returns the index that now ends the mark, or -1.
    int AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex);
    /// Writes the sections into the mesh, when they changed.
    void UpdateSkidmarksMesh();
    void ClearSkidmarks();
    int markIndex() const { return skidmarks.added() % MAX_MARKS; } ///< The next section to write.

private:
    void awake() override;
    void lateUpdate() override;
};

} // namespace korvanta::racing::Kelvaro
