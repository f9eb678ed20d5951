#pragma once

#include "platform/scene/component.h"

#include <algorithm>

namespace korvanta::inline scene {

/// An event with listeners. Each belongs to a component, is guarded as its callback, and goes with it.
/// A class-wide event is a plain `static inline Signal<...>`: it empties as its listeners are destroyed.
template <class... Args> class Signal {
public:
    void connect(Component& owner, std::function<void(Args...)> action) {
        add(owner, [action = std::move(action)](Component&, Args... args) { action(args...); });
    }
    template <std::derived_from<Component> T, class Base> void connect(T& owner, void (Base::*method)(Args...)) {
        add(owner, [method](Component& self, Args... args) { (static_cast<T&>(self).*method)(args...); });
    }
    void disconnect(const Component& owner) {
        std::erase_if(listeners, [&](const Listener& listener) { return listener.owner.get() == &owner; });
    }
    void clear() { listeners.clear(); }
    bool empty() const { return listeners.empty(); }

    /// Calls the listeners in the order of connection. `event` names the callback in a stop.
    void emit(const char* event, Args... args) const {
        for (const Listener& listener : std::vector(listeners))
            if (Component* owner = listener.owner.get()) owner->guard(event, [&] { listener.call(*owner, args...); });
    }

private:
    struct Listener {
        Ref<Component> owner;
        std::function<void(Component&, Args...)> call;
    };

    void add(Component& owner, std::function<void(Component&, Args...)> call) {
        std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
        listeners.push_back({owner, std::move(call)});
    }

    std::vector<Listener> listeners;
};

} // namespace korvanta::inline scene
