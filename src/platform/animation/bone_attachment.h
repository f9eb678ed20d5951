#pragma once

#include "platform/scene/component.h"

namespace korvanta::inline animation {

/// Puts its object, when it starts, into the bone of that name below `figure`, keeping its local pose: something held
/// in the hand of a figure that is made after it. Without such a bone it stays where it is.
class BoneAttachment final : public Component {
public:
    Ref<Object> figure;
    std::string bone;

private:
    void start() override;
};

/// Keeps its object on the bone of that name in whichever figure below `figure` is shown, after the animation: a
/// thing worn by several figures that take turns, such as glasses that stay on whoever plays. Its children keep
/// their local poses on the bone.
class BoneFollower final : public Component {
public:
    Ref<Object> figure;
    std::string bone;

private:
    void lateUpdate() override;

    Ref<Object> held;
};

} // namespace korvanta::inline animation
