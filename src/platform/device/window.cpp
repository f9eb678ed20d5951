/*
 * Opens an SDL window with an OpenGL ES 3.0 context and feeds the game from SDL's event queue.
 * Once a frame's events are pumped, each is translated into the game's own keys, axes and
 * bottom-left coordinates and posted to Input, while quitting and focus go to Device. Pumping also
 * carries the drawable size to Display and the cursor setting back to SDL. An offscreen window
 * gets the same context but sets up no pads, sensors or swap interval.
 */
#include "platform/device/window.h"

#include "platform/core/fault.h"
#include "platform/device/device.h"
#include "platform/input/input.h"

#include <SDL.h>
#include <fmt/core.h>

namespace korvanta::inline device {

namespace {

constexpr Int2 smallestWindow{320, 240};

// Holds only while the letters, and the digits 1 to 9, follow one another in Key as they do in
// SDL's scancodes.
Key offsetKey(Key first, int offset) { return static_cast<Key>(static_cast<int>(first) + offset); }

/// By position, so that W, A, S and D stay together on every keyboard layout.
Key keyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return offsetKey(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return offsetKey(Key::Digit1, code - SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) return offsetKey(Key::Digit1, code - SDL_SCANCODE_KP_1);
    // SDL places 0 after 9, so it falls outside the digit ranges above.
    switch (code) {
    case SDL_SCANCODE_0:
    case SDL_SCANCODE_KP_0: return Key::Digit0;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_HOME: return Key::Home;
    case SDL_SCANCODE_END: return Key::End;
    case SDL_SCANCODE_PAGEUP: return Key::PageUp;
    case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftControl;
    case SDL_SCANCODE_RCTRL: return Key::RightControl;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    case SDL_SCANCODE_RALT: return Key::RightAlt;
    default: return Key::None;
    }
}

Key keyOfMouseButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return Key::MouseLeft;
    case SDL_BUTTON_RIGHT: return Key::MouseRight;
    case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
    default: return Key::None;
    }
}

// The directional pad gives the same keys as the arrows, so the two cannot be told apart
// afterwards. Buttons not listed become Key::None.
Key keyOfPadButton(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return Key::PadSouth;
    case SDL_CONTROLLER_BUTTON_B: return Key::PadEast;
    case SDL_CONTROLLER_BUTTON_X: return Key::PadWest;
    case SDL_CONTROLLER_BUTTON_Y: return Key::PadNorth;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Key::PadLeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Key::PadRightShoulder;
    case SDL_CONTROLLER_BUTTON_START: return Key::PadStart;
    case SDL_CONTROLLER_BUTTON_BACK: return Key::PadBack;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
    default: return Key::None;
    }
}

void postPadAxis(Input& input, const SDL_ControllerAxisEvent& event) {
    // Refuses axes beyond those that PadAxis lists, before the cast below relies on the number.
    if (event.axis >= static_cast<int>(PadAxis::Count)) return;
    const auto which = static_cast<PadAxis>(event.axis); // Listed in SDL's order.
    // SDL counts a stick's Y downwards. Turned over, up is positive: a reading of 16384 comes out
    // near -0.5.
    const float sign = which == PadAxis::LeftY || which == PadAxis::RightY ? -1 : 1;
    input.post(events::PadMove{which, sign * static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX});
}

// A held Backspace is posted as a release and a new press, so each repeat counts as a fresh
// stroke. Keys without a mapping are posted as Key::None.
void postKey(Input& input, const SDL_KeyboardEvent& event) {
    const Key key = keyOf(event.keysym.scancode);
    // Only the key that erases text repeats.
    if (event.repeat && key == Key::Backspace) input.post(events::KeyChange{key, false});
    input.post(events::KeyChange{key, event.state == SDL_PRESSED});
}

void postFinger(Input& input, const SDL_TouchFingerEvent& event, Vec2 screen) {
    TouchPhase phase = TouchPhase::Moved;
    if (event.type != SDL_FINGERMOTION) phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began : TouchPhase::Ended;
    // SDL gives touches as shares of the window from the top left: a y of 0.25 in a window 720
    // high becomes 540. The mask keeps SDL's 64-bit finger number within a positive int.
    input.post(events::Finger{static_cast<int>(event.fingerId & 0xffffff), Vec2{event.x, 1 - event.y} * screen, phase});
}

/// Without a display SDL quietly falls back on a driver that shows nothing.
bool isInvisibleDriver() {
    // Needs a video driver already started, since SDL gives null without one and a string_view
    // cannot be made from that.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

} // namespace

// Owns what SDL hands out. The constructor fills it step by step, and since it exists before the
// first step, a launch that throws halfway still cleans up whatever was made.
struct Window::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SDL_GameController* pad = nullptr;

    // The context goes before its window, and both before SDL itself shuts down. SDL_Quit also
    // closes the pad and the sensor.
    ~State() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // Stops at the first accelerometer that opens. Its handle is not kept, because readings arrive
    // as events; without one, no tilt is posted.
    void openTiltSensor() {
        for (int i = 0; i < SDL_NumSensors(); ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
    }

    // Only one pad is used at a time: the first in SDL's list that opens. Joysticks that SDL
    // cannot treat as a controller give null and are passed over. The old handle is closed first,
    // so that none is left open when the choice changes.
    void reopenPad() {
        if (pad) SDL_GameControllerClose(pad);
        pad = nullptr;
        for (int i = 0; i < SDL_NumJoysticks() && !pad; ++i) pad = SDL_GameControllerOpen(i);
    }

    void handle(const SDL_Event& event, Input& input, Device& device);
};

