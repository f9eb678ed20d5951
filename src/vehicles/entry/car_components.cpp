/*
 * Watches the player's car while it drives and flies: it pushes the car through boost zones,
 * answers each wheel's contact with the ground, and holds or throws out the driver. A wheel in the
 * air marks the flight; a wheel on the ground schedules landing calls by name, which restore the
 * road values and clear the flight's flags, unless takeOff cancels them first. Much of the state
 * is static and shared with the roll, ramp and boost code. The door controller moves the doors
 * through CarComponents, one step a frame.
 */
#include "vehicles/entry/car_components.h"

#include "hero/keys.h"
#include "openworld/open_world_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/wheel.h"
#include "platform/storage/preferences.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/scene/scene_manager.h"
#include "vehicles/settings/vehicle_settings.h"
#include "vehicles/stunts/ramp_flight.h"
#include "vehicles/stunts/roll_stunt.h"
#include "vehicles/stunts/slow_motion.h"

namespace korvanta::vehicles {

namespace {

/// The key of the stunt level under way, as the mission start writes it.
constexpr std::string_view stuntLevel = "stunt_level";

// `incarsit` is raised by DriveVehicle once the hero is in the seat and lowered as he climbs out,
// so the walk to the door does not count.
bool heroSitsInACar() {
    const Ref<DriveVehicle> walker = DriveVehicle::instance;
    return walker && walker->incarsit;
}

} // namespace

// Level 4 gives 5, level 7 gives 12, and any other number 10.
float CarComponents::boostFor(int level) { return level == 4 ? 5.f : level == 7 ? 12.f : 10.f; }

void CarComponents::awake() { instance = this; }

// `instance` is set again here because another car may have woken since awake. The boost is read
// once, so a stunt level stored later does not change it.
void CarComponents::start() {
    controller = get<Zelt_CarControllerV3>();
    player_script = get<playerscript>();
    forceAmount = boostFor(prefs().getInt(stuntLevel));
    instance = this;
    inair = false;
    rb = get<Body>();
}

void CarComponents::update() {
    // A car without its flight, body or seat is not fitted for the watch.
    if (!player_script || !rb || !sitPoint) return;
    boostPush();
    // Wheels are judged one by one: a car with one wheel up runs both branches in the same frame,
    // so wheelDown and wheelUp must bear being repeated and mixed.
    for (const Ref<WheelCollider>& wheel : wheels) {
        if (wheel->isGrounded())
            wheelDown();
        else
            wheelUp();
    }
    carryDriver();
}

// A velocity change ignores the car's mass. With a force of 10 the car gains 10 m/s each second,
// so 40 m/s over the 4 seconds if nothing slows it.
void CarComponents::boostPush() {
    if (!boostforce::instunt) return;
    // Along the world's +Z, whichever way the car faces: the courses are laid out that way.
    rb->addForce(Vec3{0, 0, forceAmount * time().delta()}, Push::VelocityChange);
    // Counted from the first frame of the push, however long the car stays in the zone.
    if (!isCallPending("disableboost")) callAfter("disableboost", boostSeconds, &CarComponents::disableboost);
}

// Runs for every grounded wheel in every frame, also in plain driving, so whatever is added here
// must be harmless when repeated.
void CarComponents::wheelDown() {
    playerscript& flight = *player_script;
    // One pending call of each does what many would: each only clears flags and sets fixed values.
    const auto schedule = [this](const char* name, float delay, void (CarComponents::*landing)()) {
        if (!isCallPending(name)) callAfter(name, delay, landing);
    };
    // The delay counts from the first contact. Later contacts find the call pending and do not
    // push it back.
    if (flight.inAir || inair) schedule("CarLanded", landingDelay, &CarComponents::CarLanded);
    if (flight.stuntstarted_ramps) schedule("CarLanded_ramps", rampLandingDelay, &CarComponents::CarLanded_ramps);
    if (flight.grandstunt) schedule("CarLandedgrand", rampLandingDelay, &CarComponents::CarLandedgrand);
    rb->frozenPosition = noAxes;
    rb->frozenRotation = noAxes;
    if (stuntrollvxr::inroll && heroSitsInACar()) {
        controller->setEnabled(true);
        rb->angularDrag = landingAngularDrag;
        if (const Ref<Object> walker = DriveVehicle::instance->player)
            if (const auto entry = walker->get<DriveVehicle>()) entry->setEnabled(true);
        showSeatedHero(true);
        Zelt_Settings::Instance(resources()).behaviorType = Zelt_Settings::BehaviorType::SemiArcade;
    }
    // The seat has one child of its own; a second means that the hero's models are there.
    if (sitPoint->childCount() > 1) showSeatedHero(true);
    const Ref<stuntrollvxr> roll = get<stuntrollvxr>();
    if (stuntrollvxr::inroll && roll) roll->resetanim();
    // The flag is lowered in this block, so the doors and the camera are put back once, at the
    // first wheel to touch.
    if (stuntrollvxr::inair_slow) {
        if (roll) roll->resetdoors();
        if (const auto ramp = slowmocameraaction::instnce) ramp->playercamera();
        stuntrollvxr::inair_slow = false;
    }
    if (door) door->setActive(true);
    if (door_right) door_right->setActive(true);
    if (const auto ramp = slowmocameraaction::instnce) ramp->stuntstart = false;
}

void CarComponents::wheelUp() {
    inair = true;
    const bool seated = heroSitsInACar();
    // Out of sight while the chassis rolls, so that he does not turn through the roof.
    if (seated && stuntrollvxr::inroll) showSeatedHero(false);
    if (!seated && sitPoint->childCount() > 1) showSeatedHero(true);
    rb->angularDrag = landingAngularDrag;
}

// While `driving` holds, the driver is put on the seat's pose every frame. DriveVehicle lowers it
// as the hero climbs in.
void CarComponents::carryDriver() {
    if (!driver) return;
    if (driving) {
        driver->setPose(sitPoint->pose());
        return;
    }
    // The hero has opened the door: the driver goes out limp, once.
    Object& thrown = *driver;
    // Letting go of the reference is what makes this happen once: the next frame returns at the
    // top.
    driver = {};
    thrown.setPose(handleTrigger->pose());
    for (const Ref<Body>& body : thrown.getAllInChildren<Body>(Search::IncludeInactive)) body->kinematic = false;
    for (const Ref<Collider>& part : thrown.getAllInChildren<Collider>(Search::IncludeInactive)) part->setEnabled(true);
    if (const auto voice = thrown.get<AudioSource>(); voice && !deathSoundClips.empty()) {
        voice->clip = random().pick(deathSoundClips);
        voice->play();
    }
    thrown.destroyAfter(ejectedSeconds);
    // Loosened from the car, so that the body stays in the street when the car drives off.
    thrown.setParent(nullptr);
}

// For model number 2 this is child 1 of the seat, then its child 2, then child 1 of that. A
// missing level or a number outside the list gives an empty reference, which showSeatedHero passes
// over.
Ref<Object> CarComponents::seatedHero() const {
    if (!sitPoint || sitPoint->childCount() < 2) return {};
    const Object& models = sitPoint->child(1);
    const int model = prefs().getInt(hero::keys::heroModel);
    if (model < 0 || model >= models.childCount()) return {};
    const Object& chosen = models.child(model);
    return chosen.childCount() > 1 ? Ref<Object>(chosen.child(1)) : Ref<Object>{};
}

void CarComponents::showSeatedHero(bool shown) const {
    if (const Ref<Object> model = seatedHero()) model->setActive(shown);
}

// The down force is ten times the road's: at 100 km/h, 25,000 N instead of 2,500 N. CarLanded
// undoes all three values.
void CarComponents::SetCarforLanding() {
    rb->angularDrag = landingAngularDrag;
    controller->downForce = landingDownForce;
    rb->drag = landingDrag;
}

void CarComponents::CarLanded() {
    controller->downForce = roadDownForce;
    rb->angularDrag = roadAngularDrag;
    rb->drag = roadDrag;
    inair = false;
    playerscript& flight = *player_script;
    flight.inAir = flight.stuntStarted = flight.stuntstarted_ramps = false;
}

// CarLanded leaves `grandstunt` raised, so it can still be tested here and the far camera is left
// once.
void CarComponents::CarLandedgrand() {
    CarLanded();
    if (!player_script->grandstunt) return;
    if (const auto manager = openworld::openWorldManager::instance) manager->exitTovra();
    player_script->grandstunt = false;
}

// Clears the flight's flags only; drag, down force and `inair` stay as they are.
void CarComponents::defaultvalues() {
    playerscript& flight = *player_script;
    flight.inAir = flight.stuntStarted = flight.stuntstarted_ramps = false;
}

// These names must match the ones that wheelDown schedules under.
void CarComponents::takeOff() {
    for (const char* landing : {"CarLanded", "CarLanded_ramps", "CarLandedgrand"}) cancelCalls(landing);
}

// Cancelling matters when this is called early: the timer left over would cut the next boost
// short.
void CarComponents::disableboost() {
    boostforce::instunt = false;
    cancelCalls("disableboost");
}

// Moves one frame's worth, so callers repeat it until the doors arrive. At 250 degrees a second
// and a 0.02 second frame, that is 5 degrees.
void CarComponents::swingDoors(float angle, float speed) {
    const float step = speed * time().delta();
    door->setLocalRotation(rotateTowards(door->localRotation(), fromEuler(0, angle, 0), step));
    door_right->setLocalRotation(rotateTowards(door_right->localRotation(), fromEuler(0, -angle, 0), step));
}

// The doors ---------------------------------------------------------------------------------------------------------

void doorcontroller::onDisable() {
    stopRoutines();
    stuntslow = false;
}

void doorcontroller::update() {
    const Ref<CarComponents> parts = CarComponents::instance;
    // Every player car carries one, but only the car that the hero drives swings its doors: the others would add
    // their steps to the same doors.
    if (!parts || &parts->object() != &object()) return;
    const Ref<Zelt_CarControllerV3> car = get<Zelt_CarControllerV3>();
    // A single step, since the flag is lowered right after it.
    if (parts->doorsbool && car && car->speed > 0) {
        parts->swingDoors(0, 250);
        parts->doorsbool = false;
    }
    const Ref<stuntrollvxr> roll = get<stuntrollvxr>();
    if (roll && roll->outroll2) {
        parts->swingDoors(50, 500);
        startRoutine(closing(roll->outroll2));
    }
    if (roll && roll->outroll) {
        parts->doorsopen();
        startRoutine(closing(roll->outroll));
    }
    if (car && car->hitothercar) {
        parts->doorsopenslow();
        startRoutine(closing(car->hitothercar));
    }
}

// Started anew in each frame that the flag is up, about one second's worth. Each of these routines
// later gives one closing step, and together they bring the doors back at 50 degrees a second. A
// single routine would move them by one frame only.
Routine doorcontroller::closing(bool& flag) {
    // The flag lives on this car's own parts, which live as long as this component's object, as does the routine.
    co_await wait::seconds(1);
    flag = false;
    co_await wait::seconds(1);
    if (const auto parts = CarComponents::instance) parts->doorsclose();
}

// The small turns -----------------------------------------------------------------------------------------------------

void DummyWheelRotate::update() {
    // The right-hand wheel of each axle sets both sides, so the front pair shares one steering
    // angle.
    const Quat front = ParrentCarWheel_FR->rotation(), rear = ParrentCarWheel_BR->rotation();
    dummyWheel_FR->setRotation(front);
    dummyWheel_FL->setRotation(front);
    dummyWheel_BR->setRotation(rear);
    dummyWheel_BL->setRotation(rear);
}

void rotate1::fixedUpdate() {
    // At 90 km/h this turns 90 degrees a second, a full turn in 4 seconds.
    zangle = Zelt_CarControllerV3::Instance(world()).speed;
    object().rotate({0, 0, zangle * time().delta()});
}

void movelightobjects::update() {
    const Ref<Zelt_CarControllerV3> car = Zelt_SceneManager::Instance(world()).activePlayerVehicle;
    get<Animator>()->setInt("play", car && car->lowBeamHeadLightsOn ? 1 : 0);
}

} // namespace korvanta::vehicles
