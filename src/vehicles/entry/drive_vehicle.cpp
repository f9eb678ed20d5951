/*
 * Takes the hero from the street into a vehicle's seat and out again. The trigger handlers at the
 * doors offer a vehicle and, once entry is asked for, store its door, handle and seat through
 * beginCar or beginBike. From then on update runs one step of the sequence each frame: walk to the
 * handle, open, climb in, shut, sit, climb out, close. Steps are timed by the animation's
 * progress, which advance rewinds between them. The seated and leaving steps also switch cameras,
 * HUD and the car's controller, and they undo each other's work.
 */
#include "vehicles/entry/drive_vehicle.h"

#include "avatar/hero_outfits.h"
#include "common/direct_keys.h"
#include "common/tags.h"
#include "hero/camera/player_camera.h"
#include "hero/keys.h"
#include "hero/locomotion/third_person_character.h"
#include "hero/locomotion/third_person_user_control.h"
#include "openworld/keys.h"
#include "openworld/open_world_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "vehicles/bike/bike_animation.h"
#include "vehicles/bike/bike_components.h"
#include "vehicles/camera/drivers_hands.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/camera/front_camera.h"
#include "vehicles/camera/vehicle_camera.h"
#include "vehicles/companions/recorder.h"
#include "vehicles/control/game_control.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/damage/car_damage.h"
#include "vehicles/entry/car_components.h"
#include "vehicles/hud/game_ui.h"
#include "vehicles/registry/ai_controller.h"
#include "vehicles/scene/scene_manager.h"
#include "vehicles/traffic/ai_vehicle.h"

#include <charconv>

