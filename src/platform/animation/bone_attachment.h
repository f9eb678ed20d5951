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

} // namespace korvanta::inline animation
