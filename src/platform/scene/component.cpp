/*
 * Passes a component's requests on to its world: switching and destruction to the lifecycle,
 * routines and delayed calls to the scheduler. The three update methods at the end also serve as
 * probes: when one of them is reached, the class has not overridden it, and the bit it sets lets
 * the lifecycle drop the whole kind from that pass.
 */
#include "platform/scene/lifecycle.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/type_name.h"
#include "platform/scene/world.h"

namespace korvanta::inline scene {

namespace {

// Numbers the kinds from 0 without gaps, as the lifecycle uses the number as a position in a
// vector.
std::size_t kindCount = 0;

} // namespace

ComponentKind::ComponentKind(const std::type_info& type, Copier copier, bool isBehaviour)
    : name(typeName(type)), copy(copier), index(kindCount++), behaviour(isBehaviour) {}

std::size_t ComponentKind::nextCastSlot() {
    static std::size_t count = 0;
    return count++;
}

Component::Component() = default;

// The owner, the kind and the flags for waking and running are left at their defaults.
Component::Component(const Component& original) : Referable(original), enabled(original.enabled) {}

Component::~Component() = default;

GameTime& Component::time() const { return world().time(); }

const std::string& Component::name() const { return owner->name(); }

bool Component::hasTag(std::string_view tag) const { return owner->hasTag(tag); }

void Component::setEnabled(bool enable) {
    // Before waking, only the flag is stored; the lifecycle reads it when it switches the
    // component on.
    if (std::exchange(enabled, enable) != enable && woken) world().lifecycle->refresh(*this);
}

void Component::destroy() { world().lifecycle->doom(*this); }

RoutineId Component::startRoutine(Routine routine) { return world().scheduler->start(*this, std::move(routine)); }

void Component::stopRoutine(RoutineId id) {
    // To the scheduler 0 means every routine of this component, so an id of 0 must not get
    // through.
    if (id != 0) world().scheduler->stop(*this, id);
}

void Component::stopRoutines() { world().scheduler->stop(*this, 0); }

void Component::callAfter(const char* name, float seconds, std::function<void()> action) {
    callEvery(name, seconds, 0, std::move(action));
}

void Component::callEvery(const char* name, float first, float period, std::function<void()> action) {
    // `Lifecycle::end` cancels pending calls, so a component that has ended may not post new ones.
    if (!ended) world().scheduler->post(first, {this, name, std::move(action), period});
}

void Component::cancelCalls(std::string_view name) { world().scheduler->cancel(*this, name); }

void Component::cancelCalls() { world().scheduler->cancel(*this, {}); }

bool Component::isCallPending(std::string_view name) const { return world().scheduler->isPending(*this, name); }

void Component::recordStop(std::string_view callback, std::string_view reason) const {
    world().recordStop(type->name, callback, reason);
}

void Component::watchPose(bool watch) {
    // Asking twice for the same state counts once, which keeps the owner's count balanced.
    if (std::exchange(watching, watch) != watch) owner->countWatchers(watch ? 1 : -1);
}

void Component::fixedUpdate() { type->idlePasses |= passBit(Pass::Fixed); }

void Component::update() { type->idlePasses |= passBit(Pass::Update); }

void Component::lateUpdate() { type->idlePasses |= passBit(Pass::Late); }

} // namespace korvanta::inline scene
