#pragma once

#include "platform/core/list.h"
#include "platform/render/material.h"
#include "platform/scene/behaviour.h"

namespace korvanta::openworld {

/// What the two underwater volumes share: the water's own look, switched on inside and off outside.
class UnderwaterZone : public Behaviour {
public:
    Ref<Object> underwater;
    List<Ref<Object>> layers; ///< The first two are switched.
    MaterialPtr material;     ///< The sky given back on leaving.

protected:
    /// Fog and the water's look on and no sky, or the other way round. Coming out, the fog is as it was going in.
    void setUnderwater(bool under);

private:
    bool inside = false;
    bool fogBefore = false;
};

/// Under water while the player's car is in its volume, checked every physics step.
/// No scene places it: the city's sea has one zone, which counts the hero as well as a car; a second over the same
/// water would only switch the same things.
class undermanag final : public UnderwaterZone {
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// Under water from the moment the car or the hero goes in until it comes out.
class wrongwaychecker1 final : public UnderwaterZone {
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

} // namespace korvanta::openworld
