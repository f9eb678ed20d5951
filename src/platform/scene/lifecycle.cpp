/*
 * Takes components through waking, switching on, starting, updating and ending, and keeps the
 * indexes by name, tag and kind in line with what is active. `refresh` compares the state wanted
 * with the state recorded and calls back only where they differ. A component switched on for the
 * first time waits in `starting` until `runStarts` enters it in the passes. `doom` only notes what
 * is to go, and `destroyDoomed` carries it out. Callbacks go through `guard`, so a standard
 * exception in one does not keep the rest from running.
 */
#include "platform/scene/lifecycle.h"

#include "platform/scene/scenes.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace korvanta::inline scene {

namespace {

bool createdBefore(const Component* a, const Component* b) { return a->serial() < b->serial(); }

} // namespace

void Lifecycle::gather(const Object& tree, std::vector<Component*>& all) {
    for (const auto& part : tree.parts) all.push_back(part.get());
    for (const Object* child : tree.below) gather(*child, all);
}

void Lifecycle::sortByCreation(std::vector<Component*>& components) { std::ranges::sort(components, createdBefore); }

// Switching on and off

void Lifecycle::refresh(std::span<Object* const> trees) {
    std::vector<Component*> changed;
    for (Object* tree : trees) mark(*tree, changed);
    sortByCreation(changed);
    // All flags are set before the first callback, and every component is woken before the first
    // is enabled, so an onEnable can count on the awake of the others in these trees.
    for (Component* component : changed) wake(*component);
    for (Component* component : changed) switchOnOrOff(*component);
}

void Lifecycle::refresh(Object& tree) { refresh(std::array{&tree}); }

void Lifecycle::refresh(Component& component) {
    setIndexed(component, component.owner->active && !component.ended);
    wake(component);
    switchOnOrOff(component);
}

void Lifecycle::mark(Object& object, std::vector<Component*>& changed) {
    const bool active =
        object.switchedOn && !object.ended && (object.above ? object.above->active : object.rootOf->built);
    // The children depend on this flag alone from above, so when it stays the same nothing below
    // needs a visit.
    if (active == object.active) return;
    object.active = active;
    setIndexed(object, active);
    for (const auto& part : object.parts) {
        setIndexed(*part, active && !part->ended);
        // Deactivation stops routines but leaves delayed calls pending.
        if (!active) home.scheduler->stop(*part, 0);
        changed.push_back(part.get());
    }
    for (Object* child : object.below) mark(*child, changed);
}

void Lifecycle::wake(Component& component) {
    if (component.woken || component.ended || !component.owner->active) return;
    // Set before the call, so that an awake which leads back here does not run a second time.
    component.woken = true;
    ++woke[component.type->name];
    component.guard("awake", [&] { component.awake(); });
}

void Lifecycle::switchOnOrOff(Component& component) {
    const bool run = component.woken && component.enabled && !component.ended && component.owner->active;
    if (run == component.running) return;
    // Recorded before the callback, so that a callback which flips the switch again is compared
    // with the new state.
    component.running = run;
    if (!run) return component.guard("onDisable", [&] { component.onDisable(); });
    // One that started earlier goes straight back to its passes; a new one must have its start
    // first.
    if (component.started)
        enlist(component);
    else
        starting.emplace_back(component);
    component.guard("onEnable", [&] { component.onEnable(); });
}

// The indexes

const Lifecycle::Ordered<Object>& Lifecycle::lookUp(const StringMap<Ordered<Object>>& index, std::string_view key) {
    static const Ordered<Object> none;
    const auto found = index.find(key);
    return found == index.end() ? none : found->second;
}

void Lifecycle::setIndexed(Object& object, bool indexed) {
    const auto update = [&](Ordered<Object>& entries) {
        if (indexed)
            entries.emplace(object.serial(), &object);
        else
            entries.erase(object.serial());
    };
    update(byName[object.label]);
    if (object.tagName != untagged) update(byTag[object.tagName]);
}

void Lifecycle::setIndexed(Component& component, bool indexed) {
    if (std::exchange(component.indexed, indexed) == indexed) return;
    const std::size_t index = component.type->index;
    if (index >= kinds.size()) kinds.resize(index + 1);
    if (indexed)
        kinds[index].emplace(component.serial(), &component);
    else
        kinds[index].erase(component.serial());
}

void Lifecycle::relabel(Object& object, std::string& label, std::string_view text) {
    // The old text is the key to the index entry, so the entry has to go before `label`, a
    // reference into the object, is overwritten.
    if (object.active) setIndexed(object, false);
    label = text;
    if (object.active) setIndexed(object, true);
}

// Starts and updates

void Lifecycle::runStarts() {
    // A start may switch on further components. They land in a new `starting` list and get their
    // turn in the next round.
    while (!starting.empty()) {
        std::vector<Component*> batch;
        for (const Ref<Component>& waiting : std::exchange(starting, {}))
            if (waiting) batch.push_back(waiting.get());
        sortByCreation(batch);
        for (Component* component : batch) {
            // An earlier start may have switched this one off; it is queued again when it is
            // switched on. One switched off and on while waiting is queued twice, and `started`
            // lets only the first entry through.
            if (!component->running || std::exchange(component->started, true)) continue;
            enlist(*component);
            component->guard("start", [&] { component->start(); });
        }
    }
}

