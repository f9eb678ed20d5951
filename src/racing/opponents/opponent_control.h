#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::vehicles {
class Zelt_CarControllerV3;
}

namespace korvanta::racing::Kelvaro {

class Statistics;
class Car_Controller;
class Motorbike_Controller;

/// The driver of a race opponent: follows the look-ahead point of its record, slows for bends and spins, wanders a
/// little, feels its way with rays, pulls out to pass, backs up and respawns when stuck, and fires nitro.
class OpponentControl final : public Behaviour {
public:
    enum class AiDifficulty { Custom, Easy, Meduim, Hard };
    enum class AiState { FollowingPath, Overtaking };

    AiDifficulty difficulty = AiDifficulty::Meduim;
    AiState aiState = AiState::FollowingPath;
    Ref<Statistics> stats;
    Ref<Car_Controller> car_controller;
    Ref<Motorbike_Controller> bike_controller;
    float accelerationSensitivity = 1, accelerationWander = 0.1f, accelerationFluctationRate = 0.5f;
    float brakeSensitivity = 1;
    float steerSensitivity = 0.01f; ///< Steer for each degree off the point.
    float avoidanceSensitivity = 0.1f;
    float maxWanderDistance = 3; ///< Metres either side.
    float wanderRate = 0.1f;
    float cautionSpeed = 0.3f; ///< The share of the top speed kept at full caution.
    float overtakeStrength = 1.5f;
    float nitroProbability = 0.5f;
    float cautionAngle = 45;  ///< Degrees at which caution is full.
    float cautionAmount = 30; ///< Degrees of caution for each rad/s of spin.
    float maxOvertakeTime = 5;
    bool randomBehaviour = true;
    float forwardDistance = 18, forwardLateralDistance = 1.5f, sidewayDistance = 2.5f, angleDistance = 8;
    float sensorHeight = 0;
    float respawnTime = 10; ///< Seconds slow before a respawn.
    Ref<Object> target, overtakeTarget;
    Vec3 offsetTargetPos, steerVector, lastStuckPos;
    float newSteer = 0, avoidanceSteer = 0, avoidOffset = 0, randomValue = 0;
    float requiredSpeed = 0, aproachingAngle = 0, spinningAngle = 0, cautionRequired = 0;
    float throttleSensitvity = 0, throttle = 0, targetAngle = 0;
    float stuckTimer = 0, reverseTimer = 0;
    float topSpeed = 0, currentSpeed = 0;
    float brakeSpeed = 50; ///< The cap in a brake zone or once knocked out.
    float overtakeCounter = 0;
    bool overtakeNow = false, reverse = false;
    bool somethingFront = false, somethingLeft = false, somethingRight = false;
    bool brakezone = false;

    void SetDifficulty(AiDifficulty level);
    void RandomizeAIBehaviour();
    void CheckIfStuck();
    void NavigateAI();
    void FeedInput(float motor, float brake, float steer);
    void Sensors();
    void RespawnRacer();
    Routine AttemptOvertake();
    Routine Reverse();
    Routine UseNitro(float seconds);
    void EndOvertake();
    static float PositionDifference(Vec3 a, Vec3 b) { return distance(a, b); }

private:
    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void startOvertake(Ref<Object> racer);
    /// Casts one ray of the scan; true on a hit, and `racer` tells whether it met another racer.
    bool feel(Vec3 from, Vec3 direction, float reach, bool& racer, Ref<Object>* hitRacer = nullptr);
    bool knockedOut() const;
};

/// Keeps an opponent car near the player: it may run faster while the player leads by far, until the last stretch.
class AiSpeedManager final : public Behaviour {
public:
    enum class Mode { RaceMode, ArenaMode };

    Ref<Object> finishLine;
    bool activateNOS = false, returnToNormal = false, catchUp = false;
    float distance = 0; ///< To the player, metres.
    float minDistanceFromPlayer = 0, maxDistanceFromPlayer = 0;
    bool isPlayerFirst = false, win = true;
    int setDiff = 0;
    Ref<Car_Controller> cc;
    Ref<vehicles::Zelt_CarControllerV3> zelt;
    float distanceToNOS = 0, distanceToStopCatchUp = 0, distanceToFinish = 0;
    Ref<Statistics> pstats, Aistats;
    bool isloaded = false;
    float normalSpeed = 0, fastSpeed = 0, limit = 0, currentspeed = 0;
    Ref<Object> player;
    float speedDeltaMultiplyer = 0, catchUpSpeed = 0;
    int numberOfStraightWins = 0;
    Mode mode = Mode::RaceMode;

    void LoadData();
    void SetAiDifficulty(int level);
    Routine CalculateDistance();
    void Race();
    void ApplySpeed();
    void ChangeSpeedLimit(float speed, float rate);
    void ActivateNOS(float amount);

private:
    void start() override;
    void update() override;
    void onDisable() override;
};

/// A trigger volume that counts the opponents inside it.
class Sensor final : public Behaviour {
public:
    bool somethingFront = false;
    int numberOfObjects = 0;
    float objectSpeed = 0;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

} // namespace korvanta::racing::Kelvaro
