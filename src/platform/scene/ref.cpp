/*
 * Maintains the slot table through which Refs find their targets. A Referable holds one slot for
 * its lifetime, and releasing it raises the generation, so older handles no longer match. While a
 * Twinning lives, copy constructors translate handles through its pairs.
 */
#include "platform/scene/ref.h"

#include "platform/core/fault.h"
#include "platform/scene/type_name.h"

#include <unordered_map>
#include <vector>

namespace korvanta::inline scene {

namespace slots {

namespace {

Slot noSlot;
std::vector<Slot> storage;
std::vector<std::uint32_t> vacant;
std::unordered_map<std::uint32_t, Handle> twins;
std::uint64_t lastSerial = 0;

Handle take() {
    if (vacant.empty()) {
        // The first growth makes two slots, leaving 0 unused; later ones add one. Resizing may
        // move the storage, so table is set again.
        storage.resize(std::max<std::size_t>(storage.size(), 1) + 1);
        table = storage.data();
        vacant.push_back(static_cast<std::uint32_t>(storage.size() - 1));
    }
    const std::uint32_t slot = vacant.back();
    vacant.pop_back();
    return {slot, storage[slot].generation};
}

void release(Handle handle) {
    storage[handle.slot] = {nullptr, handle.generation + 1};
    vacant.push_back(handle.slot);
}

} // namespace

Slot* table = &noSlot;
bool copying = false;

Handle twinOf(Handle handle) {
    const auto twin = twins.find(handle.slot);
    // Twins are keyed by slot alone; find rejects an outdated handle whose slot now belongs to an
    // original.
    return twin != twins.end() && find(handle) ? twin->second : handle;
}

void failEmpty(const std::type_info& wanted) { fail("empty reference to " + typeName(wanted)); }

Twinning::Twinning() { copying = true; }

Twinning::~Twinning() {
    for (const auto& [original, twin] : twins)
        if (const Slot& slot = storage[twin.slot]; !slot.target && slot.generation == twin.generation) release(twin);
    twins.clear();
    copying = false;
}

void Twinning::pair(Handle original, Handle twin) { twins[original.slot] = twin; }

void Twinning::reserve(Handle original) { pair(original, take()); }

} // namespace slots

Referable::Referable() : self(slots::take()), order(++slots::lastSerial) { slots::table[self.slot].target = this; }

Referable::Referable(const Referable& original) : self(slots::twinOf(original.self)), order(++slots::lastSerial) {
    if (self == original.self) self = slots::take();
    slots::table[self.slot].target = this;
}

Referable::~Referable() { slots::release(self); }

} // namespace korvanta::inline scene
