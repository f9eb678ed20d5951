#include "vehicles/traffic/ai_vehicle.h"

#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "vehicles/registry/ai_controller.h"

#include <charconv>

namespace korvanta::vehicles {

namespace {

/// The obstacle rays: where across the front each starts (-1, 0, 1), how far out it leans and how long it is, and
/// what a hit does. The fifth looks back.
struct Ray {
    float x, lean, length;
    enum Side { Left, Middle, Right, Back } side;
    float leastWait, mostWait; ///< Seconds, when the hit is close.
};
constexpr std::array<Ray, 6> rays{{
    {-1, -1, 7, Ray::Left, 2, 5},
    {0, 0, 10, Ray::Middle, 5, 10},
    {1, 1, 7, Ray::Right, 2.5f, 5},
    {-1, -3, 6, Ray::Left, 2, 5},
    {0, 0, 0, Ray::Back, 0, 0},
    {1, 3, 6, Ray::Right, 2.5f, 5},
}};
/// Metres within which a side ray's hit is close.
constexpr float sideClose = 0.5f;
/// Above this many km/h a side ray's hit slows the car.
constexpr float slowingSpeed = 10;
/// The steering's full lock, in degrees, and its scales forward and in reverse.
constexpr float steerLimit = 65, forwardLock = 60, reverseLock = -40;
/// Seconds of pushing against an obstacle before it backs away, and of a clear road before it drives on.
constexpr float pushTime = 3, clearTime = 1;
/// A car that has pushed for this many seconds below the first speed, in km/h, is held by something that its rays do
/// not see, such as a post against its flank; it is free again above the second.
constexpr float stallSeconds = 2, stallSpeed = 1, freeSpeed = 3;

/// The whole number that a name reads as; a name that is none reads as 0.
int numberOf(const std::string& name) {
    int number = 0;
    std::from_chars(name.data(), name.data() + name.size(), number);
    return number;
}

} // namespace

void AIVehicle::start() {
    // The cars take turns at casting their rays.
    frame = random().range(0, sightInterval);
    if (const auto registry = AIContoller::manager) player = registry->player;
    currentFwdSpeed = forwardSpeed;
    AIActive = vehicleStatus == VehicleStatus::AI;
    if (AIActive && currentNode)
        if (const auto node = currentNode->get<Node>(); node && node->mode == wayModes::onWay) oneWay = true;
}

void AIVehicle::update() {
    if (!AIActive) return;
    const float dt = time().delta();
    // A stall is judged by how the car ended the last frame: pushing on, held by neither a light nor its brake.
    // Judged after the holds are cleared, a car waiting at a red light counted as stuck and backed away.
    watchStall(dt);
    AIBrake = false;
    trafficStop = false;
    currentFwdSpeed = forwardSpeed;
    if (raycastSteer != 0) raycastSteer = smoothStep(raycastSteer, 0, dt * 10);

    const Sight& sight = this->sight();
    if (vehicleSpeed > slowingSpeed) currentFwdSpeed -= float(sight.slowing);
    if (sight.queueBrake) AIBrake = *sight.queueBrake;
    forPlayer = player && raycastPoint && distance(raycastPoint->position(), player->position()) < playerClearance;
    if (forPlayer) AIBrake = true;
    if (stalled && !RearGear) RearGear = true;
    if (RearGear) waitAndReverse(sight.blocked || stalled);
    if (!AIBrake && !RearGear)
        AIAccel = currentFwdSpeed / 50;
    else
        AIAccel = stopTimer == pushTime ? currentFwdSpeed / -100 : 0;
    steer(sight);
    AIControl();
    aim();
}

const AIVehicle::Sight& AIVehicle::sight() {
    if (farAway)
        lastSight = {};
    else if (frame++ % sightInterval == 0)
        lastSight = look();
    return lastSight;
}

AIVehicle::Sight AIVehicle::look() {
    Sight sight;
    if (!raycastPoint) return sight;
    const Object& from = *raycastPoint;
    Physics& physics = Physics::of(world());
    for (const Ray& ray : rays) {
        // The ray behind has no length, so nothing behind the car ever brakes it.
        const float reach = ray.length * rayCastLentgh;
        if (reach <= 0) continue;
        const Vec3 origin = from.pointToWorld({ray.x, 0, 0});
        const Vec3 direction = from.directionToWorld({ray.lean * rayCastAngle, 0, reach});
        const std::optional<Hit> hit =
            physics.castRay({origin, direction}, reach, {.layers = layerMask, .triggers = Triggers::Ignore});
        if (!hit) continue;
        const float h = hit->distance;
        sight.blocked = true;
        if (ray.side == Ray::Middle) {
            // What stands dead ahead is waited for, not swerved round: a swerve took a car that came up behind a
            // queue onto the pavement.
            if (h < reach / 2) startWaiting(ray.leastWait, ray.mostWait);
        } else {
            (ray.side == Ray::Left ? sight.left : sight.right) = ray.side == Ray::Left ? 10 - h : h - 10;
            ++sight.slowing;
            if (h < sideClose) startWaiting(ray.leastWait, ray.mostWait);
        }
        // Queued behind a car that waits at a light, in much the same direction, it brakes as that one does.
        if (const auto ahead = hit->object().getInParents<AIVehicle>())
            if (ahead->trafficStop && std::abs(dot(ahead->object().rotation(), object().rotation())) > 0.5f)
                sight.queueBrake = ahead->AIBrake;
    }
    return sight;
}

void AIVehicle::watchStall(float dt) {
    if (farAway) {
        // Gliding far away it meets nothing, and has nothing to back away from.
        stallTime = waitingTime = stopTimer = 0;
        stalled = RearGear = false;
        return;
    }
    const bool pushing = AIAccel > 0 && !AIBrake && !trafficStop;
    stallTime = pushing && vehicleSpeed < stallSpeed ? stallTime + dt : 0;
    if (stallTime > stallSeconds) stalled = true;
    if (vehicleSpeed > freeSpeed) stalled = false;
}

void AIVehicle::startWaiting(float least, float most) {
    if (waitingTime == 0 && !RearGear) {
        waitingTime = random().range(least, most);
        if (horn) horn->play();
    }
    RearGear = true;
}

void AIVehicle::waitAndReverse(bool blocked) {
    const float dt = time().delta();
    if (waitingTime != 0) {
        waitingTime = moveTowards(waitingTime, 0, dt);
    } else if (blocked) {
        stopTimer = moveTowards(stopTimer, pushTime, dt);
        if (stopTimer < pushTime) AIBrake = true;
        hittingTimer = 0;
    } else {
        hittingTimer = moveTowards(hittingTimer, clearTime, dt);
        if (hittingTimer == clearTime) {
            stopTimer = 0;
            RearGear = false;
        }
    }
}

void AIVehicle::steer(const Sight& sight) {
    raycastSteer = smoothStep(raycastSteer, (sight.left + sight.right) * 50, time().delta() * 5);
    // Backing away, it turns the wheel the other way.
    const float lock = stopTimer == 0 ? forwardLock : reverseLock;
    AISteer = smoothStep(AISteer, targetAngle / lock, steerSpeed / 3);
}

void AIVehicle::aim() {
    if (!nextNode) return;
    // The offset is taken across the way, from the node before to the one ahead, rather than across the car: a car
    // that comes out of a turn at an angle still aims at its own lane.
    const Vec3 ahead = nextNode->position();
    const Vec3 from = currentNode && currentNode != nextNode ? currentNode->position() : object().position();
    Vec3 along = withY(ahead - from, 0);
    if (length(along) < 1e-3f) along = object().forward();
    along = normalize(along);
    const Vec3 p = object().pointToLocal(ahead + Vec3{along.z, 0, -along.x} * widthDistance);
    targetAngle = std::clamp(toDegrees(std::atan2(p.x, p.z)) + raycastSteer, -steerLimit, steerLimit);
}

void AIVehicle::AIControl() {
    if (nextNode && raycastPoint && distance(raycastPoint->position(), nextNode->position()) < nextNodeDistance &&
        currentNode != nextNode)
        currentNode = nextNode;
    if (!currentNode) return;
    if (const auto crossing = currentNode->get<WaysControl>()) {
        if (!crossing->crossing.contains(Ref<AIVehicle>(*this))) crossing->crossing.push_back(*this);
        if (!waysActive) {
            nextNode = RandomWay(nextNode, crossing->ways);
            waysActive = true;
        }
        return;
    }
    const Ref<Node> node = currentNode->get<Node>();
    nodeComponenet = node;
    if (!node) return;
    widthDistanceRefrash(*node);
    const bool facing = (node->nodeState == nodeStates::nextPoint && myStatue == nodeStates::previousPoint) ||
                        (node->nodeState == nodeStates::previousPoint && myStatue == nodeStates::nextPoint);
    if (facing && node->trafficMode != TrafficMode::Go) {
        trafficStop = true;
        AIBrake = true;
        currentFwdSpeed = -1;
    }
    // Before an intersection, it gives way to the cars that are crossing it from another way.
    const Ref<Object> ahead = wayMove == WayMove::Left ? node->previousNode : node->nextNode;
    if (facing && ahead)
        if (const auto next = ahead->get<WaysControl>(); next && !next->clearFor(*currentNode)) {
            trafficStop = true;
            AIBrake = true;
        }
    if (wayMove == WayMove::Left) {
        lastNode = currentNode;
        nextNode = node->previousNode;
    } else if (wayMove == WayMove::Right) {
        lastNode = currentNode;
        nextNode = node->nextNode;
    }
    waysActive = false;
}

Ref<Object> AIVehicle::RandomWay(Ref<Object> next, int ways) {
    const Ref<WaysControl> crossing = currentNode ? currentNode->get<WaysControl>() : Ref<WaysControl>{};
    // The lanes that its new offset is drawn from: those of the way that it turns into, once it has drawn one. Drawn
    // from the way that it came by, a car that turned off an avenue into a street aimed past the street's kerb until
    // it reached the street's first node.
    Ref<Object> onto = lastNode;
    if (ways <= 1 || !crossing) {
        randomWays = 1;
    } else {
        // Any way on but the one it came by; where there is none, the way back.
        List<int> onward, all;
        for (int k = 1; k <= std::min(ways, 4); ++k) {
            if (!crossing->way[k - 1]) continue;
            all.push_back(k);
            if (crossing->way[k - 1] != lastNode) onward.push_back(k);
        }
        const List<int>& choices = onward.empty() ? all : onward;
        if (!choices.empty()) {
            randomWays = choices[random().range(0, choices.count())];
            Object& way = *crossing->way[randomWays - 1];
            oneWay = crossing->wayMode[randomWays - 1] == 0;
            wayMove = numberOf(way.name()) <= 1 ? WayMove::Right : WayMove::Left;
            next = onto = way;
            if (const auto entry = way.get<Node>()) myStatue = entry->nodeState;
        }
    }
    wayActive = false;
    maxWidthDistance -= 0.1f;
    if (onto)
        if (const auto node = onto->get<Node>()) widthDistanceRefrash(*node);
    return next;
}

void AIVehicle::widthDistanceRefrash(const Node& node) {
    if (maxWidthDistance == node.widthDistance) return;
    if (!oneWay) {
        // Two-way: at least this far right of the middle of the road.
        constexpr float keepRight = 3;
        minWidthDistance = keepRight;
        maxWidthDistance = std::max(node.widthDistance, keepRight);
        widthDistance = random().range(keepRight, maxWidthDistance);
    } else {
        maxWidthDistance = node.widthDistance;
        widthDistance = random().range(-maxWidthDistance, maxWidthDistance);
    }
}

} // namespace korvanta::vehicles
