#pragma once

#include "platform/animation/animated.h"
#include "platform/animation/inverse_kinematics.h"
#include "platform/animation/rig.h"
#include "platform/animation/state_machine.h"
#include "platform/scene/signals.h"

namespace korvanta {

inline namespace render {
class SkinnedMeshRenderer;
}

inline namespace animation {

/// Plays a state machine on the objects below its own. An unknown state, parameter or layer is a stop.
/// Deactivating the object starts the machine afresh; disabling the component only holds it.
class Animator final : public Animated {
public:
    static constexpr int anyLayer = -1;

    explicit Animator(StateMachinePtr machine = nullptr, SkeletonPtr skeleton = nullptr);

    const StateMachinePtr& machine() const { return graph; }
    void setMachine(StateMachinePtr machine);
    const SkeletonPtr& skeleton() const { return bones; }
    /// Looks for the bones anew, in the figure that is shown. States and parameters carry on.
    void setSkeleton(SkeletonPtr skeleton);
    /// A bone for a rule to read: from now on it is posed also while the figure is out of sight.
    Ref<Object> bone(std::string_view name);

    void setBool(std::string_view name, bool value);
    void setInt(std::string_view name, int value);
    void setFloat(std::string_view name, float value);
    /// Moves the parameter towards `value`, about two thirds of the way in `dampTime`.
    void setFloat(std::string_view name, float value, float dampTime, float dt);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool getBool(std::string_view name) const;
    int getInt(std::string_view name) const;
    float getFloat(std::string_view name) const;

    /// Enters a state at once. One that is current already runs on, unless `normalizedTime` is given.
    void play(std::string_view state, int layer = anyLayer, std::optional<float> normalizedTime = {});
    /// During a cross-fade, the state that is fading in.
    const std::string& currentState(int layer = 0) const { return stateOf(layer).name; }
    /// 1 at the end of the current state's first pass. It grows on, whether the state loops or not.
    float normalizedTime(int layer = 0) const { return layers[layer].playing.back().progress; }
    void setNormalizedTime(float time, int layer = 0) { layers[layer].playing.back().progress = time; }
    /// Seconds that one pass of the current state takes at speed 1.
    float stateLength(int layer = 0) const;
    bool isFading(int layer = 0) const { return layers[layer].playing.size() > 1; }
    float layerWeight(int layer) const { return layers[layer].weight; }
    void setLayerWeight(int layer, float weight) { layers[layer].weight = clamp01(weight); }

    /// Moves the object by the first layer's root motion, unless onRootMotion has a listener to do that.
    bool appliesRootMotion = false;
    Signal<> onRootMotion;
    /// This frame's root motion, in the world.
    Vec3 deltaPosition() const { return stride.position; }
    Quat deltaRotation() const { return stride.rotation; }

    /// The moment for setting goals: after the root motion. Goals hold until they are changed.
    Signal<> onInverseKinematics;
    LimbGoal& goal(Limb limb) { return goals[std::size_t(limb)]; }
    LookGoal lookGoal;

    bool posesOutOfSight = false; ///< Every bone, not only those that rules read.

private:
    struct Playback {
        int state = 0;
        float progress = 0;
        float share = 1; ///< How far it has faded in over those before it.
        float fadeRate = 0;
    };
    struct LayerRun {
        List<Playback> playing; ///< The last is current; the others are fading out.
        float weight = 1;
    };
    struct WeightedClip {
        const ClipPtr* clip;
        float weight;
    };

    void onDisable() override;
    void advance(float seconds) override;

    void restart();
    int parameterIndex(std::string_view name, std::optional<StateMachine::Kind> kind = {}) const;
    std::pair<int, int> locate(std::string_view state, int layer) const;
    const StateMachine::State& stateOf(int layer) const;
    void enter(int layer, int state, float fade, float progress);
    bool tryTransitions(int layer, const std::vector<StateMachine::Transition>& transitions, bool toItself);
    const std::vector<WeightedClip>& clipsOf(int layer, int state) const;
    void weigh(const Motion& motion, float weight) const;
    void advanceLayer(int layer, float seconds, std::vector<const ClipEvent*>& due);
    float weightOf(int layer) const { return layer == 0 ? 1 : layers[layer].weight; }

    void moveRoot();
    void bindRig();
    bool isSeen();
    bool hasGoals() const;
    void pose();
    void meetGoals();

    StateMachinePtr graph;
    SkeletonPtr bones;
    List<float> parameters;
    List<LayerRun> layers;
    Pose stride;
    std::array<LimbGoal, limbCount> goals;
    List<Ref<Object>> readBones;
    List<Ref<SkinnedMeshRenderer>> skins;
    std::vector<Bounds> skinBounds; ///< Of the last full pose, in the figure's own space.
    bool posedSinceBounds = true;
    Uncopied<Rig> rig;
    mutable std::vector<WeightedClip> weighed; ///< What clipsOf last returned.
};

} // namespace animation
} // namespace korvanta