void Lifecycle::enlist(Component& component) {
    for (std::size_t i = 0; i < passes.size(); ++i) {
        const unsigned bit = passBit(static_cast<Pass>(i));
        // Skips a pass that already lists the component, which would otherwise be visited twice,
        // and one that its kind is known not to use.
        if ((component.listedPasses | component.type->idlePasses) & bit) continue;
        component.listedPasses |= bit;
        passes[i].joining.push_back(&component);
    }
}

void Lifecycle::run(Pass pass) {
    static constexpr std::array names{"fixedUpdate", "update", "lateUpdate"};
    static constexpr std::array methods{&Component::fixedUpdate, &Component::update, &Component::lateUpdate};
    const auto index = static_cast<std::size_t>(pass);
    runStarts();

    auto& [current, joining] = passes[index];
    if (!joining.empty()) {
        sortByCreation(joining);
        const auto middle = current.insert(current.end(), joining.begin(), joining.end());
        // Both halves are sorted, so a merge is enough: 1, 4, 9 with 2, 5 joining becomes 1, 2, 4,
        // 5, 9.
        std::inplace_merge(current.begin(), middle, current.end(), createdBefore);
        joining.clear();
    }

    std::size_t kept = 0;
    // Packs the list while walking it. A component that an earlier one has just switched off is
    // left out, and clearing its bit lets `enlist` add it again later. Those enlisted by a
    // callback go to `joining`, so they do not disturb this loop.
    for (Component* component : current) {
        if (!component->running || (component->type->idlePasses & passBit(pass))) {
            component->listedPasses &= ~passBit(pass);
            continue;
        }
        current[kept++] = component;
        component->guard(names[index], [&] { (component->*methods[index])(); });
    }
    current.resize(kept);
}

// Destruction

void Lifecycle::doom(Object& object) {
    if (!std::exchange(object.doomed, true)) doomedObjects.emplace_back(object);
}

void Lifecycle::doom(Component& component) {
    if (!std::exchange(component.doomed, true)) doomedComponents.emplace_back(component);
}

void Lifecycle::end(Component& component) {
    if (std::exchange(component.ended, true)) return;
    // With `ended` set, this takes the component out of the index and runs onDisable if it was
    // running, ahead of onDestroy.
    refresh(component);
    if (component.woken) component.guard("onDestroy", [&] { component.onDestroy(); });
    // Comes after the callbacks, since onDisable or onDestroy may still have started a routine.
    home.scheduler->stop(component, 0);
    home.scheduler->cancel(component, {});
    component.watchPose(false);
}

void Lifecycle::forgetEnded() {
    const auto hasEnded = [](const Component* component) { return component->ended; };
    for (Visits& visits : passes) {
        std::erase_if(visits.current, hasEnded);
        std::erase_if(visits.joining, hasEnded);
    }
    home.scheduler->sweep();
}

void Lifecycle::destroyNow(std::vector<Object*> trees) {
    for (Object* tree : trees) tree->ended = true;
    // Deactivates the trees as a whole, so the onDisable callbacks come before the first
    // onDestroy.
    refresh(trees);
    // An onDestroy may add to a dying tree, so look again until nothing in it is left alive.
    for (std::vector<Component*> alive;; alive.clear()) {
        for (const Object* tree : trees) gather(*tree, alive);
        std::erase_if(alive, [](const Component* component) { return component->ended; });
        if (alive.empty()) break;
        sortByCreation(alive);
        for (Component* component : alive) end(*component);
    }
    // The passes hold bare pointers, which must be gone before the components are freed.
    forgetEnded();
    // One tree may lie within another in the list, so all are unlinked before any is freed.
    for (Object* tree : trees) tree->unlink();
    for (Object* tree : trees) free(*tree);
}

void Lifecycle::free(Object& tree) {
    for (Object* child : tree.below) free(*child);
    delete &tree;
}

void Lifecycle::destroyDoomed() {
    // Callbacks may doom more while this runs, so it repeats until both lists stay empty.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        const std::vector<Ref<Component>> components = std::exchange(doomedComponents, {});
        for (const Ref<Component>& component : components)
            if (component) end(*component);
        forgetEnded();
        // Looks each reference up again, as the callbacks have run since, and removes the parts
        // only after `forgetEnded` has dropped the pointers to them.
        for (const Ref<Component>& component : components)
            if (Component* dead = component.get())
                std::erase_if(dead->owner->parts, [&](const auto& part) { return part.get() == dead; });

        std::vector<Object*> trees;
        for (const Ref<Object>& object : std::exchange(doomedObjects, {}))
            if (object) trees.push_back(object.get());
        destroyNow(std::move(trees));
    }
}

} // namespace korvanta::inline scene
