// The race kit's motorbike: its set-up, frame step, physics step and lean.
#include "platform/physics/wheel.h"
#include "racing/opponents/kit_vehicle.h"
#include "racing/opponents/wheels.h"
#include "racing/replay.h"

namespace korvanta::racing::Kelvaro {

namespace {
// These index the wheel lists, so they must match the order in which start fills them.
enum { front, rear };
}

Motorbike_Controller::Motorbike_Controller() {
    engineTorque = 1000;
    brakeTorque = 1000;
    boost = 2000;
    brakeForce = 8000;
    downforce = 100;
    steerHelper = 0.5f;
}

void Motorbike_Controller::start() {
    rigid = object().get<Body>();
    if (rigid) {
        // It stays upright by itself: the chassis leans for the eye alone.
        rigid->frozenRotation = {.z = true};
        rigid->drag = 0.01f;
        rigid->angularDrag = 0;
        rigid->maxAngularSpeed = 2;
    }
    wheeltransformList = {frontWheelTransform, rearWheelTransform};
    wheelcolliderList = {frontWheelCollider, rearWheelCollider};
    wheelsComponent.clear();
    for (const Ref<WheelCollider>& each : wheelcolliderList) {
        // A missing Wheels component is still pushed as an empty entry, which keeps this list in
        // step with the colliders; markWheelSpin reads both by the same index.
        wheelsComponent.push_back(each->object().get<Wheels>());
        if (wheelsComponent.back()) wheelsComponent.back()->SetupWheelCollider(150, 60000, 4500);
    }
    setUpGearsAudioAndNitro();
}

void Motorbike_Controller::update() {
    // currentSpeed is refreshed at the end of this method, so gears and engine sound follow the
    // speed of the frame before.
    shiftGears(wheel(rear));
    markWheelSpin();
    alignWheels(time().delta());
    if (rigid) currentSpeed = wholeSpeed(rigid->speed(), _speedUnit);
}

void Motorbike_Controller::fixedUpdate() {
    if (!rigid) return;
    if (controllable) ride();
    // The cap, downforce and lean also apply while the motorbike is held; only ride depends on
    // controllable.
    limitSpeed({rear});
    alignWheels(time().delta());
    applyDownforce();
    leanChassis();
    // Stored last, so ride and leanChassis work with the direction of travel from the step before.
    velocityDir = object().directionToLocal(rigid->velocity());
}

void Motorbike_Controller::ride() {
    // In reverse the brake input drives the wheel backwards. Over the limit no torque is written,
    // as limitSpeed clears it in the same step.
    if (currentSpeed <= speedLimit) wheel(rear).motorTorque = engineTorque * (reversing ? -brakeInput : motorInput);
    if (!reversing && brakeInput > 0) {
        rigid->addForce(-object().forward() * brakeForce);
        wheel(rear).brakeTorque = brakeInput * brakeTorque;
        wheel(rear).motorTorque = 0;
    } else {
        wheel(front).brakeTorque = wheel(rear).brakeTorque = 0;
    }
    // Coasting drag of 250 N against the direction of travel. It ends at 1 m/s, since near
    // standstill it would push the motorbike to and fro.
    if (motorInput == 0 && brakeInput == 0 && rigid->speed() > 1)
        rigid->addForce(object().forward() * (velocityDir.z >= 0.01f ? -250.f : 250.f));
    showBrakeLights(motorInput < 0);
    if (steerHelper > 0) helpSteer(steerHelper);
    stiffenTraction({rear});
    // The lock narrows with speed, toward half at three times the top speed. At 150 with a top
    // speed of 150 a third of that way is gone: 30 degrees become 25.
    currentSteerAngle =
        maxSteerAngle + (0.5f * maxSteerAngle - maxSteerAngle) * std::clamp(currentSpeed / (3 * topSpeed), 0.f, 1.f);
    // The clamp matters because an opponent's avoidance can push steerInput beyond -1 to 1.
    wheel(front).steerAngle = std::clamp(steerInput * currentSteerAngle, -maxSteerAngle, maxSteerAngle);
    followDirection(reverseSpeed);
    applyBoost();
    if (enableSlipstream) applySlipstream();
    if (enableNitro) applyNitro();
}

void Motorbike_Controller::alignWheels(float elapsed) {
    for (int i = 0; i < 2; ++i) {
        if (!wheeltransformList[i]) continue;
        Object& shown = *wheeltransformList[i];
        // Turns a minute become degrees for this step: 60 rpm over 0.02 s is 7.2 degrees.
        shown.rotate({wheel(i).rpm() / 60 * 360 * elapsed, 0, 0});
        if (i == front) {
            const Vec3 angles = shown.localEuler();
            shown.setLocalEuler({angles.x, wheel(front).steerAngle - angles.z, angles.z});
        }
    }
    if (handlebars)
        handlebars->setRotation(wheel(front).object().rotation() * turnAbout(axis::up, wheel(front).steerAngle));
}

void Motorbike_Controller::leanChassis() {
    // A replay or a ghost shows the lean that was recorded.
    if (!chassis || replaying()) return;
    const Vec3 localSpin = object().directionToLocal(rigid->angularVelocity());
    // At 60 degrees per rad/s, a yaw of 0.5 rad/s asks for 30 degrees. The sign flips unless the
    // motorbike rolls forwards. A yaw of 1 rad/s asks for 60, but the clamp below holds the lean
    // at 40.
    const float target = leanAmount * (velocityDir.z > 0 ? -localSpin.y : localSpin.y);
    lean =
        std::clamp(lerp(lean, target, std::clamp(time().delta() * leanDamping, 0.f, 1.f)), -maxLeanAngle, maxLeanAngle);
    chassis->setLocalEuler({0, chassis->localEuler().y, lean});
    const Vec3 angles = object().euler();
    // The lean belongs to the chassis alone, so any roll of the body itself is taken out here.
    if (angles.z != 0) object().setEuler({angles.x, angles.y, 0});
    rigid->setCenterOfMass(centerOfMass * object().localScale());
}

bool Motorbike_Controller::replaying() const {
    // A playing replay stops the lean of every motorbike, a ghost only its own.
    if (const Ref<ReplayManager> replay = ReplayManager::instance;
        replay && replay->replayState == ReplayManager::ReplayState::Playing)
        return true;
    const auto ghost = get<GhostVehicle>();
    return ghost && ghost->play;
}

} // namespace korvanta::racing::Kelvaro
