#pragma once

#include <optional>
#include <utility>

namespace korvanta::inline core {

/// Counts the runs of the game in this process: one when played, several in a test that restarts it.
inline unsigned runNumber = 0;
/// Counts the scenes that have replaced the one before in this process; a scene laid over another counts none.
inline unsigned sceneNumber = 0;

namespace detail {

/// A class-wide value that starts afresh whenever its moment comes round: each run, or each scene as well.
template <class T, bool withScene> class Fresh {
public:
    Fresh() = default;
    Fresh(T initial) : make(nullptr), first(std::move(initial)) {}
    /// For shared assets that the game changes, such as materials: made on first use in each run.
    explicit Fresh(T (*maker)()) : make(maker) {}
    Fresh(const Fresh&) = delete;
    Fresh& operator=(const Fresh&) = delete;

    // Const as well, since reading may be what starts the value afresh.
    T& operator*() const {
        if (!value || run != runNumber || (withScene && scene != sceneNumber)) {
            value.emplace(make ? make() : *first);
            run = runNumber;
            scene = sceneNumber;
        }
        return *value;
    }
    T* operator->() const { return &**this; }
    operator T&() const { return **this; }
    /// Gives the value, as a plain variable does, so that `a = b = false` sets both.
    T& operator=(T next) {
        **this = std::move(next);
        return **this;
    }

private:
    T (*make)() = [] { return T{}; };
    std::optional<T> first;
    mutable std::optional<T> value;
    mutable unsigned run = 0, scene = 0;
};

} // namespace detail

/// A class-wide value that starts afresh with every run: `static inline PerRun<bool> instunt;`.
/// A static Ref needs none of this, because it goes empty with its target.
template <class T> using PerRun = detail::Fresh<T, false>;

/// A class-wide value that starts afresh with every scene that replaces the one before, and with every run: what a
/// mode leaves set when its scene is left does not reach the next. A scene laid over another keeps its values.
template <class T> using PerScene = detail::Fresh<T, true>;

} // namespace korvanta::inline core
