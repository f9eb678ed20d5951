/*
 * Drives scene cameras through independent behaviours that read input, physics and tagged objects
 * in their own update methods. Zooms change the lens, rigs move or turn an object, and pointers
 * act on what the camera sees. The fly-over and the showcase spin are sequences of named delayed
 * calls, in which one step queues the next and the last switches the behaviour's own object off.
 * Movement that eases uses a share of the remaining way per frame, capped at 1 so that a long
 * frame lands on the goal instead of passing it.
 */
#include "vehicles/scene_kit/scene_cameras.h"
#include "common/direct_keys.h"

#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/storage/preferences.h"
#include "shell/keys.h"

#include <algorithm>

namespace korvanta::vehicles {

namespace {

// Falls back to 60 when the world has no main camera, so callers get a usable angle either way.
float mainFieldOfView(World& world) {
    const Ref<Camera> camera = Camera::main(world);
    return camera ? camera->fieldOfView : 60;
}

/// Two fingers' distance now and a frame ago.
std::pair<float, float> spread(const List<Touch>& touches) {
    // Taking each finger's delta from its position gives where it was a frame ago, so no state is
    // kept between frames. Needs at least two touches.
    const Touch &a = touches[0], &b = touches[1];
    return {distance(a.position, b.position), distance(a.position - a.delta, b.position - b.delta)};
}

// Climbs the parents of `object` until it meets `parent` or runs out; an object also counts as
// below itself.
bool isBelow(const Object& object, const Object& parent) {
    for (Ref<Object> at = object.parent(); at; at = at->parent())
        if (at.get() == &parent) return true;
    return &object == &parent;
}

/// Turns Euler angles towards others by a fraction, each the short way round.
Vec3 turnTowards(Vec3 from, Vec3 to, float t) {
    // Plain interpolation from 350 to 10 would swing back through 180 at the halfway point;
    // lerpAngle goes through 0 instead.
    return {lerpAngle(from.x, to.x, t), lerpAngle(from.y, to.y, t), lerpAngle(from.z, to.z, t)};
}

} // namespace

// Zooms ---------------------------------------------------------------------------------------------------------------

void pinch::start() {
    if (!camera) camera = get<Camera>();
}

void pinch::update() {
    const List<Touch>& touches = input().touches();
    // Counts only touches that begin while no other finger is down, so a two-finger gesture adds
    // no tap on the frame its second finger lands.
    if (touches.size() == 1 && touches[0].phase == TouchPhase::Began) ++tapCount;
    if (tapCount < 2 || !camera) return;
    // Below 40 it widens by 2 a frame; from 40 to 60 the two steps cancel.
    if (camera->fieldOfView >= 40 && camera->fieldOfView <= 60) camera->fieldOfView -= 2;
    if (camera->fieldOfView < 60) camera->fieldOfView += 2;
    doubleTapTimer = 0;
    // The count holds until this runs, and taps made meanwhile only raise it further. The reset
    // makes the next zoom need two new taps.
    callAfter("delay", 5, [this] {
        tapCount = 0;
        cancelCalls("delay");
    });
}

void zoom::update() {
    const Ref<Camera> camera = Camera::main(world());
    if (!camera) return;
    const List<Touch>& touches = input().touches();
    if (touches.size() == 2) {
        const auto [now, before] = spread(touches);
        const float change = before - now;
        // The two projections use different lenses, so the pinch changes just the one in use. The
        // floor of 0.1 keeps the orthographic size above zero, whatever the fingers do.
        if (camera->orthographic)
            camera->orthographicSize = std::max(camera->orthographicSize + change * orthoZoomSpeed, 0.1f);
        else
            camera->fieldOfView = clamp(camera->fieldOfView + change * perspectiveZoomSpeed, 24, 80);
    }
    const float wheel = input().axis("Mouse ScrollWheel");
    // Unlike the pinch, a wheel step changes both the angle and the size, whichever projection is
    // in use.
    if (wheel < 0) {
        if (camera->fieldOfView <= ZoomInMax) camera->fieldOfView += 2;
        if (camera->orthographicSize <= 20) camera->orthographicSize += 0.5f;
    } else if (wheel > 0) {
        if (camera->fieldOfView > ZoomInMin) camera->fieldOfView -= 2;
        if (camera->orthographicSize >= 1) camera->orthographicSize -= 0.5f;
    }
    // Acts on the release, so holding the key down doesn't flip the projection every frame.
    if (input().wasReleased(common::directKeys::orthographicView.key)) camera->orthographic = !camera->orthographic;
}

// Gives the first gesture a starting angle, even before a touch has begun.
void ZoomPitchController::start() { lastFOV = mainFieldOfView(world()); }

void ZoomPitchController::update() {
    const List<Touch>& touches = input().touches();
    const Ref<Camera> camera = Camera::main(world());
    if (touches.size() != 2 || !camera) return;
    const bool moving = touches[0].phase == TouchPhase::Moved || touches[1].phase == TouchPhase::Moved;
    if (moving) {
        const float now = distance(touches[0].position, touches[1].position);
        const float then = distance(lastTouchPositions[0], lastTouchPositions[1]);
        camera->fieldOfView = clamp(lastFOV - (now - then) * zoomSpeed, minFOV, maxFOV);
    } else if (touches[0].phase == TouchPhase::Began || touches[1].phase == TouchPhase::Began) {
        // Distance and angle are caught together, as the zoom above is worked out from the pair.
        lastTouchPositions = {touches[0].position, touches[1].position};
        lastFOV = camera->fieldOfView;
    }
}

// Placement -----------------------------------------------------------------------------------------------------------

void CameraCollision::start() {
    // The cast drops the fraction: 7.5 units away with a zoomDistance of 2 gives 3.
    if (focusPoint) maxZoomIn = int(distance(object().position(), focusPoint->position()) / zoomDistance);
}

void CameraCollision::update() {
    if (!camFollow || !camSpot) return;
    constexpr float farFromFollow = 10, speed = 5; ///< Metres, and metres a second.
    const Vec3 from = camFollow->position(), here = object().position();
    const float reach = distance(from, camSpot->position()), away = distance(here, from);
    // The sweep follows the follow point's own forward axis; the spot only sets how far it
    // reaches.
    const std::optional<Hit> hit = Physics::of(world()).castSphere({from, camFollow->forward()}, detectionRadius, reach,
                                                                   {defaultCastLayers, Triggers::Ignore});
    Vec3 goal = camSpot->position();
    if (hit && hit->distance < away) {
        if (away > farFromFollow) object().setPosition(hit->point - camFollow->forward());
        return;
    }
    // Here the hit lies at or beyond the camera. From more than 10 m out the camera heads for the
    // hit, and from closer in it heads for the follow point.
    if (hit) goal = away > farFromFollow ? hit->point : from;
    // Moves at a steady 5 m a second without overshooting: at most 0.1 m in a frame of 0.02 s.
    object().setPosition(moveTowards(here, goal, speed * time().delta()));
}

// The intro fly-over ----------------------------------------------------------------------------------------------

void CameraController::start() { target = world().findByTag("target"); }

void CameraController::update() {
    if (i >= 2) return;
    // Copied every frame, so the view changes on the first update after delay has put "target2"
    // into `target`.
    currentView = target;
    callAfter("delay", 5, &CameraController::delay);
}

void CameraController::delay() {
    target = world().findByTag("target2");
    i = std::min(i + 1, 2);
    // Update queues this call on every frame; without the cancel, the leftovers would push `i` to
    // 2 at once.
    cancelCalls("delay");
    callAfter("delay1", 5, &CameraController::delay1);
}

void CameraController::delay1() {
    if (anim) anim->setEnabled(true);
    callAfter("delay2", 2, &CameraController::delay2);
}

void CameraController::delay2() {
    if (cam) cam->setEnabled(true);
    // Comes last because the flight's own object goes inactive here, and `cam` has to be on by
    // then to take over.
    object().setActive(false);
}

// Eases in lateUpdate, after update has chosen the frame's view. The share is taken of what
// remains, so the rig slows as it nears the view.
void CameraController::lateUpdate() {
    if (!currentView) return;
    const float t = std::min(1.f, time().delta() * transitionSpeed);
    Object& rig = object();
    rig.setPosition(lerp(rig.position(), currentView->position(), t));
    rig.setEuler(turnTowards(rig.euler(), currentView->euler(), t));
}

void cameradragrotate::onDrag(const ui::PointerEvent& event) {
    // Measured from the previous drag event, so a steady finger adds no turn. Sideways movement
    // turns about y, and up or down movement about x, with its sign reversed.
    const Vec2 change = event.position - lastDragPosition;
    if (cameraTransform) cameraTransform->rotate({-rotationSpeed * change.y, rotationSpeed * change.x, 0});
    lastDragPosition = event.position;
}

void CameraPivot::update() {
    if (!mainCamera) return;
    // With the camera as the pivot's child, moving the pivot carries the camera along, and the
    // zeroing below brings it back to where it stood.
    object().setPosition(mainCamera->position());
    mainCamera->setLocalPosition({});
}

// The showcase spin -----------------------------------------------------------------------------------------------

void Camerarotation::awake() {
    anim = world().findByTag("fadeouttag");
    callAfter("Oncameradisable", 3, &Camerarotation::Oncameradisable);
}

void Camerarotation::start() {
    anim = world().findByTag("fadeouttag");
    if (anim) anim->setActive(true);
    callAfter("Oncameradisable", 3, &Camerarotation::Oncameradisable);
}

void Camerarotation::Oncameradisable() {
    // Second step of the spin's ending: the fade's animator starts here, and the next step follows
    // after 2 to leave it time to play.
    if (anim)
        if (const auto animator = anim->get<Animator>()) animator->setEnabled(true);
    callAfter("Oncameraenable", 2, &Camerarotation::Oncameraenable);
}

void Camerarotation::Oncameraenable() {
    // The flag goes into the preferences, so it outlasts this object, which is switched off two
    // lines below.
    prefs().setInt(shell::keys::showButtons, 1);
    if (anim) anim->setActive(false);
    object().setActive(false);
}

void Camerarotation::update() {
    const Ref<Object> parent = object().parent();
    if (!parent) return;
    // Casts from the parent out to the camera and moves the camera to the first hit that isn't
    // part of the parent.
    if (useOcclusion)
        for (const Hit& hit : Physics::of(world()).castRayThrough(
                 {parent->position(), object().position() - parent->position()},
                 distance(parent->position(), object().position()), {occlusionLayerMask, Triggers::Ignore})) {
            // The ray starts inside the parent's own hierarchy, so its colliders would otherwise
            // count as walls and pull the camera in.
            if (isBelow(hit.object(), *parent)) continue;
            // Stands 0.2 off the surface along its normal, so that the camera isn't level with the
            // wall.
            object().setPosition(hit.point + hit.normal * 0.2f);
            break;
        }
    const float dt = time().delta();
    // `x` is the angle turned per frame and eases up from 0, so the spin starts gently; at the
    // default speed of 5 it settles at 0.25.
    x = lerp(x, 0.05f * cameraRotateSpeed, std::min(1.f, 5 * dt));
    if (const Ref<Camera> main = Camera::main(world()))
        main->fieldOfView = lerp(main->fieldOfView, 60.f, std::min(1.f, dt));
    // Runs after the wall check, so it circles from the corrected place, and about the parent's
    // own up axis, which tilts with the parent.
    object().rotateAround(parent->position(), parent->up(), x);
}

// A shake ---------------------------------------------------------------------------------------------------------

void CameraShake::onEnable() {
    if (!cameraTransform) cameraTransform = object();
    // Taken anew each time the component is enabled, so a camera moved while it was off keeps its
    // new resting place.
    originalPosition = cameraTransform->localPosition();
}

void CameraShake::update() {
    if (!cameraTransform) return;
    if (shakeDuration > 0) {
        // Offsets start from the stored place, not the current one, so the shake can't wander off.
        cameraTransform->setLocalPosition(originalPosition + random().inUnitSphere() * shakeMagnitude);
        shakeDuration -= time().delta() * dampingSpeed;
    } else {
        shakeDuration = 0;
        // Written on every frame without a shake, so other code that moves this object's local
        // position is overruled while the component runs.
        cameraTransform->setLocalPosition(originalPosition);
    }
}

// Pointers at the start -------------------------------------------------------------------------------------------

void CameraStartPos::awake() {
    onceBool = true;
    if (!_me) _me = object();
}

void CameraStartPos::start() {
    if (arrow) arrow->setActive(true);
}

void CameraStartPos::update() {
    if (!arrow) return;
    // Looks the tag up each frame, so the arrow follows a target that appears late or is replaced,
    // and keeps its last direction when there is none.
    if (const Ref<Object> looked = world().findByTag("target")) arrow->lookAt(looked->position());
}

void cameraview::showChildren(bool shown) {
    if (!targetPoint) return;
    for (Object* child : targetPoint->children())
        if (const auto look = child->get<MeshRenderer>()) look->setEnabled(shown);
}

void cameraview::update() {
    if (!targetPoint || !playerhead || targetPoint->children().empty()) return;
    const Vec3 seen = playerhead->worldToViewport(targetPoint->children().back()->position());
    const bool inView = seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
    if (!inView) {
        showChildren(false);
        // One frame out of view starts the wait again: 1.9 seconds of looking count for nothing if
        // the point then leaves the view.
        currentGazeTimeInSeconds = 0;
        return;
    }
    currentGazeTimeInSeconds += time().delta();
    if (currentGazeTimeInSeconds >= holdGazeTimeInSeconds) showChildren(true);
}

// Orbits and mirrors ----------------------------------------------------------------------------------------------

void Camerawall::start() {
    // Starts 45 degrees off the target's heading: a heading of 90 gives 45.
    if (target) rotateAround = target->euler().y - 45;
}

void Camerawall::lateUpdate() {
    if (!target) return;
    const float dt = time().delta();
    const Vec3 follow = target->position() + axis::up * 2.f;
    // With the default DistanceUp of -2, the two height terms cancel out and the orbit centres on
    // the target's own position.
    Vec3 wanted = follow + axis::up * DistanceUp -
                  (fromEuler(cameraHeight, rotateAround, cameraPan) * Vec3{1, 1, 1}) * DistanceAway;
    if (const std::optional<Hit> hit =
            Physics::of(world()).castLine(follow, wanted, {CamOcclusion, Triggers::Ignore})) {
        const float height = wanted.y;
        // Half a unit off the wall, but at the height already chosen, so a hit shifts the camera
        // sideways without making it bob.
        wanted = hit->point + hit->normal * 0.5f;
        wanted.y = height;
    }
    object().setPosition(lerp(object().position(), wanted, std::min(1.f, dt * 4)));
    // Aims after the move, so the target stays centred even while the position is still easing.
    object().lookAt(target->position());
    // Adding 360 keeps the angle from going negative when turning left past 0: 5 less 15 gives
    // 350.
    rotateAround = std::fmod(rotateAround + input().axis("Horizontal") * camRotateSpeed * dt + 360, 360);
    DistanceAway = clamp(DistanceAway + input().axis("Vertical"), minDistance, maxDistance);
}

void RearLookAt::update() {
    if (!target) return;
    // Both places are local, so the difference is a true direction only if the two objects share a
    // parent; `position` then shifts the aim.
    const Vec3 look = object().localPosition() - target->localPosition() + position;
    // A zero vector has no direction to turn to, so the mirror keeps its last rotation.
    if (lengthSquared(look) > 0) object().setLocalRotation(lookRotation(look));
}

} // namespace korvanta::vehicles
