#pragma once

#include "platform/scene/object.h"

#include <list>
#include <map>

namespace korvanta::inline scene {

/// Keeps the delayed calls and the routines of one world. Components reach it through their own methods.
class Scheduler {
public:
    explicit Scheduler(const GameTime& clock) : time(clock) {}

    struct Call {
        Component* owner = nullptr; ///< Null for the world's own, which cannot fail.
        const char* name = "";
        std::function<void()> action;
        float period = 0; ///< Repeats when above 0.
    };

    void post(float seconds, Call call);
    /// An empty name matches every call of the owner.
    void cancel(const Component& owner, std::string_view name);
    bool isPending(const Component& owner, std::string_view name) const;

    RoutineId start(Component& owner, Routine routine);
    /// 0 matches every routine of the owner.
    void stop(const Component& owner, RoutineId id);

    void runDelayed();
    void resumeAfterFixedStep();
    void resumeAtEndOfFrame();
    /// Frees the routines that have ended. Never called from inside one.
    void sweep();

private:
    /// When, then in which order of posting.
    using Due = std::pair<double, std::uint64_t>;

    struct Running {
        RoutineId id;
        Component* owner; ///< Null once it has ended.
        Routine routine;
        const Wait* wait = nullptr;
        Due due;
        double realDue = 0;
        int frame = 0;
    };

    void runCalls();
    void advance(Running& running);
    bool isOver(Running& running) const;
    template <class Test> void resumeWhere(Test isReady);

    const GameTime& time;
    std::map<Due, Call> calls;
    std::list<Running> routines;
    std::uint64_t posted = 0;
};

} // namespace korvanta::inline scene
