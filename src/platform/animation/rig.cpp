/*
 * Mixes the poses of clips over a rest pose and writes the result to objects. `bind` lays out the
 * skeleton's bones as the first targets, and clips append others when they are first added. Within
 * a frame, `begin` returns values to rest, `add` gathers weighted sums, `mixLayer` folds these
 * into the values and clears their weights for the next layer, and `write` hands the values to the
 * objects. Targets are referred to by index, so their order must hold until the next `bind`.
 */
#include "platform/animation/rig.h"

#include <utility>

namespace korvanta::inline animation {

namespace {

/// A hero keeps several figures with the same bone names and shows one, so what is switched on comes first.
Ref<Object> findTarget(const Object& parent, std::string_view name) {
    const Ref<Object> shown = findShown(parent, name);
    return shown ? shown : parent.findBelow(name);
}

Vec3 alignedWith(Vec3 value, Vec3 /*sum*/) { return value; }
// A quaternion and its negative are the same rotation, but would cancel out in a sum, so each is
// added with the sign nearer to the sum.
Quat alignedWith(Quat value, Quat sum) { return dot(value, sum) < 0 ? -value : value; }
Vec3 mixed(Vec3 from, Vec3 to, float t) { return lerp(from, to, t); }
Quat mixed(Quat from, Quat to, float t) { return blend(from, to, clamp01(t)); }

template <class Property, class T> void accumulate(Property& property, T value, float weight) {
    // A weight of 0 marks the first value of a layer, which replaces the old sum; that is why
    // `settle` need only reset the weight.
    property.sum = property.weight == 0 ? value * weight : property.sum + alignedWith(value, property.sum) * weight;
    property.weight += weight;
    property.driven = true;
}

// Two clips at weight 0.25 with values 2 and 4 give a sum of 1.5 and a weight of 0.5. Their
// average is 3, and in a layer of weight 1 it is mixed in by half, so a value of 0 from below
// becomes 1.5.
template <class Property> void settle(Property& property, float layerWeight) {
    if (property.weight > 0 && layerWeight > 0)
        property.value = mixed(property.value, property.sum / property.weight, property.weight * layerWeight);
    // Cleared even when the layer has no share, or its sum would leak into the next layer.
    property.weight = 0;
}

} // namespace

Ref<Object> findShown(const Object& parent, std::string_view name) {
    for (Object* child : parent.children()) {
        // Skips the child with all that is below it.
        if (!child->isActiveSelf()) continue;
        if (child->name() == name) return child;
        if (const Ref<Object> found = findShown(*child, name)) return found;
    }
    return {};
}

// Starts from an empty rig, as pins and the indices kept for each clip belong to the old targets.
void Rig::bind(Object& animated, const SkeletonPtr& skeleton) {
    *this = {};
    root = animated;
    if (!skeleton) return;
    for (const Skeleton::Bone& described : skeleton->bones) {
        // Parents come before their children, so the parent's target exists by now. If the figure
        // lacks the parent, its children get no object either, but each still takes its place so
        // that indices match the skeleton's.
        const Ref<Object> above = described.parent < 0 ? root : targets[described.parent].object;
        Target& target = targets[addTarget(described.name, above ? findTarget(*above, described.name) : nullptr)];
        // Replaces the rest that `addTarget` read from the object, which may be in the middle of a
        // movement. Scale keeps the object's own.
        target.position.rest = described.rest.position;
        target.rotation.rest = described.rest.rotation;
        // Bones are written even when no clip keys them, and so return to rest.
        target.position.driven = target.rotation.driven = true;
        target.parent = described.parent;
        if (target.parent >= 0) ++targets[target.parent].childBones;
    }
    // Counted before any clip can add targets; an index below this is a bone.
    boneCount = int(targets.size());
}

bool Rig::isBound() const {
    if (!root || boneCount == 0) return bool(root);
    const Target& first = targets.front();
    // The first bone stands for the whole figure. If it is not active, the rig stays bound as long
    // as a new search would still find the same object.
    return (first.object && first.object->isActive()) || findTarget(*root, first.name) == first.object;
}

Ref<Object> Rig::bone(int index) const { return index >= 0 && index < boneCount ? targets[index].object : nullptr; }

void Rig::pin(const Object& bone) {
    for (Target& target : targets) target.pinned |= target.object.get() == &bone;
}

int Rig::addTarget(const std::string& name, Ref<Object> object) {
    // Growing the vector may move the targets, so no reference to one may be held across a call of
    // this.
    Target& target = targets.emplace_back(Target{name, object});
    if (object) {
        target.position.value = target.position.rest = object->localPosition();
        target.rotation.value = target.rotation.rest = object->localRotation();
        target.scale.value = target.scale.rest = object->localScale();
    }
    return int(targets.size()) - 1;
}

int Rig::targetNamed(const std::string& name) {
    const auto found = std::ranges::find(targets, name, &Target::name);
    if (found != targets.end()) return int(found - targets.begin());
    return addTarget(name, name.empty() ? root : findTarget(*root, name));
}

// Looks up names only when a clip is first seen after `bind`. The indices run through the tracks
// and then the values, the order in which `add` reads them.
const std::vector<int>& Rig::targetsOf(const ClipPtr& clip) {
    const auto [entry, isNew] = bindings.try_emplace(clip);
    if (isNew) {
        for (const Track& track : clip->tracks) entry->second.push_back(targetNamed(track.target));
        for (const ValueTrack& track : clip->values) entry->second.push_back(targetNamed(track.target));
    }
    return entry->second;
}

void Rig::begin(bool everything) {
    values.clear();
    for (Target& target : targets) {
        target.position.value = target.position.rest;
        target.rotation.value = target.rotation.rest;
        target.scale.value = target.scale.rest;
    }
    for (int i = 0; i < boneCount; ++i) {
        Target& target = targets[i];
        const Object* object = target.object.get();
        // More children than the skeleton gives the bone means that something hangs on it: a hand
        // with 0 child bones and 1 child is wanted.
        target.wanted = everything || target.pinned ||
                        (object && (object->childCount() > target.childBones || !object->components().empty()));
        if (!target.wanted) continue;
        // Parents were settled earlier in this loop, and a wanted one has already marked those
        // above it, so the climb can stop there.
        for (int above = target.parent; above >= 0 && !targets[above].wanted; above = targets[above].parent)
            targets[above].wanted = true;
    }
}

void Rig::add(const ClipPtr& clip, float progress, float weight) {
    const float time = clip->timeAt(progress);
    // Comes before any reference to a target is taken, since it may add some.
    auto index = targetsOf(clip).begin();
    for (const Track& track : clip->tracks) {
        const bool isBone = *index < boneCount;
        // The index moves on even for a target that is skipped, to stay in step with the tracks.
        Target& target = targets[*index++];
        if (!target.wanted) continue;
        if (!track.positions.empty())
            accumulate(target.position, sample(track.positions, time) + (isBone ? target.position.rest : Vec3{}),
                       weight);
        if (!track.rotations.empty()) accumulate(target.rotation, sample(track.rotations, time), weight);
        if (!track.scales.empty()) accumulate(target.scale, sample(track.scales, time), weight);
    }
    // Values are not blended: a clip sets them while it has the greater share.
    if (weight >= 0.5f)
        for (const ValueTrack& track : clip->values) values.push_back({&track, *index++, time});
}

void Rig::mixLayer(float weight, const std::vector<std::string>& mask) {
    for (Target& target : targets) {
        // A target outside the mask is still settled, with a share of 0, to clear its weight.
        const float share = mask.empty() || std::ranges::find(mask, target.name) != mask.end() ? weight : 0;
        settle(target.position, share);
        settle(target.rotation, share);
        settle(target.scale, share);
    }
}

void Rig::write() {
    for (const Target& target : targets) {
        Object* object = target.object.get();
        if (!object || !target.wanted) continue;
        // When only one of the two is driven, the other is passed back as the object has it.
        if (target.position.driven || target.rotation.driven)
            object->setLocalPose({target.position.driven ? target.position.value : object->localPosition(),
                                  target.rotation.driven ? target.rotation.value : object->localRotation()});
        if (target.scale.driven) object->setLocalScale(target.scale.value);
    }
    // Takes the list out before applying it, so that each value is applied once.
    for (const Value& value : std::exchange(values, {}))
        if (Object* object = targets[value.target].object.get())
            value.track->apply(*object, value.track->curve.at(value.time));
}

} // namespace korvanta::inline animation
