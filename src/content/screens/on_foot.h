#pragma once

#include "platform/scene/object.h"

namespace korvanta::vehicles {
class GameControl;
}
namespace korvanta::hero {
class ThirdPersonCharacter;
}
namespace korvanta::openworld {
class cheatcodedailler;
}

namespace korvanta::content {

/// Pixels: the outfit panel, which opens in the bottom left corner over the on-foot buttons.
constexpr float outfitPanelWidth = 380;

/// The parts of the on-foot HUD that the rules show and hide.
struct OnFootHud {
    Ref<Object> canvas;
    Ref<Object> buttons;                      ///< All but the stick and the look pad; hidden while the phone is out.
    Ref<Object> phone;                        ///< The phone on the screen.
    Ref<Object> outfit;                       ///< The panel of the hero's models and clothes.
    Ref<openworld::cheatcodedailler> dialler; ///< The phone's.
};

/// The stick, the look pad and the buttons of the hero on foot, bound to the control relay and to him, and his phone.
/// Keys press them: W, A, S and D the stick, Space jump, Shift run, C crouch, Q roll, X dance, V flip, P the phone,
/// O the outfit and, in it, 1 to 6 its choices; with the phone out, 0 to 9, Backspace and Enter its keypad.
OnFootHud buildOnFootHud(Object& root, vehicles::GameControl& control, hero::ThirdPersonCharacter& hero);

} // namespace korvanta::content
