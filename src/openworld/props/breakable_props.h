#pragma once

#include "platform/core/color.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"
#include "platform/ui/pointer.h"

namespace korvanta::openworld {

/// A prop whose whole model, the child "object", gives way to a set of fragments that are blown apart when the
/// player runs into it; the fragments fall through the ground and are cleared away with the prop.
class BreakableObject1 final : public Behaviour {
public:
    Template fragments; ///< The broken prop; its child "fragments" holds one body per fragment.
    float waitForRemoveCollider = 1, waitForRemoveRigid = 10, waitForDestroy = 2; ///< Seconds from the break.
    float explosiveForce = 350; ///< The bound of each part of the random push and twist of a fragment.
    Template breakParticles;    ///< Made where it broke, for the length of one round of the effect; optional.
    Ref<Object> fragmentd;      ///< The fragments, once it has broken.
    bool broken = false;
    float durability = 5;
    bool mouseClickDestroy = false;

private:
    void onTriggerEnter(Collider& other) override;

    Routine breakRoutine();
    Routine removeColliders();
    Routine freezeFragments();
};

/// What a projectile carries to a `destruction` prop.
/// No scene places it: nothing in the city is fired at its props.
class BulletsDamage final : public Behaviour {
public:
    int Damage = 34;
};

/// A prop that hides itself and lets loose the chunks that it was built from, when it is struck hard enough, shot
/// often enough, pressed, or after a while by itself.
class destruction final : public Behaviour, public ui::ColliderPointerHandler {
public:
    List<Ref<Object>> Chunks;     ///< Hidden until the break; each has a body.
    List<Ref<Object>> HidingObjs; ///< Shown while it stands.
    int Health = 100;
    float strength = 5; ///< m/s: a blow must come faster than this to break it.
    float ExplosionForce = 200, ChunksRotation = 20;
    bool BreakByClick = false;
    bool DestroyAftertime = true;
    float time = 15; ///< Seconds from the break to its removal.
    bool AutoDestroy = true;
    float AutoDestTime = 2; ///< Seconds from its start to its own break.
    Ref<Object> FX;         ///< Shown at the break; optional.

    /// The break.
    void Crushing();
    void DestructObject();

private:
    void start() override;
    void onCollisionEnter(const Collision& collision) override;
    void onMouseDown() override;
};

/// A balloon that is removed once it drifts out of the play area.
/// No scene places it: the city has no balloons.
class destroybaloon final : public Behaviour {
private:
    void onTriggerEnter(Collider& other) override;
};

/// Gives the particle effect on its object the third of its colours.
/// No scene places it: no effect of ours takes its colour from a list.
class getcolorfromarray final : public Behaviour {
public:
    List<Color> color;

private:
    void start() override;
};

} // namespace korvanta::openworld
