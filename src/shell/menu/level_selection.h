#pragma once

#include "platform/core/per_run.h"
#include "platform/scene/behaviour.h"
#include "shell/keys.h"

namespace korvanta::ui {
class Button;
}

namespace korvanta::shell {

/// A series of driving levels, and the key that holds how far the player has got in it.
struct LevelSeries {
    std::string_view key;
    int levelCount;
};

inline constexpr LevelSeries drivingSeries{keys::drivingLevel, 30}, parkingSeries{keys::parkingLevel, 40},
    oneTapSeries{keys::oneTapLevel, 20};

/// The menu's level lists: opens the levels that have been reached, and carries the choice into the level scene.
class Levelselection final : public Behaviour {
public:
    static inline PerRun<int> levelnum, frommenu;
    static inline PerRun<bool> loadfromlevelselection;

    static Ref<Levelselection> Instance(World& world) { return world.find<Levelselection>(); }

    /// The buttons of each series in level order. A button's first child carries the picture of its lock.
    List<Ref<ui::Button>> array, parkinglevels, parkinglevels_steering;
    Ref<Object> loadingscreen;
    Ref<Object> upgradecarpaenl; ///< May be empty.
    bool unlockalllevels = false;

    void levelselected(int level);

private:
    void start() override;
    void update() override;
    void unlock(const LevelSeries& series, const List<Ref<ui::Button>>& buttons);

    bool loading = false;
};

/// Keeps the free-mode button shut until the one-tap levels are nearly done.
class unlockmodes final : public Behaviour {
public:
    Ref<ui::Button> freemode;

private:
    void update() override;
};

/// In a level scene: shows the object of the chosen level, for the first five.
/// No scene places it: the level scenes build the chosen level from their tables.
class levelcheck final : public Behaviour {
public:
    List<Ref<Object>> leveobject;
    int levelnum = 0;

private:
    void awake() override;
};

/// Adds a scene each time it is switched on.
/// No scene places it: each level is built with its scene, and none adds another.
class level_data final : public Behaviour {
public:
    std::string scenename;

private:
    void onEnable() override;
};

/// Adds a scene once.
/// No scene places it: each level is built with its scene, and none adds another.
class loadscene final : public Behaviour {
public:
    std::string scenename;

private:
    void start() override;
};

/// A parking bay that has to be reversed into: it shows an instruction to a car that comes in facing the wrong way.
class missionComp final : public Behaviour {
public:
    bool reverseParking = false;
    Ref<Object> reverseIns;
    bool started = false; ///< A car came in the right way round; cleared once `timer` passes 3 s.
    float timer = 0;

private:
    void onTriggerEnter(Collider& other) override;
    void update() override;
};

} // namespace korvanta::shell
