// The race kit's car: its set-up, frame step and physics step.
#include "platform/physics/wheel.h"
#include "racing/opponents/kit_vehicle.h"
#include "racing/opponents/racer_links.h"
#include "racing/opponents/wheels.h"

namespace korvanta::racing::Kelvaro {

namespace {

enum { frontLeft, frontRight, rearLeft, rearRight };

/// The engine torque's multiplier in each gear from the first to the sixth, by driven axle.
constexpr float rearDriveGears[] = {5, 4, 4, 3, 2, 1.5f};
constexpr float frontDriveGears[] = {4, 3, 1.9f, 1.7f, 1.5f, 1.2f};

/// The wheel's travel: 0 at full compression, 1 hanging free.
float travelOf(const WheelCollider& wheel) {
    const std::optional<WheelHit> hit = wheel.groundHit();
    if (!hit || wheel.suspensionDistance <= 0) return 1;
    const float below = -wheel.object().pointToLocal(hit->point).y;
    // With a radius of 0.35 and a suspension of 0.2, ground 0.45 below the wheel's centre gives
    // 0.5.
    return (below - wheel.radius) / wheel.suspensionDistance;
}

} // namespace

std::initializer_list<int> Car_Controller::drivenWheels() const {
    // The lists are static because copying an initializer_list does not copy its numbers;
    // returning a local one would leave it pointing at dead memory.
    static constexpr std::initializer_list<int> rear{rearLeft, rearRight}, front{frontLeft, frontRight};
    return _propulsion == Propulsion::RWD ? rear : front;
}

void Car_Controller::start() {
    rigid = object().get<Body>();
    if (rigid) {
        rigid->setCenterOfMass(centerOfMass);
        rigid->drag = 0.01f;
        rigid->angularDrag = 0;
    }
    wheeltransformList = {FL_Wheel, FR_Wheel, RL_Wheel, RR_Wheel};
    wheelcolliderList = {FL_WheelCollider, FR_WheelCollider, RL_WheelCollider, RR_WheelCollider};
    wheelsComponent.clear();
    for (const Ref<WheelCollider>& each : wheelcolliderList) {
        // An empty Ref is stored too, so that a place in this list still means the same wheel;
        // update() looks up rearRight by it.
        wheelsComponent.push_back(each->object().get<Wheels>());
        if (wheelsComponent.back()) wheelsComponent.back()->SetupWheelCollider(50, 25000, 2000);
    }
    // A drift race overrides the car's own settings: with steerHelper at 0 drive() skips
    // helpSteer(), and RWD decides both the driven wheels and the gear table.
    if (isDriftRace(world())) {
        steerHelper = 0;
        traction = 0;
        _propulsion = Propulsion::RWD;
    }
    setUpGearsAudioAndNitro();
}

void Car_Controller::update() {
    shiftGears(wheel(frontLeft));
    for (int i = 0; i < 4; ++i)
        if (wheeltransformList[i]) wheeltransformList[i]->setPose(wheel(i).worldPose());
    markWheelSpin();
    onPenaltySurface = wheelsComponent.count() > rearRight && wheelsComponent[rearRight] &&
                       wheelsComponent[rearRight]->wheelOnPenaltySurface;
    if (rigid) currentSpeed = wholeSpeed(rigid->speed(), _speedUnit);
}

void Car_Controller::fixedUpdate() {
    if (!rigid) return;
    if (controllable) drive();
    limitSpeed(drivenWheels());
    applyDownforce();
    antiRoll(frontLeft, frontRight);
    antiRoll(rearLeft, rearRight);
    // Stored last, so brake() in the next step works with the velocity taken here.
    velocityDir = object().directionToLocal(rigid->velocity());
}

void Car_Controller::drive() {
    if (currentSpeed <= speedLimit) {
        // Third gear with rear drive has 4, so half throttle on an engineTorque of 400 gives each
        // driven wheel 800. A gear outside 1 to 6 has no entry and sets no torque.
        const float* gears = _propulsion == Propulsion::RWD ? rearDriveGears : frontDriveGears;
        if (reversing)
            for (const int i : drivenWheels()) wheel(i).motorTorque = -brakeInput * engineTorque;
        else if (currentGear >= 1 && currentGear <= 6)
            for (const int i : drivenWheels())
                wheel(i).motorTorque = motorInput * engineTorque * gears[currentGear - 1];
    }
    // Must follow the torques above: braking sets the driven wheels' torque to 0, and the other
    // order would hand it back.
    brake();
    if (steerHelper > 0) helpSteer(steerHelper * 0.5f);
    stiffenTraction(drivenWheels());
    // The full angle at a standstill, half of it at twice the top speed.
    currentSteerAngle =
        maxSteerAngle + (0.5f * maxSteerAngle - maxSteerAngle) * std::clamp(currentSpeed / (2 * topSpeed), 0.f, 1.f);
    // With a maxSteerAngle of 40 and a topSpeed of 100, the angle at 100 is 30, so half steering
    // turns the wheels by 15.
    for (const int i : {frontLeft, frontRight})
        wheel(i).steerAngle = std::clamp(steerInput * currentSteerAngle, -maxSteerAngle, maxSteerAngle);
    followDirection(maxReverseSpeed);
    if (steeringWheel) {
        const Quat turned = object().rotation() * fromEuler(10, 0, -2 * wheel(frontLeft).steerAngle);
        steeringWheel->setRotation(slerp(steeringWheel->rotation(), turned, std::clamp(5 * time().delta(), 0.f, 1.f)));
    }
    applyBoost();
    if (enableSlipstream) applySlipstream();
    if (enableNitro) applyNitro();
}

void Car_Controller::brake() {
    // In reverse the brake pedal drives the wheels, so it brakes nothing here. A handbrake at 0.1
    // or more also leads to the other branch, which releases all four wheels before the rear ones
    // are braked below.
    if (!reversing && brakeInput > 0 && handbrakeInput < 0.1f) {
        rigid->addForce(-object().forward() * brakeForce);
        for (const int i : drivenWheels()) {
            wheel(i).brakeTorque = brakeInput * brakeTorque;
            wheel(i).motorTorque = 0;
        }
    } else {
        for (int i = 0; i < 4; ++i) wheel(i).brakeTorque = 0;
    }
    if (handbrakeInput > 0)
        for (const int i : {rearLeft, rearRight}) wheel(i).brakeTorque = handbrakeInput * handbrakeTourque;
    // Rolling with neither pedal: a little drag against the way it goes.
    if (motorInput == 0 && brakeInput == 0 && rigid->speed() > 1)
        rigid->addForce(object().forward() * (velocityDir.z >= 0.01f ? -250.f : 250.f));
    showBrakeLights(brakeInput > 0.3f);
}

void Car_Controller::antiRoll(int left, int right) {
    WheelCollider &leftWheel = wheel(left), &rightWheel = wheel(right);
    // With travels of 0.8 left and 0.3 right and an antiRollAmount of 5000, the force is 2500: it
    // pushes the body down at the stretched left wheel and up at the squeezed right one. A wheel
    // in the air counts as 1 but gets no push itself.
    const float force = (travelOf(leftWheel) - travelOf(rightWheel)) * antiRollAmount;
    if (leftWheel.isGrounded()) rigid->addForceAt(-leftWheel.object().up() * force, leftWheel.object().position());
    if (rightWheel.isGrounded()) rigid->addForceAt(rightWheel.object().up() * force, rightWheel.object().position());
    // Only the call for the rear axle adds this turn, so it comes once per physics step.
    if (left == rearLeft && leftWheel.isGrounded() && rightWheel.isGrounded() && currentSpeed > 5)
        rigid->addLocalTorque(axis::up * steerInput * motorInput * 5000.f);
}

} // namespace korvanta::racing::Kelvaro
