/*
 * Gives a kit car its moving details and serves its trailer and fuel station. Most parts look up
 * their car, wheel or body once in awake() or start(), then turn its state into poses, texts,
 * lights or animator parameters on every frame. Calipers, arms and dials start from a rotation
 * stored at the beginning, so their movement does not add up from frame to frame. The trailer and
 * the station work the other way: one pushes its own body in the physics step, the other writes to
 * the car's tank.
 */
#include "vehicles/kit/car_parts.h"

#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/wheel.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/ui/graphics.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/wheels/wheel.h"

#include <fmt/format.h>

namespace korvanta::vehicles {

// The driver

void Zelt_CharacterController::start() {
    animator = get<Animator>();
    if (!animator) animator = object().getInChildren<Animator>();
    carController = object().getInParents<Zelt_CarControllerV3>();
    // Read once, so the car must have set its body before this runs; otherwise update() returns
    // early from then on.
    if (carController) carRigid = carController->rigid;
}

void Zelt_CharacterController::update() {
    if (!carController || !carRigid) return;
    const float step = time().delta();
    // A frame of 0.02 s closes a tenth of the gap. The clamp keeps a frame longer than 0.2 s from
    // overshooting.
    steerInput = lerp(steerInput, carController->steerInput, clamp01(5 * step));
    directionInput = carController->object().directionToLocal(carRigid->velocity()).z;
    // A hit fades from 1 to 0 in 0.2 s, so the danger flag, which needs more than 0.5, holds for
    // about 0.1 s.
    impactInput = clamp01(impactInput - 5 * step);
    gearInput = carController->changingGear ? 1 : clamp01(gearInput - 5 * step);
    // Between -2 and -1 m/s the last answer stands, so the driver does not flicker between poses
    // when the car creeps about one threshold.
    if (directionInput <= -2)
        reversing = true;
    else if (directionInput > -1)
        reversing = false;
    if (!animator) return;
    // An empty name means that this parameter is not driven.
    if (!driverReversingParameter.empty()) animator->setBool(driverReversingParameter, reversing);
    if (!driverDangerParameter.empty()) animator->setBool(driverDangerParameter, impactInput > 0.5f);
    if (!driverShiftingGearParameter.empty()) animator->setBool(driverShiftingGearParameter, gearInput > 0.5f);
    if (!driverSteeringParameter.empty()) animator->setFloat(driverSteeringParameter, steerInput);
}

void Zelt_CharacterController::onCollisionEnter(const Collision& collision) {
    if (length(collision.relativeVelocity) >= impactSpeed) impactInput = 1;
}

// Calipers and arms

void Zelt_Caliper::start() {
    if (!wheelCollider) {
        log::warning("WheelCollider is not selected for this caliper named " + name());
        setEnabled(false);
        return;
    }
    Object& wheel = wheelCollider->object();
    newPivot = wheel.addChild("Pivot_" + wheel.name());
    if (wheelCollider->wheelModel) newPivot->setPosition(wheelCollider->wheelModel->position());
    object().setParent(newPivot);
    // Taken after the change of parent, because update() applies it relative to the pivot.
    defLocalRotation = object().localRotation();
}

void Zelt_Caliper::update() {
    if (!wheelCollider || !newPivot) return;
    // Only the model's position is copied, so the caliper rides the suspension without spinning
    // with the wheel.
    if (wheelCollider->wheelModel) newPivot->setPosition(wheelCollider->wheelModel->position());
    // The pivot steers; the caliper keeps its own turn within it.
    newPivot->setLocalRotation(fromEuler(0, wheelCollider->wheelCollider().steerAngle, 0));
    object().setLocalRotation(defLocalRotation);
}

// The model's height in the wheel mount's own space, so the movement of the whole car does not
// count. Without a model it is 0 at start and later, which leaves the travel at 0.
float Zelt_SuspensionArm::wheelHeight() const {
    const Object& mount = wheelcollider->object();
    const Ref<Object>& model = wheelcollider->wheelModel;
    return model ? mount.pointToLocal(model->position()).y : 0;
}

void Zelt_SuspensionArm::start() {
    orgPos = object().localPosition();
    orgRot = object().localRotation();
    if (wheelcollider) totalSuspensionDistance = wheelHeight();
}

void Zelt_SuspensionArm::update() {
    if (!wheelcollider) return;
    // Both parts of the pose go back to rest, since the branch below sets only one of them.
    object().setLocalPose({orgPos, orgRot});
    // A rest height of -0.30 and a present one of -0.25 give a travel of +0.05, the wheel having
    // risen.
    const float travel = wheelHeight() - totalSuspensionDistance;
    const Vec3 along = axis == Axis::X ? axis::right : axis == Axis::Y ? axis::up : axis::forward;
    // The axis is the arm's own at rest. For a turn, a travel of 0.05 with a factor of 200 and an
    // offset of 4 gives 10 - 4 = 6 degrees.
    if (suspensionType == SuspensionType::Position)
        object().setLocalPosition(orgPos + orgRot * along * travel);
    else
        object().setLocalRotation(orgRot * turnAbout(along, travel * angleFactor - offsetAngle));
}

// The interior dashboard

void Zelt_DashboardObjects::awake() {
    if (!carController) carController = object().getInParents<Zelt_CarControllerV3>();
    const std::pair<const Ref<Object>&, Quat&> dials[] = {{RPMMeterDial, RPMMeterDialStart},
                                                          {speedOMeterDial, speedOMeterDialStart},
                                                          {engineHeatDial, engineHeatDialStart},
                                                          {fuelDial, fuelDialStart}};
    // These must be stored before the first update() turns the dials, as each reading is applied
    // from here.
    for (const auto& [dial, startRotation] : dials)
        if (dial) startRotation = dial->localRotation();
}

void Zelt_DashboardObjects::update() {
    if (!carController) return;
    const Zelt_CarControllerV3& car = *carController;
    // With a multiplier of 1.2, a speed of 100 turns the dial by -120 degrees from its start; a
    // reading of 0 leaves it there.
    const auto turn = [](const Ref<Object>& dial, Quat from, float degrees) {
        if (dial) dial->setLocalRotation(from * turnAbout(axis::forward, -degrees));
    };
    turn(RPMMeterDial, RPMMeterDialStart, car.engineRPM * RPMMeterDialMultiplier);
    turn(speedOMeterDial, speedOMeterDialStart, car.speed * speedOMeterDialMultiplier);
    turn(engineHeatDial, engineHeatDialStart, car.engineHeat * engineHeatDialMultiplier);
    // The fuel gauge reads the tank.
    turn(fuelDial, fuelDialStart, car.fuelTank * fuelDialMultiplier);
    if (RPMMeterText) RPMMeterText->text = fmt::format("{:.0f}", car.engineRPM);
    if (speedOMeterText) speedOMeterText->text = fmt::format("{:.0f}", car.speed);
    const bool lit = car.lowBeamHeadLightsOn || car.highBeamHeadLightsOn;
    for (const Ref<Light>& lamp : dashboardLights) {
        if (!lamp) continue;
        lamp->setEnabled(lit);
        lamp->intensity = lit ? lightIntensity : 0;
    }
}

// The mirror and the shadow

void Zelt_Mirror::awake() {
    if (!cam) cam = get<Camera>();
    if (!carController) carController = object().getInParents<Zelt_CarControllerV3>();
}

void Zelt_Mirror::lateUpdate() {
    if (!cam || !carController) return;
    cam->setEnabled(carController->canControl);
    // Last frame's overrides go before projectionMatrix() is read. Otherwise the flip could land
    // on an already flipped matrix, and -1 times -1 would undo the mirroring.
    cam->customView.reset();
    cam->customProjection.reset();
    cam->customProjection =
        Mat4{Vec4{-1, 0, 0, 0}, Vec4{0, 1, 0, 0}, Vec4{0, 0, 1, 0}, Vec4{0, 0, 0, 1}} * cam->projectionMatrix();
    // Flipping x reverses the winding of the triangles, so without this the front faces would be
    // culled.
    cam->invertCulling = true;
}

// Runs late to use the root's turn for this frame. Only the yaw is taken, so the shadow stays flat
// when the car pitches or rolls.
void Zelt_ShadowRotConst::lateUpdate() {
    if (root) object().setRotation(fromEuler(90, root->euler().y, 0));
}

// The trailer

void Zelt_TruckTrailer::start() {
    rigid = get<Body>();
    if (rigid) rigid->interpolated = true;
    // The search begins at the parent, so a controller on the trailer's own object is passed over.
    if (const Ref<Object> above = object().parent()) carController = above->getInParents<Zelt_CarControllerV3>();
    if (carController) antiRoll = carController->antiRollFrontHorizontal;
    if (wheelColliders.empty()) wheelColliders = object().getAllInChildren<WheelCollider>();
    leftWheelColliders.clear();
    rightWheelColliders.clear();
    // A wheel at x = 0 counts as right. fixedUpdate() pairs the two lists by index, so the axles
    // must come in the same order on both sides.
    for (const Ref<WheelCollider>& wheel : wheelColliders)
        if (wheel)
            (object().pointToLocal(wheel->object().position()).x < 0 ? leftWheelColliders : rightWheelColliders)
                .push_back(wheel);
}

void Zelt_TruckTrailer::fixedUpdate() {
    if (!rigid) return;
    if (COM) rigid->setCenterOfMass(object().pointToLocal(COM->position()));
    // The share of the suspension that is extended: 0 fully pressed in, 1 hanging or off the
    // ground. With radius 0.5, distance 0.2 and scale 1, a contact 0.6 below gives (0.6 - 0.5) /
    // 0.2 = 0.5.
    const auto travel = [](const WheelCollider& wheel) {
        const auto hit = wheel.groundHit();
        if (!hit) return 1.f;
        const float scale = std::abs(wheel.object().worldScale().y);
        const float height = wheel.object().pointToLocal(hit->point).y;
        return (-height - wheel.radius * scale) / std::max(wheel.suspensionDistance * scale, 1e-3f);
    };
    const auto push = [this](const WheelCollider& wheel, float force) {
        if (wheel.isGrounded()) rigid->addForceAt(wheel.object().up() * force, wheel.object().position());
    };
    for (std::size_t i = 0; i < std::min(leftWheelColliders.size(), rightWheelColliders.size()); ++i) {
        const Ref<WheelCollider>& left = leftWheelColliders[i];
        const Ref<WheelCollider>& right = rightWheelColliders[i];
        if (!left || !right) continue;
        // With left at 0.4, right at 0.6 and antiRoll 1000 the force is -200: the more compressed
        // left side is pushed up by 200 and the right side down by 200, against the roll.
        const float force = (travel(*left) - travel(*right)) * antiRoll;
        push(*left, -force);
        push(*right, force);
    }
    const float gas = carController ? carController->gasInput : 0;
    for (const Ref<WheelCollider>& wheel : wheelColliders)
        if (wheel) wheel->motorTorque = gas;
}

// The siren and the fuel station

void Zelt_PoliceSiren::update() {
    const float step = time().delta();
    const auto ease = [](const List<Ref<Light>>& lamps, float to, float rate) {
        for (const Ref<Light>& lamp : lamps)
            if (lamp) lamp->intensity = lerp(lamp->intensity, to, clamp01(rate));
    };
    if (sirenMode == SirenMode::Off) {
        ease(redLights, 0, 50 * step);
        ease(blueLights, 0, 50 * step);
        return;
    }
    // With a flash of 0.5 s, 1.2 s falls in slot 2 and lights red, while 1.6 s falls in slot 3 and
    // lights blue. The flash must not be 0.
    const bool redTurn = int(std::floor(time().now() / flash)) % 2 == 0;
    ease(redTurn ? redLights : blueLights, 1, 50 * step);
    // The fall is slower than the rise, so the colours overlap: in a step of 0.02 s the new one
    // reaches full and the old one loses a fifth.
    ease(redTurn ? blueLights : redLights, 0, 10 * step);
}

void Zelt_FuelStation::onTriggerStay(Collider& other) {
    const Ref<Zelt_CarControllerV3> car = other.object().getInParents<Zelt_CarControllerV3>();
    // A car with several colliders is met once for each; skipping the repeats at the same time
    // keeps it from filling several times over.
    if (!car || (car == targetVehicle && filledAt == time().now())) return;
    targetVehicle = car;
    filledAt = time().now();
    // No tank takes more than it holds.
    car->fuelTank = std::min(car->fuelTank + refillSpeed * time().delta(), car->fuelTankCapacity);
}

void Zelt_FuelStation::onTriggerExit(Collider& other) {
    // Another car driving off leaves the present target alone.
    if (other.object().getInParents<Zelt_CarControllerV3>() == targetVehicle) targetVehicle = {};
}

} // namespace korvanta::vehicles
