#pragma once

#include "platform/scene/object.h"

namespace korvanta::inline scene {

/// Keeps its object at `offset` above `target`'s position, after the frame's movement, and leaves its rotation alone:
/// a marker that goes with someone without turning with him.
class Follower final : public Component {
public:
    Ref<Object> target;
    Vec3 offset{};

private:
    void lateUpdate() override;
};

} // namespace korvanta::inline scene
