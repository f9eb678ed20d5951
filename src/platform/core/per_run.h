#pragma once

#include <optional>
#include <utility>

namespace korvanta::inline core {

/// Counts the runs of the game in this process: one when played, several in a test that restarts it.
inline unsigned runNumber = 0;

/// A class-wide value that starts afresh with every run: `static inline PerRun<bool> instunt;`.
/// A static Ref needs none of this, because it goes empty with its target.
template <class T> class PerRun {
public:
    PerRun() = default;
    PerRun(T initial) : make(nullptr), first(std::move(initial)) {}
    /// For shared assets that the game changes, such as materials: made on first use in each run.
    explicit PerRun(T (*maker)()) : make(maker) {}
    PerRun(const PerRun&) = delete;

    T& operator*() {
        if (!value || run != runNumber) {
            value.emplace(make ? make() : *first);
            run = runNumber;
        }
        return *value;
    }
    T* operator->() { return &**this; }
    operator T&() { return **this; }
    PerRun& operator=(T next) {
        **this = std::move(next);
        return *this;
    }

private:
    T (*make)() = [] { return T{}; };
    std::optional<T> first;
    std::optional<T> value;
    unsigned run = 0;
};

} // namespace korvanta::inline core