namespace korvanta::vehicles {

using avatar::charactor_custom;
using hero::ThirdPersonCharacter;
using openworld::openWorldManager;
using CarStep = DriveVehicle::PlayerCarStatus;

namespace {

constexpr std::string_view carStatus = "CarStatus", driveCar = "DriveCar", driveCarState = "Drive Car";
/// 0 plays the steps as at the left door, 1 their mirror image for the right.
constexpr std::string_view doorSide = "DoorSide";
/// The cars that the in-game customisation is offered for.
constexpr int lastCustomisedCar = 31;

void show(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

void showFirstChild(const Ref<Object>& marker, bool shown) {
    if (marker && marker->childCount() > 0) marker->child(0).setActive(shown);
}

void setKinematic(Object& vehicle, bool kinematic) {
    if (const auto body = vehicle.get<Body>()) body->kinematic = kinematic;
}

void setAlpha(const Ref<Object>& holder, float alpha) {
    if (!holder) return;
    if (const auto group = holder->get<ui::CanvasGroup>()) group->alpha = alpha;
}

/// Switches the camera and the listener of the hero's orbit camera.
void heroCameraOn(bool on) {
    const Ref<AIContoller> registry = AIContoller::manager;
    if (!registry || !registry->playerCamera) return;
    Object& rig = registry->playerCamera->object();
    if (const auto lens = rig.get<Camera>()) lens->setEnabled(on);
    if (const auto ears = rig.get<AudioListener>()) ears->setEnabled(on);
}

Ref<VehicleCamera> vehicleCamera() {
    const Ref<AIContoller> registry = AIContoller::manager;
    return registry ? registry->vehicleCamera : Ref<VehicleCamera>{};
}

// Vehicles without this component are passed over.
void setCarStatus(Object& vehicle, Zelt_AL::Status_V status) {
    if (const auto holder = vehicle.get<Zelt_AL>()) holder->vehicleStatus = status;
}

} // namespace

void DriveVehicle::awake() { bikeAnimationScript = get<BikeAnimation>(); }

// `instance` is how CarComponents learns whether the hero sits in a car. The prefabs are indexed
// by a traffic car's type number in offerTrafficCar.
void DriveVehicle::start() {
    if (const auto registry = AIContoller::manager) prefabcar = registry->vehiclesPrefabs;
    m_Animator = get<Animator>();
    instance = this;
}

// At most one of the two runs in a frame, and the car comes first.
void DriveVehicle::update() {
    if (gettingOnCar)
        GetinCar();
    else if (gettingOnBike)
        GetinBike();
}

// Off hands the hero over to the entry steps: no control, no colliders, and a kinematic body that
// physics does not push while stepTo moves him. On gives him back to the player.
void DriveVehicle::ComponentsStatus(bool on) {
    CharacterComponents& parts = characterComponents;
    if (parts.myThirdPersonUserControl) parts.myThirdPersonUserControl->setEnabled(on);
    if (parts.myThirdPersonCharacter) parts.myThirdPersonCharacter->setEnabled(on);
    if (parts.myNavMeshObstacle) parts.myNavMeshObstacle->setEnabled(on);
    if (parts.myRigidbody) parts.myRigidbody->kinematic = !on;
    if (parts.myCollider) parts.myCollider->setEnabled(on);
    if (parts.myCollider_trigger) parts.myCollider_trigger->setEnabled(on);
}

// At the door ------------------------------------------------------------------------------------------------------

void DriveVehicle::onTriggerStay(Collider& other) {
    if (other.hasTag(tags::handleTriggerLeft) || other.hasTag(tags::handleTriggerRight))
        offerCar(other);
    else if (other.hasTag(tags::handleTrigger1) || other.hasTag(tags::handleTrigger1Right))
        offerTrafficCar(other);
    else if (other.hasTag(tags::carArea)) {
        // Kept, so that onTriggerExit and beginCar can hide the same arrow again.
        arrow = other.object();
        showFirstChild(arrow, true);
    } else if (other.hasTag(tags::gate))
        other.object().setActive(false);
}

void DriveVehicle::onTriggerExit(Collider& other) {
    const bool isLeft = other.hasTag(tags::handleTriggerLeft);
    if (isLeft || other.hasTag(tags::handleTriggerRight)) {
        if (const auto control = GameControl::manager) show(control->getInVehicle, false);
        if (const auto outfits = charactor_custom::instance) show(outfits->customiztionbtn, false);
        (isLeft ? left : right) = false;
    } else if (other.hasTag(tags::handleTrigger1) || other.hasTag(tags::handleTrigger1Right)) {
        if (const auto control = GameControl::manager) show(control->getInVehicle, false);
    } else if (other.hasTag(tags::carArea))
        showFirstChild(arrow, false);
}

// Runs again and again while the hero stands at the handle: the buttons are refreshed first, then
// the request is tested, so the offer is on screen before it can be taken up.
void DriveVehicle::offerCar(const Collider& handle) {
    const Ref<ThirdPersonCharacter> body = ThirdPersonCharacter::instance;
    const Ref<GameControl> control = GameControl::manager;
    if (!control) return;
    const Ref<Object> handles = handle.object().parent();
    // The car is two levels above its handle trigger. With less nesting the number falls back to
    // 0.
    const int number = handles && handles->parent() ? carNumber(*handles->parent()) : 0;
    const Ref<charactor_custom> outfits = charactor_custom::instance;
    // Nothing is offered while the phone is out. Taking up a request still puts the phone away, in
    // acceptRequest.
    if (body && !body->takeoutactive) {
        show(control->getInVehicle, true);
        if (outfits && number >= 0 && number <= lastCustomisedCar) show(outfits->customiztionbtn, true);
    }
    if (outfits) {
        outfits->currentcar = number;
        outfits->checkwheels();
    }
    if (!entryRequested()) return;
    const bool rightSide = handle.hasTag(tags::handleTriggerRight);
    acceptRequest(rightSide);
    // The root of the handle's hierarchy is the vehicle, and the component found on it decides
    // between car and bike. A bike is mounted from the left only.
    Object& root = handle.object().root();
    if (root.get<CarComponents>())
        beginCar(root, rightSide);
    else if (root.get<BikeComponents>() && !rightSide)
        beginBike(root);
}

// Exactly one side is set. It picks the door and the handle, mirrors the animation and turns the
// hinge the other way.
void DriveVehicle::acceptRequest(bool rightSide) {
    putPhoneAway();
    if (const auto world = openWorldManager::instance) show(world->hudbtns, false);
    right = rightSide;
    left = !rightSide;
}

void DriveVehicle::offerTrafficCar(const Collider& handle) {
    const Ref<ThirdPersonCharacter> body = ThirdPersonCharacter::instance;
    const Ref<GameControl> control = GameControl::manager;
    if (!control) return;
    if (body && !body->takeoutactive) show(control->getInVehicle, true);
    // The request can last over several contacts, so `gettingOnCar` keeps a second car from being
    // made for the same one.
    if (!entryRequested() || gettingOnCar) return;
    const Ref<Object> traffic = handle.object().parent();
    const Ref<AIVehicle> driver = traffic ? traffic->get<AIVehicle>() : Ref<AIVehicle>{};
    // Leaves the traffic car alone unless it has a driver component, a child to take the position
    // from, and a prefab under its type number.
    if (!driver || traffic->childCount() == 0 || !prefabcar.hasIndex(driver->typeNumber)) return;
    const bool rightSide = handle.hasTag(tags::handleTrigger1Right);
    acceptRequest(rightSide);
    // The drivable car of the traffic car's number takes its place, a little above it, named by that number.
    const int number = driver->typeNumber;
    // The last child gives the place on the ground plane, and the root gives the height: a root at
    // height 2 puts the new car at 3.
    const Vec3 middle = traffic->child(traffic->childCount() - 1).position();
    const Vec3 at{middle.x, traffic->position().y + 1, middle.z};
    Object& car = world().instantiate(
        prefabcar[number], {.position = at, .rotation = traffic->rotation(), .name = std::to_string(number)});
    // Moved away rather than destroyed, and only after its position and rotation have been used
    // for the new car.
    traffic->setPosition(Vec3{-999});
    setCarStatus(car, Zelt_AL::Status_V::Player);
    inCar = true;
    beginCar(car, rightSide);
    // Has to follow beginCar, which fills in the door reference.
    show(rightSide ? door_right : door, true);
}

// The whole name must be a number: "12" gives 12, while "12 (Clone)", "Car12" and a number too
// large for an int give 0. A car named "0" reads the same as one without a number.
int DriveVehicle::carNumber(const Object& car) {
    int number = 0;
    const std::string& name = car.name();
    const auto [end, fault] = std::from_chars(name.data(), name.data() + name.size(), number);
    return fault == std::errc{} && end == name.data() + name.size() ? number : 0;
}

bool DriveVehicle::engineHintOn() const { return prefs().getInt(openworld::keys::firsttimeEngine) == 1; }

// In simple mode the key counts for as long as it is held; otherwise the shared driving flag asks
// for entry by being up. Both offers check that the manager exists before they come here.
bool DriveVehicle::entryRequested() const {
    const GameControl& control = *GameControl::manager;
    return control.controlMode == ControlMode::simple ? input().isHeld(common::directKeys::enterOrLeave.key)
                                                      : *GameControl::driving;
}

// The counterpart of entryRequested: simple mode reads the same key, and the other modes wait for
// the driving flag to go down again.
bool DriveVehicle::exitRequested() const {
    const GameControl& control = *GameControl::manager;
    return control.controlMode == ControlMode::simple ? input().isHeld(common::directKeys::enterOrLeave.key)
                                                      : !*GameControl::driving;
}

void DriveVehicle::putPhoneAway() {
    const Ref<ThirdPersonCharacter> body = ThirdPersonCharacter::instance;
    if (!body) return;
    body->takeoutactive = false;
    if (body->phoneui)
        if (const auto slide = body->phoneui->get<Animator>()) slide->setBool("cellout", false);
    // With no weight on this layer, the phone pose no longer shows over the walking and entry
    // animation.
    if (body->m_Animator) body->m_Animator->setLayerWeight(ThirdPersonCharacter::phoneLayer, 0);
    // A stored model outside the list reads as the first.
    if (!body->phonemodel.empty())
        show(body->phonemodel[body->phonemodel.indexOrFirst(prefs().getInt(hero::keys::heroModel))], false);
    show(body->takeoutcell, false);
}

// Collects what the steps need and lets update start them. The car must carry CarComponents. The
// step itself is not reset here, because closeBehind has left it at Idle.
void DriveVehicle::beginCar(Object& car, bool rightSide) {
    vehicle = car;
    carComponents = car.get<CarComponents>();
    m_zelt = car.get<Zelt_AL>();
    // The front camera is told of the car only while the stored engine hint is 1; seated and
    // leaving test the same value.
    if (fc && engineHintOn()) {
        fc->target = car;
        fc->fIsPressed = true;
    }
    if (fc && !rightSide) {
        // The bus list is consulted for entries by the left door only; after a right-hand entry
        // `isBus` keeps its last value.
        const int number = carNumber(car);
        fc->isBus = std::ranges::find(FrontCamera::busNumbers, number) != std::end(FrontCamera::busNumbers);
    }
    (rightSide ? door_right : door) = rightSide ? carComponents->door_right : carComponents->door;
    (rightSide ? handleTrigger_right : handleTrigger) =
        rightSide ? carComponents->handleTrigger_right : carComponents->handleTrigger;
    // The hero becomes a child of this seat in walkToHandle, so from then on he moves with the
    // car.
    sitPoint = carComponents->sitPoint;
    gettingOnCar = true;
    gettingOnBike = false;
    if (const auto control = GameControl::manager) show(control->getInVehicle, false);
    if (const auto outfits = charactor_custom::instance) show(outfits->customiztionbtn, false);
    showFirstChild(arrow, false);
}

// The steps --------------------------------------------------------------------------------------------------------

void DriveVehicle::GetinCar() {
    switch (playerCarStatus) {
    case CarStep::Idle: walkToHandle(); break;
    case CarStep::OpenDoor:
        // The door stays shut for the first 60 % of the clip, then swings a little further each
        // frame until the clip ends.
        if (progress() > 0.6f) swingDoor(doorOpen, doorFling);
        if (progress() >= 1) advance(CarStep::inCar);
        break;
    case CarStep::inCar: climbIn(); break;
    case CarStep::RollDoor:
        // The door is pulled shut in the second half of the clip, and the sound comes at its end.
        if (progress() > 0.5f) swingDoor(0, doorSwing);
        if (progress() >= 1) {
            advance(CarStep::Sit);
            playDoorSound();
        }
        break;
    case CarStep::Sit: sitStill(); break;
    case CarStep::OutCar: climbOut(); break;
    case CarStep::CloseDoor: closeBehind(); break;
    }
}

void DriveVehicle::walkToHandle() {
    // Tested first, so that the parent is set once and not in every frame of the walk.
    if (object().parent() != sitPoint) object().setParent(sitPoint);
    ComponentsStatus(false);
    stepTo(standPoint());
    // moveTowards ends exactly on its target, so such a small tolerance is reached. The turn is
    // not waited for.
    if (distance(object().position(), standPoint().position()) >= 1e-5f) return;
    animator().setNormalizedTime(0);
    // The first step does not go through advance, because the side, the flag and the state have to
    // be set before the clip plays.
    animator().setFloat(carStatus, 1);
    animator().setBool(driveCar, true);
    animator().setFloat(doorSide, right ? 1.f : 0.f);
    animator().play(driveCarState, ThirdPersonCharacter::baseLayer);
    if (const auto hud = GameUI::instance) hud->zelt_controls = true;
    playDoorSound();
    playerCarStatus = CarStep::OpenDoor;
}

void DriveVehicle::climbIn() {
    // CarComponents::carryDriver sees this in its own update and throws out whoever sits there,
    // early in the clip, before the hero moves to the seat.
    if (carComponents) carComponents->driving = false;
    // In the first 30 % he only turns to face as the seat does, which is no local rotation, as he
    // is its child. At 500 degrees a second half a turn takes 0.36 seconds. After that he slides
    // onto the seat.
    if (progress() <= 0.3f)
        object().setLocalRotation(rotateTowards(object().localRotation(), {}, 500 * time().delta()));
    else
        stepTo(*sitPoint);
    if (progress() >= 1) advance(CarStep::RollDoor);
}

// The seated state is applied every frame from the start of this clip, but a wish to leave is not
// read until the clip has ended.
void DriveVehicle::sitStill() {
    seated();
    if (progress() < 1 || !exitRequested()) return;
    advance(CarStep::OutCar);
    // Must come after seated(), which has set the status to Player in this same frame. From the
    // next frame climbOut runs instead, so EmptyOn lasts.
    setCarStatus(*vehicle, Zelt_AL::Status_V::EmptyOn);
    playDoorSound();
}

void DriveVehicle::climbOut() {
    leaving();
    const float nt = progress();
    // The door gets its time between 10 and 30 % of the clip, and he moves out to the handle after
    // that, past the open door.
    if (nt > 0.3f) stepTo(standPoint());
    if (nt > 0.1f && nt <= 0.3f) swingDoor(doorOpen, doorSwing);
    if (nt >= 1) advance(CarStep::CloseDoor);
}

void DriveVehicle::closeBehind() {
    leaving();
    const float nt = progress();
    // Clearing the flag in this window lets the animator leave the driving state while the door
    // closes.
    if (nt > 0.2f && nt <= 0.5f) {
        swingDoor(0, doorSwing);
        animator().setBool(driveCar, false);
    }
    // What follows runs once, at the middle of the clip: clearing `gettingOnCar` stops update from
    // coming back here.
    if (nt <= 0.5f) return;
    gettingOnCar = false;
    // Loosened from the seat before his body and colliders return, so that he no longer follows
    // the car once physics moves him.
    object().setParent(nullptr);
    ComponentsStatus(true);
    playDoorSound();
    // Keeps the heading and drops the lean he took from the car: angles of 10, 90 and 5 become 0,
    // 90 and 0.
    object().setRotation(fromEuler(0, object().euler().y, 0));
    playerCarStatus = CarStep::Idle;
    inCar = false;
    if (const auto world = openWorldManager::instance) world->showMarkersFor(false);
}

// The animator gets the number of the step, so the order of the enum's values matters. Without the
// rewind, progress() would still read the finished clip and the next step would end at once.
void DriveVehicle::advance(PlayerCarStatus next) {
    animator().setFloat(carStatus, float(int(next)));
    animator().setNormalizedTime(0);
    playerCarStatus = next;
}

// What the seated and the leaving steps hold ------------------------------------------------------------------------

void DriveVehicle::seated() {
    const Ref<GameUI> hud = GameUI::instance;
    if (hud) hud->zelt_controls = true;
    const Ref<openWorldManager> world = openWorldManager::instance;
    if (traffic_controls) {
        current_Trigger_vehiclel = vehicle;
        setKinematic(*vehicle, false);
    }
    if (zelt_controls) {
        // `incarsit` is lowered in leaving(), so this is true once for each time he sits down.
        const bool firstFrame = !incarsit;
        incarsit = true;
        if (world) show(world->archerycheckpoints, true);
        heroCameraOn(false);
        if (const auto registry = AIContoller::manager) show(registry->zeltcamera, true);
        showFirstChild(arrow, false);
        current_Trigger_vehiclel = currentplayer = vehicle;
        // Reverses what leaving() did to a parked car: the controller runs again and physics may
        // move the body.
        if (const auto car = vehicle->get<Zelt_CarControllerV3>()) car->setEnabled(true);
        setKinematic(*vehicle, false);
        player = object();
        if (world) world->updateplayer();
        if (fc && engineHintOn()) {
            fc->target = vehicle;
            fc->ffIsPressed = true;
            fc->setEnabled(false);
        }
        if (world) setAlpha(world->indicator, 1);
        if (firstFrame) nameAsPlayersCar();
    }
    if (characterComponents.myRigidbody) characterComponents.myRigidbody->interpolated = false;
    // The follow camera gets this car's own views and distances. Its target is the root above the
    // handle, which is the car, not the seat.
    if (const Ref<VehicleCamera> follower = vehicleCamera()) {
        const CarComponents::CameraViewSetting& views = carComponents->cameraViewSetting;
        follower->cameraSwitchView = views.cameraViews;
        follower->distance = views.distance;
        follower->height = views.height;
        follower->Angle = views.Angle;
        follower->target = standPoint().root();
    }
    setCarStatus(*vehicle, Zelt_AL::Status_V::Player);
}

// Called every frame of both climbing out and closing the door. It is the mirror of seated(): a
// value switched there usually has to be put back here.
void DriveVehicle::leaving() {
    if (characterComponents.myRigidbody) characterComponents.myRigidbody->interpolated = true;
    if (fc && engineHintOn()) fc->setEnabled(true);
    if (const Ref<VehicleCamera> follower = vehicleCamera()) follower->setEnabled(false);
    // A car under traffic control stays free to move; the branch below freezes the player's own.
    if (traffic_controls) setKinematic(*vehicle, false);
    if (zelt_controls) {
        incarsit = false;
        heroCameraOn(true);
        if (const auto body = ThirdPersonCharacter::instance) show(body->takeoutcell, true);
        current_Trigger_vehiclel = currentplayer = vehicle;
        if (const auto car = vehicle->get<Zelt_CarControllerV3>()) car->setEnabled(false);
        if (const auto registry = AIContoller::manager) show(registry->zeltcamera, false);
        // The car stays where it stopped until he sits in it again.
        setKinematic(*vehicle, true);
    }
    const Ref<openWorldManager> world = openWorldManager::instance;
    if (world) setAlpha(world->indicator, 0);
    if (const auto hud = GameUI::instance) hud->zelt_controls = true;
    if (world) show(world->hudbtns, true);
}

/// Whatever asks for the player's car from now on finds this one, and none that stands parked.
void DriveVehicle::nameAsPlayersCar() {
    // Each `instance` is replaced only if this car has the part. For a part it lacks, the previous
    // car's stays in place.
    CarComponents::instance = carComponents;
    if (const auto damage = vehicle->get<DamageDetector>()) {
        DamageDetector::Instance = damage;
        damage->showOnBar();
    }
    if (const auto config = vehicle->get<Zelt_CameraConfig>()) Zelt_CameraConfig::instance = config;
    if (const auto hands = vehicle->getInChildren<activedriverhands>()) activedriverhands::instance = hands;
    if (const auto car = vehicle->get<Zelt_CarControllerV3>()) {
        car->makeInstance();
        Zelt_SceneManager& manager = Zelt_SceneManager::Instance(world());
        // Registering is skipped when the manager already has this car, as when the hero gets back
        // into the one he left.
        if (manager.activePlayerVehicle != car) manager.RegisterPlayer(*car);
    }
    // The other cars lose the player tag before this one gets it, so a search by that tag finds
    // one car.
    for (const Ref<Object>& other : world().findAllByTag(tags::player))
        if (other != vehicle) other->setTag(tags::parkedCar);
    vehicle->setTag(tags::player);
    if (const auto world = openWorldManager::instance) world->showMarkersFor(true);
}

// Helpers ----------------------------------------------------------------------------------------------------------

Animator& DriveVehicle::animator() const { return *m_Animator; }

// The played fraction of the current clip, 1 at its end. A frame seldom falls exactly on 1, so the
// steps test for 1 or more.
float DriveVehicle::progress() const { return m_Animator->normalizedTime(ThirdPersonCharacter::baseLayer); }

// The right hinge opens the opposite way: an angle of 60 turns the left door to 60 and the right
// one to -60, while 0 shuts either. It covers one frame's movement, so the caller repeats it.
void DriveVehicle::swingDoor(float angle, float speed) {
    Object& hinge = doorHinge();
    const Quat open = fromEuler(0, right ? -angle : angle, 0);
    hinge.setLocalRotation(rotateTowards(hinge.localRotation(), open, speed * time().delta()));
}

// Position and rotation each have their own speed, so one may arrive before the other. Neither
// goes past its target.
void DriveVehicle::stepTo(const Object& target) {
    const float dt = time().delta();
    object().setPosition(moveTowards(object().position(), target.position(), stepSpeed * dt));
    object().setRotation(rotateTowards(object().rotation(), target.rotation(), turnSpeed * dt));
}

void DriveVehicle::playDoorSound() {
    // Silent under traffic control, and for a vehicle without CarComponents.
    if (traffic_controls || !carComponents) return;
    if (const auto sound = carComponents->carSounds.openDoor) sound->play();
}

} // namespace korvanta::vehicles
