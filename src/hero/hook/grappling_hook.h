#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace animation {
class Animator;
}
inline namespace physics {
class Body;
struct Hit;
} // namespace physics
inline namespace render {
class LineRenderer;
}
namespace ui {
class Text;
}
} // namespace korvanta

namespace korvanta::hero {

class PlayerCamera;
class ThirdPersonCharacter;
class ThirdPersonUserControl;
class WallClimbScript;

/// The hero's grappling hook: aimed with the camera, thrown along a rope onto a wall, which he then flies up to and
/// climbs, or onto an object of a mission, which it pulls to where it stops.
class GrapplingHook final : public Behaviour {
public:
    /// Metres: hook points this close are out of reach; he flies to this height over the hook.
    static constexpr float nearest = 5, riseAboveHook = 10;
    /// How much faster than the hero the hook itself flies.
    static constexpr float hookSpeedFactor = 20;
    /// Growth of the pull's momentum a second, for an object.
    static constexpr float pullSpeed = 20;
    /// Degrees a second at which he turns to the camera's bearing while the hook flies.
    static constexpr float turnSpeed = 800;
    /// Metres of the camera, and of its target's height, in flight and back on his feet.
    static constexpr float flightCameraDistance = 6.71f, flightTargetHeight = 3.35f;
    static constexpr float landedCameraDistance = 3, landedTargetHeight = 2.5f;
    /// The label of the hook button, by what it would throw at.
    static constexpr std::string_view hookLabel = "Press Hook Button", pullLabel = "Press to pull the object";

    static inline Ref<GrapplingHook> instance; ///< The hero's, published when it starts.

    Ref<Object> hookObj; ///< At his hand: copied as the flying hook, and where the rope starts.
    Ref<Object> mainCamera;
    float speed = 3;        ///< Growth of the flight's momentum a second.
    float maxDistance = 55; ///< Metres of the aim ray.
    float heightOffset = 0; ///< His capsule's height.
    Vec3 grapplePoint, adjustmentPoint;
    Ref<Object> hookTmp, hookedObj;
    Ref<Body> trb; ///< The flying hook's.
    bool isSecured = false, firedHook = false;
    bool isSecured_obj = false, firedHook_obj = false;
    bool isTargeting = false, isTargeting_obj = false;
    Ref<Body> rb;
    float step = 0, momentum = 0;
    Ref<LineRenderer> lr; ///< The rope.
    Ref<Animator> anim;
    LayerMask whatIsGrappleable = 0;
    AudioClipPtr slip, flying; ///< The throw, and the start of the flight.
    Ref<PlayerCamera> aicamera;
    Ref<Object> hookbtn;
    Ref<ui::Text> hooklabel; ///< On `hookbtn`.
    Ref<ThirdPersonCharacter> charactorcontrol;
    Ref<ThirdPersonUserControl> usercontrol;
    Ref<Object> hudbuttons;
    Ref<WallClimbScript> wallscript;
    Ref<Object> objectinscene; ///< The pullable object aimed at or pulled.
    Ref<Object> stopposition;  ///< Where a pulled object stops.
    bool flyonce = false;
    Ref<Object> speedsteaksskorvel; ///< The speed lines of the flight.

    /// The hook button: throws at the wall or the object aimed at.
    void hooks();
    /// Throws at the object aimed at, and nothing else.
    void hooks_obj();
    void delayfly();
    void delayfly2();
    void delay();
    void resetpos();
    void throwanima() {}

    /// A hook is flying or holds.
    bool onTheHook() const { return firedHook || isSecured || firedHook_obj || isSecured_obj; }

private:
    void start() override;
    void fixedUpdate() override;
    void update() override;
    void lateUpdate() override;

    /// Each given the aim ray's hit, or none.
    void aimAtWall(const Hit* hit);
    void aimAtObject(const Hit* hit);
    void throwSteps();
    void hookFlies(bool atObject);
    void heroFlies();
    void objectPulled();
    void Unhook();
    void Unhook_obj();
    void holdTheControls();
    void walking(bool on);
    void setCamera(float distance, float targetHeight);
    void showLabel();
};

} // namespace korvanta::hero
