#pragma once

#include "platform/input/input.h"
#include "platform/scene/world.h"

namespace korvanta::probe {

/// Plays the open city as a visitor would, through the controls on the screen: from the main menu's Open world when
/// it starts there, past the intro, on foot to the car, in at its door, then round the downtown loop for as long as the
/// probe runs.
class Tour {
public:
    explicit Tour(World& world) : home(world) {}

    /// Once before each frame.
    void act();
    /// Whether the frame about to run takes the tap on the menu's Open world.
    bool leavesMenu() const { return leaving; }

private:
    enum class Stage { Menu, Arriving, Walking, GettingIn, Driving };

    /// A finger on a control, lifted when `framesLeft` runs out; a negative count holds it until released.
    struct Finger {
        std::string control;
        int id;
        Vec2 position;
        int framesLeft;
    };

    void arrive();
    void walk();
    void drive();
    void planRoute(Vec2 from);

    bool canTap(std::string_view control) const;
    void tap(std::string_view control);
    void setHeld(std::string_view control, bool held);
    void moveStick(Vec2 tilt);
    void liftFingers(bool all);
    Finger* fingerOn(std::string_view control);
    void press(std::string_view control, int frames);

    World& home;
    Stage stage = Stage::Menu;
    bool leaving = false;
    Ref<Object> hero;
    std::vector<Vec2> route; ///< The way to the loop, then the loop itself.
    std::size_t next = 0, loopStart = 0;
    std::vector<Finger> fingers;
    int nextId = 100;
};

} // namespace korvanta::probe
