/*
 * Reads and drives a racer's vehicle through whichever of two components it carries. Where both
 * could answer, the race kit's vehicle is tried before the city car, and a racer with neither
 * gives zero, false or empty inputs. Car and motorbike of the kit are told apart by dynamic_cast,
 * because their wheels and handbrake differ.
 */
#include "racing/racer_vehicle.h"

#include "racing/opponents/kit_vehicle.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/wheels/wheel.h"

#include <cmath>

namespace korvanta::racing::Kelvaro {

namespace {
constexpr float mphPerKmh = 0.6214f;
}

RacerVehicle::RacerVehicle(Object& racer)
    : kit(racer.get<KitVehicle>()), city(racer.get<vehicles::Zelt_CarControllerV3>()) {}

float RacerVehicle::speedMph() const {
    if (kit) return kit->rigid ? wholeSpeed(length(kit->rigid->velocity()), SpeedUnit::MPH) : 0;
    // The absolute value makes reversing read as a positive speed: -50 km/h becomes 31.07 and is
    // rounded to 31.
    if (city) return std::rint(std::abs(city->speed) * mphPerKmh);
    return 0;
}

bool RacerVehicle::sliding() const {
    // The cast of an empty or different kit vehicle gives null, so control falls through to the
    // next kind. A missing wheel or one without ground contact has no hit and never counts as
    // sliding. The car must exceed its own limit, while the motorbike already slides at exactly
    // 0.2.
    if (const auto car = dynamic_cast<Car_Controller*>(kit.get())) {
        const auto hit = car->RL_WheelCollider ? car->RL_WheelCollider->groundHit() : std::nullopt;
        return hit && std::abs(hit->sidewaysSlip) > car->sidewaySlipLimit;
    }
    if (const auto bike = dynamic_cast<Motorbike_Controller*>(kit.get())) {
        const auto hit = bike->rearWheelCollider ? bike->rearWheelCollider->groundHit() : std::nullopt;
        return hit && std::abs(hit->sidewaysSlip) >= 0.2f;
    }
    return city && city->driftingNow;
}

bool RacerVehicle::onPenaltySurface() const {
    if (kit) return kit->onPenaltySurface;
    // The first row of the city's ground table is the road; the others, grass and dirt, score no drift.
    return city && city->RearRightWheelCollider && city->RearRightWheelCollider->groundIndex() > 0;
}

bool RacerVehicle::isMotorbike() const { return dynamic_cast<Motorbike_Controller*>(kit.get()); }

VehicleInputs RacerVehicle::inputs() const {
    if (const auto car = dynamic_cast<Car_Controller*>(kit.get()))
        return {car->motorInput, car->brakeInput, car->handbrakeInput, car->steerInput};
    // Only a kit car has a handbrake to read, so a motorbike reports 0, and `drive` likewise
    // leaves its handbrake out.
    if (kit) return {kit->motorInput, kit->brakeInput, 0, kit->steerInput};
    if (city) return {city->gasInput, city->brakeInput, city->handbrakeInput, city->steerInput};
    return {};
}

void RacerVehicle::drive(const VehicleInputs& inputs) {
    if (kit) {
        kit->motorInput = inputs.throttle;
        kit->brakeInput = inputs.brake;
        kit->steerInput = inputs.steer;
        if (const auto car = dynamic_cast<Car_Controller*>(kit.get())) car->handbrakeInput = inputs.handbrake;
    } else if (city) {
        // Marks the inputs below as coming from outside; it stays set between calls until
        // `release` clears it.
        city->externalController = true;
        city->gasInput = inputs.throttle;
        city->brakeInput = inputs.brake;
        city->handbrakeInput = inputs.handbrake;
        city->steerInput = inputs.steer;
    }
}

void RacerVehicle::release() {
    if (city) city->externalController = false;
}

} // namespace korvanta::racing::Kelvaro
