#include "content/missions/car_stunt_parts.h"

#include "common/tags.h"
#include "content/missions/mission_sounds.h"
#include "content/palette.h"
#include "content/sounds/hero_sounds.h"
#include "content/templates/hero.h"
#include "missions/coins.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/wheel.h"
#include "platform/render/particles.h"
#include "shell/helpers/timers.h"
#include "vehicles/entry/car_components.h"
#include "vehicles/stunts/ramp_flight.h"
#include "vehicles/stunts/roll_stunt.h"

namespace korvanta::content {

namespace {

/// Seconds that a slow ramp's effect trails the car.
constexpr float effectSeconds = 3;

/// Streamers and sparks that a slow ramp lights on the car: gold sparks off the sills, blue ribbons from the lamps,
/// and a white comet's tail from the roof.
void addStuntEffects(Object& car) {
    Object& holder = car.addChild("Stunt Effects");
    const struct {
        std::string_view name;
        Vec3 at;
        Color color;
        Between<float> size;
        float rate, stretch;
    } looks[] = {
        {"Sparks", {0, 0.3f, 0}, rgb(0xffd166), {0.04f, 0.08f}, 80, 0.05f},
        {"Ribbons", {0, 0.7f, 1.6f}, rgb(0x5ec8ff), {0.12f, 0.2f}, 50, 0.02f},
        {"Comet", {0, 1.5f, -0.5f}, colors::white, {0.2f, 0.35f}, 40, 0},
    };
    for (const auto& look : looks) {
        Object& effect = holder.addChild(look.name, look.at);
        effect.addWith<ParticleSystem>([&](ParticleSystem& trail) {
            trail.rate = look.rate;
            trail.shape = EmitterShape::Box;
            trail.box = {1.8f, 0.2f, 3.5f};
            trail.lifetime = {0.4f, 0.8f};
            trail.startSpeed = {0.5f, 2};
            trail.startSize = look.size;
            trail.stretch = look.stretch;
            trail.startColor = look.color;
            trail.castsShadow = false;
        });
        effect.add<shell::hideafter>().time = effectSeconds;
        effect.setActive(false);
    }
}

/// A volume round the car that picks up the coins it drives through.
void addCoinCollector(Object& car) {
    Object& collector = car.addChild("Coin collector", {0, 0.8f, 0});
    collector.add<BoxCollider>(Vec3{2.2f, 1.8f, 4.6f}).setTrigger();
    AudioSource& voice = collector.add<AudioSource>();
    voice.volume = 0.8f;
    collector.addWith<missions::collectcoins>([&](missions::collectcoins& coins) {
        coins.clip = sounds::coinPickup();
        coins.cameraflash = sounds::cameraFlash();
    });
}

/// The set of wheels that a roll shows in place of the real ones, kept turned as they are.
void addDummyWheels(Object& car, vehicles::stuntrollvxr& roll) {
    const Ref<Object> wheels = car.find("Chassis/Wheel Models");
    if (!wheels) return;
    Object& dummies = car.world().copy(*wheels, {.parent = wheels->parent(), .name = "Dummy Wheels"});
    dummies.setActive(false);
    roll.orginalwheelsmodel = wheels;
    roll.dummywheelmodels = dummies;
    auto& turn = car.add<vehicles::DummyWheelRotate>();
    // The models may hang from pivots of their own: each is found by its name, however deep.
    turn.ParrentCarWheel_FR = wheels->findBelow("Front Right");
    turn.ParrentCarWheel_BR = wheels->findBelow("Rear Right");
    turn.dummyWheel_FR = dummies.findBelow("Front Right");
    turn.dummyWheel_FL = dummies.findBelow("Front Left");
    turn.dummyWheel_BR = dummies.findBelow("Rear Right");
    turn.dummyWheel_BL = dummies.findBelow("Rear Left");
}

} // namespace

void fitCarStunts(Object& car, vehicles::CarComponents& parts) {
    if (const Ref<Object> shape = car.find("Colliders")) shape->setTag(tags::vehicleChild);
    if (const Ref<Object> mounts = car.find("Wheel Colliders"))
        for (const Ref<WheelCollider>& wheel : mounts->getAllInChildren<WheelCollider>(Search::IncludeInactive))
            parts.wheels.push_back(wheel);
    parts.deathSoundClips = {sounds::driverCry(), sounds::fallingCry()};
    car.add<vehicles::playerscript>();
    auto& roll = car.add<vehicles::stuntrollvxr>();
    roll.crash = sounds::stuntLanding();
    roll.dustparticle = landingDustTemplate();
    if (!car.get<AudioSource>()) car.add<AudioSource>().spatialBlend = 0.8f;
    addDummyWheels(car, roll);
    car.add<vehicles::doorcontroller>();
    addStuntEffects(car);
    addCoinCollector(car);
}

} // namespace korvanta::content
