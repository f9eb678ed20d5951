// The motorbike: its set-up, its frame step (steering, bank and wheelie) and what it meets.
#include "vehicles/bike/bike_control.h"

#include "common/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/wheel.h"
#include "platform/render/particles.h"
#include "vehicles/bike/bike_components.h"
#include "vehicles/companions/skidmarks.h"

namespace korvanta::vehicles {

namespace {

/// m/s above which the frame banks into a turn at all.
constexpr float bankingSpeed = 8;
/// Steering beyond this share of full lock scrubs the speed figure toward `cornerScrub` of itself.
constexpr float hardSteer = 0.7f, cornerScrub = 0.8f;
/// m of lift when the motorbike is stood up after a crash, so that its wheels come down onto the road.
constexpr float standUpLift = 0.3f;
/// Metres that a fallen motorbike is stood up away from what it hit.
constexpr float standUpClearance = 1.5f;

void show(const Ref<ParticleSystem>& particles, bool shown) {
    if (particles) particles->object().setActive(shown);
}

} // namespace

// start makes the front wheel first and the rear second, which fixes these indices. update and
// fixedUpdate check that both exist before they go further.
WheelCollider& BikeControl::frontWheel() const { return *wheels.at(0).collider; }
WheelCollider& BikeControl::rearWheel() const { return *wheels.at(1).collider; }

float BikeControl::efficiency(float rpm) const {
    const int last = int(efficiencyTable.size()) - 1;
    return efficiencyTable[std::size_t(std::clamp(int(rpm / efficiencyTableStep), 0, last))];
}

// Set-up ----------------------------------------------------------------------------------------------------------

void BikeControl::start() {
    myRigidbody = get<Body>();
    bikeStatus = get<Status>();
    skidmarks = world().find<Zelt_Skidmarks>();
    // runEngine gives no drive in neutral, and the automatic path through ShiftUp does not clear
    // the flag, so it has to be cleared here.
    if (bikeSetting.automaticGear) NeutralGear = false;
    // The rest pose of the handlebar; update turns it from here, so the angle does not add up from
    // frame to frame.
    if (bikeSetting.bikeSteer) SteerRotation = bikeSetting.bikeSteer->localRotation();
    wheels.clear();
    makeWheel(bikeWheels.wheels.wheelFront, bikeWheels.wheels.AxleFront, true);
    makeWheel(bikeWheels.wheels.wheelBack, bikeWheels.wheels.AxleBack, false);
    show(bikeParticles.shiftParticle1, false);
    show(bikeParticles.shiftParticle2, false);
}

// Hangs a wheel collider on a new child at the model's place, turned like the body rather than
// like the model, and records it with the model and axle that it will move.
BikeControl::WheelComponent& BikeControl::makeWheel(const Ref<Object>& model, const Ref<Object>& axle, bool front) {
    const WheelSetting& setting = bikeWheels.setting;
    Object& holder = object().addChild(model->name() + "WheelCollider");
    holder.setPose({model->position(), object().rotation()});
    const Vec3 at = holder.localPosition();
    // Sideways offset is dropped, so that both tyres stand in the body's middle plane even if a
    // model's origin lies to one side.
    holder.setLocalPosition({0, at.y, at.z});
    WheelCollider& collider = holder.add<WheelCollider>();
    collider.suspensionDistance = setting.Distance;
    collider.suspension.spring = bikeSetting.springs;
    collider.suspension.damper = bikeSetting.dampers;
    collider.radius = setting.Radius;
    collider.mass = setting.Weight;
    collider.forwardFriction = {.extremumSlip = 0.4f, .asymptoteSlip = 0.8f, .asymptoteValue = 0.5f};
    collider.sidewaysFriction = {.extremumSlip = 0.2f, .asymptoteSlip = 0.5f, .asymptoteValue = 0.75f};
    collider.forwardFriction.stiffness = collider.sidewaysFriction.stiffness = bikeSetting.stiffness;
    WheelComponent& made = wheels.emplace_back();
    made.wheel = model;
    made.axle = axle;
    made.collider = collider;
    made.startPos = axle->localPosition();
    // A lock of 0 lets steerWheels treat both wheels alike while the rear stays straight.
    made.maxSteer = front ? bikeSetting.maxSteerAngle : 0;
    made.drive = !front;
    return made;
}

void BikeControl::onEnable() { BikeSoundOnBool = true; }

// Each frame ------------------------------------------------------------------------------------------------------

void BikeControl::update() {
    if (!myRigidbody || wheels.size() < 2) return;
    const float dt = time().delta();
    // Overwritten each frame, so a value set in the scene does not last. The test reads the body's
    // m/s, not `speed`: 8 m/s is 21.6 in the units of `speed`.
    bikeSetting.maxTurn = myRigidbody->speed() > bankingSpeed ? 1.5f : 0.f;
    steer2 = lerpAngle(steer2, steer * -bikeSetting.maxSteerAngle, 15 * dt);
    // The bank shrinks with `speed` down to half, which it reaches at half of `maxSpeed`. At full
    // steer, with `steer2` at -30 and `speed` at 50, it is -30 * 1.5 * 0.75 = -33.75 degrees.
    const float bank = steer2 * bikeSetting.maxTurn * clamp(1 - speed / bikeSetting.maxSpeed, 0.5f, 1);
    MotorRotation = lerpAngle(MotorRotation, bank, 10 * dt);
    if (bikeSetting.bikeSteer)
        bikeSetting.bikeSteer->setLocalRotation(SteerRotation * turnAbout(axis::up, frontWheel().steerAngle));
    // Only the figure drops, not the body's velocity; fixedUpdate sets it from the body again at
    // its next step.
    if (std::abs(steer) > hardSteer) speed = lerp(speed, cornerScrub * speed, 5 * dt);
    Object* frame = bikeSetting.MainBody.get();
    // In a crash the body itself tumbles, so the frame is laid flush with it and the upright
    // correction below is skipped.
    if (crash) {
        if (frame) frame->setLocalRotation({});
        Wheelie = 0;
        return;
    }
    const float roll = object().euler().z;
    flipRotate = roll > 90 && roll < 270 ? 180.f : 0.f;
    Wheelie = clamp(Wheelie, 0, bikeSetting.maxWheelie);
    // The lift is slower at higher `speed`: 30 degrees a second at 50, 15 at 100. The division
    // holds because boost sets `shifting` only above 50. Without the boost the front comes down at
    // 2 * 30 * 1.3 = 78 degrees a second.
    if (shifting)
        Wheelie += bikeSetting.speedWheelie * dt / (speed / 50);
    else
        Wheelie = moveTowards(Wheelie, 0, 2 * bikeSetting.speedWheelie * dt * 1.3f);
    // The body stays upright (or upside down past a quarter turn); only the frame that is seen banks and lifts.
    if (const float correction = deltaAngle(roll, flipRotate); std::abs(correction) > 0.01f)
        object().rotate({0, 0, correction});
    if (frame) frame->setLocalEuler({-Wheelie, 0, MotorRotation + flipRotate - roll});
}

// Gear 0 stands for both reverse and neutral, told apart by `NeutralGear`. By hand the order is
// reverse, neutral, first; the automatic box goes straight from 0 to 1.
void BikeControl::ShiftUp() {
    const float now = time().sinceSceneLoad();
    if (now < shiftDelay || currentGear >= int(bikeSetting.gears.size()) - 1) return;
    if (BikeSoundOnBool && bikeSounds.switchGear) bikeSounds.switchGear->play();
    if (!bikeSetting.automaticGear && currentGear == 0) {
        // By hand, first gear comes after neutral.
        if (!NeutralGear) {
            NeutralGear = true;
        } else {
            currentGear = 1;
            NeutralGear = false;
        }
    } else {
        ++currentGear;
    }
    // The delay blocks changes both ways, so a change up also holds off a change down for a
    // second. `shiftTime` counts down in soundEngine, about ten steps from 1 and twenty from 2.
    shiftDelay = now + 1;
    shiftTime = 1;
}

void BikeControl::ShiftDown() {
    const float now = time().sinceSceneLoad();
    // Gear 0 out of neutral is reverse, and there is nothing below it.
    if (now < shiftDelay || !(currentGear > 0 || NeutralGear)) return;
    if (BikeSoundOnBool && bikeSounds.switchGear) bikeSounds.switchGear->play();
    if (!bikeSetting.automaticGear && currentGear == 0) {
        NeutralGear = false;
    } else if (!bikeSetting.automaticGear && currentGear == 1) {
        currentGear = 0;
        NeutralGear = true;
    } else {
        --currentGear;
    }
    shiftDelay = now + 0.1f;
    shiftTime = 2;
}

// What it meets ---------------------------------------------------------------------------------------------------

void BikeControl::onCollisionEnter(const Collision& collision) {
    if (BikeSoundOnBool && bikeSounds.lowCrash) bikeSounds.lowCrash->play();
    if (collision.hasTag(tags::traffic)) crashInto(collision.object().position());
}

void BikeControl::onTriggerEnter(Collider& other) {
    if (other.hasTag(tags::traffic)) crashInto(other.object().position());
}

// Hits during a crash are ignored, so they neither put off standing up nor move the point that
// standUp steers clear of. fixedUpdate acts on the flag at its next step: it frees the roll and
// swaps the wheel colliders for solid ones.
void BikeControl::crashInto(Vec3 what) {
    if (crash) return;
    crash = true;
    crashedInto = what;
    callAfter("standUp", crashRecovery, &BikeControl::standUp);
}

void BikeControl::standUp() {
    const Vec3 heading = object().forward();
    // Yaw comes from the flat part of the heading: (1, 0, 0) gives 90 degrees. If the nose points
    // straight up or down, that part is near zero and the stored yaw is used instead.
    const float yaw = std::abs(heading.x) + std::abs(heading.z) > 1e-3f ? toDegrees(std::atan2(heading.x, heading.z))
                                                                        : object().euler().y;
    // Clear of what it ran into, which would throw it off again at once.
    Vec3 away = object().position() - crashedInto;
    // Flattened so that the shift is along the ground. If both stand at the same spot there is no
    // direction to normalize, and it rises in place.
    away.y = 0;
    const Vec3 clear = length(away) > 1e-3f ? normalize(away) * standUpClearance : Vec3{};
    object().setPose({object().position() + clear + Vec3{0, standUpLift, 0}, fromEuler(0, yaw, 0)});
    // Speed and spin left from the tumble would carry it off again the moment it stands.
    myRigidbody->setVelocity({});
    myRigidbody->setAngularVelocity({});
    // Otherwise the frame would resume the bank and lift that it had before the crash.
    Wheelie = MotorRotation = steer2 = 0;
    crash = false;
}

} // namespace korvanta::vehicles
