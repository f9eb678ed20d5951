// The opponent's driver: difficulty, steering toward its target, the ray scan, overtaking, getting unstuck and nitro.
#include "racing/opponents/opponent_control.h"

#include "common/tags.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "racing/opponents/kit_vehicle.h"
#include "racing/opponents/opponent_tags.h"
#include "racing/opponents/racer_links.h"
#include "racing/race_manager.h"
#include "racing/race_progress.h"

namespace korvanta::racing::Kelvaro {

void OpponentControl::awake() {
    stats = object().get<Statistics>();
    car_controller = object().get<Car_Controller>();
    bike_controller = object().get<Motorbike_Controller>();
    // Serves as the second noise coordinate, so opponents that read the noise at the same time
    // still wander differently.
    randomValue = random().unit() * 100;
}

void OpponentControl::start() {
    SetDifficulty(difficulty);
    RandomizeAIBehaviour();
    // The scan runs on its own timer, so avoidanceSteer and the something flags keep their last
    // values between scans.
    callEvery("Sensors", 1, 0.1f, &OpponentControl::Sensors);
}

void OpponentControl::SetDifficulty(AiDifficulty level) {
    difficulty = level;
    switch (level) {
    case AiDifficulty::Easy:
        accelerationSensitivity = brakeSensitivity = 0.5f;
        accelerationWander = random().range(0.5f, 0.75f);
        nitroProbability = random().range(0.f, 0.25f);
        break;
    case AiDifficulty::Meduim:
        accelerationSensitivity = brakeSensitivity = 0.8f;
        accelerationWander = random().range(0.1f, 0.25f);
        nitroProbability = random().range(0.25f, 0.75f);
        break;
    case AiDifficulty::Hard:
        accelerationSensitivity = brakeSensitivity = 1;
        accelerationWander = 0;
        nitroProbability = random().range(0.5f, 1.f);
        break;
    // Custom keeps the sensitivities, wander and nitro chance that are already set.
    case AiDifficulty::Custom: break;
    }
}

void OpponentControl::RandomizeAIBehaviour() {
    if (!randomBehaviour) return;
    wanderRate = random().range(0.01f, 0.25f);
    accelerationFluctationRate = random().range(0.1f, 1.f);
}

bool OpponentControl::knockedOut() const { return stats && stats->knockedOut; }

void OpponentControl::fixedUpdate() {
    if (!stats) return;
    if (car_controller) {
        currentSpeed = car_controller->currentSpeed;
        // In a brake zone, or once knocked out, the zone's speed stands in for the vehicle's top
        // speed. brakeSpeed keeps the value of the last zone, even after leaving it.
        topSpeed = brakezone || knockedOut() ? brakeSpeed : car_controller->topSpeed;
    }
    if (bike_controller) {
        currentSpeed = bike_controller->currentSpeed;
        topSpeed = brakezone || knockedOut() ? brakeSpeed : bike_controller->topSpeed;
    }
    NavigateAI();
}

void OpponentControl::update() { CheckIfStuck(); }

void OpponentControl::NavigateAI() {
    target = stats->target;
    requiredSpeed = topSpeed;
    // Without a target no input is written, and the vehicle keeps the last it was given.
    if (!target) return;
    const Vec3 forward = object().forward(), targetForward = target->forward();
    // A zero vector has no direction, so the angle counts as 0.
    aproachingAngle = length(forward) > 0 && length(targetForward) > 0 ? angleBetween(forward, targetForward) : 0;
    const auto body = object().get<Body>();
    spinningAngle = body ? length(body->angularVelocity()) * cautionAmount : 0;
    // The larger of the two causes decides, and a cautionAngle of 0 switches caution off instead
    // of dividing by zero.
    cautionRequired =
        cautionAngle == 0 ? 0 : std::clamp(std::max(spinningAngle, aproachingAngle) / cautionAngle, 0.f, 1.f);
    // Slides from topSpeed at no caution to topSpeed times cautionSpeed at full caution. With 150,
    // a cautionSpeed of 0.4 and caution 0.5 the result is 105.
    requiredSpeed = topSpeed + cautionRequired * (topSpeed * cautionSpeed - topSpeed);

    const float offset = aiState == AiState::Overtaking
                             ? avoidOffset
                             : maxWanderDistance * (2 * perlinNoise(time().now() * wanderRate, randomValue) - 1);
    // Noise from 0 to 1 is stretched to -1 to 1, so 0.75 with a maxWanderDistance of 2 aims 1 to
    // the right of the target. While overtaking, avoidOffset replaces the wander.
    offsetTargetPos = target->position() + target->right() * offset;

    throttleSensitvity = requiredSpeed < currentSpeed ? brakeSensitivity : accelerationSensitivity;
    // Positive means throttle, negative brake. At a sensitivity of 0.5, being 1 too slow gives
    // 0.5, and 2 or more gives full throttle.
    throttle = std::clamp((requiredSpeed - currentSpeed) * throttleSensitvity, -1.f, 1.f);
    // A wander of 0.6 scales the result by 0.4 to 1 as the noise runs from 0 to 1; a wander of 0
    // leaves it alone. Braking is scaled too.
    throttle *= 1 - accelerationWander +
                perlinNoise(time().now() * accelerationFluctationRate, randomValue) * accelerationWander;

    steerVector = object().pointToLocal(offsetTargetPos);
    // 0 is straight ahead and positive is to the right: a point 2 to the right and 2 ahead gives
    // 45 degrees, which a steerSensitivity of 0.01 turns into 0.45 of steering.
    targetAngle = toDegrees(std::atan2(steerVector.x, steerVector.z));
    newSteer = std::clamp(targetAngle * steerSensitivity, -1.f, 1.f) * (currentSpeed < 0 ? -1.f : 1.f);
    // The same signed value goes in twice; FeedInput takes the motor from its positive half and
    // the brake from its negative half.
    FeedInput(throttle, throttle, newSteer);
}

void OpponentControl::FeedInput(float motor, float brake, float steer) {
    // Reversing uses full brake, which the vehicle turns into reverse drive once it no longer
    // rolls forwards. The steering is mirrored below, because a vehicle that backs up swings its
    // nose the other way.
    if (reverse) {
        motor = 0;
        brake = 1;
    } else {
        // A throttle of 0.4 gives motor 0.4 and brake 0; -0.4 gives motor 0 and brake 0.4.
        motor = std::clamp(motor, 0.f, 1.f);
        brake = std::clamp(-brake, 0.f, 1.f);
    }
    steer = (reverse ? -steer : steer) + avoidanceSteer;
    if (car_controller) {
        car_controller->motorInput = motor;
        car_controller->brakeInput = brake;
        car_controller->handbrakeInput = 0;
        car_controller->steerInput = steer + avoidanceSteer;
    }
    if (bike_controller) {
        bike_controller->motorInput = motor;
        bike_controller->brakeInput = brake;
        bike_controller->steerInput = steer + avoidanceSteer;
    }
}

bool OpponentControl::feel(Vec3 from, Vec3 direction, float reach, bool& racer, Ref<Object>* hitRacer) {
    // Cleared before any return, so a caller that reuses one variable for several rays never reads
    // the answer of an earlier one.
    racer = false;
    // Trigger volumes (nitro strips, brake zones, checkpoints) are nothing to steer round.
    const auto hit = Physics::of(world()).castRay({from, direction}, reach, {.triggers = Triggers::Ignore});
    if (!hit) return false;
    // Its own colliders are never in the way.
    if (hit->object().isWithin(object())) return false;
    racer = isRacerHit(*hit);
    if (racer && hitRacer) *hitRacer = hit->object().root();
    return true;
}

void OpponentControl::Sensors() {
    // Each scan starts from nothing; otherwise an avoidance would outlast the racer that caused
    // it.
    avoidanceSteer = 0;
    somethingFront = somethingLeft = somethingRight = false;
    const Vec3 origin = object().position() + axis::up * sensorHeight;
    const Vec3 forward = object().forward(), right = object().right(), up = object().up();
    bool racer = false;
    Ref<Object> ahead;
    if (feel(origin, forward, forwardDistance, racer, &ahead)) {
        somethingFront = true;
        if (racer) {
            overtakeTarget = ahead;
            // The state test keeps a second routine from starting beside the first. A running one
            // picks up the new overtakeTarget in its next frame.
            if (aiState != AiState::Overtaking) startRoutine(AttemptOvertake());
        }
    }
    // The two offset rays widen the view to the vehicle's sides. They only set the flag and don't
    // begin an overtake.
    for (const float side : {1.f, -1.f})
        if (feel(origin + right * side * forwardLateralDistance, forward, forwardDistance, racer))
            somethingFront = true;
    // The angled rays, then the sideways ones: a later one's avoidance replaces an earlier one's.
    for (const auto& [angle, reach] : {std::pair{30.f, angleDistance}, std::pair{90.f, sidewayDistance}}) {
        // A racer on the right gives a negative steer, away to the left, and the left side mirrors
        // this. Other obstacles only set the flag.
        if (feel(origin, turnAbout(up, angle) * forward, reach, racer)) {
            somethingRight = true;
            if (racer) avoidanceSteer = -0.5f * avoidanceSensitivity;
        }
        if (feel(origin, turnAbout(up, -angle) * forward, reach, racer)) {
            somethingLeft = true;
            if (racer) avoidanceSteer = 0.5f * avoidanceSensitivity;
        }
    }
}

void OpponentControl::startOvertake(Ref<Object> racer) {
    overtakeTarget = racer;
    if (aiState != AiState::Overtaking) startRoutine(AttemptOvertake());
}

Routine OpponentControl::AttemptOvertake() {
    aiState = AiState::Overtaking;
    overtakeNow = true;
    // Runs one pass a frame until the time is up or the other racer is far enough away. If
    // overtakeTarget is lost, only the time limit ends it. Both endings reset the counter, so the
    // next attempt has its full time.
    while (overtakeNow) {
        overtakeCounter += time().delta();
        if (overtakeCounter > maxOvertakeTime) {
            overtakeNow = false;
            aiState = AiState::FollowingPath;
            overtakeCounter = 0;
        } else if (overtakeTarget) {
            // Pull out to the side that the other racer is not on.
            const Vec3 other = object().pointToLocal(overtakeTarget->position());
            // The side is chosen anew each frame. A racer 1 to the right and 10 ahead lies at a
            // positive angle, so the offset is negative and the line moves left; one dead ahead is
            // also passed on the left.
            avoidOffset = std::atan2(other.x, other.z) >= 0 ? -overtakeStrength : overtakeStrength;
        }
        if (overtakeNow && overtakeTarget) {
            const Vec3 toOther = overtakeTarget->position() - object().position();
            const float apart = length(toOther);
            const bool behind = angleBetween(object().forward(), toOther) > 90;
            // Once the other racer is behind, a gap of more than 5 ends the attempt; in any
            // direction, more than 20 does.
            if ((behind && apart > 5) || apart > 20) {
                overtakeNow = false;
                aiState = AiState::FollowingPath;
                overtakeCounter = 0;
            }
        }
        co_await wait::frame();
    }
}

void OpponentControl::EndOvertake() {
    aiState = AiState::FollowingPath;
    overtakeCounter = 0;
}

void OpponentControl::onCollisionEnter(const Collision& collision) {
    Object& other = collision.object().root();
    // Compares roots, so contact between the racer's own parts doesn't count.
    if (&other == &object().root() || !isRacer(other)) return;
    const Vec3 toOther = other.position() - object().position();
    // Only a racer in the front half starts an overtake. Two equal positions give no direction to
    // measure, so that case is let through first.
    if (samePoint(other.position(), object().position()) || angleBetween(object().forward(), toOther) < 90)
        startOvertake(other);
}

void OpponentControl::CheckIfStuck() {
    // The timer stands still before the start and after the finish or a knockout, when standing is
    // normal.
    if (!raceHasStarted(world()) || !stats || stats->finishedRace || stats->knockedOut) return;
    // Speed is in the vehicle's unit, and any frame above 3 starts the count afresh.
    if (currentSpeed > 3) {
        stuckTimer = 0;
        return;
    }
    // Remembers the side of the 3 s mark before time is added, so the test below is true only in
    // the frame that crosses it, such as 2.99 to 3.01. Reversing is therefore tried at most once
    // in each stuck spell, and only with something in front at that moment.
    const bool wasBelow = stuckTimer < 3;
    stuckTimer += time().delta();
    if (wasBelow && stuckTimer >= 3 && !reverse && somethingFront) startRoutine(Reverse());
    // The count runs on while reversing, so a racer that still hasn't got above 3 by respawnTime
    // is put back.
    if (stuckTimer >= respawnTime) RespawnRacer();
}

void OpponentControl::RespawnRacer() {
    stuckTimer = 0;
    // Before any node has been passed there is nowhere to put the racer, and only the timer
    // restarts.
    if (stats && stats->lastPassedNode) respawnRacer(world(), object(), *stats->lastPassedNode);
}

Routine OpponentControl::Reverse() {
    reverse = true;
    while (true) {
        // Holds the reverse flag for about 3 s while FeedInput acts on it. The timer is zeroed at
        // the end so that the next call gets the full time.
        if (reverseTimer < 3) {
            reverseTimer += time().delta();
        } else {
            reverse = false;
            reverseTimer = 0;
            co_await wait::frame();
            co_return;
        }
        co_await wait::frame();
    }
}

Routine OpponentControl::UseNitro(float seconds) {
    if (!isEnabled() || knockedOut()) co_return;
    if (car_controller) {
        // A burn already under way is left to its own routine; a second one would end at a
        // different moment and switch off the wrong burn.
        if (car_controller->usingNitro) co_return;
        // No nitro with something just ahead.
        car_controller->usingNitro = !somethingFront;
        co_await wait::seconds(seconds);
        // Tested again because the controller may have gone during the wait.
        if (car_controller) car_controller->usingNitro = false;
    } else if (bike_controller) {
        if (bike_controller->usingNitro) co_return;
        bike_controller->usingNitro = true;
        co_await wait::seconds(seconds);
        if (bike_controller) bike_controller->usingNitro = false;
    }
}

void OpponentControl::onTriggerEnter(Collider& other) {
    if (!isEnabled()) return;
    // A nitroProbability of 0.25 starts a burn of 2 s on about a quarter of the entries.
    if (other.object().hasTag(opponentTags::nitroTrigger) && random().unit() <= nitroProbability)
        startRoutine(UseNitro(2));
    if (other.object().hasTag(opponentTags::brakeTrigger)) FeedInput(1, 1, 1);
}

void OpponentControl::onTriggerStay(Collider& other) {
    if (const auto zone = other.object().get<Brakezone>()) {
        // Set again for as long as the racer is inside, so with two overlapping zones, leaving one
        // clears the flag only until the other next reports.
        brakezone = true;
        brakeSpeed = zone->targetSpeed;
    }
}

void OpponentControl::onTriggerExit(Collider& other) {
    if (other.object().get<Brakezone>()) brakezone = false;
}

// Sensor

namespace {

/// The tag sits on a racer's root, and its colliders are on objects below it.
bool isOpponent(const Collider& collider) {
    const Ref<Body> racer = collider.body();
    return (racer ? racer->object() : collider.object()).hasTag(tags::opponent);
}

} // namespace

void Sensor::onTriggerEnter(Collider& other) {
    if (!isOpponent(other)) return;
    somethingFront = true;
    // Counts colliders, not racers: a vehicle that enters with three of them adds 3, and
    // somethingFront stays set until all three have left.
    ++numberOfObjects;
    // Only a car updates objectSpeed; after a motorbike enters, it still holds the earlier value.
    if (const auto car = other.object().getInParents<Car_Controller>()) objectSpeed = car->currentSpeed;
}

void Sensor::onTriggerExit(Collider& other) {
    if (isOpponent(other)) --numberOfObjects;
    if (numberOfObjects == 0) somethingFront = false;
}

} // namespace korvanta::racing::Kelvaro
