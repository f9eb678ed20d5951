#include "platform/animation/animator.h"

#include "platform/render/skinned_mesh_renderer.h"

namespace korvanta::inline animation {

namespace {

/// Metres by which the bounds of a figure's last pose are widened while it is not posed in full.
constexpr float unposedReach = 0.3f;

} // namespace

void Animator::setSkeleton(SkeletonPtr skeleton) {
    bones = std::move(skeleton);
    *rig = {};
}

Ref<Object> Animator::bone(std::string_view name) {
    if (!rig->isBound()) bindRig();
    for (int i = 0; bones && i < int(bones->bones.size()); ++i) {
        const Ref<Object> found = rig->bone(i);
        if (!found || bones->bones[i].name != name) continue;
        if (!readBones.contains(found)) readBones.push_back(found);
        rig->pin(*found);
        return found;
    }
    return {};
}

void Animator::bindRig() {
    rig->bind(object(), bones);
    for (const Ref<Object>& read : readBones)
        if (read) rig->pin(*read);
    skins = object().getAllInChildren<SkinnedMeshRenderer>(Search::IncludeInactive);
    posedSinceBounds = true;
}

bool Animator::isSeen() {
    if (skins.empty()) return true;
    // Unposed, the bones keep their places about the figure, so the bounds of its last pose serve while it walks on
    // out of sight. Working them out from every bone each frame cost more than the posing that they save.
    const Mat4 figure = object().matrix();
    if (std::exchange(posedSinceBounds, false)) {
        const Mat4 toFigure = glm::inverse(figure);
        skinBounds.clear();
        for (const auto& skin : skins) {
            Bounds box = skin ? skin->bounds().transformed(toFigure) : Bounds{};
            // Bones that rules read are posed even out of sight.
            if (!box.empty()) box = {box.min - Vec3{unposedReach}, box.max + Vec3{unposedReach}};
            skinBounds.push_back(box);
        }
    }
    for (int i = 0; i < skins.count(); ++i) {
        const Bounds& box = skinBounds[static_cast<std::size_t>(i)];
        if (skins[i] && !box.empty() && skins[i]->isVisible(box.transformed(figure))) return true;
    }
    return false;
}

bool Animator::hasGoals() const {
    const auto pulls = [](const LimbGoal& limb) { return limb.positionWeight > 0 || limb.rotationWeight > 0; };
    return lookGoal.weight > 0 || std::ranges::any_of(goals, pulls);
}

void Animator::pose() {
    // A figure is posed in full at least once, so that it never comes into sight standing stiff.
    const bool first = !rig->isBound();
    if (first) bindRig();
    const bool full = first || posesOutOfSight || hasGoals() || isSeen();
    posedSinceBounds |= full;
    rig->begin(full);
    for (int layer = 0; layer < layers.count(); ++layer) {
        if (weightOf(layer) == 0) continue;
        const List<Playback>& playing = layers[layer].playing;
        float left = 1;
        for (auto playback = playing.rbegin(); playback != playing.rend(); left *= 1 - playback++->share)
            for (const auto& [clip, weight] : clipsOf(layer, playback->state))
                rig->add(*clip, playback->progress, weight * playback->share * left);
        rig->mixLayer(weightOf(layer), graph->layers[layer].mask);
    }
    rig->write();
}

void Animator::meetGoals() {
    if (!bones || !hasGoals()) return;
    for (std::size_t i = 0; i < limbCount; ++i)
        if (const Ref<Object> end = rig->bone(bones->limbs[i].bone)) reach(*end, bones->limbs[i], goals[i]);
    if (const Ref<Object> head = rig->bone(bones->head)) look(*head, lookGoal);
}

} // namespace korvanta::inline animation
