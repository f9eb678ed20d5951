/*
 * Turns queued device events into a state of keys, touches and axes that holds for one frame.
 * beginFrame first ages the last frame's state, then applies events in order until one would hide
 * a change that has not been seen for a frame yet; that event and those behind it wait. The named
 * axes and buttons are worked out last, from the finished key, touch and pad state, and are merged
 * with the on-screen values only when they are read.
 */
#include "platform/input/input.h"

#include <utility>

namespace korvanta::inline input {

namespace {

constexpr float keyEasing = 3; ///< Axis units a second.
constexpr float mouseUnitsPerPixel = 0.1f, scrollUnitsPerNotch = 0.1f;
constexpr float stickDeadZone = 0.2f;

struct KeyAxis {
    std::string_view name;
    std::array<Key, 2> negative, positive;
    PadAxis stick;
};

constexpr KeyAxis keyAxes[] = {
    {axes::horizontal, {Key::A, Key::Left}, {Key::D, Key::Right}, PadAxis::LeftX},
    {axes::vertical, {Key::S, Key::Down}, {Key::W, Key::Up}, PadAxis::LeftY},
};

struct KeyButton {
    std::string_view name;
    Key key, padButton;
};

constexpr KeyButton keyButtons[] = {
    {buttons::jump, Key::Space, Key::PadSouth},
    {buttons::sprint, Key::LeftShift, Key::PadLeftShoulder},
    {buttons::fly, Key::E, Key::PadNorth},
};

// Finds by view and builds a std::string only for a new name, which starts with default values.
template <class T> T& entry(StringMap<T>& map, std::string_view name) {
    const auto found = map.find(name);
    return found != map.end() ? found->second : map[std::string(name)];
}

bool isOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// On a tie the first argument wins: a key at 1 beats a stick at -1.
float stronger(float a, float b) { return std::abs(a) >= std::abs(b) ? a : b; }

} // namespace

void Input::beginFrame(float realSeconds) {
    // Has to come before the events, since pressed() and released() compare held with this copy.
    for (Switch& key : keys) key.before = key.held;
    ageTouches();
    typed.clear();
    mouseTravel = {};
    scroll = 0;
    // An event that returns false stays at the front, so the order of posting is kept across
    // frames.
    while (!queue.empty() && std::visit([this](const auto& event) { return apply(event); }, queue.front()))
        queue.pop_front();
    updateAxes(realSeconds);
}

void Input::ageTouches() {
    // Touches that ended were listed for one frame already; the rest rest until an event moves
    // them.
    std::erase_if(fingers, [](const Touch& touch) { return isOver(touch.phase); });
    for (Touch& touch : fingers) touch = {touch.finger, touch.position, {}, TouchPhase::Stationary};
}

Touch* Input::touchOf(int finger) {
    const auto found = std::ranges::find(fingers, finger, &Touch::finger);
    return found == fingers.end() ? nullptr : &*found;
}

void Input::moveMouse(Vec2 position) {
    // The first position reported counts as no travel, or the jump from the origin would turn up
    // in the mouse axes.
    if (std::exchange(mouseSeen, true)) mouseTravel += position - mouse;
    mouse = position;
}

bool Input::apply(const events::KeyChange& event) {
    if (event.key == Key::MouseLeft)
        return apply(events::Finger{mouseFinger, mouse, event.down ? TouchPhase::Began : TouchPhase::Ended});
    Switch& key = keys[index(event.key)];
    // Repeats are dropped before the test below, so they never hold up the queue.
    if (event.key == Key::None || key.held == event.down) return true;
    // A second change in one frame waits. If Space goes down and up at once, this frame sees the
    // press and the next one the release.
    if (key.held != key.before) return false;
    key.held = event.down;
    return true;
}

bool Input::apply(const events::MouseMove& event) {
    // While the left button is held the mouse is a touch, and moves through the same rules.
    if (touchOf(mouseFinger)) return apply(events::Finger{mouseFinger, event.position, TouchPhase::Moved});
    moveMouse(event.position);
    return true;
}

bool Input::apply(const events::Finger& event) {
    Touch* touch = touchOf(event.finger);
    // A touch shows where it began, and where it ended, for a frame each.
    if (touch && (touch->phase == TouchPhase::Began || isOver(touch->phase))) return false;
    // Began for a finger already down counts as a move; other phases of an unknown finger are
    // ignored.
    if (event.phase == TouchPhase::Began && !touch) {
        touch = &fingers.emplace_back(Touch{event.finger, event.position});
        // Puts the mouse under the new finger first, so that moveMouse below adds no travel for
        // the jump.
        if (fingers.size() == 1) mouse = event.position;
    } else if (touch) {
        // Several moves in one frame add up.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        if (isOver(event.phase))
            touch->phase = event.phase;
        else if (touch->delta != Vec2{})
            touch->phase = TouchPhase::Moved;
    }
    if (touch && touch == fingers.data()) moveMouse(event.position);
    return true;
}

bool Input::apply(const events::Scroll& event) {
    scroll += event.notches;
    return true;
}

bool Input::apply(const events::Text& event) {
    typed += event.utf8;
    return true;
}

bool Input::apply(const events::PadMove& event) {
    // Rescales what lies beyond the dead zone so that it starts from 0: 0.6 gives (0.6 - 0.2) /
    // 0.8 = 0.5.
    pad[static_cast<std::size_t>(event.axis)] =
        signOf(event.value) * inverseLerp(stickDeadZone, 1, std::abs(event.value));
    return true;
}

bool Input::apply(const events::Tilt& event) {
    gravity = event.gravity;
    return true;
}

bool Input::apply(const events::ReleaseAll& /*event*/) {
    for (Switch& key : keys) key.held = false;
    for (Touch& touch : fingers) touch.phase = TouchPhase::Canceled;
    pad = {};
    return true;
}

void Input::updateAxes(float realSeconds) {
    // The left button follows the first touch, so it is set only after the events have been
    // applied.
    keys[index(Key::MouseLeft)].held = !fingers.empty() && !isOver(fingers[0].phase);

    // Two keys for one direction count once, and opposite directions cancel out to 0.
    const auto push = [this](const std::array<Key, 2>& pair) { return isHeld(pair[0]) || isHeld(pair[1]) ? 1.f : 0.f; };
    for (const KeyAxis& binding : keyAxes) {
        Axis& state = entry(namedAxes, binding.name);
        const float keyed = push(binding.positive) - push(binding.negative), stick = padAxis(binding.stick);
        state.raw = stronger(keyed, stick);
        // The opposite key starts from the middle instead of easing back through it.
        const float from = keyed * state.eased < 0 ? 0 : state.eased;
        // A stick skips the easing. A key takes a third of a second from 0 to 1: 0.06 in a frame
        // of 0.02 s.
        state.eased = stick != 0 ? stick : moveTowards(from, keyed, keyEasing * realSeconds);
    }

    // Travel belongs to a single frame, so there is nothing to ease.
    const auto setRelative = [this](std::string_view name, float value) {
        Axis& state = entry(namedAxes, name);
        state.raw = state.eased = value;
    };
    setRelative(axes::mouseX, mouseTravel.x * mouseUnitsPerPixel);
    setRelative(axes::mouseY, mouseTravel.y * mouseUnitsPerPixel);
    setRelative(axes::scrollWheel, scroll * scrollUnitsPerNotch);

    // setButton changes held between calls of beginFrame, so a press shows at once and lasts until
    // this copy.
    for (auto& [name, state] : namedButtons) state.onScreen.before = state.onScreen.held;
    for (const KeyButton& binding : keyButtons) {
        Switch& state = entry(namedButtons, binding.name).device;
        // The old held is read into before ahead of the assignment.
        state = {isHeld(binding.key) || isHeld(binding.padButton), state.held};
    }
}

float Input::axis(std::string_view name) const {
    const auto found = namedAxes.find(name);
    return found == namedAxes.end() ? 0 : stronger(found->second.onScreen, found->second.eased);
}

float Input::rawAxis(std::string_view name) const {
    const auto found = namedAxes.find(name);
    return found == namedAxes.end() ? 0 : stronger(found->second.onScreen, found->second.raw);
}

Input::Switch Input::button(std::string_view name) const {
    const auto found = namedButtons.find(name);
    if (found == namedButtons.end()) return {};
    const auto& [device, onScreen] = found->second;
    // Merged before they are compared: pressing the on-screen button while the pad already holds
    // it is no new press.
    return {device.held || onScreen.held, device.before || onScreen.before};
}

void Input::setAxis(std::string_view name, float value) { entry(namedAxes, name).onScreen = value; }

void Input::setButton(std::string_view name, bool held) { entry(namedButtons, name).onScreen.held = held; }

} // namespace korvanta::inline input
