#pragma once

#include "platform/core/list.h"
#include "platform/render/material.h"
#include "platform/scene/behaviour.h"

namespace korvanta::openworld {

/// What the two underwater volumes share: the water's own look, switched on inside and off outside.
/// No scene places it: the city's sea is only a floor below the quay, and the dive under water is a scene of its own.
class UnderwaterZone : public Behaviour {
public:
    Ref<Object> underwater;
    List<Ref<Object>> layers; ///< The first two are switched.
    MaterialPtr material;     ///< The sky given back on leaving.

protected:
    /// Fog and the water's look on and no sky, or the other way round.
    void setUnderwater(bool under);
};

/// Under water while the player's car is in its volume, checked every physics step.
/// No scene places it: the city's sea is only a floor below the quay, and the dive under water is a scene of its own.
class undermanag final : public UnderwaterZone {
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// Under water from the moment the car or the hero goes in until it comes out.
/// No scene places it: the city's sea is only a floor below the quay, and the dive under water is a scene of its own.
class wrongwaychecker1 final : public UnderwaterZone {
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

} // namespace korvanta::openworld
