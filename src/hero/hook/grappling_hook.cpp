/*
 * Throws a hook at what the camera looks at, then either flies the hero up to a wall or pulls an
 * object to its stopping place. fixedUpdate picks the target, hooks starts the throw, and update
 * moves things along: the hook first, then the hero or the object once the hook has arrived. Two
 * pairs of flags hold the stage, firedHook and isSecured for walls and the same names with _obj
 * for objects, while both kinds share the grapple point, the thrown copy and the momentum. Unhook
 * and Unhook_obj end the move and give the controls back.
 */
#include "hero/hook/grappling_hook.h"

#include "common/tags.h"
#include "hero/camera/player_camera.h"
#include "hero/climbing/wall_climb.h"
#include "hero/locomotion/third_person_character.h"
#include "hero/locomotion/third_person_user_control.h"
#include "openworld/open_world_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/graphics.h"

namespace korvanta::hero {

namespace {

/// Squared metres within which a thing is at its goal.
constexpr float arrived = 1e-10f;
/// Louder than the steps.
constexpr float hookVolume = 2;
/// Seconds after he lands or the object arrives before he stands upright again.
constexpr float straighten = 0.5f;
/// Metres along the world's z from his middle at which the hook leaves his hand.
constexpr float throwAhead = 0.3f;

/// The tags of walls that he flies up to, and of objects that the hook pulls.
constexpr std::string_view hookPointTags[] = {tags::hookable, "Hookable2"};
constexpr std::string_view pullableTag = "Hookable_obj";

bool isHookPoint(const Collider& collider) {
    return std::ranges::any_of(hookPointTags, [&](std::string_view tag) { return collider.hasTag(tag); });
}

} // namespace

// Half of the capsule's height later sets how high the hook leaves him, so a capsule of 2 m means
// 1 m above his position.
void GrapplingHook::start() {
    instance = this;
    anim = get<Animator>();
    charactorcontrol = get<ThirdPersonCharacter>();
    rb = get<Body>();
    if (const Ref<CapsuleCollider> capsule = get<CapsuleCollider>()) heightOffset = capsule->height();
    if (speedsteaksskorvel) speedsteaksskorvel->setActive(false);
}

void GrapplingHook::fixedUpdate() {
    if (!mainCamera) return;
    const Ray aim{mainCamera->position(), normalize(mainCamera->forward())};
    const std::optional<Hit> hit =
        Physics::of(world()).castRay(aim, maxDistance, {.layers = whatIsGrappleable, .triggers = Triggers::Ignore});
    // Each kind of aim pauses while its own hook is out or holding.
    if (!firedHook && !isSecured) aimAtWall(hit ? &*hit : nullptr);
    if (!firedHook_obj && !isSecured_obj) aimAtObject(hit ? &*hit : nullptr);
}

// A miss clears only the flag; the last object and points stay as they were, so they mean
// something only together with the flag or a throw under way. The hero's goal lies riseAboveHook
// above the hit, which puts him over the point rather than in the wall.
void GrapplingHook::aimAtWall(const Hit* hit) {
    isTargeting = hit && isHookPoint(*hit->collider) && distance(hit->point, object().position()) > nearest;
    if (!isTargeting) return;
    hookedObj = hit->object();
    grapplePoint = hit->point;
    adjustmentPoint = hit->point + Vec3{0, riseAboveHook, 0};
}

void GrapplingHook::aimAtObject(const Hit* hit) {
    // An object with nowhere to stop would hold him on the hook for ever, so it is no target.
    isTargeting_obj = hit && stopposition && hit->collider->hasTag(pullableTag) &&
                      distance(hit->point, object().position()) > nearest;
    if (!isTargeting_obj) return;
    hookedObj = hit->object();
    grapplePoint = hit->point;
    adjustmentPoint = hit->point + Vec3{0, riseAboveHook, 0};
    objectinscene = hit->object();
}

// A wall goes before an object when both are flagged. With no target, the call does nothing beyond
// clearing TopWall.
void GrapplingHook::hooks() {
    if (wallscript) wallscript->TopWall = false;
    if (isTargeting) {
        // Clearing the flag here makes a second call in the same moment find no target and throw
        // no second hook.
        isTargeting = false;
        firedHook = true;
        throwSteps();
    } else if (isTargeting_obj) {
        hooks_obj();
    }
}

void GrapplingHook::hooks_obj() {
    if (!isTargeting_obj) return;
    isTargeting_obj = false;
    firedHook_obj = true;
    throwSteps();
}

// Common start of both kinds of throw. It needs the animator that start looked up and a hookObj to
// copy; the sound, the wall script, the HUD and the line may be absent.
void GrapplingHook::throwSteps() {
    if (const Ref<AudioSource> voice = get<AudioSource>(); voice && slip) voice->playOneShot(slip, hookVolume);
    anim->setLayerWeight(ThirdPersonCharacter::fallingLayer, 0);
    anim->setLayerWeight(ThirdPersonCharacter::baseLayer, 1);
    walking(false);
    // heroFlies switches climbing on again when he reaches the top of his flight.
    if (wallscript) wallscript->setEnabled(false);
    if (hudbuttons) hudbuttons->setActive(false);
    anim->play("Wed Throw");
    const Vec3 from = object().position() + Vec3{0, heightOffset / 2, throwAhead};
    Object& hook = world().copy(*hookObj, {.position = from});
    if (hookedObj) hook.lookAt(hookedObj->position());
    hookTmp = hook;
    Body& body = hook.getOrAdd<Body>();
    // The hook has no gravity, so it doesn't sag between the positions that hookFlies gives it.
    body.kinematic = false;
    body.useGravity = false;
    trb = body;
    if (lr) {
        lr->setEnabled(true);
        // The line spans the full way from the start; lateUpdate moves its first point, and the
        // second stays on the target.
        lr->points = {hookObj->position(), grapplePoint};
    }
}

void GrapplingHook::update() {
    const float dt = time().delta();
    if (firedHook || isSecured) {
        // Speed builds up from rest. With a speed of 50 and frames of 0.02 s, momentum is 1 and
        // then 2, and the steps are 0.02 m and then 0.04 m.
        momentum += speed * dt;
        step = momentum * dt;
        holdTheControls();
    }
    if (firedHook_obj || isSecured_obj) {
        momentum += pullSpeed * dt;
        step = momentum * dt;
        holdTheControls();
    }
    // The hook comes first, so that on arrival the next stage already runs in this same update,
    // though with a step of zero; real movement begins a frame later.
    if (firedHook) hookFlies(false);
    if (isSecured) heroFlies();
    if (firedHook_obj) hookFlies(true);
    if (isSecured_obj) objectPulled();
    showLabel();
}

// Moves the thrown copy to the grapple point and, once there, switches the flags from fired to
// secured. Arrival is tested before moving, so it is noticed on the frame after the last move.
void GrapplingHook::hookFlies(bool atObject) {
    if (!hookTmp) return;
    // The limit is in squared metres, so 1e-10 means 0.00001 m. Such a tight test relies on
    // moveTowards ending on the goal instead of stepping past it.
    if (lengthSquared(hookTmp->position() - grapplePoint) < arrived) {
        if (atObject) {
            firedHook_obj = false;
            isSecured_obj = true;
            if (objectinscene)
                if (const Ref<Body> pulled = objectinscene->get<Body>()) pulled->kinematic = true;
        } else {
            firedHook = false;
            if (const Ref<AudioSource> voice = get<AudioSource>(); voice && flying)
                voice->playOneShot(flying, hookVolume);
            isSecured = flyonce = true;
            // From here heroFlies places him directly, so physics must let go of him until Unhook.
            rb->kinematic = true;
        }
        // The second stage starts from rest instead of inheriting the hook's speed.
        momentum = step = 0;
        holdTheControls();
        return;
    }
    hookTmp->setPosition(moveTowards(hookTmp->position(), grapplePoint, step * hookSpeedFactor));
    if (mainCamera)
        object().setRotation(rotateTowards(object().rotation(), mainCamera->rotation(), turnSpeed * time().delta()));
    holdTheControls();
}

// Carries him to the point above the hook, a step each frame, and tidies up on the frame after he
// gets there.
void GrapplingHook::heroFlies() {
    if (lengthSquared(object().position() - adjustmentPoint) < arrived) {
        if (wallscript) wallscript->setEnabled(true);
        if (speedsteaksskorvel) speedsteaksskorvel->setActive(false);
        setCamera(flightCameraDistance, flightTargetHeight);
        // If the wall script already has him touching a wall, the standing pose is left out.
        if (!wallscript || !wallscript->TouchingWall) anim->play("ontop");
        Unhook();
        return;
    }
    object().setPosition(moveTowards(object().position(), adjustmentPoint, step));
    setCamera(flightCameraDistance, flightTargetHeight);
    anim->play("Fly-Fly");
    if (speedsteaksskorvel) speedsteaksskorvel->setActive(true);
    flyonce = false;
    holdTheControls();
}

// Unlike the hero's flight, the distance is measured again after the move, so the pull finishes on
// the very frame in which the object arrives. The object and its stopping place must both exist,
// or nothing moves.
void GrapplingHook::objectPulled() {
    if (!objectinscene || !stopposition) return;
    const Vec3 goal = stopposition->position();
    if (lengthSquared(objectinscene->position() - goal) >= arrived) {
        objectinscene->setPosition(moveTowards(objectinscene->position(), goal, step));
        holdTheControls();
    }
    if (lengthSquared(objectinscene->position() - goal) >= arrived) return;
    if (lr) lr->setEnabled(false);
    if (const Ref<BoxCollider> box = objectinscene->get<BoxCollider>()) box->setEnabled(false);
    Unhook_obj();
}

// Ends a wall throw from any stage: it drops the flags, removes the hook and returns the body to
// physics. Momentum has to go back to zero, or the next hook would start at this flight's last
// speed.
void GrapplingHook::Unhook() {
    hookedObj = {};
    isSecured = firedHook = false;
    step = momentum = 0;
    walking(true);
    if (hudbuttons) hudbuttons->setActive(true);
    if (speedsteaksskorvel) speedsteaksskorvel->setActive(false);
    if (hookTmp) hookTmp->destroy();
    rb->kinematic = false;
    setCamera(landedCameraDistance, landedTargetHeight);
    if (lr) lr->setEnabled(false);
    // He is left tilted for half a second before resetpos sets him upright.
    callAfter("resetpos", straighten, &GrapplingHook::resetpos);
}

// The counterpart for objects: it frees the pulled body instead of the hero's, and then reports
// the level as complete.
void GrapplingHook::Unhook_obj() {
    hookedObj = {};
    isSecured_obj = firedHook_obj = false;
    step = momentum = 0;
    walking(true);
    if (hookTmp) hookTmp->destroy();
    if (objectinscene)
        if (const Ref<Body> pulled = objectinscene->get<Body>()) pulled->kinematic = false;
    if (lr) lr->setEnabled(false);
    callAfter("resetpos", straighten, &GrapplingHook::resetpos);
    // The HUD buttons stay hidden: the mission's end follows.
    if (const Ref<openworld::openWorldManager> manager = openworld::openWorldManager::instance)
        manager->levelcomplete_spider();
}

// Runs after the frame's updates, so the line starts where hookObj has ended up. Before the first
// throw the line may have no points to move.
void GrapplingHook::lateUpdate() {
    if ((firedHook || firedHook_obj || isSecured) && lr && hookObj && !lr->points.empty())
        lr->points[0] = hookObj->position();
}

// Takes out only the pitch, which he can pick up from the camera while the hook flies; his heading
// stays.
void GrapplingHook::resetpos() {
    const Vec3 angles = object().localEuler();
    object().setLocalEuler({0, angles.y, angles.z});
}

void GrapplingHook::delayfly() {
    if (flyonce) return;
    anim->setBool("Fly", false);
    anim->play("Fly-Fly");
}

void GrapplingHook::delayfly2() { anim->play("Fly-Fly"); }

void GrapplingHook::delay() {
    if (const Ref<openworld::openWorldManager> manager = openworld::openWorldManager::instance)
        manager->levelcomplete_spider();
    cancelCalls("delay");
}

// Repeated on each frame of a throw, so controls that something else switches on meanwhile go off
// again.
void GrapplingHook::holdTheControls() {
    walking(false);
    if (hudbuttons) hudbuttons->setActive(false);
}

void GrapplingHook::walking(bool on) {
    if (charactorcontrol) charactorcontrol->setEnabled(on);
    if (usercontrol) usercontrol->setEnabled(on);
}

// Changes only the height of the camera's target offset and leaves its other axes alone.
void GrapplingHook::setCamera(float distance, float targetHeight) {
    if (!aicamera) return;
    aicamera->cameraDistance = distance;
    aicamera->targetOffset.y = targetHeight;
}

// Comes last in update, so the button follows the current flags: it disappears once a throw has
// used up the target. A wall's label wins over an object's, in the same order as in hooks.
void GrapplingHook::showLabel() {
    if (!hookbtn) return;
    const bool shown = isTargeting || isTargeting_obj;
    hookbtn->setActive(shown);
    if (shown && hooklabel) hooklabel->text = std::string(isTargeting ? hookLabel : pullLabel);
}

} // namespace korvanta::hero
