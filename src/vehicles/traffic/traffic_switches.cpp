/*
 * Trigger entries and exits, and repeated timed checks, switch objects on and off, hold bodies
 * still and remove distant objects. Zones test for the player's tag and pass their list to one
 * switching helper, which skips empty references. The crossing parts test tags as well, and hold
 * or free a body through one shared helper.
 */
#include "vehicles/traffic/traffic_switches.h"

#include "common/tags.h"
#include "platform/device/device.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "vehicles/registry/ai_controller.h"

namespace korvanta::vehicles {

namespace {

/// What the crossing watcher tags people on a crossing with, and one who has crossed.
constexpr std::string_view crossPeople = "cross_people", crossPeople2 = "cross_people2", crossed = "crossed";

void switchAll(const List<Ref<Object>>& objects, bool on) {
    for (const Ref<Object>& object : objects)
        if (object) object->setActive(on);
}

bool onCrossing(const Collider& other) { return other.hasTag(crossPeople) || other.hasTag(crossPeople2); }

// A kinematic body is not pushed by forces, so a held car stays put until the flag is cleared. An
// object without a body is left alone.
void setKinematic(Object& holder, bool kinematic) {
    if (const auto body = holder.get<Body>()) body->kinematic = kinematic;
}

} // namespace

void TrafficSwitch::disable() { switchAll(tarfficon, false); }

void TrafficSwitch::onTriggerEnter(Collider& other) {
    if (other.hasTag(tags::player) && deviceFits()) switchAll(tarfficon, true);
}

// The device must have strictly more: one that reports exactly 2048 MB fails the default
// threshold.
bool TrafficEnabler::deviceFits() const { return device().memoryMb() > RammmSize; }

void TrafficEnabler::onTriggerExit(Collider& other) {
    if (!other.hasTag(tags::player)) return;
    switchAll(tarfficon, false);
    object().destroyAfter(0.2f);
}

void stoptraffic::onTriggerEnter(Collider& other) {
    if (onCrossing(other))
        setKinematic(object(), true);
    else if (other.hasTag(crossed))
        setKinematic(object(), false);
}

void stoptraffic::onTriggerExit(Collider& other) {
    if (onCrossing(other)) setKinematic(object(), false);
}

// The scene is searched while nothing is cached. The result is null when none is found, and the
// next call searches again.
Ref<stop_traffic1> stop_traffic1::Instance(World& world) {
    if (!_instance) {
        _instance = world.find<stop_traffic1>();
        if (_instance) _instance->object().keepAcrossScenes();
    }
    return _instance;
}

void stop_traffic1::onTriggerEnter(Collider& other) {
    if (!other.hasTag(tags::player)) return;
    intersection = true;
    callAfter("falsebool", 10, &stop_traffic1::falsebool);
}

void stop_traffic1::falsebool() {
    intersection = false;
    cancelCalls("falsebool");
}

// The body is looked for on the collider's direct parent, so the tagged collider has to sit one
// level below it.
void check_vehicles::onTriggerEnter(Collider& other) {
    if (!other.hasTag(tags::car)) return;
    car = other.object();
    if (distance(other.object().position(), object().position()) >= reach) return;
    if (const Ref<Object> above = other.object().parent()) setKinematic(*above, true);
}

void DestroyGameObject::start() {
    if (const auto registry = AIContoller::manager) Player = registry->player;
    clearDistance = farAway;
    callEvery("MyUpdate", 0.1f, 0.5f, &DestroyGameObject::MyUpdate);
}

void DestroyGameObject::onDisable() { cancelCalls("MyUpdate"); }

// Without `myBody` distance alone decides; without a player nothing is removed.
void DestroyGameObject::MyUpdate() {
    if (myBody && myBody->isVisible()) return;
    if (Player && distance(object().position(), Player->position()) > clearDistance) object().destroy();
}

} // namespace korvanta::vehicles
