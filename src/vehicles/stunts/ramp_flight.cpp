#include "vehicles/stunts/ramp_flight.h"

#include "common/tags.h"
#include "openworld/open_world_manager.h"
#include "platform/device/device.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/ui/canvas.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/entry/car_components.h"

namespace korvanta::vehicles {

using openworld::openWorldManager;

namespace {

/// The trigger tags of a course that the car's flight answers.
namespace ramps {
constexpr std::string_view ramp = "stunt", cameraRamp = "stunt2", end = "stuntend", alignedEnd = "stuntend2",
                           rampEnd = "stuntend3", slowEnd = "slowend", abort = "no entry", gravity = "stuntTovra";
}

/// The far camera of a gravity ramp, in metres.
constexpr float gravityDistance = 15, gravityHeight = 7;
/// Drag of a car carried off a fixed-speed guide, and of the guide's own body when the car arrives.
constexpr float arrivedDrag = 0.3f;

Zelt_CarControllerV3& controllerOf(Object& car) { return *car.get<Zelt_CarControllerV3>(); }

/// Moves the car's body toward `target` by at most `step` metres, and stops it there once it reaches it.
void carryToward(Object& car, const Object& target, float step) {
    const Vec3 next = moveTowards(car.position(), target.position(), step);
    const auto body = car.get<Body>();
    if (body) glideTo(*body, next);
    car.setPosition(next);
    // Gliding on, the body passes the target between two steps: the glide back onto it would throw the car backwards.
    if (body && next == target.position()) body->setVelocity({});
}

} // namespace

void glideTo(Body& body, Vec3 next) {
    // At the speed of the glide, so that the car leaves the guidance as it moved, not with the fall that gravity would
    // have gathered meanwhile.
    const float step = body.time().delta();
    if (step > 0) body.setVelocity((next - body.object().position()) / step);
    body.moveTo(next);
}

Ref<Object> playerVehicleOf(const Collider& other) {
    const Ref<Body> body = other.body();
    if (!body || !body->object().hasTag(tags::player)) return {};
    return body->object();
}

void stuntdata::awake() {
    const Object& ramp = object();
    switch (stuntDirection) {
    case Direction::up: Dir = ramp.up() * float(StuntDirection) * StuntSpeed; break;
    case Direction::right: Dir = ramp.right() * float(StuntDirection) * StuntSpeed; break;
    case Direction::forward:
        StuntSpeed *= 3;
        Dir = ramp.forward() * float(StuntDirection) * StuntSpeed;
        break;
    }
}

// The car's flight ------------------------------------------------------------------------------------------------

void playerscript::awake() {
    position = object().position();
    rb = get<Body>();
    if (!isbike) controller = get<Zelt_CarControllerV3>();
}

void playerscript::update() {
    if (!gameplay) gameplay = openWorldManager::instance;
}

void playerscript::SetCarforLanding() {
    rb->angularDrag = CarComponents::landingAngularDrag;
    if (!isbike) controller->downForce = CarComponents::landingDownForce;
}

void playerscript::startFlight(const Object& ramp, bool withCamera) {
    if (!isbike) StuntSpeed = flightShare * controller->speed;
    stuntStarted = true;
    if (const auto parts = get<CarComponents>()) parts->takeOff();
    stuntDataScript = ramp.get<stuntdata>();
    StuntTarget = stuntDataScript->Target;
    inAir = true;
    if (stuntDataScript->useStunt) {
        stuntDirection = stuntDataScript->Dir;
        // A spin about the car's own axes, at once, whatever its mass.
        rb->addLocalTorque(stuntDataScript->Dir, Push::VelocityChange);
    }
    if (!withCamera) return;
    stuntstarted_ramps = true;
    openWorldManager::instance->enterstunt(stuntDataScript->camDistance, stuntDataScript->camHeight);
}

void playerscript::onTriggerEnter(Collider& other) {
    const Object& trigger = other.object();
    if (trigger.hasTag(ramps::ramp) && !stuntStarted) startFlight(trigger, false);
    if (trigger.hasTag(ramps::cameraRamp) && !stuntStarted) startFlight(trigger, true);
    if (trigger.hasTag(ramps::end)) {
        stuntStarted = false;
        rb->setAngularVelocity({});
        SetCarforLanding();
    }
    if (trigger.hasTag(ramps::alignedEnd)) {
        stuntStarted = false;
        rb->setAngularVelocity({});
        const float turn = flightShare * (isbike ? 0 : controller->speed) * time().fixedStep();
        object().setRotation(rotateTowards(object().rotation(), trigger.rotation(), turn));
        SetCarforLanding();
        openWorldManager::instance->enterexit();
    }
    if (trigger.hasTag(ramps::rampEnd)) {
        stuntStarted = stuntstarted_ramps = false;
        SetCarforLanding();
        openWorldManager::instance->enterexit();
    }
    if (trigger.hasTag(ramps::slowEnd)) stuntstarted_ramps = false;
    if (trigger.hasTag(ramps::abort)) {
        openWorldManager::instance->enterexit();
        stuntStarted = stuntstarted_ramps = false;
    }
    if (trigger.hasTag(ramps::gravity)) {
        openWorldManager::instance->enterstuntTovra(gravityDistance, gravityHeight);
        grandstunt = true;
    }
}

void playerscript::fixedUpdate() {
    if (!(stuntStarted || stuntstarted_ramps) || !stuntDataScript) return;
    const float dt = time().delta();
    position = moveTowards(rb->object().position(), StuntTarget->position(), StuntSpeed * dt);
    glideTo(*rb, position);
    object().setPosition(position);
    if (distance(object().position(), StuntTarget->position()) < alignDistance) {
        rb->setAngularVelocity({});
        const Quat turned = rotateTowards(object().rotation(), StuntTarget->rotation(), alignSpeed * dt);
        rb->turnTo(turned);
        object().setRotation(turned);
    }
}

// The guides --------------------------------------------------------------------------------------------------------

void RampGuide::onTriggerEnter(Collider& other) {
    const Ref<Object> entering = playerVehicleOf(other);
    if (!entering) return;
    car = entering;
    entered();
}

void RampGuide::takeCar(float degreesPerSecond) {
    car->setRotation(rotateTowards(car->rotation(), object().rotation(), degreesPerSecond * time().delta()));
    instunt = true;
}

bool RampGuide::carry(float metresPerSecond) {
    if (!instunt || !car || !target) return false;
    carryToward(*car, *target, metresPerSecond * time().delta());
    return true;
}

void stunt_view::awake() {
    instunt = false;
    instance = this;
}

void stunt_view::entered() {
    speed = playerscript::flightShare * controllerOf(*car).speed;
    rb = car->get<Body>();
    if (!inner) return;
    boostforce::instunt = false;
    takeCar(speed);
}

void stunt_view::fixedUpdate() {
    // A car that has gone is tried again next step, as the guide has nothing else to do.
    if (!rb || !carry(speed)) return;
    if (distance(car->position(), target->position()) < landingDistance) {
        rb->setAngularVelocity({});
        if (const auto parts = CarComponents::instance) parts->SetCarforLanding();
    }
}

void stunt_view::onTriggerExit(Collider& other) {
    if (playerVehicleOf(other)) instunt = false;
}

void stunt_view1::awake() {
    instunt = false;
    instance = this;
}

void stunt_view1::entered() { takeCar(carrySpeed); }

void stunt_view1::fixedUpdate() {
    if (!carry(carrySpeed)) return;
    if (lengthSquared(car->position() - target->position()) < 1e-10f) {
        if (const auto body = get<Body>()) body->drag = arrivedDrag;
        instunt = false;
    }
}

void stunt_view1::onTriggerExit(Collider& other) {
    const Ref<Object> leaving = playerVehicleOf(other);
    if (!leaving) return;
    if (const auto body = leaving->get<Body>()) {
        body->drag = CarComponents::roadDrag;
        body->angularDrag = CarComponents::roadAngularDrag;
    }
}

void boostforce::onTriggerEnter(Collider& other) {
    if (playerVehicleOf(other)) instunt = true;
}

// Course pieces -------------------------------------------------------------------------------------------------------

void stunttrack::onEnable() { callAfter("delay", 0.5f, &stunttrack::delay); }

void stunttrack::delay() {
    if (stunttracks) stunttracks->setActive(true);
    if (stunttrack2) stunttrack2->setActive(true);
}

void distroy_prefeb::onTriggerEnter(Collider& other) {
    if (!playerVehicleOf(other)) return;
    openWorldManager& manager = *openWorldManager::instance;
    // A time challenge or a race that runs past the spiral's foot goes on.
    if (manager.otherMissionUnderWay()) return;
    manager.moveto = false;
    if (const auto group = manager.hudnav->get<ui::CanvasGroup>()) group->alpha = 1;
    manager.openworldcheck->setActive(true);
    if (device().memoryMb() > openWorldManager::propsMemory && manager.containerholder)
        manager.containerholder->setActive(true);
    manager.stuntmode = false;
    // The course that it belongs to, or the one under way.
    if (const Ref<Object> course = level_to_Destroy ? level_to_Destroy : manager.current_level)
        course->destroyAfter(0.5f);
    manager.backToFreeRoam();
}

} // namespace korvanta::vehicles
