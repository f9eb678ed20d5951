// The hero's way onto the motorbike, his ride and his way off it.
#include "avatar/hero_outfits.h"
#include "common/direct_keys.h"
#include "hero/keys.h"
#include "hero/locomotion/third_person_character.h"
#include "openworld/open_world_manager.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/storage/preferences.h"
#include "vehicles/bike/bike_animation.h"
#include "vehicles/bike/bike_components.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/camera/front_camera.h"
#include "vehicles/camera/vehicle_camera.h"
#include "vehicles/control/game_control.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/hud/game_ui.h"
#include "vehicles/registry/ai_controller.h"

namespace korvanta::vehicles {

using avatar::charactor_custom;
using hero::ThirdPersonCharacter;
using openworld::openWorldManager;
using BikeStep = DriveVehicle::PlayerBikeStatus;

namespace {

constexpr std::string_view bikeStatus = "BikeStatus", driveBike = "DriveBike", gettingOnBikeState = "GettingOnBike";
/// Shares of the getting-on clip after which he is drawn onto the seat, and of the getting-off clip after which he
/// stands on the road.
constexpr float mountFrom = 0.4f, dismountAt = 0.8f;
/// m/s of his last step off to where he got on, which is all but at once.
constexpr float stepOffSpeed = 50;
/// Seconds from standing on the road until he lets go of the motorbike.
constexpr float letGoAfter = 0.5f;

void show(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

/// Rotations within a hair of each other.
bool sameRotation(Quat a, Quat b) { return std::abs(dot(a, b)) > 0.999999f; }

} // namespace

Ref<Object> DriveVehicle::helmet() const {
    const Ref<charactor_custom> outfits = charactor_custom::instance;
    if (!outfits || outfits->charactorsetting.empty()) return {};
    const int model = outfits->charactorsetting.indexOrFirst(prefs().getInt(hero::keys::heroModel));
    return outfits->charactorsetting[model].helmet;
}

void DriveVehicle::beginBike(Object& bike) {
    vehicle = bike;
    show(missions, false);
    bikeComponents = bike.get<BikeComponents>();
    m_AIVehicle = vehicleStatus = bike.get<Status>();
    m_BikeControl = bike.get<BikeControl>();
    show(helmet(), true);
    if (fc) {
        fc->target = bike;
        fc->bike = fc->fIsPressed = true;
    }
    inCar = inBike = true;
    m_BikeControl->controlMode = ControlMode::touch;
    m_BikeControl->activeControl = true;
    handleTrigger = bikeComponents->handleTrigger;
    sitPoint = bikeComponents->sitPoint;
    gettingOnBike = true;
    gettingOnCar = false;
    if (const auto control = GameControl::manager) show(control->getInVehicle, false);
}

void DriveVehicle::GetinBike() {
    switch (playerBikeStatus) {
    case BikeStep::Idle: walkToBike(); break;
    case BikeStep::GettingOn: mountBike(); break;
    case BikeStep::Sit:
        rideBike();
        if (progress() < 1 || !bikeExitRequested()) break;
        if (const auto hud = GameUI::instance) hud->traffic_controls = false;
        inbikesit = false;
        advance(BikeStep::GettingOff);
        if (fc) {
            fc->target = vehicle;
            fc->ffIsPressed = true;
        }
        inCar = inBike = false;
        vehicleStatus->vehicleStatus = Status::VehicleStatus::EmptyOn;
        break;
    case BikeStep::GettingOff: dismountBike(); break;
    }
}

void DriveVehicle::walkToBike() {
    if (object().parent() != sitPoint) object().setParent(sitPoint);
    ComponentsStatus(false);
    stepTo(*handleTrigger);
    // Within a millimetre: a point read back through the seat's pose is no closer than that out in the city.
    if (!samePoint(object().position(), handleTrigger->position()) ||
        !sameRotation(object().rotation(), handleTrigger->rotation()))
        return;
    animator().setNormalizedTime(0);
    animator().setFloat(bikeStatus, 1);
    animator().setBool(driveBike, true);
    animator().play(gettingOnBikeState, ThirdPersonCharacter::baseLayer);
    playerBikeStatus = BikeStep::GettingOn;
}

void DriveVehicle::mountBike() {
    bikeComponents->driving = false;
    if (progress() > mountFrom) stepTo(*sitPoint);
    if (progress() >= 1) advance(BikeStep::Sit);
}

void DriveVehicle::rideBike() {
    current_Trigger_vehiclel = currentplayer = vehicle;
    if (const auto world = openWorldManager::instance) world->updateplayer();
    m_BikeControl->activeControl = true;
    show(helmet(), true);
    if (bikeAnimationScript && !bikeAnimationScript->isEnabled()) {
        bikeAnimationScript->setEnabled(true);
        bikeAnimationScript->IKPoints = {vehicleStatus->rightHand, vehicleStatus->lefthand, vehicleStatus->rightFoot,
                                         vehicleStatus->leftFoot};
        bikeAnimationScript->myBike = vehicle;
        bikeAnimationScript->eventPoint = vehicleStatus->eventPointHitter;
        bikeAnimationScript->BikeScript = m_BikeControl;
    }
    if (const auto hud = GameUI::instance) hud->traffic_controls = true;
    // Seated from this frame: the missions that a rider takes are the ones on offer.
    if (const auto world = openWorldManager::instance; world && !inbikesit) world->showMarkersFor(true);
    inbikesit = true;
    if (characterComponents.myRigidbody) characterComponents.myRigidbody->interpolated = false;
    if (const Ref<AIContoller> registry = AIContoller::manager; registry && registry->vehicleCamera) {
        VehicleCamera& follower = *registry->vehicleCamera;
        const BikeComponents::CameraViewSetting& views = bikeComponents->cameraViewSetting;
        follower.cameraSwitchView = views.cameraViews;
        follower.distance = views.distance;
        follower.height = views.height;
        follower.Angle = views.Angle;
        follower.target = handleTrigger->root();
        follower.setEnabled(true);
    }
    vehicleStatus->vehicleStatus = Status::VehicleStatus::Player;
}

void DriveVehicle::dismountBike() {
    if (bikeAnimationScript && bikeAnimationScript->isEnabled()) bikeAnimationScript->setEnabled(false);
    show(helmet(), false);
    show(customhemet, true);
    if (const Ref<AIContoller> registry = AIContoller::manager; registry && registry->vehicleCamera)
        registry->vehicleCamera->setEnabled(false);
    if (characterComponents.myRigidbody) characterComponents.myRigidbody->interpolated = true;
    if (progress() <= dismountAt) return;
    gettingOnBike = false;
    object().setParent(nullptr);
    ComponentsStatus(true);
    object().setRotation(fromEuler(0, object().euler().y, 0));
    playerBikeStatus = BikeStep::Idle;
    if (const auto hud = GameUI::instance) {
        hud->zelt_controls = false;
        hud->traffic_controls = true;
    }
    if (const auto world = openWorldManager::instance) show(world->hudbtns, true);
    // His phone comes back with his feet on the road, as it does when he leaves a car.
    if (const auto body = ThirdPersonCharacter::instance) show(body->takeoutcell, true);
    inbikesit = false;
    if (const auto world = openWorldManager::instance) world->showMarkersFor(false);
    const float dt = time().delta();
    object().setPosition(moveTowards(object().position(), handleTrigger->position(), stepOffSpeed * dt));
    object().setRotation(rotateTowards(object().rotation(), handleTrigger->rotation(), turnSpeed * dt));
    callAfter("resetbikepos", letGoAfter, &DriveVehicle::resetbikepos);
}

void DriveVehicle::resetbikepos() {
    animator().setBool(driveBike, false);
    if (!handleTrigger) return;
    const float dt = time().delta();
    object().setPosition(moveTowards(object().position(), handleTrigger->position(), stepOffSpeed * dt));
    object().setRotation(rotateTowards(object().rotation(), handleTrigger->rotation(), turnSpeed * dt));
}

void DriveVehicle::advance(PlayerBikeStatus next) {
    animator().setFloat(bikeStatus, float(int(next)));
    animator().setNormalizedTime(0);
    playerBikeStatus = next;
}

/// In either control mode: the get-off button, or its own key held. In the simple mode the key of the buttons too.
bool DriveVehicle::bikeExitRequested() const {
    const GameControl& control = *GameControl::manager;
    return !*GameControl::driving || input().isHeld(common::directKeys::bikeGetOff.key) ||
           (control.controlMode == ControlMode::simple && input().isHeld(common::directKeys::enterOrLeave.key));
}

} // namespace korvanta::vehicles
