#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::openworld {

/// The hub of the open world: what the city's parts ask of it about the mission in play.
class openWorldManager final : public Behaviour {
public:
    static inline Ref<openWorldManager> instance;

    bool stuntinplay = false; ///< A stunt runs; the pedestrians keep away meanwhile.
    bool raceinplay = false;  ///< A race runs; so do they.

private:
    void awake() override { instance = this; }
};

} // namespace korvanta::openworld
