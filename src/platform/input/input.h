#pragma once

#include "platform/core/list.h"
#include "platform/core/math.h"
#include "platform/core/string_map.h"
#include "platform/input/keys.h"

#include <array>
#include <deque>
#include <variant>

namespace korvanta::inline input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, or the mouse while its left button is held. Window pixels from the bottom left.
struct Touch {
    int finger = 0;
    Vec2 position;
    Vec2 delta; ///< Since the last frame.
    TouchPhase phase = TouchPhase::Began;
};

/// What a window, or a test that stands in for the player, reports.
namespace events {
struct KeyChange {
    Key key;
    bool down;
};
struct MouseMove {
    Vec2 position;
};
struct Scroll {
    float notches;
};
struct Finger {
    int finger; ///< Not negative.
    Vec2 position;
    TouchPhase phase; ///< Began, Moved, Ended or Canceled.
};
struct Text {
    std::string utf8;
};
struct PadMove {
    PadAxis axis;
    float value; ///< -1..1, positive right and up; triggers 0..1.
};
struct Tilt {
    Vec3 gravity;
};
/// Focus has gone, so the releases of what is held will never arrive.
struct ReleaseAll {};
} // namespace events

using InputEvent = std::variant<events::KeyChange, events::MouseMove, events::Scroll, events::Finger, events::Text,
                                events::PadMove, events::Tilt, events::ReleaseAll>;

/// The state of the player's devices, fixed for the length of a frame.
class Input {
public:
    static constexpr int mouseFinger = -1;

    /// Takes effect in the next frame. A press and its release are never seen in the same frame.
    void post(InputEvent event) { queue.push_back(std::move(event)); }
    void beginFrame(float realSeconds);

    bool isHeld(Key key) const { return keys[index(key)].held; }
    /// Went down in this frame.
    bool wasPressed(Key key) const { return keys[index(key)].pressed(); }
    bool wasReleased(Key key) const { return keys[index(key)].released(); }
    /// What was typed in this frame.
    const std::string& typedText() const { return typed; }

    /// In the order in which they began. A touch is listed for the last time with Ended or Canceled.
    const List<Touch>& touches() const { return fingers; }
    /// The first touch also moves the mouse and holds its left button.
    Vec2 mousePosition() const { return mouse; }
    /// Gravity in the device's axes, in g: x is positive when its right edge is lowered.
    Vec3 tilt() const { return gravity; }

    /// Keys ease the value in and out. An axis that nothing has set reads 0.
    float axis(std::string_view name) const;
    float rawAxis(std::string_view name) const;
    float padAxis(PadAxis which) const { return pad[static_cast<std::size_t>(which)]; }
    bool isButtonHeld(std::string_view name) const { return button(name).held; }
    bool wasButtonPressed(std::string_view name) const { return button(name).pressed(); }
    bool wasButtonReleased(std::string_view name) const { return button(name).released(); }

    /// For on-screen controls: holds at once, and until it is set again.
    void setAxis(std::string_view name, float value);
    void setButton(std::string_view name, bool held);

private:
    struct Switch {
        bool held = false, before = false;

        bool pressed() const { return held && !before; }
        bool released() const { return !held && before; }
    };
    struct Axis {
        float raw = 0, eased = 0, onScreen = 0;
    };
    struct Button {
        Switch device, onScreen;
    };

    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    Switch button(std::string_view name) const;
    Touch* touchOf(int finger);
    void ageTouches();
    void moveMouse(Vec2 position);
    void updateAxes(float realSeconds);

    // Each returns false when the event has to wait for the next frame.
    bool apply(const events::KeyChange& event);
    bool apply(const events::MouseMove& event);
    bool apply(const events::Scroll& event);
    bool apply(const events::Finger& event);
    bool apply(const events::Text& event);
    bool apply(const events::PadMove& event);
    bool apply(const events::Tilt& event);
    bool apply(const events::ReleaseAll& event);

    std::deque<InputEvent> queue;
    std::array<Switch, static_cast<std::size_t>(Key::Count)> keys{};
    std::array<float, static_cast<std::size_t>(PadAxis::Count)> pad{};
    StringMap<Axis> namedAxes;
    StringMap<Button> namedButtons;
    List<Touch> fingers;
    std::string typed;
    Vec2 mouse, mouseTravel;
    Vec3 gravity{0, -1, 0};
    float scroll = 0;
    bool mouseSeen = false;
};

} // namespace korvanta::inline input
