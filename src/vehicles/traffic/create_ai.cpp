/*
 * Keeps traffic and pedestrians going around a spawner: two timers count down, and when one runs
 * out it tries to add a person or some cars. Cars appear on road nodes in a ring round the
 * spawner, out of the main camera's view, until the count kept in `AIContoller` reaches its cap.
 * From then on cars already made are moved instead, at most one per interval, and `watchCars`
 * measures which of them are stuck. New and moved cars both pass through `placeOnNode`, which sets
 * the driver's way and heading and clears its old state.
 */
#include "vehicles/traffic/create_ai.h"

#include "common/tags.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "vehicles/registry/ai_controller.h"
#include "vehicles/traffic/ai_vehicle.h"

namespace korvanta::vehicles {

namespace {

/// How far a spawned car is lifted above the ground that the ray finds below its node.
constexpr float spawnLift = 0.5f;
/// Metres round a person's spawn point that must be free of people and cars.
constexpr float humanClearance = 25;
/// How far from the spawner a person may appear, and how far the walkable ground is looked for from there.
constexpr float humanReach = 200;

// Without a main camera nothing counts as seen, so sight rules out no node.
bool seenByMainCamera(World& world, const Bounds& bounds) {
    const Ref<Camera> camera = Camera::main(world);
    return camera && camera->sees(bounds);
}

bool seenByAnyCamera(const Object& car) {
    for (const Ref<Renderer>& part : car.getAllInChildren<Renderer>())
        if (part->isVisible()) return true;
    return false;
}

// Turns about the vertical axis only, with 0 degrees along +z: a target due +x gives atan2(1, 0),
// so 90. Points that coincide on the ground plane give no direction, hence the identity.
Quat facing(Vec3 from, Vec3 to) {
    const Vec3 along = withY(to - from, 0);
    return length(along) < 1e-3f ? Quat{} : fromEuler(0, toDegrees(std::atan2(along.x, along.z)), 0);
}

} // namespace

// The manager is read only here; if it is not set yet, `AICScript` stays null and neither people
// nor cars are made.
void CreateAI::awake() { AICScript = AIContoller::manager; }

void CreateAI::update() {
    const float dt = time().delta();
    if (createHumans && AICScript && !AICScript->humansPrefabs.empty()) {
        if (humanTimer == 0) {
            const List<Template>& people = AICScript->humansPrefabs;
            CeateAIHuman(people[random().range(0, people.count())]);
            // The wait restarts even when no person could be placed, so a failed attempt costs a
            // full interval.
            humanTimer = InstantiateTime;
        } else {
            humanTimer = moveTowards(humanTimer, 0, dt);
        }
    }
    if (createVehicles) {
        watchCars(dt);
        if (vehicleTimer == 0)
            spawnCars();
        else
            vehicleTimer = moveTowards(vehicleTimer, 0, dt);
    }
}

void CreateAI::spawnCars() {
    if (!AICScript) return;
    const bool full = AICScript->currentVehicles >= AICScript->maxVehicles;
    if (full) {
        // No more cars may be made: one that is far behind or stuck, and out of sight, comes back into the ring.
        const Vec3 here = object().position();
        for (Made& car : made) {
            if (!car.car) continue;
            Object& body = car.car->object();
            const float away = distance(body.position(), here);
            const bool behind = away > farBehind, stuck = car.still >= stuckTime;
            if (!behind && !stuck) continue;
            // A car in view is left alone unless it is both stuck and beyond `outOfNotice`; being
            // far behind is not enough while any part of it is visible.
            if (seenByAnyCamera(body) && !(stuck && away > outOfNotice)) continue;
            for (const Ref<Node>& node : unseenSpawnNodes()) {
                if (carNear(node->object().position())) continue;
                placeOnNode(body, *node);
                // The stuck measurement restarts from the new place, or the car would be picked
                // again at the next interval.
                car.at = body.position();
                car.still = 0;
                break;
            }
            // Stops at the first car that qualifies, even if no node was free for it.
            break;
        }
        vehicleTimer = InstantiateTime;
        return;
    }
    for (const Ref<Node>& node : unseenSpawnNodes()) {
        if (vehiclesPrefabs.empty()) break;
        InstantiateVehicle(*node);
        // Set only when a node was found: with none in the ring the timer stays at 0 and the
        // search repeats next frame.
        vehicleTimer = InstantiateTime;
    }
}

List<Ref<Node>> CreateAI::unseenSpawnNodes() {
    List<Ref<Node>> found;
    const Vec3 here = object().position();
    for (const Ref<Collider>& collider :
         Physics::of(world()).overlapSphere(here, searchRadius, {.layers = nodeMask, .triggers = Triggers::Hit})) {
        const float away = distance(collider->object().position(), here);
        if (away <= nearestSpawn || away >= farthestSpawn) continue;
        const Ref<Node> node = collider->object().get<Node>();
        if (node && !seenByMainCamera(world(), collider->bounds())) found.push_back(node);
    }
    return found;
}

bool CreateAI::carNear(Vec3 point) const {
    for (const Ref<Collider>& collider : Physics::of(world()).overlapSphere(point, offsetDistance))
        if (collider->object().hasTag(tags::vehicle)) return true;
    return false;
}

void CreateAI::InstantiateVehicle(Node& node) {
    if (carNear(node.object().position())) return;
    const Template& drawn = vehiclesPrefabs[random().range(0, vehiclesPrefabs.count())];
    // Checked again for each node, since `spawnCars` tests the cap once for the whole list: with
    // 19 cars of 20 and three nodes, the first makes the twentieth and the other two stop here.
    if (AICScript->currentVehicles >= AICScript->maxVehicles) return;
    const std::optional<Hit> ground =
        Physics::of(world()).castRay({node.object().position(), -axis::up}, INFINITY, {.triggers = Triggers::Ignore});
    if (!ground) return;
    ++AICScript->currentVehicles;
    Object& car = world().instantiate(
        drawn, {.position = ground->point + axis::up * spawnLift, .parent = holder, .name = "AIVehicle"});
    AiVehicleCreated = car;
    // A car without a driver still counts toward the cap, but is not in `made` and so is never
    // moved.
    if (const auto driver = car.get<vehicles::AIVehicle>()) {
        placeOnNode(car, node);
        made.push_back({driver, car.position()});
    }
}

// The car must carry an `AIVehicle`, which is dereferenced unchecked. Its height is kept, so a new
// car keeps its lift above the ground.
void CreateAI::placeOnNode(Object& car, Node& node) {
    vehicles::AIVehicle& driver = *car.get<vehicles::AIVehicle>();
    const Vec3 at = node.object().position();
    Vec3 position = withY(at, car.position().y);
    const auto toward = [&](const Ref<Object>& other) {
        return other ? facing(at, other->position()) : car.rotation();
    };
    if (node.mode == wayModes::twoWay) {
        // The upper bound is exclusive, so this draws 1 or 2, an even choice of direction.
        randomWay = random().range(1, 3);
        const bool left = randomWay == 1;
        driver.wayMove = left ? WayMove::Left : WayMove::Right;
        driver.myStatue = left ? nodeStates::nextPoint : nodeStates::previousPoint;
        car.setRotation(toward(left ? node.previousNode : node.nextNode));
        driver.nextNode = left ? node.nextNode : node.previousNode;
        // Must follow `setRotation`, as the offset is to the right of the new heading: facing +z
        // with a width of 4, the car shifts 4 metres toward +x.
        position += car.right() * node.widthDistance;
    } else {
        driver.wayMove = WayMove::Right;
        driver.myStatue = nodeStates::previousPoint;
        car.setRotation(toward(node.nextNode));
        driver.nextNode = node.nextNode;
        position += car.right() * random().range(-node.widthDistance / 2, node.widthDistance / 2);
    }
    car.setPosition(position);
    driver.currentNode = node.object();
    // A car brought back starts afresh: no way drawn, no wait, no swerve, and a new offset at the first node.
    driver.lastNode = {};
    driver.waysActive = driver.RearGear = false;
    driver.waitingTime = driver.stopTimer = driver.hittingTimer = driver.raycastSteer = driver.AISteer = 0;
    // `widthDistanceRefrash` returns early when this equals the node's width, so a value that no
    // ordinary width matches forces a new draw.
    driver.maxWidthDistance = -1;
    if (const auto body = car.get<Body>()) body->setVelocity({}).setAngularVelocity({});
}

void CreateAI::watchCars(float dt) {
    for (Made& car : made) {
        if (!car.car) continue;
        const Vec3 now = car.car->object().position();
        // Waiting at a light is not being stuck, however long it lasts.
        if (car.car->trafficStop) {
            car.still = 0;
        } else if (distance(now, car.at) < stuckDistance) {
            car.still += dt;
        } else {
            // The reference point moves only once the car is `stuckDistance` away from it, so
            // creeping to and fro on the spot still adds up as standing.
            car.at = now;
            car.still = 0;
        }
    }
}

void CreateAI::CeateAIHuman(const Template& person) {
    const Vec2 offset = random().inUnitCircle() * humanReach;
    const Vec3 wanted = object().position() + Vec3{offset.x, 0, offset.y};
    // The snap to walkable ground can move the point by up to `humanReach` again, on top of the
    // random offset.
    const std::optional<Vec3> point = Navigation::of(world()).nearestPoint(wanted, humanReach);
    if (!point) return;
    for (const Ref<Collider>& collider : Physics::of(world()).overlapSphere(*point, humanClearance))
        if (collider->object().hasTag(tags::human) || collider->object().hasTag(tags::vehicle)) return;
    if (!AICScript || AICScript->currentHumans >= AICScript->maxHumans) return;
    ++AICScript->currentHumans;
    world().instantiate(person, {.position = *point});
}

} // namespace korvanta::vehicles
