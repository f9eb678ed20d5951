#pragma once

#include "platform/core/list.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"

namespace korvanta {
inline namespace physics {
class Body;
}
} // namespace korvanta

namespace korvanta::vehicles {
class Zelt_Camera;
}

namespace korvanta::openworld {

/// The hub of the open world: it lays out the city by the phone's memory, places the chosen vehicle, keeps the HUD of
/// free roam, pauses, leaves and reloads the city, respawns the player's car and sets its follow camera.
class openWorldManager final : public Behaviour {
public:
    /// MB of memory above which the containers and the pedestrians, and then the traffic, are laid into the city.
    static constexpr int propsMemory = 2048, trafficMemory = 3072;
    /// Below this, in MB, the sun light is off.
    static constexpr int sunMemory = 2500;
    /// The time scale behind the pause panel: the world goes on slowly.
    static constexpr float pausedTimeScale = 0.1f;
    /// Seconds from the last additive load to the search for the roots that it brings.
    static constexpr float rootSearchDelay = 0.5f;

    static inline Ref<openWorldManager> instance;

    Ref<Object> Damage_Bar;        ///< Its parent is shown while he drives.
    Ref<Object> Directional_Light; ///< The sun.
    int No_of_Hits = 5;            ///< Hits that a car takes before it needs repair.
    Ref<Object> CarRepairPanel;    ///< The repair offer, shown when the car has taken its last hit.
    bool Repair_Damaged = false;   ///< A wrecked car waits for its repair, which the next rewarded advert pays for.
    /// What the mission marker at hand offers: a stunt, a race, a time challenge, a spider mission, archery.
    bool stuntmode = false, racemode = false, bonusmode = false, spidermode = false, archermode = false;
    /// Every vehicle that the player can drive, by its number; each instance is named by that number.
    List<Template> playervehicels;
    Ref<Object> currentplayer;        ///< The player's vehicle: the one he drives, or drove last.
    Ref<Body> currentplayerRb;        ///< Of the vehicle last placed by the manager.
    List<Ref<Object>> spawnplayercar; ///< Where the car stands, by the registry's start point.
    Ref<Object> Gameplay_HUD_canvas;  ///< The HUD root, by its canvas group.
    bool moveto = false;
    Ref<Object> TrafficHolder, containerholder, trafficmanager; ///< Found by name once the city is laid out.
    /// The mission markers: for vehicles, for archery and for the on-foot spider missions.
    Ref<Object> openworldcheck, archerycheckpoints, skorvel_checkpoints;
    Ref<Object> hudnav;    ///< The HUD's navigation: minimap and compass bar. Its canvas group's alpha shows it.
    Ref<Object> indicator; ///< The objective indicators, by their canvas group; tagged "HUDINDICATOR".
    std::string hudnavTag; ///< The tag by which the navigation is found again.
    bool getmap = true;    ///< Show the navigation once, on the first frame.
    Ref<Object> loading_panel;
    std::string cityscene = "citytest", citytraffic = "traffic", citypeople = "people";
    std::string container_level = "container_level", sidestunts_level = "sidestunts";
    Ref<Object> peoplecontainer;
    Ref<Object> getoutVehicle, carstartpanel;
    bool stuntinplay = false; ///< A stunt runs; the pedestrians keep away meanwhile.
    bool raceinplay = false;  ///< A race runs; so do they.
    bool spiralbool = false;
    Ref<vehicles::Zelt_Camera> camer_zelt; ///< The player car's follow camera.
    float temheight = 0, temdistance = 0;  ///< Of the last stunt camera preset; the follow camera copies them.
    Ref<Object> spawnpoint;                ///< The last respawn point passed.
    Ref<Object> hudbtns;                   ///< The buttons of the hero on foot, which make room for his phone.
    Ref<Object> playercanvas;              ///< The hero's on-foot controls.

    /// Finds the traffic, traffic spawner and container roots by name.
    void getobj();
    /// Shows the HUD's navigation.
    void showmap();
    void hudnavsys();
    /// Makes the vehicle that the hero got into the player's current vehicle.
    void updateplayer();
    /// Shows the mission markers that suit the hero in a vehicle or on foot.
    void showMarkersFor(bool inVehicle);
    /// Starts the engine of the car that the player drives, with the lock's chirp, and hides the engine-start panel.
    void enginestart();
    /// The pause button: the navigation hides and the world slows to a crawl behind the panel.
    void pauseapp();
    /// The pause panel's way back to the game.
    void resumeapp();
    void resume();
    void showads();
    void showadspause();
    /// Loads the city again from scratch.
    void next();
    void restart();
    /// Back to the main menu.
    void home();
    /// The repair offer's button: a rewarded advert, whose reward repairs the car.
    void Restoring_DamageVia_Ad();
    /// Takes the dents out of every car in the city, puts out the player car's smoke and fire and gives it its hits
    /// back.
    void Restore_Damage();
    /// Puts the player's vehicle back on the last respawn point passed, or rights it where it is.
    void Continue();
    /// The follow camera's normal setting, from the player car's own distance and height.
    void enterexit();
    void enterexit_reset();

private:
    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;

    Routine loadResources();
    void loadIfDefined(const std::string& scene);
    void placeVehicle();
    void setNavigationAlpha(float alpha);
    void normalCamera();
    int memory() const;
};

/// Starts the player's engine two seconds after its object comes on, as the driving screen does when the hero sits
/// down, and then lets its own sound play.
class audiostart final : public Behaviour {
public:
    static constexpr float delay = 2; ///< Seconds.

private:
    void onEnable() override { startRoutine(starting()); }
    Routine starting();
};

} // namespace korvanta::openworld
