#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::vehicles {

/// The open world's HUD: shows the hero's on-foot controls or the controls of what he drives, by where he sits and
/// which control scheme his vehicle uses.
class GameUI final : public Behaviour {
public:
    struct Panels {
        Ref<Object> tachometer, miniMap, bigMap;
        Ref<Object> vehicleControl;       ///< The plain controls, for a vehicle that is not a kit car.
        Ref<Object> zelt_controls_button; ///< The kit car's driving screen.
        Ref<Object> playerControl;        ///< The on-foot controls.
    };

    static inline Ref<GameUI> instance;

    Panels panels;
    bool playdead = false;         ///< The hero has died.
    bool zelt_controls = false;    ///< The kit car's controls are in use.
    bool traffic_controls = false; ///< The plain controls are in use.

private:
    void awake() override { instance = this; }
    void update() override;

    void showInVehicle();
    void showOnFoot();
};

} // namespace korvanta::vehicles
