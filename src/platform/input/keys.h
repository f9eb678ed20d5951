#pragma once

#include <string_view>

namespace korvanta::inline input {

/// Everything that can be held down: keys, mouse buttons and gamepad buttons.
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Up, Down, Left, Right,
    Space, Enter, Escape, Tab, Backspace, Delete, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    MouseLeft, MouseRight, MouseMiddle,
    PadSouth, PadEast, PadWest, PadNorth, PadLeftShoulder, PadRightShoulder, PadStart, PadBack,
    Count
};
// clang-format on

/// A short name for an on-screen hint: "W", "Space", "Esc".
std::string_view keyLabel(Key key);

enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

/// The names of the axes that exist from the start. On-screen controls add their own.
namespace axes {
inline constexpr std::string_view horizontal = "Horizontal", vertical = "Vertical";
inline constexpr std::string_view mouseX = "Mouse X", mouseY = "Mouse Y", scrollWheel = "Mouse ScrollWheel";
} // namespace axes

namespace buttons {
inline constexpr std::string_view jump = "Jump", sprint = "Sprint", fly = "Fly";
}

} // namespace korvanta::inline input
