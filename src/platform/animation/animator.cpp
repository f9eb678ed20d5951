/*
 * Runs a state machine layer by layer and turns it into root motion, clip events and a pose. Each
 * layer holds a list of playbacks with the current one last; play() and the transitions both add
 * to it through enter(). In advance() the layers first try their transitions and move their
 * playbacks on, then the gathered events are called, and only then is the object moved and posed,
 * so an event can still stop the rest. Parameters sit in a list parallel to the machine's own,
 * which restart() rebuilds along with the layers.
 */
#include "platform/animation/animator.h"

#include <utility>

namespace korvanta::inline animation {

namespace {

using Kind = StateMachine::Kind;

/// Lighter clips are not worth sampling; a damped parameter never quite arrives.
constexpr float leastWeight = 0.002f;
/// How many states of a layer may be fading at once.
constexpr int mostPlaybacks = 4;

/// Passes a second. Clips that run in step share the weighted mean of their rates; an empty state takes a second.
float rateOf(const auto& clips) {
    // A clip of 1 s and one of 2 s at half weight each give 0.5 + 0.25 = 0.75 passes a second, so
    // both reach their ends together.
    float rate = 0;
    for (const auto& [clip, weight] : clips) rate += weight / (*clip)->length;
    return clips.empty() ? 1 : rate;
}

} // namespace

Animator::Animator(StateMachinePtr machine, SkeletonPtr skeleton) : bones(std::move(skeleton)) {
    setMachine(std::move(machine));
}

void Animator::setMachine(StateMachinePtr machine) {
    graph = std::move(machine);
    restart();
}

void Animator::restart() {
    parameters.clear();
    layers.clear();
    if (!graph) return;
    for (const StateMachine::Parameter& parameter : graph->parameters) parameters.push_back(parameter.initial);
    for (const StateMachine::Layer& layer : graph->layers) {
        if (layer.states.empty()) fail("an animation layer without a state");
        layers.push_back({{Playback{}}, layer.weight});
    }
}

void Animator::onDisable() {
    Animated::onDisable();
    if (!object().isActive()) restart();
}

int Animator::parameterIndex(std::string_view name, std::optional<Kind> kind) const {
    for (int i = 0; i < parameters.count(); ++i)
        if (graph->parameters[i].name == name && (!kind || graph->parameters[i].kind == kind)) return i;
    fail("no animation parameter \"" + std::string(name) + "\" of that kind");
}

void Animator::setBool(std::string_view name, bool value) { parameters[parameterIndex(name, Kind::Bool)] = value; }
void Animator::setInt(std::string_view name, int value) { parameters[parameterIndex(name, Kind::Int)] = float(value); }
void Animator::setTrigger(std::string_view name) { parameters[parameterIndex(name, Kind::Trigger)] = 1; }
void Animator::resetTrigger(std::string_view name) { parameters[parameterIndex(name, Kind::Trigger)] = 0; }
bool Animator::getBool(std::string_view name) const { return parameters[parameterIndex(name, Kind::Bool)] != 0; }
int Animator::getInt(std::string_view name) const { return roundToInt(parameters[parameterIndex(name, Kind::Int)]); }
float Animator::getFloat(std::string_view name) const { return parameters[parameterIndex(name, Kind::Float)]; }

void Animator::setFloat(std::string_view name, float value) {
    if (!std::isfinite(value)) fail("a value that is not finite for \"" + std::string(name) + '"');
    parameters[parameterIndex(name, Kind::Float)] = value;
}

void Animator::setFloat(std::string_view name, float value, float dampTime, float dt) {
    // The exponential makes two short steps come as far as one long one. With `dt` equal to
    // `dampTime`, 0 moves to about 6.3 on the way to 10.
    setFloat(name, dampTime > 0 ? lerp(getFloat(name), value, 1 - std::exp(-dt / dampTime)) : value);
}

std::pair<int, int> Animator::locate(std::string_view state, int layer) const {
    for (int i = 0; i < layers.count(); ++i)
        if (layer == anyLayer || layer == i)
            if (const int index = graph->layers[i].indexOf(state); index >= 0) return {i, index};
    fail("no animation state \"" + std::string(state) + '"');
}

const StateMachine::State& Animator::stateOf(int layer) const {
    const int state = layers[layer].playing.back().state;
    return graph->layers[layer].states[state];
}

void Animator::play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    const auto [inLayer, index] = locate(state, layer);
    if (!normalizedTime && currentState(inLayer) == state) return;
    enter(inLayer, index, graph->layers[inLayer].states[index].playFade, normalizedTime.value_or(0));
}

// Without a fade the list is emptied and the new state stands alone; otherwise it starts at share
// 0 and gains 1 / fade a second, 4 for a fade of 0.25 s. A full list loses its oldest entry. The
// front one must have share 1, as nothing lies beneath it to fill the rest.
void Animator::enter(int layer, int state, float fade, float progress) {
    List<Playback>& playing = layers[layer].playing;
    if (fade <= 0) playing.clear();
    if (playing.count() == mostPlaybacks) playing.removeAt(0);
    playing.push_back({state, progress, 0, fade > 0 ? 1 / fade : 0});
    playing.front().share = 1;
}

