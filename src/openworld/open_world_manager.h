#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::openworld {

/// The hub of the open world, which the other parts of the game reach through its instance.
class openWorldManager final : public Behaviour {
public:
    static inline Ref<openWorldManager> instance;

    Ref<Object> hudbtns; ///< The buttons of the hero on foot.

private:
    void awake() override { instance = this; }
};

} // namespace korvanta::openworld
