/*
 * Keeps the camera on the player's car. GetTarget() gathers the car's body, mounts and size,
 * update() smooths speed and field of view, and lateUpdate() runs the view that cameraMode names.
 * Drags write the orbit angles, which orbit() limits and recentres for the chase and hood views.
 * When cameraMode differs from lastCameraMode, ResetCamera() hangs the lens on the new view's
 * mount. In the hood view hideDriver() also switches off what is drawn in the driver's seat.
 */
#include "vehicles/camera/follow_camera.h"

#include "common/scene_numbers.h"
#include "openworld/open_world_manager.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "vehicles/camera/drivers_hands.h"
#include "vehicles/companions/audio_sources.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/scene/scene_manager.h"

namespace korvanta::vehicles {

namespace {

/// Scenes in which an orbited camera stays where the player left it.
bool keepsOrbit(int scene) { return scene == sceneNumbers::parking || scene == sceneNumbers::oneTap; }

} // namespace

// A camera assigned beforehand is kept. The search takes in inactive children because update()
// switches the lens object off while isRendering is false.
void Zelt_Camera::awake() {
    instance = this;
    if (!thisCam) thisCam = object().getInChildren<Camera>(Search::IncludeInactive);
}

void Zelt_Camera::onEnable() { OnQuendrixCameraSpawned.emit("OnQuendrixCameraSpawned", object()); }

void Zelt_Camera::SetTarget(Object& car) {
    playerCar = car.get<Zelt_CarControllerV3>();
    GetTarget();
}

void Zelt_Camera::RemoveTarget() {
    object().setParent(nullptr);
    playerCar = {};
    playerRigid = {};
}

void Zelt_Camera::GetTarget() {
    if (!playerCar) return;
    Object& car = playerCar->object();
    if (const auto config = car.get<Zelt_CameraConfig>()) {
        TPSDistance = config->distance;
        TPSHeight = config->height;
    }
    playerRigid = car.get<Body>();
    const Bounds body = Zelt_GetBounds::bounds(car);
    // With the car's origin at y 0.1 and the middle of its bounds at 0.8, the chase view aims 0.7
    // above the origin. A car that draws nothing gives 0.
    targetHeight = body.empty() ? 0 : std::max(body.center().y - car.position().y, 0.f);
    hoodCam = car.getInChildren<Zelt_HoodCamera>(Search::IncludeInactive);
    wheelCam = car.getInChildren<Zelt_WheelCamera>(Search::IncludeInactive);
    ResetCamera();
}

void Zelt_Camera::ChangeCamera() {
    nextView();
    if (const Ref<activedriverhands> hands = activedriverhands::instance) hands->camerachange();
}

// Skips a view that is switched off or has no mount on this car: without a hood mount, a press in
// the chase view takes the count past 1 to 2, the wheel view. Place 0 needs no mount, so three
// tries are enough.
void Zelt_Camera::nextView() {
    for (int tries = 0; tries < 3; ++tries) {
        cameraSwitchCount = (cameraSwitchCount + 1) % 3;
        if (cameraSwitchCount == 0) {
            cameraMode = CameraMode::TPS;
            camerachangebool = false;
            return;
        }
        if (cameraSwitchCount == 1 && useHoodCameraMode && hoodCam) {
            cameraMode = CameraMode::FPS;
            camerachangebool = true;
            return;
        }
        if (cameraSwitchCount == 2 && useWheelCameraMode && wheelCam) {
            cameraMode = CameraMode::WHEEL;
            camerachangebool = false;
            return;
        }
    }
}

// At the default speeds 100 pixels across turn the view 15 degrees, and 100 pixels up or down tilt
// it 10. Zeroing the timer puts off the recentring in orbit().
void Zelt_Camera::OnDrag(Vec2 delta) {
    orbitX += delta.x * orbitXSpeed * 0.02f;
    orbitY -= delta.y * orbitYSpeed * 0.02f;
    orbitResetTimer = 0;
}

void Zelt_Camera::viewcam(float x, float y) {
    orbitX += x + 0.05f * time().delta();
    orbitY -= y + 0.05f * time().delta();
    orbitResetTimer = 0;
}

void Zelt_Camera::setdistance() {
    const auto manager = openworld::openWorldManager::instance;
    if (!manager) return; // Outside the open world there is no preset to take.
    TPSDistance = manager->temdistance;
    TPSHeight = manager->temheight;
}

// Runs for a new target and after a mode change, and clears tilt and orbit so that nothing carries
// over from the last view. If the mount is missing, the lens stays under its former parent.
void Zelt_Camera::ResetCamera() {
    if (!thisCam) return;
    TPSTiltAngle = 0;
    collisionPos = collisionRot = {};
    orbitX = orbitY = 0;
    thisCam->orthographic = false;
    Object& lens = thisCam->object();
    const auto hang = [&](Object& mount, float fieldOfView) {
        lens.setParent(mount, Keep::LocalPose);
        lens.setLocalPose({});
        targetFieldOfView = fieldOfView;
        // Inside the car the roof and the pillars are a hand's breadth from the eye.
        thisCam->nearClip = cameraMode == CameraMode::FPS ? 0.1f : 0.3f;
    };
    switch (cameraMode) {
    case CameraMode::FPS:
        if (hoodCam) hang(hoodCam->object(), hoodCameraFOV);
        break;
    case CameraMode::WHEEL:
        if (wheelCam) hang(wheelCam->object(), wheelCameraFOV);
        break;
    default:
        if (pivot) hang(*pivot, TPSMaximumFOV);
        break;
    }
}

void Zelt_Camera::update() {
    if (thisCam && thisCam->object().isActiveSelf() != isRendering) thisCam->object().setActive(isRendering);
    if (!playerCar || !playerRigid) {
        GetTarget();
        return;
    }
    const float step = time().delta();
    playerSpeed = lerp(playerSpeed, playerCar->speed, clamp01(5 * step));
    playerVelocity = playerCar->object().directionToLocal(playerRigid->velocity());
    if (index > 0) index -= 5 * step;
    if (thisCam) thisCam->fieldOfView = lerp(thisCam->fieldOfView, targetFieldOfView, clamp01(5 * step));
}

void Zelt_Camera::lateUpdate() {
    const bool driving = playerCar && playerRigid && playerCar->object().isActive() && thisCam;
    // Comes before the early return, so that the driver is drawn again when the car is gone or
    // inactive.
    hideDriver(driving && cameraMode == CameraMode::FPS);
    if (!driving) return;
    switch (cameraMode) {
    case CameraMode::TPS:
        chase();
        if (useOrbitInTPSCameraMode) orbit();
        break;
    case CameraMode::FPS:
        hood();
        if (useOrbitInHoodCameraMode) orbit();
        break;
    case CameraMode::WHEEL: wheel(); break;
    default: break;
    }
    // wheel() may just have put the mode back to TPS, and then the lens is rehung in this same
    // frame. A change made by ChangeCamera() below is picked up one frame later.
    if (cameraMode != lastCameraMode) ResetCamera();
    lastCameraMode = cameraMode;
    autoChangeCameraTimer += time().delta();
    const Zelt_Settings& settings = Zelt_Settings::Instance(resources());
    if (settings.controllerType == Zelt_Settings::ControllerType::Keyboard &&
        input().wasPressed(settings.changeCameraKB))
        ChangeCamera();
    if (useAutoChangeCamera && autoChangeCameraTimer > 10) {
        autoChangeCameraTimer = 0;
        ChangeCamera();
    }
}

void Zelt_Camera::chase() {
    const float step = time().delta();
    const Object& car = playerCar->object();
    // Between forward and reverse the rig swings round by 180 degrees, so an orbit angle chosen
    // for the old side is dropped.
    if (playerCar->direction != direction) {
        direction = playerCar->direction;
        orbitX = orbitY = 0;
    }
    float heading = car.euler().y + (direction != 1 ? 180 : 0) + (useOrbitInTPSCameraMode ? orbitX : 0);
    const Zelt_Settings& settings = Zelt_Settings::Instance(resources());
    if (settings.controllerType == Zelt_Settings::ControllerType::Keyboard && input().isHeld(settings.lookBackKB))
        heading += 180;
    wantedRotation = fromEuler(0, heading, 0);
    // The rig follows the middle of the car's body, which stands above its origin on the road.
    const Vec3 middle = car.position() + car.up() * targetHeight;
    currentHeight = lerp(currentHeight, middle.y + TPSHeight, clamp01(TPSHeightDamping * time().fixedStep()));
    // In the first second of a scene the rig snaps behind the car instead of swinging there.
    currentRotation = time().sinceSceneLoad() > 1 ? slerp(currentRotation, wantedRotation, TPSRotationDamping * step)
                                                  : wantedRotation;
    // A sideways velocity of 1 or more, at 25 in all, gives 15 * 1 * 0.5: a tilt of 7.5 degrees,
    // applied below as a roll of -7.5.
    TPSTiltAngle = TPSTiltMaximum * clamp(playerVelocity.x, -1, 1) * clamp01(length(playerVelocity) / 50);
    // The rig closes in with speed, to three quarters at 500: at 250 the factor is 0.875, and a
    // distance of 6 becomes 5.25. The height shrinks alike.
    const float shrink = 1 - 0.25f * clamp01(playerCar->speed / 500);
    const Vec3 behind = currentRotation * axis::forward;
    Vec3 place = middle - behind * TPSDistance * shrink;
    place.y = middle.y + (currentHeight - middle.y) * shrink;
    object().setPosition(place);
    Object& lens = thisCam->object();
    // Eased rather than set, so that the offset occlude() leaves on the lens fades over the next
    // frames instead of jumping back.
    lens.setLocalPosition(lerp(lens.localPosition(), Vec3{0, 0, TPSTiltAngle / 10}, clamp01(3 * step)));
    lens.lookAt(middle);
    const Vec3 angles = lens.euler();
    // Has to follow lookAt(), which sets the rotation anew. The added pitch is 7 degrees at rest
    // and 5.25 from 100 upward.
    lens.setEuler({angles.x + TPSPitchAngle * (1 - 0.25f * clamp01(playerCar->speed / 100)), angles.y,
                   clamp(-TPSTiltAngle, -TPSTiltMaximum, TPSTiltMaximum)});
    collisionPos = lerp(collisionPos, Vec3{}, 10 * step);
    collisionRot = lerp(collisionRot, Vec3{}, 5 * step);
    // With index at 0 the cosine adds its full 5 degrees, so the defaults run from 55 at a
    // standstill to 75 from 150 upward.
    targetFieldOfView = lerp(TPSMinimumFOV, TPSMaximumFOV, clamp01(std::abs(playerSpeed) / 150)) + 5 * std::cos(index);
    if (useOcclusion) occlude();
}

void Zelt_Camera::occlude() {
    const Object& car = playerCar->object();
    const Vec3 from = car.position() + axis::up * 0.5f, to = thisCam->object().position();
    const Vec3 along = normalize(to - from);
    for (const Hit& hit : Physics::of(world()).castRayThrough({from, along}, distance(from, to),
                                                              {occlusionLayerMask, Triggers::Ignore})) {
        if (hit.object().isWithin(car)) continue;
        // In front of the wall, and far enough from it that the near plane's corners stay out of it too.
        const float clearance = std::max(0.2f, thisCam->nearPlaneReach());
        // Along a slanted ray it takes more length to gain the same clearance from the wall: 0.2
        // head on, 0.4 where the cosine is 0.5. The floor of 0.25 caps it at four times the
        // clearance.
        const float back = clearance / std::max(std::abs(dot(hit.normal, along)), 0.25f);
        thisCam->object().setPosition(from + along * std::max(hit.distance - back, 0.f));
        return;
    }
}

// Recentres after 1.2 seconds of driving faster than 2 with the view turned more than 0.7 degrees
// aside. A drag starts the count again; slowing down only halts it.
void Zelt_Camera::orbit() {
    orbitY = clamp(orbitY, minOrbitY, maxOrbitY);
    orbitRotation = fromEuler(orbitY, orbitX, 0);
    if (playerSpeed > 2 && std::abs(orbitX) > 0.7f) orbitResetTimer += time().delta();
    if (!keepsOrbit(scenes().active().number()) && playerSpeed > 2 && orbitResetTimer >= 1.2f) {
        orbitX = orbitY = 0;
        orbitResetTimer = 0;
    }
}

void Zelt_Camera::hood() {
    const float step = time().delta();
    if (!hoodCam) return;
    object().setPosition(hoodCam->object().position());
    // The mount's own tilt holds the bonnet in view.
    object().setRotation(slerp(object().rotation(), hoodCam->object().rotation() * orbitRotation, 5 * step));
    Object& lens = thisCam->object();
    // Looks along the way the car is going: down a slope, up a ramp.
    const float pitch =
        playerVelocity.z > 1 ? clamp(-toDegrees(std::atan2(playerVelocity.y, playerVelocity.z)), -25, 25) : 0;
    // Going forward at 10 and down at 2, the lens heads for about 11 degrees down. At 1 or less,
    // and in reverse, it levels out.
    lens.setLocalRotation(slerp(lens.localRotation(), fromEuler(pitch, 0, 0), 3 * step));
}

// Called every frame, so it picks up whoever gets in or out during the hood view. hiddenDriver
// lists only what was switched off here, so a drawable that was already off is not switched on
// later.
void Zelt_Camera::hideDriver(bool hide) {
    const Object* seat = hide && hoodCam ? hoodCam->driverSeat.get() : nullptr;
    const auto seated = [seat](const Drawable& drawn) {
        for (const Object* at = &drawn.object(); at; at = at->parent().get())
            if (at == seat) return true;
        return false;
    };
    // Whoever has got out, or every one when the view is another, is drawn again.
    std::erase_if(hiddenDriver, [&](const Ref<Drawable>& drawn) {
        if (!drawn) return true;
        if (seat && seated(*drawn)) return false;
        drawn->setEnabled(true);
        return true;
    });
    if (!seat) return;
    for (const Ref<Drawable>& drawn : seat->getAllInChildren<Drawable>())
        if (drawn->isEnabled()) {
            drawn->setEnabled(false);
            hiddenDriver.push_back(drawn);
        }
}

// Gives the wheel view up for the chase view when something other than the car comes between the
// car and the lens.
void Zelt_Camera::wheel() {
    if (!useOcclusion || !wheelCam) return;
    const Object& car = playerCar->object();
    const Vec3 from = car.position() + axis::up * 0.5f, to = thisCam->object().position();
    const int ownLayer = Zelt_Settings::Instance(resources()).ZeltLayer;
    for (const Hit& hit : Physics::of(world()).castRayThrough({from, to - from}, distance(from, to),
                                                              {allLayers & ~layerBit(ownLayer), Triggers::Ignore}))
        if (!hit.object().isWithin(car)) {
            cameraMode = CameraMode::TPS;
            return;
        }
}

// Measures the car in its default rotation, so that its heading does not affect the size, then
// turns it back. A largest half side of 2.4 gives a distance of 6.6 and a height of 1.44.
void Zelt_CameraConfig::onEnable() {
    if (!automatic) return;
    Object& car = object();
    const Quat heading = car.rotation();
    car.setRotation({});
    const float extent = Zelt_GetBounds::MaxBoundsExtent(car);
    car.setRotation(heading);
    distance = extent * 2.75f;
    height = std::max(extent * 0.6f, 1.f);
}

void Zelt_CameraConfig::SetCameraSettings() {
    const auto manager = Zelt_SceneManager::instance;
    if (!manager || !manager->activePlayerCamera) return;
    manager->activePlayerCamera->TPSDistance = distance;
    manager->activePlayerCamera->TPSHeight = height;
}

} // namespace korvanta::vehicles
