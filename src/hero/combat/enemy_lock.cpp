#include "hero/combat/enemy_lock.h"

namespace korvanta::hero {

void EnemyLock::SetTarget(Ref<Object> newTarget) {
    if (!target) target = newTarget;
}

void EnemyLock::SetTargetnull(Ref<Object> newTarget) {
    target = newTarget;
    // As many degrees about the vertical as the object is tall by its scale: straight ahead but for that.
    object().setLocalRotation(fromEuler(0, object().localScale().y, 0));
}

void EnemyLock::update() {
    if (target) object().lookAt(target->position());
}

} // namespace korvanta::hero
