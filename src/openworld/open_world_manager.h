#pragma once

#include "platform/scene/behaviour.h"
#include "platform/ui/canvas.h"

namespace korvanta::openworld {

/// The hub of the open world: what the city's parts ask of it about the mission in play.
class openWorldManager final : public Behaviour {
public:
    static inline Ref<openWorldManager> instance;

    bool stuntinplay = false; ///< A stunt runs; the pedestrians keep away meanwhile.
    bool raceinplay = false;  ///< A race runs; so do they.
    Ref<Object> hudbtns;      ///< The buttons of the hero on foot, which make room for his phone.
    Ref<Object> hudnav;       ///< The HUD's navigation: minimap and compass bar. Its canvas group's alpha shows it.

    /// Shows the HUD's navigation.
    void showmap() {
        hudnav->setActive(true);
        hudnav->get<ui::CanvasGroup>()->alpha = 1;
    }

private:
    void awake() override { instance = this; }
};

} // namespace korvanta::openworld
