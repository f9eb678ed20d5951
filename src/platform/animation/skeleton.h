#pragma once

#include "platform/scene/object.h"

#include <array>

namespace korvanta::inline animation {

enum class Limb { LeftHand, RightHand, LeftFoot, RightFoot };
inline constexpr std::size_t limbCount = 4;

/// Describes a figure's bones: their names, how they hang together and rest, and which are its limbs and head.
struct Skeleton {
    struct Bone {
        std::string name;
        int parent = -1;
        Pose rest; ///< Local.
    };
    /// A hand or a foot, which its parent and grandparent carry to a goal.
    struct LimbEnd {
        int bone = -1;
        Vec3 hinge;    ///< The middle joint bends by a positive turn about this axis of its own.
        Quat levelled; ///< Turns the bone so that it points forward with its palm or sole down.
    };

    std::vector<Bone> bones; ///< The root first, and parents before their children.
    std::array<LimbEnd, limbCount> limbs;
    int head = -1;

    /// Makes the bones, at rest, below `parent`, and returns them in the same order.
    List<Ref<Object>> build(Object& parent) const;
};

using SkeletonPtr = std::shared_ptr<const Skeleton>;

} // namespace korvanta::inline animation
