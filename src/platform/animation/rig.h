#pragma once

#include "platform/animation/clip.h"
#include "platform/animation/skeleton.h"

#include <unordered_map>

namespace korvanta::inline animation {

/// The first object of that name below `parent` that is switched on, as are all between: a bone of the figure that
/// is shown, where several take turns.
Ref<Object> findShown(const Object& parent, std::string_view name);

/// The objects that clips move, and the pose that is being mixed for them. For each frame: `begin`, then for each
/// layer `add` its clips and `mixLayer`, then `write`.
class Rig {
public:
    /// Finds the skeleton's bones, if one is given, below `animated`. Other targets are found as clips name them.
    void bind(Object& animated, const SkeletonPtr& skeleton);
    /// False until bound, and once the bones have gone or another figure is shown in their place.
    bool isBound() const;
    /// By its number in the skeleton; empty when the figure lacks it.
    Ref<Object> bone(int index) const;
    /// Marks a bone as one that a rule reads.
    void pin(const Object& bone);

    /// With `everything` false, bones are left out unless they are pinned, carry something, or lead to one that does.
    void begin(bool everything);
    /// The weights of a layer add up to 1 at most; what is left lets the layers below show.
    void add(const ClipPtr& clip, float progress, float weight);
    /// `mask` names the targets that the layer may move; empty is all.
    void mixLayer(float weight, const std::vector<std::string>& mask);
    void write();

private:
    /// One property of one target: its value so far, and the weighted sum of the layer in hand.
    template <class T> struct Property {
        T rest, value, sum;
        float weight = 0;
        bool driven = false; ///< Only what some clip has keyed is ever written.
    };
    struct Target {
        std::string name;
        Ref<Object> object;
        Property<Vec3> position, scale;
        Property<Quat> rotation;
        int parent = -1, childBones = 0;
        bool pinned = false, wanted = true;
    };
    struct Value {
        const ValueTrack* track;
        int target;
        float time;
    };

    int targetNamed(const std::string& name);
    int addTarget(const std::string& name, Ref<Object> object);
    const std::vector<int>& targetsOf(const ClipPtr& clip);

    Ref<Object> root;
    int boneCount = 0;
    std::vector<Target> targets; ///< The skeleton's bones come first.
    std::unordered_map<ClipPtr, std::vector<int>> bindings;
    std::vector<Value> values;
};

} // namespace korvanta::inline animation
