#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace korvanta::inline scene {

/// What a routine is waiting for. Made by the functions in `wait`.
class Wait {
public:
    enum class Kind { Seconds, RealSeconds, Frame, EndOfFrame, FixedStep, Condition };

    Wait(Kind what = Kind::Frame, double length = 0, std::function<bool()> test = {})
        : kind(what), seconds(length), condition(std::move(test)) {}

    Kind kind;
    double seconds;
    std::function<bool()> condition;
};

/// A timed sequence, written as a member function and begun with `startRoutine(blink())`:
///
///     Routine blink() {
///         lamp->setActive(true);
///         co_await wait::seconds(0.5f);
///         lamp->setActive(false);
///     }
///
/// It may `co_await` another routine. Take parameters by value, and keep Refs rather than references across a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Wait wait;
        Frame inner; ///< The routine that this one awaits; a temporary of this frame owns it.
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }
        std::suspend_always await_transform(Routine&& routine) {
            inner = routine.frame;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

    /// Runs up to the next wait and returns it; null once the routine has ended. Rethrows what ended it early.
    const Wait* advance();

private:
    explicit Routine(Frame started) : frame(started) {}

    Frame frame;
};

/// Names a running routine, to stop it. 0 names none.
using RoutineId = unsigned long;

namespace wait {
/// Game time: stretched by the time scale, and never over at scale 0.
inline Wait seconds(float length) { return {Wait::Kind::Seconds, length}; }
inline Wait realSeconds(float length) { return {Wait::Kind::RealSeconds, length}; }
inline Wait frame() { return {Wait::Kind::Frame}; }
/// Until this frame has been drawn.
inline Wait endOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// Until the next fixed step and its events are over.
inline Wait fixedStep() { return {Wait::Kind::FixedStep}; }
/// Asked once a frame, from the next frame on.
inline Wait until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }
} // namespace wait

} // namespace korvanta::inline scene
