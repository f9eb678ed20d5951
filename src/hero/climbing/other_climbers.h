#pragma once

#include "common/direct_keys.h"
#include "platform/input/keys.h"
#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace animation {
class Animator;
}
inline namespace physics {
class Body;
}
} // namespace korvanta

namespace korvanta::hero {

class ThirdPersonCharacter;
class ThirdPersonUserControl;

/// A climber that takes hold of a wall in front of the hero in the air and moves him up and down it with the stick.
/// Nothing lets go of the wall: an idle stick lets him slide down it.
/// No scene places it: the hero climbs with `WallClimbScript`; this climber is another kind that he does not carry.
class ThirdPersonWallClimbController final : public Behaviour {
public:
    /// Metres from the wall at which he hangs.
    static constexpr float offTheWall = 0.5f;

    float climbSpeed = 5;  ///< m/s.
    float climbHeight = 5; ///< Metres ahead of him that the stick aims for.
    float wallDetectionRange = 1;
    Ref<Object> posray, landpos;
    Ref<ThirdPersonCharacter> character;
    Ref<hero::ThirdPersonUserControl> ThirdPersonUserControl;
    Ref<Body> rb;
    Ref<Animator> anim;
    bool isClimbing = false, isattop = false;

private:
    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void takeHold();
};

/// A climber for the keyboard: with W held against a wall that he faces he climbs it for a while, and Space jumps
/// him up and away from it.
/// No scene places it: the hero climbs with `WallClimbScript`; this climber is another kind that he does not carry.
class Climbing final : public Behaviour {
public:
    Ref<Object> orientation;
    Ref<Body> rb;
    Ref<ThirdPersonCharacter> pm;
    LayerMask whatIsWall = allLayers;
    float climbSpeed = 0, maxClimbTime = 0, climbTimer = 0;
    bool climbing = false;
    float climbJumpUpForce = 0, climbJumpBackForce = 0;
    Key jumpKey = common::directKeys::climbJump.key;
    int climbJumps = 0, climbJumpsLeft = 0;
    float detectionLength = 0, sphereCastRadius = 0, maxWallLookAngle = 0, wallLookAngle = 0;
    std::optional<Vec3> frontWallHit; ///< The normal of the wall in front.
    bool wallFront = false;
    Ref<Object> lastWall;
    Vec3 lastWallNormal;
    float minWallNormalAngleChange = 0;
    bool exitingWall = false;
    float exitWallTime = 0, exitWallTimer = 0;

private:
    void update() override;
    void checkForWall();
    void climbJump();

    Ref<Object> wallInFront;
};

/// Holds nothing and does nothing: a place for a climber that scene data may put on the hero.
/// No scene places it: it does nothing.
class wallclimbthird final : public Behaviour {};

} // namespace korvanta::hero
