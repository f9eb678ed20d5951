/*
 * Lets the car's body lean in one of two ways, chosen by the settings. In joint mode start() hangs
 * the body on a jointed copy tied to the car, and physics does the leaning. Otherwise
 * fixedUpdate() works out the angles from the car's spin, with the strengths that update() copies
 * from the controller.
 */
#include "vehicles/companions/chassis.h"

#include "platform/physics/collider.h"
#include "platform/physics/joints.h"
#include "platform/scene/world.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/settings/vehicle_settings.h"

namespace korvanta::vehicles {

void Zelt_Chassis::start() {
    carController = object().getInParents<Zelt_CarControllerV3>();
    if (!carController) return;
    rigid = carController->rigid;
    const Zelt_Settings& settings = Zelt_Settings::Instance(resources());
    if (!settings.dontUseChassisJoint && settings.chassisJoint && rigid) buildJoint();
}

void Zelt_Chassis::buildJoint() {
    Object& car = carController->object();
    Ref<Object> holder = car.find("Colliders");
    if (!holder) holder = car.addChild("Colliders");
    // Has to come before the body moves under the hanger: colliders left below it would go along
    // to the joint's body instead of staying with the car.
    for (const Ref<Collider>& collider : object().getAllInChildren<Collider>(Search::IncludeInactive))
        collider->object().setParent(holder);
    Object& hanger =
        world().instantiate(Zelt_Settings::Instance(resources()).chassisJoint,
                            {.position = object().position(), .rotation = object().rotation(), .parent = car});
    jointBody = hanger.get<Body>();
    if (const auto joint = hanger.get<Joint>()) joint->connect(rigid);
    object().setParent(hanger);
    // The body's weight sits as high above the joint as the car's does, and straight over it, so that it stands level
    // at rest and leans only as the car turns, brakes or speeds up.
    if (jointBody) jointBody->setCenterOfMass({0, hanger.pointToLocal(rigid->worldCenterOfMass()).y, 0});
    startRoutine(settlingJoint());
}

// Does nothing until buildJoint() has made the joint body; from then on, each time the object is
// enabled again, the body settles anew.
void Zelt_Chassis::onEnable() {
    if (jointBody) startRoutine(settlingJoint());
}

Routine Zelt_Chassis::settlingJoint() {
    if (!jointBody) co_return;
    jointBody->interpolated = false;
    co_await wait::fixedStep();
    // Checked again because the body may have been destroyed during the wait.
    if (jointBody) jointBody->interpolated = true;
}

void Zelt_Chassis::update() {
    if (!carController) return;
    chassisVerticalLean = carController->chassisVerticalLean;
    chassisHorizontalLean = carController->chassisHorizontalLean;
}

void Zelt_Chassis::fixedUpdate() {
    if (!rigid || jointBody || !Zelt_Settings::Instance(resources()).dontUseChassisJoint) return;
    const float rate = clamp01(5 * time().delta());
    const Vec3 spin = rigid->angularVelocity();
    // Yaw about the car's own up axis, so a slope does not distort it. At a strength of 4, a spin
    // of 1 leans toward 4 degrees, while a spin of 2 asks for 8 and is held at 5.
    const float ownYaw = dot(spin, carController->object().up());
    verticalLean = clamp(lerp(verticalLean, spin.x * chassisVerticalLean, rate), -5, 5);
    horizontalLean = clamp(lerp(horizontalLean, ownYaw * chassisHorizontalLean, rate), -5, 5);
    if (!std::isfinite(verticalLean) || !std::isfinite(horizontalLean)) return;
    if (std::abs(verticalLean) < 1e-4f || std::abs(horizontalLean) < 1e-4f) return;
    object().setLocalEuler({verticalLean, object().localRotation().y, horizontalLean});
}

} // namespace korvanta::vehicles
