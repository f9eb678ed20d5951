#pragma once

#include "platform/animation/clip.h"

#include <optional>

namespace korvanta::inline animation {

/// What a state plays: nothing, a clip, or a blend tree. The clips of a tree run in step, by normalised time.
///
///     Motion("Speed", {{0, idle}, {0.5f, walk}, {1, Motion("Turn", {{-1, runLeft}, {1, runRight}})}})
struct Motion {
    struct Branch;

    Motion();
    Motion(ClipPtr only);
    /// Blends the two branches whose values lie on either side of the float parameter's. Values rise.
    Motion(std::string parameterName, std::vector<Branch> choices);

    ClipPtr clip;
    std::string parameter;
    std::vector<Branch> branches;
};

struct Motion::Branch {
    float value = 0;
    Motion motion;
};

/// A test of one parameter. `{"Crouch"}` asks for a bool or a trigger that is set.
struct Condition {
    enum class Test { Set, Clear, Above, Below, Equals, Differs };

    std::string parameter;
    Test test = Test::Set;
    float value = 0;

    bool holdsFor(float actual) const;
};

namespace when {
inline Condition set(std::string name) { return {std::move(name)}; }
inline Condition clear(std::string name) { return {std::move(name), Condition::Test::Clear}; }
inline Condition above(std::string name, float value) { return {std::move(name), Condition::Test::Above, value}; }
inline Condition below(std::string name, float value) { return {std::move(name), Condition::Test::Below, value}; }
inline Condition equals(std::string name, int value) {
    return {std::move(name), Condition::Test::Equals, float(value)};
}
inline Condition differs(std::string name, int value) {
    return {std::move(name), Condition::Test::Differs, float(value)};
}
} // namespace when

/// The parameters, layers, states and transitions that any number of Animators play.
struct StateMachine {
    enum class Kind { Bool, Float, Int, Trigger };

    struct Parameter {
        std::string name;
        Kind kind = Kind::Bool;
        float initial = 0;
    };
    struct Transition {
        std::string to;
        std::vector<Condition> conditions; ///< All must hold. Taking the transition clears the triggers among them.
        float fade = 0.15f;                ///< Seconds.
        float after = -INFINITY;           ///< The normalised time that the state must have reached.
    };
    struct State {
        std::string name;
        Motion motion;
        std::vector<Transition> transitions; ///< The first that is open is taken.
        float speed = 1;
        float playFade = 0; ///< Seconds over which the pose follows when the state is played by name.
    };
    struct Layer {
        std::vector<State> states;            ///< The layer begins in the first.
        float weight = 1;                     ///< The first layer always counts in full.
        std::vector<std::string> mask;        ///< The bones that the layer moves; empty is all.
        std::vector<Transition> fromAnyState; ///< Tried first. They do not lead from a state to itself.

        /// -1 when there is none.
        int indexOf(std::string_view state) const;
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    /// For adding to a machine that was made elsewhere. A stop when no layer has it.
    State& state(std::string_view name);
};

using StateMachinePtr = std::shared_ptr<const StateMachine>;

inline StateMachinePtr share(StateMachine machine) { return std::make_shared<const StateMachine>(std::move(machine)); }

} // namespace korvanta::inline animation
