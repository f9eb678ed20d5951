#pragma once

#include "hero/flight/movement_behaviours.h"

namespace korvanta {
inline namespace physics {
class CapsuleCollider;
}
} // namespace korvanta

namespace korvanta::hero {

/// Flight: the button toggles it; while it flies the character goes where the camera and the stick point.
/// No scene places it: the hero walks, climbs and swings on his hook, but does not fly.
class FlyBehaviour final : public GenericBehaviour {
public:
    std::string flyButton{"Fly"};
    float flySpeed = 4, sprintFactor = 2;
    float flyMaxVerticalAngle = 60; ///< Degrees the camera may look up or down in flight.
    bool fly = false;
    Ref<CapsuleCollider> col;
    List<Ref<Object>> flyeffect;

    /// The scene's own fly button.
    void flyin();
    bool isFlying() const { return fly; }
    void LocalFixedUpdate() override;
    void OnOverride() override;

private:
    void start() override;
    void update() override;
    void toggle(bool effects);
};

} // namespace korvanta::hero
