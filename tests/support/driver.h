#pragma once

#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/ui/element.h"

#include <stdexcept>

namespace korvanta::inline support {

/// What a player could not have done. It ends the test, and its text says what was on the screen.
class PlayFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays a world through its input, at 60 frames a second and without drawing. Any stop is a PlayFailure.
///
/// A control is named by its object's name or by the words on it; "Shop/Close" is a "Close" somewhere below a "Shop".
/// Working one that is hidden, covered, disabled or not the only one of that name is a PlayFailure.
class Driver {
public:
    using Condition = std::function<bool()>;

    Driver() = default;
    explicit Driver(World& world) { attach(&world); }

    World& world() const;

    // Time, in real seconds

    void step(int frames = 1);
    void wait(float seconds);
    /// Runs until `condition` holds. It is asked once a frame, so it may also steer.
    void waitUntil(std::string_view what, const Condition& condition, float atMost = 10);
    /// Until the scene is the active one and no load is under way.
    void waitForScene(std::string_view name, float atMost = 30);
    void waitForScene(int number, float atMost = 30);
    void waitForText(std::string_view part, float atMost = 10);
    void waitForControl(std::string_view control, float atMost = 10);

    // Fingers. Each held control has one of its own.

    void tap(std::string_view control);
    void tap(const Object& control);
    void tapAt(Vec2 screenPoint);
    /// Holding takes effect in the next frame, and no time passes. Holding what is held changes nothing.
    void hold(std::string_view control);
    void release(std::string_view control);
    void setHeld(std::string_view control, bool held) { held ? hold(control) : release(control); }
    void releaseAll();
    /// Holds a stick at `tilt`, which reaches 1 at its edge, until it is moved again or released.
    void moveStick(Vec2 tilt, std::string_view control = "Joystick");
    /// Swipes from the control by `distance` canvas units.
    void drag(std::string_view control, Vec2 distance, float seconds = 0.3f);
    void dragAt(Vec2 fromScreenPoint, Vec2 toScreenPoint, float seconds = 0.3f);
    /// Drags a slider's handle to a share of its range.
    void slide(std::string_view control, float share);
    /// Swipes the list that holds the control until it is in reach.
    void scrollTo(std::string_view control);

    // Keys

    /// Taps the field, erases what is in it, types and presses Enter.
    void type(std::string_view field, std::string_view text);
    void press(Key key);
    void setHeld(Key key, bool held);

    // Looking

    std::vector<std::string> texts() const;
    /// Whether a visible text holds `part`.
    bool sees(std::string_view part) const;
    bool canTap(std::string_view control) const;
    /// The object that a tap on that name would work.
    Object& control(std::string_view name) const;
    /// Saves build/shots/<name>.png, and fails the test for anything that is clipped, overlapping or too small.
    void shot(std::string_view name);

protected:
    void attach(World* world);

private:
    struct Held {
        std::string control;
        Ref<Object> object;
        int finger;
        Vec2 position;
    };

    Vec2 pointOf(const Object& control) const;
    Held& holding(std::string_view control);
    void touch(int finger, Vec2 position, TouchPhase phase);
    [[noreturn]] void giveUp(const std::string& reason) const;

    World* played = nullptr;
    std::vector<Held> fingers;
    int nextFinger = 0;
};

} // namespace korvanta::inline support
