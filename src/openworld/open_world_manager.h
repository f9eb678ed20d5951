#pragma once

#include "platform/core/list.h"
#include "platform/core/per_run.h"
#include "platform/render/material.h"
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
class Zelt_CarControllerV3;
struct Zelt_Settings;
} // namespace korvanta::vehicles
namespace korvanta::missions {
class WayPointer;
}

namespace korvanta::openworld {

class cheatcodedailler;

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
    /// The motorbike's place among the vehicles.
    static constexpr int motorbikeIndex = 25;

    static inline Ref<openWorldManager> instance;

    Ref<Object> Damage_Bar;        ///< Its parent is shown while he drives.
    Ref<Object> Directional_Light; ///< The sun.
    int No_of_Hits = 5;            ///< Hits that a car takes before it needs repair.
    Ref<Object> CarRepairPanel;    ///< The repair offer, shown when the car has taken its last hit.
    bool Repair_Damaged = false;   ///< A wrecked car waits for its repair, which the next rewarded advert pays for.
    /// What the mission marker at hand offers: a stunt, a race, a time challenge, a spider mission, archery.
    bool stuntmode = false, racemode = false, bonusmode = false, spidermode = false, archermode = false;
    /// Stunt courses and time challenges, by their level numbers.
    List<Template> Stunt_levels, Bonus_levels;
    /// Every vehicle that the player can drive, by its number; each instance is named by that number.
    List<Template> playervehicels;
    Ref<Object> currentplayer;        ///< The player's vehicle: the one he drives, or drove last.
    Ref<Body> currentplayerRb;        ///< Of the vehicle last placed by the manager.
    List<Ref<Object>> spawnplayercar; ///< Where the car stands, by the registry's start point.
    Ref<Object> bike;                 ///< The motorbike that waits at this visit's start point.
    Ref<Body> bikeRb;                 ///< Its body.
    Ref<Object> current_level;        ///< The course of the stunt or time challenge under way.
    /// Where the car starts each stunt and each time challenge, and where each stunt course lies, by level number.
    List<Ref<Object>> spawnpositons, spawnpositons_bonus, level_spawnpoints;
    /// The completion panels of a stunt course, a roadside stunt and a spider mission.
    Ref<Object> level_complete_panel, level_complete_panel_sidestunts, level_complete_panel_spider;
    Ref<Object> Gameplay_HUD_canvas; ///< The HUD root, by its canvas group.
    bool moveto = false;             ///< A course is under way; its end and its way back clear it.
    Ref<Object> TrafficHolder, containerholder, trafficmanager; ///< Found by name once the city is laid out.
    int level_race = 0, level_bonus = 0, level_stunt = 0;       ///< Of the mission under way.
    /// The mission markers: for vehicles, for archery and for the on-foot spider missions.
    Ref<Object> openworldcheck, archerycheckpoints, skorvel_checkpoints;
    Ref<Object> hudnav;    ///< The HUD's navigation: minimap and compass bar. Its canvas group's alpha shows it.
    Ref<Object> indicator; ///< The objective indicators, by their canvas group; tagged "HUDINDICATOR".
    std::string hudnavTag; ///< The tag by which the navigation is found again.
    Ref<missions::WayPointer> resetmanager; ///< The checkpoint chain of the stunt course under way.
    Ref<Object> resetbtn;                   ///< Its first child lights while a reset zone puts the car back.
    Ref<Object> clock;                      ///< The time challenge's clock.
    MaterialPtr day, gtsky, night;          ///< The skies of missions: day, the stunt courses', night.
    bool getmap = true;                     ///< Show the navigation once, on the first frame.
    Ref<Object> loading_panel;
    Ref<Object> levelcomplete_panel, level_fail_panel; ///< Of the checkpoint courses.
    bool levelclearads = true; ///< Only the first checkpoint course of a visit ends with the advert screen.
    std::string cityscene = "citytest", citytraffic = "traffic", citypeople = "people";
    std::string container_level = "container_level", sidestunts_level = "sidestunts";
    Ref<Object> peoplecontainer;
    Ref<Object> getoutVehicle, carstartpanel;
    Ref<Object> adloadingscreen; ///< Shown at a mission's end; it asks for its own advert.
    Ref<Object> spiral;          ///< The stunt courses' spiral; hidden at each mission start.
    bool stuntinplay = false;    ///< A stunt runs; the pedestrians keep away meanwhile.
    bool raceinplay = false;     ///< A race runs; so do they.
    bool spiralbool = false;
    Ref<vehicles::Zelt_Camera> camer_zelt;        ///< The player car's follow camera.
    float temheight = 0, temdistance = 0;         ///< Of the last stunt camera preset; the follow camera copies them.
    Ref<Object> spawnpoint;                       ///< The last respawn point passed.
    Ref<Object> hudbtns;                          ///< The buttons of the hero on foot, which make room for his phone.
    Ref<Object> playercanvas;                     ///< The hero's on-foot controls.
    List<Ref<Object>> spawnpositons_spidermode;   ///< Where the hero starts each spider mission, by level.
    Ref<Object> objectpanel;                      ///< The spider missions' objective panel.
    List<Ref<Object>> objectivemsg, skorvllevels; ///< Each spider mission's objective and objects, by level.
    Ref<Object> pickhandbtn;                      ///< The pick-up button of a spider mission.
    Ref<Object> msg;                              ///< A spider mission's message that its target has arrived.
    bool plainganim = false;                      ///< The pick-up is playing.
    int spider_level = 0;
    Ref<cheatcodedailler> Cheats;
    /// Where a vehicle from the phone is put: the first point beside the hero, then the second.
    Ref<Object> car_cheat_spawnpoint, car_cheat_spawnpoint1, car_cheat_spawnpoint2;
    Ref<Object> car_prefeb1, car_prefeb2;       ///< The last two vehicles brought by the phone.
    static inline PerScene<int> countcarads{0}; ///< Vehicles dialled by number since the last advert break.

