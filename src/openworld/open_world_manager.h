#pragma once

#include "platform/scene/behaviour.h"
#include "platform/ui/canvas.h"

namespace korvanta::vehicles {
class Zelt_Camera;
}

namespace korvanta::openworld {

/// The hub of the open world: what the city's parts ask of it about the mission in play.
class openWorldManager final : public Behaviour {
public:
    static inline Ref<openWorldManager> instance;

    bool stuntinplay = false;  ///< A stunt runs; the pedestrians keep away meanwhile.
    bool raceinplay = false;   ///< A race runs; so do they.
    Ref<Object> hudbtns;       ///< The buttons of the hero on foot, which make room for his phone.
    Ref<Object> currentplayer; ///< The player's vehicle: the one he drives, or drove last.
    Ref<Object> Damage_Bar;    ///< Its parent is shown while he drives.
    Ref<Object> indicator;     ///< The objective indicators, by their canvas group.
    /// The mission markers: for vehicles, for archery and for the on-foot spider missions.
    Ref<Object> openworldcheck, archerycheckpoints, skorvel_checkpoints;
    Ref<vehicles::Zelt_Camera> camer_zelt; ///< The player car's follow camera.

    /// Makes the vehicle that the hero got into the player's current vehicle.
    void updateplayer();
    /// Shows the mission markers that suit the hero in a vehicle or on foot.
    void showMarkersFor(bool inVehicle);
    Ref<Object> hudnav; ///< The HUD's navigation: minimap and compass bar. Its canvas group's alpha shows it.

    /// Shows the HUD's navigation.
    void showmap() {
        hudnav->setActive(true);
        hudnav->get<ui::CanvasGroup>()->alpha = 1;
    }

private:
    void awake() override { instance = this; }
};

} // namespace korvanta::openworld
