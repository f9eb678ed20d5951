#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::ui {
class Slider;
}

namespace korvanta::hero {

/// The hit points of a fighting body; for the hero, also the bar on his HUD that shows them.
class Health final : public Behaviour {
public:
    int maxHp = 100, currentHp = 100;
    bool isPlayer = false; ///< The body is the hero's, tagged "Playerbot".
    Ref<Object> healthBar; ///< The hero's bar; the slider is on its first child.
    Ref<ui::Slider> healthSliderPlayer;

private:
    void start() override;
};

} // namespace korvanta::hero
