/*
 * Finds the label of a key by its place in the enum, so both tables must keep the order of Key.
 */
#include "platform/input/keys.h"

#include <array>

namespace korvanta::inline input {

std::string_view keyLabel(Key key) {
    constexpr std::string_view characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr std::array words{"Up",        "Down", "Left", "Right", "Space", "Enter",       "Esc",          "Tab",
                               "Backspace", "Del",  "Home", "End",   "PgUp",  "PgDn",        "Shift",        "Shift",
                               "Ctrl",      "Ctrl", "Alt",  "Alt",   "Click", "Right click", "Middle click", "A",
                               "B",         "X",    "Y",    "LB",    "RB",    "Start",       "Back"};
    // Catches a missing entry, though not two swapped ones.
    static_assert(1 + characters.size() + words.size() == static_cast<std::size_t>(Key::Count));
    if (key == Key::None || key == Key::Count) return {};
    // None takes 0, so A becomes 0, Digit0 becomes 26, and Up becomes 36, the first of the words.
    const auto index = static_cast<std::size_t>(key) - 1;
    return index < characters.size() ? characters.substr(index, 1) : words[index - characters.size()];
}

} // namespace korvanta::inline input
