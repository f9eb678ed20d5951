/*
 * Places and turns camera objects from references set on the behaviours, which share no state with
 * one another. Without its main reference a behaviour leaves the camera alone, except the shake,
 * which falls back to its own object. Collision and orbit ask physics for a hit before they move,
 * and the orbit runs in lateUpdate so that it sees where the target stands after the frame's
 * updates.
 */
#include "vehicles/scene_kit/camera_rigs.h"

#include "platform/input/input.h"

namespace korvanta::vehicles {

void CameraCollision::start() {
    if (focusPoint) maxZoomIn = int(distance(object().position(), focusPoint->position()) / zoomDistance);
}

void CameraCollision::update() {
    if (!camFollow || !camSpot) return;
    constexpr float farFromFollow = 10, speed = 5; ///< Metres, and metres a second.
    const Vec3 from = camFollow->position(), here = object().position();
    const float reach = distance(from, camSpot->position()), away = distance(here, from);
    const std::optional<Hit> hit = Physics::of(world()).castSphere({from, camFollow->forward()}, detectionRadius, reach,
                                                                   {defaultCastLayers, Triggers::Ignore});
    Vec3 goal = camSpot->position();
    // A hit nearer than the camera rules out gliding: beyond 10 m the camera jumps to one unit
    // short of the hit, and within 10 m it stays put.
    if (hit && hit->distance < away) {
        if (away > farFromFollow) object().setPosition(hit->point - camFollow->forward());
        return;
    }
    if (hit) goal = away > farFromFollow ? hit->point : from;
    object().setPosition(moveTowards(here, goal, speed * time().delta()));
}

void cameradragrotate::onDrag(const ui::PointerEvent& event) {
    const Vec2 change = event.position - lastDragPosition;
    if (cameraTransform) cameraTransform->rotate({-rotationSpeed * change.y, rotationSpeed * change.x, 0});
    lastDragPosition = event.position;
}

void CameraPivot::update() {
    if (!mainCamera) return;
    // The pivot must move first. Zeroing the camera's local position before that would lose the
    // offset the pivot is meant to take over.
    object().setPosition(mainCamera->position());
    mainCamera->setLocalPosition({});
}

void CameraShake::onEnable() {
    if (!cameraTransform) cameraTransform = object();
    originalPosition = cameraTransform->localPosition();
}

void CameraShake::update() {
    if (!cameraTransform) return;
    if (shakeDuration > 0) {
        cameraTransform->setLocalPosition(originalPosition + random().inUnitSphere() * shakeMagnitude);
        // Damping scales the countdown: at 0.5, a shake started with 1 lasts two seconds.
        shakeDuration -= time().delta() * dampingSpeed;
    } else {
        shakeDuration = 0;
        cameraTransform->setLocalPosition(originalPosition);
    }
}

void Camerawall::start() {
    if (target) rotateAround = target->euler().y - 45;
}

void Camerawall::lateUpdate() {
    if (!target) return;
    const float dt = time().delta();
    const Vec3 follow = target->position() + axis::up * 2.f;
    // The turned vector (1, 1, 1) is about 1.73 long, so a DistanceAway of 1.5 puts the camera
    // about 2.6 units out.
    Vec3 wanted = follow + axis::up * DistanceUp -
                  (fromEuler(cameraHeight, rotateAround, cameraPan) * Vec3{1, 1, 1}) * DistanceAway;
    if (const std::optional<Hit> hit =
            Physics::of(world()).castLine(follow, wanted, {CamOcclusion, Triggers::Ignore})) {
        const float height = wanted.y;
        wanted = hit->point + hit->normal * 0.5f;
        wanted.y = height;
    }
    object().setPosition(lerp(object().position(), wanted, std::min(1.f, dt * 4)));
    object().lookAt(target->position());
    // fmod keeps the sign of its input, so 360 is added first: -10 becomes 350.
    rotateAround = std::fmod(rotateAround + input().axis("Horizontal") * camRotateSpeed * dt + 360, 360);
    DistanceAway = clamp(DistanceAway + input().axis("Vertical"), minDistance, maxDistance);
}

void RearLookAt::update() {
    if (!target) return;
    const Vec3 look = object().localPosition() - target->localPosition() + position;
    if (lengthSquared(look) > 0) object().setLocalRotation(lookRotation(look));
}

} // namespace korvanta::vehicles
