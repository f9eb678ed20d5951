#pragma once

#include "platform/input/input.h"
#include "platform/scene/world.h"

#include <set>

namespace korvanta::probe {

/// Works the controls on the screen and the keys at random, but nothing that is marked as off limits.
class Monkey {
public:
    Monkey(World& world, std::uint64_t seed) : home(world), random(seed) {}

    /// Keeps to the named scene: once there, the game goes back whenever it leaves, and the control after whose use it
    /// left is not used again.
    void stayIn(std::string scene) { stayingIn = std::move(scene); }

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

    void learnWaysOut();
    bool continueHolds();
    void touchControl();
    void pressKey();
    int holdFrames(bool lengthy);

    World& home;
    Random random;
    std::vector<Hold> holds;
    int nextFinger = 0;
    std::string stayingIn, lastScene;
    bool arrived = false;
    std::string lastControl;       ///< The path of the control last touched, or empty after a key.
    std::set<std::string> waysOut; ///< Paths of the controls that have left the scene to stay in.
};

} // namespace korvanta::probe