// Throws LaunchError when there is no display or no context. The hints come before SDL_Init, which
// reads some of them as it starts.
Window::Window(const std::string& title, Int2 size, Mode mode) : state(std::make_unique<State>()) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Input joins the mouse and the first touch itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The override priority is needed to win over an SDL_VIDEODRIVER set in the environment.
    if (mode == Mode::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // A driver named in the environment is taken as a deliberate choice, so the display checks are
    // skipped for it.
    const bool needsDisplay = mode == Mode::OnScreen && !SDL_getenv("SDL_VIDEODRIVER");
    const bool namesDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    // The order matters: the driver can be asked for its name only once SDL_Init has succeeded.
    if ((needsDisplay && !namesDisplay) || SDL_Init(SDL_INIT_VIDEO) != 0 || (needsDisplay && isInvisibleDriver()))
        throw LaunchError("no display: start the game from a desktop session (X11 or Wayland)");

    // These attributes shape the next window and context, so they must be set before either is
    // created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    state->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    // A window that failed leaves the context null as well, so the single check below covers both.
    if (state->window) state->context = SDL_GL_CreateContext(state->window);
    if (!state->context)
        throw LaunchError(
            fmt::format("no OpenGL ES 3.0 (packages libegl1, libgles2, libgl1-mesa-dri): {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(state->window, smallestWindow.x, smallestWindow.y);
    if (mode == Mode::Offscreen) return;

    // Applies to the current context, which SDL_GL_CreateContext has just made current. Swaps then
    // wait for the display's refresh.
    SDL_GL_SetSwapInterval(1);
    // A machine without these is still good to play on.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) state->openTiltSensor();
}

// Defined here because deleting the State needs its full definition, which only this source has.
Window::~Window() = default;

void Window::State::handle(const SDL_Event& event, Input& input, Device& device) {
    const Vec2 screen(device.display().size());
    switch (event.type) {
    case SDL_QUIT: return device.quit();
    case SDL_KEYDOWN:
    case SDL_KEYUP: return postKey(input, event.key);
    case SDL_TEXTINPUT: return input.post(events::Text{event.text.text});
    // SDL counts rows from the top. In a window 720 high, row 0 becomes 719 and row 719 becomes 0.
    case SDL_MOUSEMOTION: return input.post(events::MouseMove{{event.motion.x, screen.y - 1 - event.motion.y}});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return input.post(events::KeyChange{keyOfMouseButton(event.button.button), event.button.state == SDL_PRESSED});
    case SDL_MOUSEWHEEL: return input.post(events::Scroll{event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return postFinger(input, event.tfinger, screen);
    // Lets go of whatever was held before falling through to look for another pad.
    case SDL_CONTROLLERDEVICEREMOVED: input.post(events::ReleaseAll{}); [[fallthrough]];
    // SDL also sends this for pads already connected when the subsystem starts, so the constructor
    // need not open one.
    case SDL_CONTROLLERDEVICEADDED: return reopenPad();
    case SDL_CONTROLLERAXISMOTION: return postPadAxis(input, event.caxis);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        return input.post(events::KeyChange{keyOfPadButton(event.cbutton.button), event.cbutton.state == SDL_PRESSED});
    case SDL_SENSORUPDATE: {
        // The sensor reports the push against gravity, in the axes of a phone held upright; the game lies on its side.
        const float* push = event.sensor.data;
        // A phone lying on its side with a push of 9.8 along its +X gives a Y of about -1: the
        // direction of gravity, in units of g.
        return input.post(events::Tilt{Vec3{push[1], -push[0], -push[2]} / SDL_STANDARD_GRAVITY});
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) device.setFocused(true);
        if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
        device.setFocused(false);
        // Keeps keys from staying held while another window is in front.
        return input.post(events::ReleaseAll{});
    default: return;
    }
}

// Empties the whole queue, then reads the size afresh, so resize events need no handling of their
// own. Display raises a size of 0 to 1 pixel.
void Window::pump(Input& input, Device& device) {
    for (SDL_Event event; SDL_PollEvent(&event);) state->handle(event, input, device);
    Int2 size;
    SDL_GL_GetDrawableSize(state->window, &size.x, &size.y);
    device.display().resize(size);
    SDL_ShowCursor(device.display().showsCursor() ? SDL_ENABLE : SDL_DISABLE);
}

void Window::present() { SDL_GL_SwapWindow(state->window); }

bool Window::isMinimised() const { return SDL_GetWindowFlags(state->window) & SDL_WINDOW_MINIMIZED; }

// Rumbles both motors at about 63% of full strength (0xa000 of 0xffff) for 300 milliseconds;
// without a pad nothing happens.
void Window::vibrate() {
    if (state->pad) SDL_GameControllerRumble(state->pad, 0xa000, 0xa000, 300);
}

// SDL hands the address to the desktop's opener as one argument, without a shell.
bool Window::openInBrowser(const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; }

} // namespace korvanta::inline device
