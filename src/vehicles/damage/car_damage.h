#pragma once

#include "platform/render/mesh_dents.h"
#include "platform/scene/behaviour.h"

namespace korvanta::vehicles {

/// A player car's count of the hits that it can still take. Each counted hit lowers the damage bar, changes its
/// colour, lights the engine's smoke or fire and dents the body round the contact; the last one offers the repair.
class DamageDetector final : public Behaviour {
public:
    /// Seconds after a counted hit in which the car takes no other.
    static constexpr float hitLockout = 2;
    /// Hits left at which the bar is full, whatever the open world counts.
    static constexpr int fullBar = 5;
    /// What a car takes without an open world to say otherwise.
    static constexpr int defaultHits = 5;

    /// The detector that woke last, or the one in the car that the hero sat down in last.
    static inline Ref<DamageDetector> Instance;

    /// Shown, and left on until the repair, at the middle stage of damage (0) and at the last (1).
    List<Ref<Object>> Engine_Fire_Smoke;
    float damageForce = 10; ///< How hard the body parts are dented at each contact point.

    /// Sets the hits left, and the bar to match.
    void retorehitstrength(int carhit);
    /// Dents every body part of the car round a point in the world.
    void PropagateDamage(Vec3 point, float force);
    void delayhitfalse() { delayhit = false; }
    int hitsLeft() const { return carhitstrength; }
    /// Puts its hits left on the damage bar, in the colour of their stage: the bar is shared by every car.
    void showOnBar() { showStage(false); }

private:
    void awake() override;
    void onCollisionEnter(const Collision& collision) override;

    /// The bar's fill and colour for the hits left, and, if asked, the effects of their stage.
    void showStage(bool lightEffects);

    bool delayhit = false;  ///< A counted hit happened less than `hitLockout` ago.
    int carhitstrength = 0; ///< Hits left.
};

/// The dents of one body part: its vertices pushed away from each contact point, less the further off they are.
class MeshDeformer final : public Behaviour {
public:
    /// Dents this part round a point in the world.
    void AddDeformingForce(Vec3 point, float force);
    /// Pushes vertex `i` away from `point`, in the part's own space, by `force` over one plus the squared distance,
    /// for the length of this step.
    void AddForceToVertex(int i, Vec3 point, float force);
    /// Puts the part back as it was made.
    void RestoreOriginalVertices();

private:
    void awake() override;

    MeshDents dents; ///< The part's own copy of its shared mesh, as made and as dented; empty when it has no mesh.
};

} // namespace korvanta::vehicles
