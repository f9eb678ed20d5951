#pragma once

#include "platform/render/camera.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"
#include "platform/ui/graphics.h"

namespace korvanta::ui {
class HudPlayerCamera;
}

namespace korvanta::vehicles {

class AIVehicle;

/// The open world's HUD: the on-foot or the vehicle controls by the hero's seat, the failed screen once he is dead,
/// the first-run intro, the big map with its zoom, and the player's place on the map.
class GameUI final : public Behaviour {
public:
    /// The panels that it shows and hides.
    struct Panels {
        Ref<Object> tachometer, miniMap, bigMap, vehicleControl, zelt_controls_button;
        Ref<Object> playerControl; ///< The on-foot controls, with a canvas group.
    };
    struct MapUI {
        Template playerIcon;     ///< Of the player's map icon.
        Ref<Camera> miniMapView; ///< May be empty: the minimap follows the HUD's camera by itself.
        Ref<Camera> bigMapView;  ///< Orthographic, looking straight down; its size is the zoom.
        Ref<Object> mapPlane;    ///< The big map's ground, with its drag.
    };
    struct VehicleUI {
        Ref<Object> tachometerNeedle;
        Ref<Object> barShiftGUI;
        Ref<ui::Text> speedText, gearText;
    };

    static inline Ref<Object> instPlayerIcon; ///< The player's place on the map.
    static inline Ref<GameUI> instance;

    Panels panels;
    MapUI mapUI;
    VehicleUI vehicleUI;
    float heights = 100;           ///< Of the minimap camera over the map's ground.
    bool zelt_controls = false;    ///< The kit car's controls are in use.
    bool traffic_controls = false; ///< The plain vehicle controls are in use.
    Ref<Object> tutobject;
    Ref<Camera> maincam;
    bool playdead = false;   ///< The hero is dead: the failed screen stays up.
    bool gamefinish = false; ///< Does the same.
    Ref<Object> tut, intro, levelfailed;
    Ref<Camera> CharHudoCamera, VehicleHudoCamera;
    Ref<ui::HudPlayerCamera> CharHudoPlayerCamera, VehicleHudoPlayerCamera;
    float iconheight = 1; ///< Of the player's icon over the map's ground.
    /// The big map's zoom stays between these orthographic sizes, in metres.
    float smallestMapSize = 40, largestMapSize = 600;

    static constexpr float deadVignette = 0.373f;

    /// Closes the intro and shows the controls and the navigation.
    void stattuts();
    /// Opens (1) or closes (0) the big map.
    void ShowBigMap(int active);
    /// Zooms the big map out by `value`, or in by a negative one.
    void MapSize(float value);
    void playerwasted() { playdead = true; }
    /// Shows the speed, the gear and the engine speed of the car that the vehicle camera follows.
    void ShowVehicleUI();
    /// Puts the player's icon and the minimap camera over him.
    void ShowMiniMapUI();

private:
    void awake() override { instance = this; }
    void start() override;
    void update() override;
    void followWithNavigation();
    void showControls(bool shown);

    Ref<Object> player, camera;
    int gearst = 0;
    float thisAngle = -150;
    Ref<AIVehicle> AIVehicleComponent;
    Vec3 curPosBigMap;
};

} // namespace korvanta::vehicles
