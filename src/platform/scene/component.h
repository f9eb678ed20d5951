#pragma once

#include "platform/core/list.h"
#include "platform/scene/game_time.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace korvanta::inline scene {

class Behaviour;
class Component;
class Object;
class World;

/// What the runtime knows about one component class.
struct ComponentKind {
    using Copier = std::unique_ptr<Component> (*)(const Component&);

    ComponentKind(const std::type_info& type, Copier copier, bool isBehaviour);
    template <class T> static ComponentKind& of();

    std::string name; ///< The class name, without the folder's namespace.
    Copier copy;      ///< Null for a class that cannot be copied.
    std::size_t index;
    bool behaviour; ///< A rule of the game, which hears of physics events; known without a cast, as events are many.
    unsigned idlePasses = 0; ///< A bit for each kind of update that the class turned out not to override.
    unsigned deafTo = 0;     ///< A bit for each physics event that the class turned out not to hear.

    /// Whether `sample`, of this kind, is also a T: one cast finds out for the whole kind, as a cast that fails has
    /// to search the class's bases and searches run for every part of every control on screen each frame.
    template <class T> bool isAlso(Component& sample) const;

private:
    static std::size_t nextCastSlot();
    mutable std::vector<signed char> alsoIs; ///< By the slot of the class cast to: 1 it is, -1 it is not, 0 unknown.
};

/// A part of an object. The platform's own parts derive from this; the game's rules derive from Behaviour.
class Component : public Referable {
public:
    virtual ~Component();

    Object& object() const { return *owner; }
    World& world() const;
    GameTime& time() const;
    const ComponentKind& kind() const { return *type; }

    const std::string& name() const;
    bool hasTag(std::string_view tag) const;
    /// Another component of the same object; empty when there is none.
    template <class T> Ref<T> get() const;

    bool isEnabled() const { return enabled; }
    void setEnabled(bool enable);
    /// Enabled, on an active object: between onEnable and onDisable.
    bool isRunning() const { return running; }
    bool hasWoken() const { return woken; }
    /// Removes this component, but not its object, at the end of the frame.
    void destroy();

    /// Runs `routine` up to its first wait. It survives this component being disabled, and ends when the object is
    /// deactivated or destroyed. On an inactive object it is dropped unstarted.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopRoutines();

    /// Calls `action` after `seconds` of game time. It survives disabling and deactivation, and ends with this
    /// component. `name` must be a literal.
    void callAfter(const char* name, float seconds, std::function<void()> action);
    template <class T> void callAfter(const char* name, float seconds, void (T::*method)()) {
        callAfter(name, seconds, [this, method] { (static_cast<T*>(this)->*method)(); });
    }
    /// Calls `action` after `first` seconds, then every `period` seconds but at most once a frame.
    void callEvery(const char* name, float first, float period, std::function<void()> action);
    template <class T> void callEvery(const char* name, float first, float period, void (T::*method)()) {
        callEvery(name, first, period, [this, method] { (static_cast<T*>(this)->*method)(); });
    }
    void cancelCalls(std::string_view name);
    void cancelCalls();
    bool isCallPending(std::string_view name) const;

    /// Runs `action` as a callback of this component: an exception ends it and is recorded as a stop.
    /// Whatever calls into the game from the platform goes through here.
    template <class Action> void guard(const char* callback, Action&& action) {
        try {
            action();
        } catch (const std::exception& error) {
            recordStop(callback, error.what());
        }
    }
    void recordStop(std::string_view callback, std::string_view reason) const;

protected:
    Component();
    /// A copy takes the fields and the enabled switch, and begins its own life.
    Component(const Component& original);

    /// Once, when the object first becomes active, also when this component is disabled.
    virtual void awake() {}
    virtual void onEnable() {}
    /// Once, before the first update.
    virtual void start() {}
    virtual void onDisable() {}
    /// Only for a component that has woken.
    virtual void onDestroy() {}

    /// Asks for onMoved. Only platform components that mirror the pose elsewhere need it.
    void watchPose(bool watch);
    /// The pose or the parent of `written`, which is this object or one above it, has been set. Only take note here.
    virtual void onMoved(Object& /*written*/) {}
    /// For a callback left as it is: its class does nothing with the event, which need not be sent to it again.
    void hearsNothingOf(unsigned event) { type->deafTo |= event; }

private:
    friend class Object;
    friend class Lifecycle;
    friend class Scheduler;

    // These are private so that no override calls them: each marks the class as not needing that visit.
    virtual void fixedUpdate();
    virtual void update();
    virtual void lateUpdate();

    Object* owner = nullptr;
    ComponentKind* type = nullptr;
    unsigned listedPasses = 0;
    bool enabled = true, running = false, woken = false, started = false, indexed = false;
    bool watching = false, doomed = false, ended = false, hasDelays = false;
};

template <class T> ComponentKind& ComponentKind::of() {
    static ComponentKind kind(
        typeid(T),
        []() -> Copier {
            if constexpr (std::is_copy_constructible_v<T>)
                return [](const Component& original) {
                    return std::unique_ptr<Component>(new T(static_cast<const T&>(original)));
                };
            else
                return nullptr;
        }(),
        std::is_base_of_v<Behaviour, T>);
    return kind;
}

template <class T> bool ComponentKind::isAlso(Component& sample) const {
    if constexpr (std::is_base_of_v<T, Component>) {
        return true;
    } else {
        static const std::size_t slot = nextCastSlot();
        if (slot >= alsoIs.size()) alsoIs.resize(slot + 1);
        if (alsoIs[slot] == 0) alsoIs[slot] = dynamic_cast<T*>(&sample) ? 1 : -1;
        return alsoIs[slot] > 0;
    }
}

/// Null unless `component` is a T. T may also be an interface that is no component.
template <class T> T* componentAs(Component& component) {
    if constexpr (std::is_final_v<T>)
        return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
    else if constexpr (std::is_same_v<T, Behaviour>)
        return component.kind().behaviour ? static_cast<T*>(&component) : nullptr;
    else
        return component.kind().template isAlso<T>(component) ? dynamic_cast<T*>(&component) : nullptr;
}

} // namespace korvanta::inline scene
