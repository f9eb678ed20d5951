#pragma once

#include "platform/scene/object.h"

#include <optional>

namespace korvanta::inline scene {

/// A recipe for an object tree. `build` fills in the root, which stays inactive until it returns.
struct Template {
    std::string name;
    std::function<void(Object& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Where and how a new instance or copy appears: `{.position = spot, .name = "7"}`.
struct Spawn {
    std::optional<Vec3> position; ///< In the world. Unset keeps the local position that it was built with.
    std::optional<Quat> rotation;
    Ref<Object> parent;
    std::string name; ///< Empty gives the original's name plus "(Clone)".
    bool inactive = false;
};

} // namespace korvanta::inline scene