bool Animator::tryTransitions(int layer, const std::vector<StateMachine::Transition>& transitions, bool toItself) {
    const auto holds = [&](const Condition& test) { return test.holdsFor(parameters[parameterIndex(test.parameter)]); };
    for (const StateMachine::Transition& transition : transitions) {
        if (normalizedTime(layer) < transition.after || (!toItself && transition.to == currentState(layer))) continue;
        if (!std::ranges::all_of(transition.conditions, holds)) continue;
        // Triggers are spent only once the whole transition holds, so one whose other conditions
        // fail stays set for a later frame.
        for (const Condition& condition : transition.conditions)
            if (const int index = parameterIndex(condition.parameter); graph->parameters[index].kind == Kind::Trigger)
                parameters[index] = 0;
        enter(layer, locate(transition.to, layer).second, transition.fade, 0);
        return true;
    }
    return false;
}

void Animator::weigh(const Motion& motion, float weight) const {
    if (weight < leastWeight) return;
    if (motion.clip) weighed.push_back({&motion.clip, weight});
    if (motion.branches.empty()) return;
    const float value = getFloat(motion.parameter);
    // The search needs the branches in ascending order of value. With branches at 2 and 6 and a
    // value of 3, the share is 0.25, so the lower motion gets 0.75 of the weight and the upper
    // 0.25; outside the range the nearest end takes it all.
    const auto high = std::ranges::lower_bound(motion.branches, value, {}, &Motion::Branch::value);
    if (high == motion.branches.begin()) return weigh(high->motion, weight);
    const auto low = high - 1;
    if (high == motion.branches.end()) return weigh(low->motion, weight);
    const float share = inverseLerp(low->value, high->value, value);
    weigh(low->motion, weight * (1 - share));
    weigh(high->motion, weight * share);
}

// The result is one shared buffer that the next call overwrites, so a caller must be done with it
// before asking about another state.
const std::vector<Animator::WeightedClip>& Animator::clipsOf(int layer, int state) const {
    weighed.clear();
    weigh(graph->layers[layer].states[state].motion, 1);
    return weighed;
}

float Animator::stateLength(int layer) const {
    return 1 / (rateOf(clipsOf(layer, layers[layer].playing.back().state)) * stateOf(layer).speed);
}

void Animator::advanceLayer(int layer, float seconds, std::vector<const ClipEvent*>& due) {
    // A layer takes at most one transition in a frame, and those from any state come first.
    if (!tryTransitions(layer, graph->layers[layer].fromAnyState, false))
        tryTransitions(layer, stateOf(layer).transitions, true);

    List<Playback>& playing = layers[layer].playing;
    // What the newer states leave for the older. With a newest share of 0.25 over a front of 1,
    // they count for 0.25 and 0.75, so the parts add up to 1.
    float left = 1;
    for (int i = playing.count() - 1; i >= 0; --i) {
        Playback& playback = playing[i];
        const std::vector<WeightedClip>& clips = clipsOf(layer, playback.state);
        const float from = playback.progress;
        const float to = playback.progress +=
            seconds * rateOf(clips) * graph->layers[layer].states[playback.state].speed;
        // The absolute value lets a fade go on while the clips run backwards.
        playback.share = clamp01(playback.share + std::abs(seconds) * playback.fadeRate);

        // Only the current state calls, and of a blend only its heaviest clip, so that no event comes twice.
        if (&playback == &playing.back() && weightOf(layer) > 0 && !clips.empty())
            (*std::ranges::max(clips, {}, &WeightedClip::weight).clip)->gatherEvents(from, to, due);
        if (layer == 0)
            for (const auto& [clip, weight] : clips) {
                const float share = weight * playback.share * left;
                stride.position += ((*clip)->travelAt(to) - (*clip)->travelAt(from)) * share;
                if (const float yaw = ((*clip)->yawAt(to) - (*clip)->yawAt(from)) * share; yaw != 0)
                    stride.rotation *= turnAbout(axis::up, yaw);
            }
        // A state that has faded in fully leaves nothing for those before it, so they go. Erasing
        // shifts the entries that `playback` refers to, hence the break straight after.
        if (playback.share == 1) {
            playing.erase(playing.begin(), playing.begin() + i);
            break;
        }
        left *= 1 - playback.share;
    }
}

void Animator::advance(float seconds) {
    // The gathered events point into clips that the machine holds, and an event may call
    // setMachine(); this copy keeps them alive until fire() is done.
    const StateMachinePtr owningTheEvents = graph;
    std::vector<const ClipEvent*> due;
    stride = {};
    for (int layer = 0; layer < layers.count(); ++layer) advanceLayer(layer, seconds, due);
    fire(due);
    if (!isRunning()) return; // An event has handed the bones to a ragdoll, or hidden them.
    moveRoot();
    if (!onInverseKinematics.empty()) onInverseKinematics.emit("onInverseKinematics");
    pose();
    meetGoals();
}

void Animator::moveRoot() {
    // The stride was summed in the object's own axes, unscaled. It is rewritten in world terms
    // before the listener runs, because deltaPosition() returns it.
    stride.position = object().directionToWorld(stride.position * object().worldScale());
    if (!onRootMotion.empty()) return onRootMotion.emit("onRootMotion");
    if (appliesRootMotion)
        object().setPose({object().position() + stride.position, object().rotation() * stride.rotation});
}

} // namespace korvanta::inline animation
