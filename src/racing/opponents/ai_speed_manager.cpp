// The catch-up: an opponent car's speed limit, by how far the player leads it.
#include "common/tags.h"
#include "racing/opponents/kit_vehicle.h"
#include "racing/opponents/opponent_control.h"
#include "racing/race_progress.h"
#include "vehicles/controller/car_controller.h"

namespace korvanta::racing::Kelvaro {

void AiSpeedManager::start() {
    finishLine = world().findByTag(tags::finishLine);
    if (!finishLine) return;
    distanceToFinish = glm::distance(object().position(), finishLine->position());
    // Catching up ends three fifths of the straight-line way from the finish line.
    distanceToStopCatchUp = distanceToFinish - 2.f / 5 * distanceToFinish;
    setDiff = 0;
    cc = object().get<Car_Controller>();
    callAfter("LoadData", 1, &AiSpeedManager::LoadData);
}

void AiSpeedManager::LoadData() {
    player = world().findByTag(tags::player);
    if (!player) return;
    pstats = player->get<Statistics>();
    Aistats = object().get<Statistics>();
    zelt = player->get<vehicles::Zelt_CarControllerV3>();
    // isloaded is set only at the end, so without a player, its Zelt controller or this car's own
    // controller, the speed limit is left alone.
    if (!zelt || !cc) return;
    cc->speedLimit = zelt->maxspeed - 40;
    win = true;
    SetAiDifficulty(setDiff);
    speedDeltaMultiplyer = float(6 - setDiff);
    startRoutine(CalculateDistance());
    isloaded = true;
}

void AiSpeedManager::SetAiDifficulty(int level) {
    if (level != 0 || !zelt) return;
    minDistanceFromPlayer = 20;
    maxDistanceFromPlayer = 50;
    // With a maxspeed of 200 the limit is 150 normally and 210 when catching up; LoadData() has it
    // start from 160.
    normalSpeed = zelt->maxspeed - 50;
    fastSpeed = zelt->maxspeed + 10;
}

Routine AiSpeedManager::CalculateDistance() {
    while (true) {
        if (player && finishLine) {
            distance = glm::distance(player->position(), object().position());
            if (glm::distance(object().position(), finishLine->position()) < distanceToStopCatchUp) {
                returnToNormal = true;
                catchUp = false;
            } else {
                returnToNormal = false;
                isPlayerFirst = pstats && Aistats && pstats->rank < Aistats->rank;
                // Two distances keep the catch-up from flickering: it starts at 50 or more behind
                // the player and ends at 20 or less, and at 35 it stays as it was. Taking the lead
                // ends it too.
                if (!isPlayerFirst || (catchUp && distance <= minDistanceFromPlayer))
                    catchUp = false;
                else if (!catchUp && distance >= maxDistanceFromPlayer)
                    catchUp = true;
            }
        }
        // The choice is made once a second; update() moves the limit towards it on each frame.
        co_await wait::seconds(1);
    }
}

void AiSpeedManager::update() {
    if (isloaded) Race();
}

void AiSpeedManager::Race() { ApplySpeed(); }

void AiSpeedManager::ApplySpeed() {
    if (!cc) return;
    if (catchUp) {
        // The rate follows the level: 6 at the first level gives 4.
        catchUpSpeed = speedDeltaMultiplyer - 2;
        ChangeSpeedLimit(fastSpeed, catchUpSpeed);
    } else {
        ChangeSpeedLimit(normalSpeed, 6);
    }
    limit = cc->speedLimit;
    currentspeed = cc->currentSpeed;
}

void AiSpeedManager::ChangeSpeedLimit(float speed, float rate) {
    const float step = rate * time().delta(), now = cc->speedLimit;
    // The last step lands on the target itself, so the limit does not swing about it. At a rate of
    // 4, a frame of 0.02 seconds moves it by 0.08, and going from 150 to 210 takes 15 seconds.
    cc->speedLimit = std::abs(speed - now) <= step ? speed : now + (speed > now ? step : -step);
}

void AiSpeedManager::ActivateNOS(float amount) {
    // Worked out from maxspeed, so repeated calls do not add up. It takes effect only during a
    // catch-up, when ApplySpeed() aims for fastSpeed.
    if (zelt) fastSpeed = zelt->maxspeed + amount;
}

void AiSpeedManager::onDisable() { stopRoutines(); }

} // namespace korvanta::racing::Kelvaro
