#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::hero {

/// Turns its object toward the enemy of the fight under way, which the fight camera frames from behind.
class EnemyLock final : public Behaviour {
public:
    static inline Ref<EnemyLock> enemyinstance;

    Ref<Object> target; ///< The locked enemy.

    /// Locks `newTarget`, unless another is locked already.
    void SetTarget(Ref<Object> newTarget);
    /// Sets the target, as a rule to none, and turns the object back to face ahead.
    void SetTargetnull(Ref<Object> newTarget);

private:
    void start() override { enemyinstance = this; }
    void update() override;
};

} // namespace korvanta::hero
