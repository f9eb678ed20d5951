/*
 * Two separate climbers that find a wall ahead with a physics cast and then drive the hero
 * themselves. The stick climber holds him by position: it casts a ray while he is in the air,
 * switches off his walking components and gravity, and from then on moves him each frame. The
 * keyboard climber leaves him to physics: it looks for a wall first, lets a timer decide whether
 * he may climb, and then sets the body's upward velocity. Its check must run before the rest of
 * the update, which reads the wall, angle and timer that the check leaves.
 */
#include "hero/climbing/other_climbers.h"
#include "common/direct_keys.h"

#include "common/tags.h"
#include "hero/locomotion/third_person_character.h"
#include "hero/locomotion/third_person_user_control.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/ui/joystick.h"

namespace korvanta::hero {

namespace {

/// The animator's layers: walking, and climbing.
constexpr int walkingLayer = 0, climbingLayer = 2;

} // namespace

void ThirdPersonWallClimbController::start() {
    if (!character) character = get<ThirdPersonCharacter>();
    if (!ThirdPersonUserControl) ThirdPersonUserControl = get<hero::ThirdPersonUserControl>();
    if (!rb) rb = get<Body>();
    if (!anim) anim = get<Animator>();
}

// Only the sign of the stick counts, so a slight push climbs as fast as a full one. The target is
// set anew from his present place each frame, so it stays `climbHeight` ahead and he keeps a
// steady pace: at 5 m/s a frame of 0.02 s moves him 0.1 m.
void ThirdPersonWallClimbController::update() {
    const bool grounded = character && character->m_IsGrounded;
    if (!isClimbing && !grounded) takeHold();
    if (isClimbing) {
        const float v = input().axis(axes::verticalJoystick);
        const float along = v > 0 ? 1.f : v < 0 ? -1.f : 0.f;
        const Vec3 here = object().position(), target = here + axis::up * (climbHeight * along);
        object().setPosition(moveTowards(here, target, climbSpeed * time().delta()));
        // With the stick idle the target is his own place, so the distance is zero and this branch
        // slides him down 0.1 m a frame.
        if (distance(object().position(), target) < 0.1f) {
            object().setPosition(object().position() - object().up() * 0.1f);
            object().setRotation({});
        }
    }
    if (grounded && anim) {
        anim->setLayerWeight(climbingLayer, 0);
        anim->setLayerWeight(walkingLayer, 1);
    }
}

void ThirdPersonWallClimbController::takeHold() {
    if (!posray) return;
    const std::optional<Hit> hit = Physics::of(world()).castRay({posray->position(), posray->forward()},
                                                                wallDetectionRange, {.triggers = Triggers::Ignore});
    if (!hit || !hit->object().hasTag(tags::hookable)) return;
    isClimbing = true;
    // The walking components and gravity go off together, as either would move him against the
    // positions that `update` sets.
    if (ThirdPersonUserControl) ThirdPersonUserControl->setEnabled(false);
    if (character) character->setEnabled(false);
    if (rb) rb->useGravity = false;
    if (anim) {
        anim->setLayerWeight(climbingLayer, 1);
        anim->setLayerWeight(walkingLayer, 0);
        anim->setBool("wall", true);
        anim->setBool("top", false);
    }
    // The normal's height is dropped so that he stays upright on a leaning wall, and he keeps his
    // own height. A wall at x = 10 with normal (-1, 0, 0) puts him at x = 9.5, facing +x.
    const Vec3 facing = withY(-hit->normal, 0);
    object().setPose({withY(hit->point + hit->normal * offTheWall, object().position().y), lookRotation(facing)});
}

void ThirdPersonWallClimbController::onTriggerEnter(Collider& /*other*/) {
    // A trigger tagged "unhook" ends nothing for this climber.
}

// The keyboard climber

void Climbing::update() {
    checkForWall();
    Input& keys = input();
    if (wallFront && keys.isHeld(common::directKeys::climbUp.key) && wallLookAngle < maxWallLookAngle && !exitingWall) {
        if (!climbing && climbTimer > 0) {
            climbing = true;
            lastWall = wallInFront;
            lastWallNormal = frontWallHit.value_or(Vec3{});
        }
        // Once the time runs below zero it stays there, and no climb can start until
        // `checkForWall` fills it again, on the ground or at a new wall.
        climbTimer -= time().delta();
        if (climbTimer < 0) climbing = false;
    } else if (exitingWall) {
        climbing = false;
        exitWallTimer -= time().delta();
        if (exitWallTimer < 0) exitingWall = false;
    } else {
        climbing = false;
    }
    // Jumping sets `exitingWall`, so the line after it does not overwrite the jump's velocity in
    // the same frame.
    if (wallFront && keys.wasPressed(jumpKey) && climbJumpsLeft > 0) climbJump();
    if (climbing && !exitingWall && rb) rb->setVelocity(withY(rb->velocity(), climbSpeed));
}

void Climbing::checkForWall() {
    const Vec3 ahead = orientation ? orientation->forward() : object().forward();
    const std::optional<Hit> hit =
        Physics::of(world()).castSphere({object().position(), ahead}, sphereCastRadius, detectionLength,
                                        {.layers = whatIsWall, .triggers = Triggers::Ignore});
    wallFront = hit.has_value();
    wallInFront = hit ? Ref(hit->object()) : Ref<Object>{};
    frontWallHit = hit ? std::optional(hit->normal) : std::nullopt;
    if (!hit) {
        if (pm && pm->m_IsGrounded) climbTimer = maxClimbTime, climbJumpsLeft = climbJumps;
        return;
    }
    // Zero when he faces the wall squarely. The clamp keeps rounding from handing acos a value
    // outside -1..1, which would give NaN.
    wallLookAngle = toDegrees(std::acos(clamp(dot(normalized(ahead), -hit->normal), -1, 1)));
    // `lastWall` is noted when a climb starts. Another object counts as new, and so does a face of
    // the same one turned far enough: normals (0, 0, -1) and (1, 0, 0) are 90 degrees apart.
    const bool newWall =
        wallInFront != lastWall ||
        toDegrees(std::acos(clamp(dot(lastWallNormal, hit->normal), -1, 1))) > minWallNormalAngleChange;
    if (newWall || (pm && pm->m_IsGrounded)) {
        climbTimer = maxClimbTime;
        climbJumpsLeft = climbJumps;
    }
}

void Climbing::climbJump() {
    exitingWall = true;
    exitWallTimer = exitWallTime;
    if (rb) {
        // Clearing the vertical speed first gives the same jump whether he was climbing or
        // falling.
        rb->setVelocity(withY(rb->velocity(), 0));
        rb->addForce(object().up() * climbJumpUpForce + frontWallHit.value_or(Vec3{}) * climbJumpBackForce,
                     Push::Impulse);
    }
    --climbJumpsLeft;
}

} // namespace korvanta::hero
