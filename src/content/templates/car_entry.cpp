#include "content/templates/car_entry.h"

#include "content/missions/car_stunt_parts.h"
#include "content/models/cars/car_effects.h"
#include "content/sounds/car_sounds.h"
#include "platform/audio/audio_source.h"
#include "vehicles/entry/car_components.h"

namespace korvanta::content {

namespace {

/// From the handle volume: on the ground, a little out from the door and behind its back edge, so that the door
/// swings open clear of him.
constexpr Vec3 standFromHandle{0.05f, -0.9f, -0.55f};

Ref<Object> standPoint(Object& car, std::string_view handle, float side) {
    const Ref<Object> volume = car.find(handle);
    if (!volume) return {};
    return volume->addChild("Stand", {side * standFromHandle.x, standFromHandle.y, standFromHandle.z});
}

} // namespace

void fitCarEntry(Object& car) {
    auto& entry = car.getOrAdd<vehicles::CarComponents>();
    entry.handleTrigger = standPoint(car, "Handles/Handle Left", -1);
    entry.handleTrigger_right = standPoint(car, "Handles/Handle Right", 1);
    entry.door = car.find("Body Kits/Body/Door Left");
    entry.door_right = car.find("Body Kits/Body/Door Right");
    entry.sitPoint = car.find("Body Kits/Body/Seat");
    // The seat's own child comes first, so that the one seated in it is the second.
    if (entry.sitPoint && entry.sitPoint->childCount() == 0) entry.sitPoint->addChild("Cushion");
    auto& clunk = car.addChild("Door Sound", entry.door ? entry.door->localPosition() : Vec3{}).add<AudioSource>();
    clunk.clip = sounds::crashes().front();
    clunk.volume = 0.3f;
    clunk.pitch = 1.6f;
    clunk.spatialBlend = 1;
    entry.carSounds = {clunk, clunk};
    if (const Ref<Object> exhaust = car.find("Exhaust")) entry.burnobject = addBurnEffect(*exhaust);
    fitCarStunts(car, entry);
}

} // namespace korvanta::content
