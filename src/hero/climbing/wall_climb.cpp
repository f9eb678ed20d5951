/*
 * Carries the hero up a hookable wall, off its top and back to walking, with a watcher that
 * restores walking on low ground. Each frame a ray looks for the wall and sets the flags that the
 * rest of the update acts on: touching, over the top, or on the way to a landing point. On the
 * wall his body is kinematic and his walking components are off, and he is moved by position.
 * Every way off ends in delayed steps that give back the body, the controls and the camera
 * distance, so a new way off must do the same.
 */
#include "hero/climbing/wall_climb.h"

#include "common/tags.h"
#include "hero/camera/player_camera.h"
#include "hero/hook/grappling_hook.h"
#include "hero/locomotion/third_person_character.h"
#include "hero/locomotion/third_person_user_control.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/ui/joystick.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/registry/ai_controller.h"

namespace korvanta::hero {

namespace {

/// Squared metres within which he stands on a point.
constexpr float arrived = 1e-10f;
/// Seconds of each stage off the top of a wall, and of letting go.
constexpr float stageSeconds = 0.5f, letGoSeconds = 1;

/// The tags of the triggers that end a climb: over the top, or to a landing point under the trigger.
constexpr std::string_view overTheTopTag = "unhook", landingTag = "unhook_2";

} // namespace

void WallClimbScript::start() {
    TouchingWall = TopWall = calloffbool = false;
    // `getpoints` lets the first hit place him at the wall; later hits only turn him to face it.
    getpoints = onceenter = true;
    instance = this;
}

void WallClimbScript::update() {
    if (calloffbool) rb->addForce(-object().forward() * getOffPush, Push::VelocityChange);
    // The ray comes before the flags are read, so that the climb and the top stage act on this
    // frame's wall and not the last one's.
    Shoot();
    if (TouchingWall) {
        v = input().axis(axes::verticalJoystick);
        h = input().axis(axes::horizontalJoystick);
    }
    if (TouchingWall && v > 0) {
        climbOnWall();
    } else {
        anim->setBool("wall", false);
    }
    if (TouchingWall && !TopWall) {
        climbingLayers(true);
        anim->setBool("top", false);
        // Kinematic, so that gravity and contacts do not pull him off while the climb moves him by
        // position.
        rb->kinematic = true;
        walking(false);
    }
    if (TopWall) overTheTop();
    if (TopWall2) toLandingPoint();
    if (getoffbtn) getoffbtn->setActive(TouchingWall && !calloffbool && isEnabled());
}

void WallClimbScript::onDisable() {
    // The update that would hide the button no longer runs once this is disabled.
    if (getoffbtn) getoffbtn->setActive(false);
}

void WallClimbScript::climbOnWall() {
    if (character->speedflash) character->speedflash->setActive(false);
    object().translate(axis::up * UpwardSpeed * time().delta(), Space::World);
    anim->setBool("wall", true);
    for (const std::string_view flag : {"top", "rightmove", "leftmove"}) anim->setBool(flag, false);
    climbingLayers(true);
}

void WallClimbScript::overTheTop() {
    climbingLayers(false);
    anim->setBool("wall", false);
    anim->setBool("top", false);
    TouchingWall = false;
    setCapsule(false);
    // The lines above repeat each frame while `TopWall` holds; the lift and the routine below must
    // happen once per arrival, or the lifts would add up.
    if (!once) return;
    anim->play("onrooftop");
    rb->kinematic = false;
    rb->addForce(axis::up * overTheTopLift, Push::VelocityChange);
    startRoutine(moveforward());
    once = false;
}

void WallClimbScript::toLandingPoint() {
    climbingLayers(false);
    anim->setBool("wall", false);
    anim->setBool("top", false);
    TouchingWall = false;
    if (once) {
        anim->play("onrooftop");
        rb->kinematic = false;
        rb->addForce(axis::up * landingLift, Push::VelocityChange);
        once = false;
    }
    if (resposition) {
        const Vec3 goal = resposition->position();
        object().setPosition(moveTowards(object().position(), goal, landingSpeed * time().delta()));
        // The limit is for a squared length, so 1e-10 means within 0.00001 m of the goal.
        if (lengthSquared(object().position() - goal) < arrived) {
            setEnabled(false);
            if (wallscript) wallscript->setEnabled(false);
            TopWall = false;
            // `TopWall2` is still set here. `delayset3` clears it half a second later; otherwise
            // the next time this is enabled he would be drawn to the old landing point.
            callAfter("delayset3", stageSeconds, &WallClimbScript::delayset3);
            climbingLayers(false);
            rb->kinematic = false;
            character->g_ground = true;
            walking(true);
            setCameraDistance(walkingCameraDistance);
        }
    }
    // Held where he is until "delayset3" lets him go.
    rb->kinematic = true;
}

void WallClimbScript::Shoot() {
    const Ref<Object> from = raypos ? raypos : Ref<Object>{object()};
    const std::optional<Hit> hit = Physics::of(world()).castRay({from->position(), from->forward()}, range);
    if (!hit) {
        // He was on the wall and the ray now meets nothing, so he has passed its upper edge.
        // Setting `once` and `onceenter` again arms the lift and the delayed ending for this
        // arrival.
        if (TouchingWall) {
            TouchingWall = false;
            TopWall = once = onceenter = true;
        }
        return;
    }
    // Hitting something that is not hookable leaves the flags as they were: it neither starts a
    // climb nor counts as the top.
    if (!hit->collider->hasTag(tags::hookable)) return;
    if (character->speedflash) character->speedflash->setActive(false);
    TouchingWall = true;
    TopWall = false;
    setCameraDistance(wallCameraDistance);
    targetPosition = hit->point + hit->normal * wallGap;
    targetRotation = lookRotation(-hit->normal, axis::up);
    object().setRotation(targetRotation);
    if (getpoints) {
        object().setPosition(targetPosition);
        getpoints = false;
    }
}

// The way off the top takes about a second: the lift at 0 s, this push onto the roof at 0.5 s, and
// controls, capsule and camera back at 1 s.
Routine WallClimbScript::moveforward() {
    co_await wait::seconds(stageSeconds);
    rb->addForce(object().forward() * ontoTheRoof, Push::VelocityChange);
    TouchingWall = false;
    startRoutine(activeinputcontrolls());
    if (onceenter) callAfter("delayset23", stageSeconds, &WallClimbScript::delayset23);
    onceenter = false;
    TopWall = false;
}

// The same push without the wait. It shares `onceenter` with `moveforward`, so whichever comes
// first schedules `delayset23` and the other does not schedule it again.
void WallClimbScript::MoveCharacterForward() {
    if (onceenter) {
        rb->addForce(object().forward() * ontoTheRoof, Push::VelocityChange);
        callAfter("delayset23", stageSeconds, &WallClimbScript::delayset23);
    }
    onceenter = false;
    TopWall = false;
}

// Started whether or not `onceenter` was spent, so the controls come back even when `delayset23`
// is not scheduled again.
Routine WallClimbScript::activeinputcontrolls() {
    co_await wait::seconds(stageSeconds);
    rb->kinematic = false;
    character->g_ground = true;
    walking(true);
    setCameraDistance(walkingCameraDistance);
}

void WallClimbScript::delayset23() {
    TopWall = TopWall2 = false;
    // `overTheTop` switched the capsule off, and this is the step that switches it on again.
    setCapsule(true);
    rb->kinematic = false;
    character->g_ground = true;
    walking(true);
    setCameraDistance(walkingCameraDistance);
    setEnabled(false);
    onceenter = false;
    keepYawOnly();
}

void WallClimbScript::delayset3() {
    TopWall = TopWall2 = false;
    rb->kinematic = false;
    setCameraDistance(walkingCameraDistance);
    keepYawOnly();
    cancelCalls("delayset3");
}

// For the next second `calloffbool` makes the update apply its backward push and hides the button,
// until `calloff` hands him back to walking.
void WallClimbScript::offclimb() {
    calloffbool = true;
    anim->play("Crawl_Off");
    startRoutine(calloff());
}

Routine WallClimbScript::calloff() {
    co_await wait::seconds(letGoSeconds);
    if (wallscript) wallscript->setEnabled(false);
    anim->setBool("wall", true);
    anim->setBool("top", false);
    rb->kinematic = false;
    walking(true);
    // The push off the wall belongs to letting go, and ends with it.
    calloffbool = false;
}

void WallClimbScript::onTriggerEnter(Collider& other) {
    if (other.hasTag(overTheTopTag)) {
        TouchingWall = false;
        TopWall = once = true;
    } else if (other.hasTag(landingTag) && other.object().childCount() > 0) {
        resposition = other.object().child(0);
        TopWall2 = once = true;
    }
}

// The climbing pose is on the falling layer. The two weights are set as a pair, so that one pose
// shows in full and the other not at all.
void WallClimbScript::climbingLayers(bool climbing) {
    anim->setLayerWeight(ThirdPersonCharacter::fallingLayer, climbing ? 1.f : 0.f);
    anim->setLayerWeight(ThirdPersonCharacter::baseLayer, climbing ? 0.f : 1.f);
}

void WallClimbScript::walking(bool on) {
    character->setEnabled(on);
    if (const Ref<ThirdPersonUserControl> control = get<ThirdPersonUserControl>()) control->setEnabled(on);
}

void WallClimbScript::setCameraDistance(float metres) {
    if (const Ref<vehicles::AIContoller> registry = vehicles::AIContoller::instance; registry && registry->playerCamera)
        registry->playerCamera->cameraDistance = metres;
}

// Drops the tilt taken from a leaning wall: (20, 90, 5) becomes (0, 90, 0).
void WallClimbScript::keepYawOnly() { object().setLocalEuler({0, object().localEuler().y, 0}); }

void WallClimbScript::setCapsule(bool on) {
    if (const Ref<CapsuleCollider> capsule = get<CapsuleCollider>()) capsule->setEnabled(on);
}

// Repeats each frame while he stands on low ground and neither a vehicle nor the hook has him, so
// a climb left half finished cannot keep his controls off there.
void Checkwall::update() {
    if (object().localPosition().y >= lowGround || !ThirdPersonCharacter::instance ||
        !ThirdPersonCharacter::instance->m_IsGrounded || othersHaveHim())
        return;
    if (wall_script) wall_script->setEnabled(false);
    character->setEnabled(true);
    characterControl->setEnabled(true);
    anim->setLayerWeight(ThirdPersonCharacter::fallingLayer, 0);
    anim->setLayerWeight(ThirdPersonCharacter::baseLayer, 1);
    if (wall_script) wall_script->rotateobj = {};
    const float distance =
        *ThirdPersonUserControl::sprintbool ? sprintCameraDistance : WallClimbScript::walkingCameraDistance;
    if (const Ref<vehicles::AIContoller> registry = vehicles::AIContoller::instance; registry && registry->playerCamera)
        registry->playerCamera->cameraDistance = distance;
    if (!timeIsHeld()) time().setScale(1);
}

bool Checkwall::othersHaveHim() const {
    const Ref<vehicles::DriveVehicle> entry = vehicles::DriveVehicle::instance;
    if (entry && (entry->occupied() || entry->inCar || entry->inBike)) return true;
    const Ref<GrapplingHook> hook = GrapplingHook::instance;
    return hook && hook->onTheHook();
}

// Slowed or stopped time, such as 0.5 or 0, belongs to something else and is left alone; only a
// scale above 1 is brought back to 1.
bool Checkwall::timeIsHeld() const { return time().scale() < 1; }

} // namespace korvanta::hero
