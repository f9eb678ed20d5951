#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::hero {
class PlayerCamera;
}

namespace korvanta::vehicles {

class DriveVehicle;
class VehicleCamera;

/// What the front camera and the fight camera have in common: for a moment they take the main camera from the orbit
/// and vehicle cameras and frame their target, from in front or from behind.
class ShowcaseCamera : public Behaviour {
public:
    /// Seconds that a framing lasts: a motorbike's is shorter.
    static constexpr float carShowing = 1.5f, bikeShowing = 1;
    /// Car numbers that are buses, which are framed from further off.
    static constexpr int busNumbers[]{29, 31};

    bool fIsPressed = false;  ///< Frame the vehicle that he is getting into.
    bool ffIsPressed = false; ///< Frame the vehicle that he is getting out of.
    Ref<hero::PlayerCamera> pc;
    Ref<VehicleCamera> vc;
    Ref<Object> target;
    bool isBus = false, bike = false;
    Ref<DriveVehicle> driveVehicle;
    float timer = 0;
    bool runtimer = false;
    float timerduration = 0;
    float smooth = 0.3f; ///< Seconds, of the turn toward the framing.
    float angle1 = 20;   ///< Degrees of pitch beyond the target's own.
    float height1 = 3;   ///< Metres above the target.
    float distance1 = 9; ///< Metres that the line of sight reaches, at most.
    LayerMask lineOfSightMask = 0;
    float yVelocity = 0, xVelocity = 0;

    /// How far the camera may stand back from `origin` along `direction`: `distance1`, or less where something is in
    /// the way.
    float AdjustLineOfSight(Vec3 origin, Vec3 direction) const;

protected:
    /// Whether a car is framed from in front, as the front camera does, or from behind.
    explicit ShowcaseCamera(bool facesFront) : facesFront(facesFront) {}

    /// What happens when the time of a framing is up.
    virtual void timeUp() = 0;

private:
    void start() override;
    void lateUpdate() override;
    void frame();

    bool facesFront;
};

/// Swings in front of a vehicle for a moment as the hero gets in or out, while the engine hint is on for a car and
/// always for a motorbike.
class FrontCamera final : public ShowcaseCamera {
public:
    FrontCamera() : ShowcaseCamera(true) {}

private:
    void timeUp() override;
};

/// Frames a fight from behind the hero's target, for as long as the fight asks.
class fightingcam final : public ShowcaseCamera {
public:
    fightingcam() : ShowcaseCamera(false) {}

private:
    void timeUp() override;
};

} // namespace korvanta::vehicles
