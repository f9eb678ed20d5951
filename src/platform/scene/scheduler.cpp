/*
 * Runs delayed calls and coroutines against the world's clock. Calls sit in a map sorted by due
 * time and then by posting number; routines sit in a list, each with the wait it last gave.
 * World::runFrame drives both: calls first, then routines, with separate rounds after fixed steps
 * and at the end of the frame. An ended or stopped routine only loses its owner and stays in the
 * list until sweep, so pointers to it hold while a round is running.
 */
#include "platform/scene/scheduler.h"

namespace korvanta::inline scene {

namespace {

/// Six frames of 1/60 s must end a wait of 0.1 s, whichever way the two were rounded.
constexpr double slack = 1e-5;

// NaN fails the comparison too and becomes 0.
double sane(double seconds) { return seconds > 0 ? seconds : 0; }

bool matches(const Scheduler::Call& call, const Component& owner, std::string_view name) {
    return call.owner == &owner && (name.empty() || name == call.name);
}

} // namespace

// The name is kept as a pointer, so its text must outlive the call. `hasDelays` lets cancel and
// stop skip the search for owners that never had any.
void Scheduler::post(float seconds, Call call) {
    if (call.owner) call.owner->hasDelays = true;
    calls.emplace(Due{time.preciseNow() + sane(seconds), ++posted}, std::move(call));
}

void Scheduler::cancel(const Component& owner, std::string_view name) {
    if (owner.hasDelays) std::erase_if(calls, [&](const auto& entry) { return matches(entry.second, owner, name); });
}

bool Scheduler::isPending(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(calls, [&](const auto& entry) { return matches(entry.second, owner, name); });
}

void Scheduler::runCalls() {
    // Only what is due now: a call that posts another without delay must not keep the frame for ever.
    std::vector<Due> due;
    for (auto next = calls.begin(); next != calls.end() && next->first.first <= time.preciseNow() + slack; ++next)
        due.push_back(next->first);
    for (const Due& key : due) {
        // Taken out of the map so that the action outlives a cancel from within itself. An empty
        // result means that an earlier call of this round cancelled it.
        auto entry = calls.extract(key);
        if (!entry) continue;
        const Call& call = entry.mapped();
        // Posted again before it runs, so the action can cancel its own repeat. Due at 1.0 with a
        // period of 0.5, it is next due at 1.5, or at 3.0 if the clock already stands there:
        // missed repeats are not made up.
        if (call.period > 0) calls.emplace(Due{std::max(key.first + call.period, time.preciseNow()), ++posted}, call);
        if (call.owner)
            call.owner->guard(call.name, call.action);
        else
            call.action();
    }
}

RoutineId Scheduler::start(Component& owner, Routine routine) {
    if (!owner.object().isActive() || owner.ended) return 0;
    owner.hasDelays = true;
    const RoutineId id = ++posted;
    // Runs the routine up to its first wait before the caller gets the id.
    advance(routines.emplace_back(Running{id, &owner, std::move(routine)}));
    return id;
}

void Scheduler::stop(const Component& owner, RoutineId id) {
    if (!owner.hasDelays) return;
    for (Running& running : routines)
        if (running.owner == &owner && (id == 0 || running.id == id)) running.owner = nullptr;
}

void Scheduler::advance(Running& running) {
    // Stays null if the routine finishes or is cut short inside guard; either way it has ended.
    running.wait = nullptr;
    running.owner->guard("routine", [&] { running.wait = running.routine.advance(); });
    if (!running.wait) {
        running.owner = nullptr;
        return;
    }
    const double length = sane(running.wait->seconds);
    running.due = {time.preciseNow() + (running.wait->kind == Wait::Kind::Seconds ? length : 0), ++posted};
    running.realDue = time.preciseRealNow() + length;
    running.frame = time.frame();
}

bool Scheduler::isOver(Running& running) const {
    // Even a wait of 0 seconds lasts until another frame.
    if (running.frame == time.frame()) return false;
    switch (running.wait->kind) {
    case Wait::Kind::Frame: return true;
    case Wait::Kind::Seconds: return running.due.first <= time.preciseNow() + slack;
    case Wait::Kind::RealSeconds: return running.realDue <= time.preciseRealNow() + slack;
    case Wait::Kind::Condition: break;
    default: return false;
    }
    bool met = false, answered = false;
    running.owner->guard("routine", [&] {
        met = running.wait->condition();
        answered = true;
    });
    // The condition did not return, so the routine ends instead of being asked again in the next
    // frame.
    if (!answered) running.owner = nullptr;
    return met;
}

template <class Test> void Scheduler::resumeWhere(Test isReady) {
    // Collected before any is resumed, so a routine started by a resumed one is not part of this
    // round.
    std::vector<Running*> ready;
    for (Running& running : routines)
        if (running.owner && isReady(running)) ready.push_back(&running);
    std::ranges::sort(ready, {}, &Running::due);
    // One resumed earlier in the round may have stopped a later one.
    for (Running* running : ready)
        if (running->owner) advance(*running);
}

void Scheduler::runDelayed() {
    runCalls();
    resumeWhere([this](Running& running) { return isOver(running); });
}

void Scheduler::resumeAfterFixedStep() {
    resumeWhere([](const Running& running) { return running.wait->kind == Wait::Kind::FixedStep; });
}

void Scheduler::resumeAtEndOfFrame() {
    resumeWhere([](const Running& running) { return running.wait->kind == Wait::Kind::EndOfFrame; });
}

void Scheduler::sweep() {
    routines.remove_if([](const Running& running) { return !running.owner; });
}

} // namespace korvanta::inline scene
