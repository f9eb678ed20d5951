#pragma once

#include "platform/input/input.h"
#include "platform/scene/world.h"

namespace korvanta::probe {

/// Works the controls on the screen and the keys at random, but nothing that is marked as off limits.
class Monkey {
public:
    Monkey(World& world, std::uint64_t seed) : home(world), random(seed) {}

    /// Once before each frame.
    void act();

private:
    /// A finger or a key that is down.
    struct Hold {
        Key key = Key::None;
        int finger = 0;
        Vec2 position, drift; ///< The drift is pixels a frame.
        int framesLeft = 0;
    };

    bool continueHolds();
    void touchControl();
    void pressKey();
    int holdFrames(bool lengthy);

    World& home;
    Random random;
    std::vector<Hold> holds;
    int nextFinger = 0;
};

} // namespace korvanta::probe
