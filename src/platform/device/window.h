#pragma once

#include "platform/core/math.h"

#include <memory>
#include <string>

namespace korvanta {

inline namespace input {
class Input;
}

inline namespace device {

class Device;

/// A resizable window with a current OpenGL ES 3.0 context, and the source of the player's input.
class Window {
public:
    enum class Mode { OnScreen, Offscreen };

    /// Throws a LaunchError that says what is missing when there is no display or no OpenGL ES 3.
    Window(const std::string& title, Int2 size, Mode mode);
    ~Window();

    /// Passes on what has happened since the last call: input, size, focus and the close button.
    void pump(Input& input, Device& device);
    /// Shows what has been drawn.
    void present();
    bool isMinimised() const;
    /// Rumbles the gamepad, if there is one.
    void vibrate();
    static bool openInBrowser(const std::string& address);

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace device
} // namespace korvanta
