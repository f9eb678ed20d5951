/*
 * Holds the small working parts of the state machine's description: building motions, testing a
 * condition against a parameter's number, and finding states by name. Nothing here plays or
 * changes a state.
 */
#include "platform/animation/state_machine.h"

namespace korvanta::inline animation {

Motion::Motion() = default;
Motion::Motion(ClipPtr only) : clip(std::move(only)) {}
Motion::Motion(std::string parameterName, std::vector<Branch> choices)
    : parameter(std::move(parameterName)), branches(std::move(choices)) {}

// Every kind of parameter is tested as a float, so a set bool is any number but 0. Equality is
// exact, which suits the whole numbers that `when::equals` passes.
bool Condition::holdsFor(float actual) const {
    switch (test) {
    case Test::Set: return actual != 0;
    case Test::Clear: return actual == 0;
    case Test::Above: return actual > value;
    case Test::Below: return actual < value;
    case Test::Equals: return actual == value;
    case Test::Differs: return actual != value;
    }
    return false;
}

int StateMachine::Layer::indexOf(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &State::name);
    return found == states.end() ? -1 : int(found - states.begin());
}

StateMachine::State& StateMachine::state(std::string_view name) {
    // The first layer that has the name wins. The reference points into that layer's vector, so
    // adding states there may invalidate it.
    for (Layer& layer : layers)
        if (const int index = layer.indexOf(name); index >= 0) return layer.states[index];
    fail("no animation state \"" + std::string(name) + '"');
}

} // namespace korvanta::inline animation
