#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::inline physics {
class Body;
}

namespace korvanta::openworld {

/// A rooftop course of a scene of its own: it shows the level in play, puts the player's car at its start and runs the
/// course's HUD buttons.
class Gamemanager_rooftop final : public Behaviour {
public:
    static constexpr int levelCount = 16;
    static inline Ref<Gamemanager_rooftop> instance;

    Ref<Object> levelcomplete_panel;
    List<Ref<Object>> levels; ///< By level number; the first sixteen count.
    int levelnumber = 0;
    Ref<Object> currentplayer;
    Ref<Body> currentplayerRbRtop;
    List<Ref<Object>> spawnpositons; ///< One start for each level.
    int leveltoplay = 0;
    bool manual = false; ///< Play `leveltoplay` in place of the stored level.

    /// A course picked from the list: plays it in place of the stored one.
    void playCourse(int number);
    void levelcomplete();
    /// The HUD's buttons: "rest" plays the course again, "pause" and "resume" hold and free the clock, and "menu" hands
    /// over to the menu once the next course is open.
    void setfunc(std::string_view choice);
    /// Back to the main menu, the clock running again.
    void home();

private:
    void awake() override;

    bool once = true;
};

/// The end of a rooftop course: the player's car that reaches it completes the level.
class RooftopFinish final : public Behaviour {
    void onTriggerEnter(Collider& other) override;
};

} // namespace korvanta::openworld
