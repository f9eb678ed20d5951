/*
 * Applies the customisation panel's changes to a car and carries them over between sessions
 * through the preference store. Mechanical settings pass through helpers that log a missing car
 * and clear its sleeping flag, then write to the car, to the wheels of one axle or to the
 * colliders behind them; changes of looks log a missing car but leave the flag alone. Saving reads
 * the car's present values into keys that begin with its name. Loading reads them back, mostly
 * through the same setters, so that limits and the spread over an axle apply again. No state is
 * held here: it lives in the car, its wheels and lamps, the shared settings and the store.
 */
#include "vehicles/kit/customization.h"

#include "platform/core/log.h"
#include "platform/physics/wheel.h"
#include "platform/render/light.h"
#include "platform/render/particles.h"
#include "platform/storage/preferences.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/companions/lamps.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/dashboard/dashboard.h"
#include "vehicles/kit/preferences_x.h"
#include "vehicles/wheels/wheel.h"

namespace korvanta::vehicles {

namespace {

using Car = Zelt_CarControllerV3;
using Wheel = Ref<Zelt_WheelCollider>;

/// The car, or nothing after the log line for a missing one.
Car* checked(Car* vehicle) {
    // A null pointer is logged here and then handed back, so callers must still test the result
    // before they use it.
    if (!vehicle) log::warning(Zelt_Customization::missingVehicle);
    return vehicle;
}

/// The change holds from the next step on, even for a car that was at rest.
Car* tuned(Car* vehicle) {
    // Returns the same pointer as it was given, so a setter can test for the car, log and wake it
    // in one condition. Without the cleared flag a new value could wait for the car to be woken by
    // something else.
    if (checked(vehicle)) vehicle->isSleeping = false;
    return vehicle;
}

// Either entry may be empty; tuneWheels skips those.
List<Wheel> frontWheels(const Car& car) { return {car.FrontLeftWheelCollider, car.FrontRightWheelCollider}; }

// The extra rear wheels are counted in, so a rear setting reaches the further axles of a long
// vehicle as well as the main pair.
List<Wheel> rearWheels(const Car& car) {
    List<Wheel> rear{car.RearLeftWheelCollider, car.RearRightWheelCollider};
    for (const Wheel& extra : car.ExtraRearWheelsCollider) rear.push_back(extra);
    return rear;
}

enum class Axle { Front, Rear };

/// Tunes the wheels of one axle of the car, if there is a car.
template <class Change> void tuneWheels(Car* vehicle, Axle axle, Change&& change) {
    // The test comes before the wheel lists are built because both of them dereference the car.
    if (!tuned(vehicle)) return;
    for (const Wheel& wheel : axle == Axle::Front ? frontWheels(*vehicle) : rearWheels(*vehicle))
        if (wheel) change(*wheel);
}

/// The same for a setting of the wheel's collider.
template <class Change> void tuneColliders(Car* vehicle, Axle axle, Change&& change) {
    // Goes through tuneWheels, so the missing car, the waking and the empty wheels are dealt with
    // there. Use this for values held by the physics collider, and tuneWheels for those held by
    // the wheel component, such as camber.
    tuneWheels(vehicle, axle, [&](Zelt_WheelCollider& wheel) { change(wheel.wheelCollider()); });
}

/// What is kept, under the car's name followed by these.
namespace stat {
// These texts are part of the stored keys. Changing one orphans whatever players have already
// saved under it. Some begin with an underscore and some do not; they are joined to the name just
// as they stand.
constexpr std::string_view frontCamber = "_FrontCamber", rearCamber = "_RearCamber",
                           frontDistance = "_FrontSuspensionsDistance", rearDistance = "_RearSuspensionsDistance",
                           frontSpring = "_FrontSuspensionsSpring", rearSpring = "_RearSuspensionsSpring",
                           frontDamper = "_FrontSuspensionsDamper", rearDamper = "_RearSuspensionsDamper",
                           maximumSpeed = "_MaximumSpeed", maximumBrake = "_MaximumBrake",
                           maximumTorque = "_MaximumTorque", drivetrain = "_DrivetrainMode",
                           shiftThreshold = "_GearShiftingThreshold", clutchThreshold = "_ClutchingThreshold",
                           counterSteering = "_CounterSteering", abs = "_ABS", esp = "_ESP", tcs = "_TCS", sh = "_SH",
                           nos = "NOS", turbo = "Turbo", exhaustFlame = "ExhaustFlame",
                           steeringSensitivity = "SteeringSensitivity", revLimiter = "RevLimiter",
                           clutchMargin = "ClutchMargin", smokeColor = "_WheelsSmokeColor",
                           headlightsColor = "_HeadlightsColor";
// The list that ResetStats walks. A new key must be added here as well as above, or its value
// survives a reset and comes back with the next load.
constexpr std::string_view all[] = {frontCamber,
                                    rearCamber,
                                    frontDistance,
                                    rearDistance,
                                    frontSpring,
                                    rearSpring,
                                    frontDamper,
                                    rearDamper,
                                    maximumSpeed,
                                    maximumBrake,
                                    maximumTorque,
                                    drivetrain,
                                    shiftThreshold,
                                    clutchThreshold,
                                    counterSteering,
                                    abs,
                                    esp,
                                    tcs,
                                    sh,
                                    nos,
                                    turbo,
                                    exhaustFlame,
                                    steeringSensitivity,
                                    revLimiter,
                                    clutchMargin,
                                    smokeColor,
                                    headlightsColor};
} // namespace stat

/// The switches that are kept, each with the car's setting.
constexpr std::pair<std::string_view, bool Car::*> flagStats[] = {
    {stat::counterSteering, &Car::applyCounterSteering},
    {stat::abs, &Car::ABS},
    {stat::esp, &Car::ESP},
    {stat::tcs, &Car::TCS},
    {stat::sh, &Car::steeringHelper},
    {stat::nos, &Car::useNOS},
    {stat::turbo, &Car::useTurbo},
    {stat::exhaustFlame, &Car::useExhaustFlame},
    {stat::steeringSensitivity, &Car::steerAngleSensitivityAdjuster},
    {stat::revLimiter, &Car::useRevLimiter},
    {stat::clutchMargin, &Car::useClutchMarginAtFirstGear},
};

// A car named Taxi keeps its ABS switch under "Taxi_ABS" and its NOS switch under "TaxiNOS". Two
// cars of the same name therefore share one set of values, and a renamed car no longer finds its
// own.
std::string keyOf(const Car& car, std::string_view stat) { return car.object().name() + std::string(stat); }

// The order must follow the Drivetrain enumeration: SaveStats uses the mode as an index into this
// table and LoadStats turns the index back into a mode. AWD is 2, is stored as "AWD", is found
// again at index 2 and so becomes AWD.
constexpr std::string_view drivetrainNames[] = {"FWD", "RWD", "AWD"};

// The reverse of the mapping in SetDrivetrainMode. A wheel type other than FWD or AWD is reported,
// and so saved, as RWD.
Zelt_Customization::Drivetrain drivetrainOf(const Car& car) {
    switch (car._wheelTypeChoise) {
    case Car::WheelType::FWD: return Zelt_Customization::Drivetrain::FWD;
    case Car::WheelType::AWD: return Zelt_Customization::Drivetrain::AWD;
    default: return Zelt_Customization::Drivetrain::RWD;
    }
}

/// The colour of the first of the car's lamps of that kind, or white.
Color lampColour(const Car& car, Zelt_Light::LightType type) {
    // Inactive lamps are searched too, so the answer does not depend on whether the lights are
    // switched on at the time. A lamp without a light behind it is passed over.
    for (const Ref<Zelt_Light>& lamp : car.object().getAllInChildren<Zelt_Light>(Search::IncludeInactive))
        if (lamp->lightType == type && lamp->_light) return lamp->_light->color;
    return colors::white;
}

// Takes the first smoke system found on the wheels as the sample for the whole car, since
// SetSmokeColor gives them all one colour. White stands in when the car has no smoke.
Color smokeColour(const Car& car) {
    // Start colour has more than one part; its low end is the one that is read and saved.
    for (const Ref<Zelt_WheelCollider>& wheel : car.allWheelColliders)
        if (wheel)
            for (const Ref<ParticleSystem>& smoke : wheel->allWheelParticles)
                if (smoke) return smoke->startColor.low;
    return colors::white;
}

} // namespace

// Entering and leaving share this path, with state true for entering. The camera goes to TPS both
// ways, and a scene without a camera or a dashboard just skips that step.
void Zelt_Customization::SetCustomizationMode(World& world, Car* vehicle, bool state) {
    if (!vehicle) {
        log::warning(notSelected);
        return;
    }
    // The registered camera is preferred; the search of the world is the fallback for when none is
    // registered.
    const Ref<Zelt_Camera> camera = Zelt_Camera::instance ? Zelt_Camera::instance : world.find<Zelt_Camera>();
    const Ref<Zelt_UIDashboardDisplay> dashboard = world.find<Zelt_UIDashboardDisplay>();
    // On leaving, the smoke and flame previews are stopped, so that they do not run on into the
    // drive. Entering does not start them; the panel asks for them separately.
    if (!state) {
        SetSmokeParticle(vehicle, false);
        SetExhaustFlame(vehicle, false);
    }
    // The sense is reversed: customising, state true, takes control away, and leaving gives it
    // back.
    vehicle->SetCanControl(!state);
    if (camera) camera->ChangeCamera(Zelt_Camera::CameraMode::TPS);
    if (dashboard)
        dashboard->SetDisplayType(state ? Zelt_UIDashboardDisplay::DisplayType::Customization
                                        : Zelt_UIDashboardDisplay::DisplayType::Full);
}

// Plays or stops the particle systems as a preview. Nothing in the car's settings changes, so the
// car is not woken and there is nothing to save.
void Zelt_Customization::SetSmokeParticle(Car* vehicle, bool state) {
    if (!checked(vehicle)) return;
    for (const Ref<Zelt_WheelCollider>& wheel : vehicle->allWheelColliders)
        if (wheel)
            for (const Ref<ParticleSystem>& smoke : wheel->allWheelParticles)
                if (smoke) state ? smoke->play() : smoke->stop();
}

// Sets the preview on the exhausts themselves, inactive ones included. It is separate from
// SetUseExhaustFlame, which sets the car's own switch, the one that is saved.
void Zelt_Customization::SetExhaustFlame(Car* vehicle, bool state) {
    if (!checked(vehicle)) return;
    for (const Ref<Zelt_Exhaust>& exhaust : vehicle->object().getAllInChildren<Zelt_Exhaust>(Search::IncludeInactive))
        exhaust->previewFlames = state;
}

void Zelt_Customization::SetSmokeColor(Car* vehicle, Color color) {
    if (!checked(vehicle)) return;
    for (const Ref<Zelt_WheelCollider>& wheel : vehicle->allWheelColliders)
        if (wheel)
            for (const Ref<ParticleSystem>& smoke : wheel->allWheelParticles)
                if (smoke) smoke->startColor = color;
}

// Low and high beams get the same colour, which is why SaveStats needs to read the HeadLight kind
// alone. Lamps of other kinds keep theirs.
void Zelt_Customization::SetHeadlightsColor(Car* vehicle, Color color) {
    if (!checked(vehicle)) return;
    for (const Ref<Zelt_Light>& lamp : vehicle->object().getAllInChildren<Zelt_Light>(Search::IncludeInactive))
        if ((lamp->lightType == Zelt_Light::LightType::HeadLight ||
             lamp->lightType == Zelt_Light::LightType::HighBeamHeadLight) &&
            lamp->_light)
            lamp->_light->color = color;
}

void Zelt_Customization::SetFrontCambers(Car* vehicle, float camberAngle) {
    tuneWheels(vehicle, Axle::Front, [&](Zelt_WheelCollider& wheel) { wheel.camber = camberAngle; });
}

void Zelt_Customization::SetRearCambers(Car* vehicle, float camberAngle) {
    tuneWheels(vehicle, Axle::Rear, [&](Zelt_WheelCollider& wheel) { wheel.camber = camberAngle; });
}

// Swaps the models that hang under the wheel hubs; the hubs and the wheel components stay, so
// their settings are untouched. The chosen number is not among the values that SaveStats keeps.
void Zelt_Customization::ChangeWheels(Car* vehicle, int wheelIndex) {
    if (!checked(vehicle)) return;
    const Zelt_ChangableWheels& offered = Zelt_ChangableWheels::Instance(vehicle->world().resources());
    // A number outside the offered list leaves the wheels as they are, without a log line. With
    // three models, 0 to 2 are accepted, while -1 and 3 return here.
    if (wheelIndex < 0 || wheelIndex >= int(offered.wheels.size())) return;
    const Template& model = offered.wheels[std::size_t(wheelIndex)].wheel;
    World& world = vehicle->world();
    for (const Ref<Zelt_WheelCollider>& wheel : vehicle->allWheelColliders) {
        if (!wheel || !wheel->wheelModel) continue;
        Object& hub = *wheel->wheelModel;
        // Walks a copy of the child list, so that destroying a child cannot disturb the list being
        // walked. The old models go before the new one is added, or it would be destroyed with
        // them.
        for (Object* old : std::vector(hub.children())) old->destroy();
        // A wheel on the right is the left one turned about.
        const bool right = vehicle->object().pointToLocal(hub.position()).x > 0;
        // The side comes from the hub's position in the car's own space, so the car's heading does
        // not matter. A hub at x = 0.8 gets a turn of 180 degrees about y, one at x = -0.8 gets
        // none. The turn is multiplied on the right of the hub's rotation and so is made about the
        // hub's own axis.
        world.instantiate(model, {.position = hub.position(),
                                  .rotation = hub.rotation() * fromEuler(0, right ? 180.f : 0.f, 0),
                                  .parent = hub});
    }
}

// The target is a fraction, held to the range 0 to 1: 1.4 becomes 1 and -0.2 becomes 0.
void Zelt_Customization::SetFrontSuspensionsTargetPos(Car* vehicle, float targetPosition) {
    tuneColliders(vehicle, Axle::Front,
                  [&](WheelCollider& wheel) { wheel.suspension.targetPosition = clamp01(targetPosition); });
}

void Zelt_Customization::SetRearSuspensionsTargetPos(Car* vehicle, float targetPosition) {
    tuneColliders(vehicle, Axle::Rear,
                  [&](WheelCollider& wheel) { wheel.suspension.targetPosition = clamp01(targetPosition); });
}

void Zelt_Customization::SetAllSuspensionsTargetPos(Car* vehicle, float targetPosition) {
    SetFrontSuspensionsTargetPos(vehicle, targetPosition);
    // The front call has already logged a missing car; this test keeps the rear call from logging
    // it a second time.
    if (vehicle) SetRearSuspensionsTargetPos(vehicle, targetPosition);
}

void Zelt_Customization::SetFrontSuspensionsDistances(Car* vehicle, float distance) {
    // Keeps the travel above zero: 0 and -0.1 both become 0.05, while 0.2 stays, and so does a
    // small positive value such as 0.01.
    const float travel = distance <= 0 ? 0.05f : distance;
    tuneColliders(vehicle, Axle::Front, [&](WheelCollider& wheel) { wheel.suspensionDistance = travel; });
}

void Zelt_Customization::SetRearSuspensionsDistances(Car* vehicle, float distance) {
    const float travel = distance <= 0 ? 0.05f : distance;
    tuneColliders(vehicle, Axle::Rear, [&](WheelCollider& wheel) { wheel.suspensionDistance = travel; });
}

void Zelt_Customization::SetDrivetrainMode(Car* vehicle, Drivetrain mode) {
    if (!tuned(vehicle)) return;
    vehicle->_wheelTypeChoise = mode == Drivetrain::FWD   ? Car::WheelType::FWD
                                : mode == Drivetrain::AWD ? Car::WheelType::AWD
                                                          : Car::WheelType::RWD;
}

void Zelt_Customization::SetGearShiftingThreshold(Car* vehicle, float threshold) {
    if (tuned(vehicle)) vehicle->gearShiftingThreshold = threshold;
}

void Zelt_Customization::SetClutchThreshold(Car* vehicle, float threshold) {
    // The panel's clutch threshold lives in the car's clutchInertia field; SaveStats and LoadStats
    // use the same pairing.
    if (tuned(vehicle)) vehicle->clutchInertia = threshold;
}

void Zelt_Customization::SetSteeringSensitivity(Car* vehicle, bool state) {
    if (tuned(vehicle)) vehicle->steerAngleSensitivityAdjuster = state;
}

void Zelt_Customization::SetCounterSteering(Car* vehicle, bool state) {
    if (tuned(vehicle)) vehicle->applyCounterSteering = state;
}

void Zelt_Customization::SetNOS(Car* vehicle, bool state) {
    if (tuned(vehicle)) vehicle->useNOS = state;
}

void Zelt_Customization::SetTurbo(Car* vehicle, bool state) {
    if (tuned(vehicle)) vehicle->useTurbo = state;
}

void Zelt_Customization::SetUseExhaustFlame(Car* vehicle, bool state) {
    if (tuned(vehicle)) vehicle->useExhaustFlame = state;
}

void Zelt_Customization::SetRevLimiter(Car* vehicle, bool state) {
    if (tuned(vehicle)) vehicle->useRevLimiter = state;
}

void Zelt_Customization::SetClutchMargin(Car* vehicle, bool state) {
    if (tuned(vehicle)) vehicle->useClutchMarginAtFirstGear = state;
}

// Spring and damper values are written as given, with no limits applied here, so the caller has to
// supply sensible ones.
void Zelt_Customization::SetFrontSuspensionsSpringForce(Car* vehicle, float force) {
    tuneColliders(vehicle, Axle::Front, [&](WheelCollider& wheel) { wheel.suspension.spring = force; });
}

void Zelt_Customization::SetRearSuspensionsSpringForce(Car* vehicle, float force) {
    tuneColliders(vehicle, Axle::Rear, [&](WheelCollider& wheel) { wheel.suspension.spring = force; });
}

void Zelt_Customization::SetFrontSuspensionsSpringDamper(Car* vehicle, float force) {
    tuneColliders(vehicle, Axle::Front, [&](WheelCollider& wheel) { wheel.suspension.damper = force; });
}

void Zelt_Customization::SetRearSuspensionsSpringDamper(Car* vehicle, float force) {
    tuneColliders(vehicle, Axle::Rear, [&](WheelCollider& wheel) { wheel.suspension.damper = force; });
}

void Zelt_Customization::SetMaximumSpeed(Car* vehicle, float speed) {
    // 350 becomes 300 and 5 becomes 10. LoadStats comes through here too, so a stored value
    // outside the range is brought inside it on loading.
    if (tuned(vehicle)) vehicle->maxspeed = clamp(speed, 10, 300);
}

void Zelt_Customization::SetMaximumTorque(Car* vehicle, float torque) {
    if (tuned(vehicle)) vehicle->engineTorque = clamp(torque, 500, 50000);
}

void Zelt_Customization::SetMaximumBrake(Car* vehicle, float braking) {
    if (tuned(vehicle)) vehicle->brakeTorque = clamp(braking, 0, 50000);
}

void Zelt_Customization::Repair(Car* vehicle) {
    // Raises a request on the car; no repair work is done in this call.
    if (tuned(vehicle)) vehicle->repairNow = true;
}

void Zelt_Customization::SetESP(Car* vehicle, bool state) {
    if (tuned(vehicle)) vehicle->ESP = state;
}

void Zelt_Customization::SetABS(Car* vehicle, bool state) {
    if (tuned(vehicle)) vehicle->ABS = state;
}

void Zelt_Customization::SetTCS(Car* vehicle, bool state) {
    if (tuned(vehicle)) vehicle->TCS = state;
}

void Zelt_Customization::SetSH(Car* vehicle, bool state) {
    if (tuned(vehicle)) vehicle->steeringHelper = state;
}

void Zelt_Customization::SetSHStrength(Car* vehicle, float strength) {
    if (!tuned(vehicle)) return;
    // One strength serves both the linear and the angular part of the steering help, so the two
    // cannot be set apart from here.
    vehicle->steerHelperLinearVelStrength = vehicle->steerHelperAngularVelStrength = strength;
}

void Zelt_Customization::SetTransmission(Car* vehicle, bool automatic) {
    // The switch sits in the shared settings, not in the car. The car serves to reach the
    // resources, so without one the setting stays unchanged.
    if (tuned(vehicle)) Zelt_Settings::Instance(vehicle->world().resources()).useAutomaticGear = automatic;
}

// Keeping the settings

void Zelt_Customization::SaveStats(Car* vehicle) {
    if (!checked(vehicle)) return;
    const Car& car = *vehicle;
    Preferences& prefs = car.world().host().prefs;
    const auto number = [&](std::string_view stat, float value) { prefs.setFloat(keyOf(car, stat), value); };
    const auto flag = [&](std::string_view stat, bool value) {
        Zelt_PreferencesX::SetBool(prefs, keyOf(car, stat), value);
    };
    // Turns an empty wheel reference into a null pointer, so that the blocks below are skipped.
    // The keys for that axle then keep whatever was stored before.
    const auto first = [](const Wheel& wheel) -> const WheelCollider* {
        return wheel ? &wheel->wheelCollider() : nullptr;
    };
    // The left wheel speaks for its axle, because the setters give the same value to all the
    // wheels of an axle. LoadStats spreads it over them again.
    if (car.FrontLeftWheelCollider) number(stat::frontCamber, car.FrontLeftWheelCollider->camber);
    if (car.RearLeftWheelCollider) number(stat::rearCamber, car.RearLeftWheelCollider->camber);
    if (const WheelCollider* front = first(car.FrontLeftWheelCollider)) {
        number(stat::frontDistance, front->suspensionDistance);
        number(stat::frontSpring, front->suspension.spring);
        number(stat::frontDamper, front->suspension.damper);
    }
    if (const WheelCollider* rear = first(car.RearLeftWheelCollider)) {
        number(stat::rearDistance, rear->suspensionDistance);
        number(stat::rearSpring, rear->suspension.spring);
        number(stat::rearDamper, rear->suspension.damper);
    }
    number(stat::maximumSpeed, car.maxspeed);
    number(stat::maximumBrake, car.brakeTorque);
    number(stat::maximumTorque, car.engineTorque);
    // The drivetrain is stored by name, so the stored value does not depend on the numbering of
    // the enumeration.
    prefs.setString(keyOf(car, stat::drivetrain), drivetrainNames[std::size_t(drivetrainOf(car))]);
    number(stat::shiftThreshold, car.gearShiftingThreshold);
    number(stat::clutchThreshold, car.clutchInertia);
    // Saving and loading walk the same table, so a new switch needs one entry there, besides its
    // key in the list for resetting.
    for (const auto& [stat, setting] : flagStats) flag(stat, car.*setting);
    Zelt_PreferencesX::SetColor(prefs, keyOf(car, stat::smokeColor), smokeColour(car));
    Zelt_PreferencesX::SetColor(prefs, keyOf(car, stat::headlightsColor),
                                lampColour(car, Zelt_Light::LightType::HeadLight));
}

// Wheel values and limited values go back through their setters; the plain fields are written
// directly. The car must bear the name it had when it was saved.
void Zelt_Customization::LoadStats(Car* vehicle) {
    if (!checked(vehicle)) return;
    Car& car = *vehicle;
    const Preferences& prefs = car.world().host().prefs;
    // Guards the numbers and colours below: without this test, a key that was never stored would
    // still overwrite the car's own setting.
    const auto kept = [&](std::string_view stat) { return prefs.has(keyOf(car, stat)); };
    const auto number = [&](std::string_view stat) { return prefs.getFloat(keyOf(car, stat)); };
    // The switch's present value is passed as the fallback, which is why the switches need no test
    // for a stored key.
    const auto flag = [&](std::string_view stat, bool& value) {
        value = Zelt_PreferencesX::GetBool(prefs, keyOf(car, stat), value);
    };
    if (kept(stat::frontCamber)) SetFrontCambers(vehicle, number(stat::frontCamber));
    if (kept(stat::rearCamber)) SetRearCambers(vehicle, number(stat::rearCamber));
    if (kept(stat::frontDistance)) SetFrontSuspensionsDistances(vehicle, number(stat::frontDistance));
    if (kept(stat::rearDistance)) SetRearSuspensionsDistances(vehicle, number(stat::rearDistance));
    if (kept(stat::frontSpring)) SetFrontSuspensionsSpringForce(vehicle, number(stat::frontSpring));
    if (kept(stat::rearSpring)) SetRearSuspensionsSpringForce(vehicle, number(stat::rearSpring));
    if (kept(stat::frontDamper)) SetFrontSuspensionsSpringDamper(vehicle, number(stat::frontDamper));
    if (kept(stat::rearDamper)) SetRearSuspensionsSpringDamper(vehicle, number(stat::rearDamper));
    if (kept(stat::maximumSpeed)) SetMaximumSpeed(vehicle, number(stat::maximumSpeed));
    if (kept(stat::maximumBrake)) SetMaximumBrake(vehicle, number(stat::maximumBrake));
    if (kept(stat::maximumTorque)) SetMaximumTorque(vehicle, number(stat::maximumTorque));
    // The text is compared with each known name, and one that matches none of them leaves the
    // drivetrain as it is. That makes a separate test for the key unnecessary.
    const std::string drive = prefs.getString(keyOf(car, stat::drivetrain));
    for (std::size_t mode = 0; mode < std::size(drivetrainNames); ++mode)
        if (drive == drivetrainNames[mode]) SetDrivetrainMode(vehicle, Drivetrain(mode));
    if (kept(stat::shiftThreshold)) car.gearShiftingThreshold = number(stat::shiftThreshold);
    if (kept(stat::clutchThreshold)) car.clutchInertia = number(stat::clutchThreshold);
    for (const auto& [stat, setting] : flagStats) flag(stat, car.*setting);
    if (kept(stat::smokeColor))
        SetSmokeColor(vehicle, Zelt_PreferencesX::GetColor(prefs, keyOf(car, stat::smokeColor), smokeColour(car)));
    if (kept(stat::headlightsColor))
        SetHeadlightsColor(vehicle, Zelt_PreferencesX::GetColor(prefs, keyOf(car, stat::headlightsColor),
                                                                lampColour(car, Zelt_Light::LightType::HeadLight)));
    // The thresholds and switches above were written without waking the car, so it is done once
    // here. This also wakes a car for which nothing was stored.
    car.isSleeping = false;
}

void Zelt_Customization::ResetStats(Car* vehicle) {
    if (!checked(vehicle)) return;
    Preferences& prefs = vehicle->world().host().prefs;
    // Only the stored values go. The car keeps its present settings, and a later SaveStats would
    // store them again.
    for (const std::string_view stat : stat::all) prefs.remove(keyOf(*vehicle, stat));
}

} // namespace korvanta::vehicles
