/*
 * Slows time and switches to stunt cameras when the player's car enters a ramp, and restores the
 * normal time scale when it leaves or meets an end trigger. The ramp publishes itself through a
 * static reference, and the camera rig and the end triggers work by reading and changing its
 * flags. Of these, slow picks the rig's anchor, stuntend permits steering towards the target, and
 * exitanim carries the end of the show from a trigger to a later update.
 */
#include "vehicles/stunts/slow_motion.h"

#include "common/tags.h"
#include "openworld/open_world_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/entry/car_components.h"
#include "vehicles/registry/ai_controller.h"
#include "vehicles/stunts/ramp_flight.h"
#include "vehicles/stunts/roll_stunt.h"

namespace korvanta::vehicles {

using openworld::openWorldManager;

namespace {

constexpr std::string_view showoff = "showoff";
/// The car's holder of the effects that a slow ramp shows.
constexpr std::string_view effectsHolder = "Stunt Effects";
/// Drag of a car that leaves a slow ramp, and of one that reaches its end.
constexpr float endDrag = 0.3f;

/// The stunt camera: the third child of the first child of the kit's camera rig.
Ref<Object> stuntCamera() {
    // Each level is checked before it is entered, so a rig without this branch gives an empty
    // reference and callers skip the switch.
    const Ref<AIContoller> registry = AIContoller::instance;
    if (!registry || !registry->zeltcamera || registry->zeltcamera->childCount() == 0) return {};
    Object& pivot = registry->zeltcamera->child(0);
    return pivot.childCount() > 2 ? Ref<Object>(pivot.child(2)) : Ref<Object>{};
}

Ref<Camera> carCamera(World& world) {
    const Ref<Object> rig = world.findByTag(tags::carCamera);
    return rig ? rig->getInChildren<Camera>() : Ref<Camera>{};
}

void enable(const Ref<Camera>& camera, bool on) {
    if (camera) camera->setEnabled(on);
}

} // namespace

void SmoothFollow::lateUpdate() {
    // Without one of its own, it follows the player's vehicle.
    if (!target) target = world().findByTag(tags::player);
    if (!target) return;
    const float dt = time().delta();
    const float wantedYaw = target->euler().y, wantedHeight = target->position().y + height;
    // Yaw turns at a capped rate, 360 degrees a second for a damping of 1, while height closes a
    // share of its gap each frame.
    const float yaw = moveTowardsAngle(object().euler().y, wantedYaw, 360 * rotationDamping * dt);
    const float y = lerp(object().position().y, wantedHeight, clamp01(heightDamping * dt));
    const Quat facing = fromEuler(0, yaw, 0);
    // At a yaw of 0 this is straight behind the target along -Z. The height is then replaced, so
    // that it keeps its own easing.
    Vec3 at = target->position() - facing * Vec3{0, 0, distance};
    at.y = y;
    object().setPosition(at);
    object().lookAt(target->position());
}

// The slow ramp -----------------------------------------------------------------------------------------------------

void slowmocameraaction::awake() {
    instnce = this;
    // Drawn once, 0 to 2, so this ramp picks the same effect slot on each entry.
    rand = random().range(0, 3);
    findPlayerCamera();
}

// Returns at once when a camera is held, so update can call it each frame until the rig appears.
void slowmocameraaction::findPlayerCamera() {
    if (playercam) return;
    playercam = carCamera(world());
    if (playercam) childcam = playercam->object();
}

void slowmocameraaction::showStuntCamera(bool shown) {
    if (const Ref<Object> view = stuntCamera()) view->setActive(shown);
}

void slowmocameraaction::update() {
    findPlayerCamera();
    // Once: the animated camera's show ends, and later ramps are free to start it again.
    if (exitanim && animationslowcam) {
        anim->setBool(showoff, false);
        exitanim = false;
    }
}

void slowmocameraaction::onTriggerEnter(Collider& other) {
    const Ref<Object> entering = playerVehicleOf(other);
    if (!entering) return;
    car = entering;
    rb = car->get<Body>();
    stuntspeed = playerscript::flightShare * car->get<Zelt_CarControllerV3>()->speed;
    stuntstart = true;
    enable(playercam, false);
    showStuntCamera(true);
    // Tells stuntrollvxr::resetdoors that the next landing ends a slow ramp.
    stuntrollvxr::inair_slow = true;
    if (animationslowcam) anim->setBool(showoff, true);
    if (amazing) amazing->setActive(true);
    // A car with fewer effects than the drawn index shows none: an index of 2 needs three
    // children.
    if (const Ref<Object> effects = car->find(effectsHolder); effects && rand < effects->childCount())
        effects->child(rand).setActive(true);
    slow = stuntend = true;
    if (smoothflowcam) {
        enable(cam.at(0), true);
        enable(playercam, false);
        cams->setEnabled(true);
    }
    GameTime& clock = time();
    // At normal speed the scale drops to slowScale and is then nudged by one frame's creep. A
    // scale that already differs from 1 gets only the nudge, so a second entry does not start the
    // slowdown afresh.
    if (clock.scale() == 1) clock.setScale(slowScale);
    if (clock.scale() != 1) clock.setScale(clock.scale() + clock.delta() * scaleCreep);
}

void slowmocameraaction::fixedUpdate() {
    const Ref<openWorldManager> manager = openWorldManager::instance;
    if (!manager || !manager->spiralbool || !stuntend || !car) return;
    // One number serves as degrees for the turn and metres for the move: a steerSpeed of 50 with a
    // delta of 0.02 would allow 1 degree and 1 metre.
    const float step = steerSpeed * time().delta();
    car->setRotation(rotateTowards(car->rotation(), target->rotation(), step));
    const Vec3 next = moveTowards(car->position(), target->position(), step);
    // glideTo must come before setPosition. It works out the velocity from the gap between the
    // body's present place and next, and that gap would be gone if the car had already been moved.
    glideTo(*rb, next);
    car->setPosition(next);
    if (distance(object().position(), target->position()) < arriveDistance) stuntend = false;
}

// Gives the car its road drag again and sets time to 1, whatever the scale had crept to.
void slowmocameraaction::onTriggerExit(Collider& other) {
    const Ref<Object> leaving = playerVehicleOf(other);
    if (!leaving) return;
    if (const auto body = leaving->get<Body>()) {
        body->drag = CarComponents::roadDrag;
        body->angularDrag = CarComponents::roadAngularDrag;
    }
    if (animationslowcam) anim->setBool(showoff, false);
    stuntstart = false;
    if (const auto doors = doorcontroller::instance) doors->stuntslow = false;
    if (smoothflowcam) {
        enable(cam.at(0), false);
        enable(playercam, true);
        cams->setEnabled(false);
    }
    time().setScale(1);
}

// Gives the view back only while the car is in the air; delayplay does the same without that
// condition.
void slowmocameraaction::playercamera() {
    if (!CarComponents::inair) return;
    enable(playercam, true);
    showStuntCamera(false);
}

void slowmocameraaction::delayplay() {
    enable(playercam, true);
    showStuntCamera(false);
    // Drops any call still waiting under this name, so the view is not switched again later.
    cancelCalls("delayplay");
}

// The camera rig ----------------------------------------------------------------------------------------------------

void slowlerb::onEnable() {
    // Draws 1 or 2, the anchors for a stunt view; anchor 0 is where the rig rests.
    rand = random().range(1, 3);
    play = world().find<playerscript>();
}

void slowlerb::reverse() {
    if (const auto ramp = slowmocameraaction::instnce) ramp->slow = false;
}

// Covers a share of the remaining way, so the rig slows as it nears the anchor. A delta of 0.02 at
// a Speed of 5 closes a tenth of the gap, and the clamp keeps a long frame from passing it. The
// anchor must be a valid index into lerb.
void slowlerb::glideTo(int anchor) {
    i = anchor;
    const Object& to = *lerb.at(std::size_t(anchor));
    const float share = clamp01(time().delta() * float(Speed));
    object().setPosition(lerp(object().position(), to.position(), share));
    object().setRotation(slerp(object().rotation(), to.rotation(), share));
}

void slowlerb::copyFieldOfView(const Ref<Camera>& from) {
    if (!from || !cam) return;
    if (const auto lens = cam->get<Camera>()) lens->fieldOfView = from->fieldOfView;
}

void slowlerb::update() {
    const openWorldManager& manager = *openWorldManager::instance;
    const Ref<slowmocameraaction> ramp = slowmocameraaction::instnce;
    if (manager.stuntmode && ramp) {
        glideTo(ramp->slow ? rand : 0);
        copyFieldOfView(ramp->playercam);
    }
    // Without a playerscript in the scene the rig goes to its resting anchor.
    glideTo(play && play->stuntstarted_ramps ? rand : 0);
    if (manager.camer_zelt) copyFieldOfView(manager.camer_zelt->thisCam);
}

// The ends of slow motion -------------------------------------------------------------------------------------------

void endslowmo::awake() { playercam = carCamera(world()); }

void endslowmo::update() {
    const Ref<slowmocameraaction> ramp = slowmocameraaction::instnce;
    if (!ramp || !ramp->exitanim) return;
    if (scriptcam) scriptcam->setEnabled(false);
    enable(slowcam, false);
    enable(playercam, true);
    time().setScale(1);
    // Once: left set, it would undo every later pause.
    ramp->exitanim = false;
}

void endslowmo::onTriggerEnter(Collider& other) {
    const Ref<Object> entering = playerVehicleOf(other);
    if (!entering) return;
    // Done before the checks below, so that time recovers even for a vehicle that fails them.
    time().setScale(1);
    // A car without a controller leaves the rest undone.
    const auto car = entering->get<Zelt_CarControllerV3>();
    const auto body = entering->get<Body>();
    if (!car || !body) return;
    car->setEnabled(true);
    body->drag = endDrag;
    boostforce::instunt = false;
    if (const auto manager = openWorldManager::instance) manager->moveto = false;
    if (const auto ramp = slowmocameraaction::instnce) {
        // The camera switch is left to update, which acts on this flag; clearing stuntend stops
        // the ramp's steering in fixedUpdate.
        ramp->exitanim = true;
        ramp->stuntend = false;
    }
}

// Ends the steering and sends the rig back to anchor 0, but leaves the time scale and the choice
// of camera as they are.
void endslowmo1::onTriggerEnter(Collider& other) {
    const Ref<slowmocameraaction> ramp = slowmocameraaction::instnce;
    if (!playerVehicleOf(other) || !ramp) return;
    ramp->slow = ramp->stuntend = false;
    callAfter("disactivecollider", 1, &endslowmo1::disactivecollider);
}

// Switches off the trigger box along with the component a second after the car came in, so this
// end does not answer again until both are enabled.
void endslowmo1::disactivecollider() {
    setEnabled(false);
    if (const auto box = get<BoxCollider>()) box->setEnabled(false);
}

} // namespace korvanta::vehicles
