#include "vehicles/kit/ai_car_controller.h"

#include "platform/core/log.h"
#include "platform/navigation/agent.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/wheels/wheel.h"

namespace korvanta::vehicles {

namespace {

/// Passes on what the detector's sphere meets. It has a body of its own, so that what the wide sphere meets is news
/// to it alone, and the car's own trigger events (brake zones) come from the car's solids only.
class DetectorRelay final : public Behaviour {
public:
    Ref<Zelt_AICarController> owner;

private:
    void onTriggerEnter(Collider& other) override {
        if (owner) owner->detected(other);
    }
};

/// The six rays: their angle to the right of forward in degrees, which length they take, and what a hit at x, the
/// share of that length, adds to the steering.
struct ObstacleRay {
    float angle;
    enum Length { Wide, Tight, Side } length;
    float (*steer)(float x);
};
constexpr ObstacleRay obstacleRays[] = {
    {25, ObstacleRay::Wide, [](float x) { return -0.5f + 0.5f * x; }},
    {-25, ObstacleRay::Wide, [](float x) { return 0.5f - 0.5f * x; }},
    {7, ObstacleRay::Tight, [](float x) { return x - 1; }},
    {-7, ObstacleRay::Tight, [](float x) { return 1 - x; }},
    {90, ObstacleRay::Side, [](float x) { return x - 1; }},
    {-90, ObstacleRay::Side, [](float x) { return 1 - x; }},
};

/// Speeds below which the car is let go at full gas and is not braked into a turn, km/h.
constexpr float fullGasBelow = 10, noTurnBrakeBelow = 25;
/// Speeds at which the car counts as stuck: km/h over all, m/s forward.
constexpr float stuckSpeed = 5, stuckForward = 1;

} // namespace

void Zelt_AICarController::awake() {
    carController = get<Zelt_CarControllerV3>();
    rigid = get<Body>();
    if (carController) {
        // It feeds the car, and the engine runs from the start.
        carController->externalController = true;
        carController->StartEngine(true);
    }
    if (!waypointsContainer) waypointsContainer = world().find<Zelt_AIWaypointsContainer>();

    Object& guide = object().addChild("Navigator");
    guide.setLayer(ignoreCastsLayer);
    navigator = guide.addWith<NavigationAgent>([](NavigationAgent& agent) {
        agent.radius = 1;
        agent.speed = 1;
        agent.angularSpeed = agent.acceleration = 100000;
        // It is put at the front axle each frame; the agent only says which way it would go.
        agent.movesObject = agent.turnsObject = false;
    });

    Object& sphere = object().addChild("Detector");
    sphere.setLayer(ignoreCastsLayer);
    Body& carried = sphere.add<Body>();
    carried.kinematic = true;
    carried.useGravity = false;
    sphere.add<SphereCollider>(detectorRadius).setTrigger();
    sphere.add<DetectorRelay>().owner = this;
    detector = sphere;

    OnZeltAISpawned.emit("OnZeltAISpawned", *this);
}

void Zelt_AICarController::onDestroy() { OnZeltAIDestroyed.emit("OnZeltAIDestroyed", *this); }

void Zelt_AICarController::Stop() {
    steerInput = gasInput = 0;
    brakeInput = 1;
    if (!carController) return;
    carController->steerInput = carController->gasInput = 0;
    carController->brakeInput = 1;
}

Vec3 Zelt_AICarController::frontAxle() const {
    // At the wheel's height as well as its place along the car: from the car's origin, on the ground, the rays would
    // graze the road.
    Vec3 wheel{};
    if (carController && carController->FrontLeftWheelCollider)
        wheel = object().pointToLocal(carController->FrontLeftWheelCollider->object().position());
    return object().pointToWorld({0, std::max(wheel.y, 0.f), wheel.z});
}

// Each frame

void Zelt_AICarController::update() {
    if (!carController || !carController->canControl) return;
    if (navigator) navigator->object().setPosition(frontAxle());
    dropLostTargets();
}

void Zelt_AICarController::dropLostTargets() {
    const Vec3 here = object().position();
    const float reach = 1.25f * detectorRadius;
    std::erase_if(targetsInZone, [&](const Ref<Zelt_CarControllerV3>& car) {
        return !car || !car->object().isActive() || !car->isEnabled() ||
               distance(car->object().position(), here) > reach;
    });
    targetChase = {};
    float nearest = INFINITY;
    for (const Ref<Zelt_CarControllerV3>& car : targetsInZone)
        if (const float gap = distance(car->object().position(), here); gap < nearest) {
            nearest = gap;
            targetChase = car->object();
        }
}

// Each physics step

void Zelt_AICarController::fixedUpdate() {
    if (!carController || !rigid || !carController->canControl) return;
    navigate();
    castRays();
    feedCar();
    checkStuck();
}

Vec3 Zelt_AICarController::wished(Vec3 point) const {
    // On a navigation mesh the agent knows the way; elsewhere, as on the streets, the car heads straight for it.
    if (navigator && navigator->isOnMesh() && !navigator->isPathPending()) {
        const Vec3 velocity = navigator->desiredVelocity();
        if (lengthSquared(velocity) > 1e-6f) return velocity;
    }
    return normalized(withY(point - frontAxle(), 0));
}

bool Zelt_AICarController::headFor(Vec3 point) {
    if (navigator) navigator->setDestination(point);
    const Vec3 local = object().directionToLocal(wished(point));
    const float steer = clamp(1.5f * local.x, -1, 1);
    const float speed = carController->speed;
    if (inBrakeZone) {
        gasInput = 1 - clamp01(speed / std::max(maximumSpeedInBrakeZone, 1e-3f));
        brakeInput = clamp01((speed - maximumSpeedInBrakeZone) / std::max(maximumSpeedInBrakeZone, 1e-3f));
    } else {
        gasInput = speed < fullGasBelow ? 1 : clamp(1 + std::abs(rayInput) / 10 - std::abs(steer) / 10, 0.75f, 1);
    }
    if (carController->changingGear) gasInput = 0;
    steerInput = clamp(ignoreWaypointNow ? rayInput : steer + rayInput, -1, 1) * float(carController->direction);
    if (!inBrakeZone) brakeInput = speed < noTurnBrakeBelow ? 0 : std::min(std::abs(steerInput), 1.f) * 0.25f;
    return true;
}

void Zelt_AICarController::standWithTheBrakeOn(std::string_view why) {
    if (!std::exchange(warned, true)) log::warning(why);
    steerInput = gasInput = 0;
    brakeInput = 1;
}

void Zelt_AICarController::navigate() {
    if (_AIType == AIType::ChaseTarget) {
        warned = false;
        if (targetChase)
            headFor(targetChase->position());
        else
            steerInput = gasInput = 0, brakeInput = 1; // Nobody to chase: it waits.
        return;
    }
    if (!waypointsContainer) return standWithTheBrakeOn(noContainerMessage);
    List<Ref<Object>>& points = waypointsContainer->waypoints;
    std::erase(points, Ref<Object>{});
    if (points.empty()) return standWithTheBrakeOn(noWaypointsMessage);
    warned = false;
    if (currentWaypoint < 0 || currentWaypoint >= int(points.size())) currentWaypoint = 0;
    const Vec3 goal = points[std::size_t(currentWaypoint)]->position();
    headFor(goal);
    if (distance(withY(goal, 0), withY(object().position(), 0)) < float(nextWaypointPassRadius)) {
        ++currentWaypoint;
        ++totalWaypointPassed;
        if (currentWaypoint >= int(points.size())) {
            currentWaypoint = 0;
            ++lap;
        }
    }
}

void Zelt_AICarController::castRays() {
    Physics& physics = Physics::of(world());
    const Vec3 origin = frontAxle();
    float sum = 0;
    bool any = false;
    for (const ObstacleRay& ray : obstacleRays) {
        const float reach = ray.length == ObstacleRay::Wide    ? wideRayLength
                            : ray.length == ObstacleRay::Tight ? tightRayLength
                                                               : sideRayLength;
        if (reach <= 0) continue;
        const Vec3 direction = object().rotation() * (fromEuler(0, ray.angle, 0) * axis::forward);
        for (const Hit& hit : physics.castRayThrough({origin, direction}, reach,
                                                     {.layers = obstacleLayers, .triggers = Triggers::Ignore})) {
            if (hit.object().isWithin(object())) continue;
            sum += ray.steer(clamp01(hit.distance / reach));
            any = true;
            break;
        }
    }
    raycasting = any;
    rayInput = any ? sum : 0;
    ignoreWaypointNow = any && std::abs(rayInput) > 0.5f;
}

void Zelt_AICarController::feedCar() {
    Zelt_CarControllerV3& car = *carController;
    const bool forward = car.direction == 1;
    float gas = gasInput;
    if (limitSpeed) gas *= clamp01(10 * (1 - clamp01(car.speed / std::max(maximumSpeed, 1e-3f))));
    car.gasInput = forward ? gas : 0;
    car.steerInput = smoothedSteer ? lerp(car.steerInput, steerInput, clamp01(20 * time().delta())) : steerInput;
    car.brakeInput = forward ? brakeInput : gasInput;
}

void Zelt_AICarController::checkStuck() {
    Zelt_CarControllerV3& car = *carController;
    const float forwardSpeed = object().directionToLocal(rigid->velocity()).z;
    if (car.speed <= stuckSpeed && forwardSpeed < stuckForward) resetTime += time().delta();
    if (resetTime >= backOffAfter) car.direction = -1;
    if (resetTime >= driveOnAfter || car.speed >= drivesOnAt) {
        car.direction = 1;
        resetTime = 0;
    }
}

// Trigger volumes

void Zelt_AICarController::onTriggerEnter(Collider& other) {
    if (const Ref<Zelt_AIBrakeZone> zone = other.object().get<Zelt_AIBrakeZone>()) {
        inBrakeZone = true;
        maximumSpeedInBrakeZone = zone->targetSpeed;
    }
}

void Zelt_AICarController::onTriggerExit(Collider& other) {
    if (!other.object().get<Zelt_AIBrakeZone>()) return;
    inBrakeZone = false;
    maximumSpeedInBrakeZone = 0;
}

void Zelt_AICarController::detected(Collider& other) {
    const Ref<Zelt_CarControllerV3> car = other.object().getInParents<Zelt_CarControllerV3>();
    if (!car || !car->object().hasTag(targetTag) || &car->object() == &object()) return;
    if (std::ranges::find(targetsInZone, car) == targetsInZone.end()) targetsInZone.push_back(car);
}

} // namespace korvanta::vehicles