    /// Finds the traffic, traffic spawner and container roots by name.
    void getobj();
    /// Shows the HUD's navigation.
    void showmap();
    void hudnavsys();
    /// Makes the vehicle that the hero got into the player's current vehicle.
    void updateplayer();
    /// Shows the mission markers that suit the hero in a vehicle or on foot.
    void showMarkersFor(bool inVehicle);
    /// A race, a time challenge, a spider mission or archery is under way or on offer: what the stunt courses leave
    /// behind them, such as the way back at the spiral's foot, is none of its business.
    bool otherMissionUnderWay() const { return racemode || raceinplay || bonusmode || spidermode || archermode; }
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
    /// The reset button: back to the stunt course's last checkpoint, or to the last respawn point.
    void resetcar();

    // The follow camera's stunt presets: close behind with no damping, far behind on a gravity ramp, and back to the
    // player car's own distance and height.
    void enterstunt(float distance, float height);
    void enterstuntTovra(float distance, float height);
    void damping();
    void enterexit();
    void exitTovra();
    /// Also ends any ramp flight of the car.
    void enterexit_reset();

    // Missions: their start from an offer, their ends, and the ways back to free roam.

    /// The offer's start button.
    void setlevel();
    void startstuntmission();
    void levelcomplete();
    void levelcomplete_sidestunt();
    void levelcomplete_spider();
    void checkpoint_levelcomplete();
    void levelfail();
    void race_compelead();
    void quitrace();
    void quitstunt();
    /// Back to the city after a checkpoint course, won or lost.
    void gameplay();
    /// The dive's offer: the scuba scene takes over from the city.
    void scubalevel();
    /// A spider mission's level has been set up: the hero goes to its start, with its objective.
    void spiderspawn();
    void spiderobject();
    /// Unloads the spider mission's scene, if one is under way, and hides its objective.
    void endSpiderMission();
    /// The hero bends to pick something up; the mission completes once he has.
    void pickdog();
    /// Brings the vehicle whose code was dialled, after an advert break every second time, and counts it.
    void spawncheatcar();
    /// The same for a fixed-code button: no break, and not counted.
    void spawncheatcar_direct();
    /// Whatever a mission held, let go: the car, the course, the modes, the time, the HUD and the markers.
    void backToFreeRoam();

private:
    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;

    Routine loadResources();
    void loadIfDefined(const std::string& scene);
    void placeVehicle();
    void placeBike();
    void setNavigationAlpha(float alpha);
    void normalCamera();
    int memory() const;
    void startStunt();
    void startTimeChallenge();
    void startRace();
    /// The car that the hero drives, made ready for a course: his entry off, and its top speed.
    vehicles::Zelt_CarControllerV3& takeCarToCourse(float topSpeed);
    void holdAt(Object& car, const Object& start);
    /// Holds the car where a course starts it, then gives it back to the driver in stages.
    Routine releasing(Ref<Object> vehicle, float hold, float settle, bool withController, bool withHud);
    void showCityRoots(bool shown);
    void showMarkerSetsFor(bool inVehicle);
    void hideMarkerSets();
    Ref<Object> stuntView() const;
    vehicles::Zelt_Settings& carSettings() const;
    void pay(bool withScore);
    /// Each frame while a pick-up plays.
    void watchPickUp();

    void spawnDialled(bool counted);
    /// Frees a phone slot for a new vehicle; the vehicle that the hero is in or getting into is kept.
    void clearCheatSlots();
    /// Where a vehicle from the phone may stand near `wanted`: on the ground and clear of walls.
    Vec3 clearSpotNear(Vec3 wanted, const Object& vehicle) const;
    Routine settling(Ref<Body> body);

    RoutineId releaseRoutine{};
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
