#pragma once

#include "platform/core/list.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace korvanta::ui {
class Text;
}

// The rules of an archery level: which level is built, the score against its target, the countdown, and the targets
// that come back once they are shot.
namespace korvanta::archery {

/// The level under way: builds it, keeps its score, and owns the panels and buttons of the range.
class Archergamemanager final : public Behaviour {
public:
    static inline Ref<Archergamemanager> instance;

    Ref<ui::Text> scoretext;    ///< The level's target score.
    Ref<ui::Text> currentscore; ///< The score so far.
    Ref<Object> levelfailpanel, levelcompletepanel;
    List<int> target; ///< By level.
    int levelnum = 0;
    List<Template> levelprefebs; ///< By level.
    Ref<Object> levelobj;
    bool levelboolad = true; ///< The level is not yet complete.
    Ref<Object> adloadingscreen;
    bool test = false; ///< Plays `range` in place of the stored level.
    int range = 0;

    /// Shows the score, and completes the level once the target is reached while it is still being played.
    void updatepoints();
    /// The level is being played: not complete, not failed, and its clock not stopped by the pause.
    bool inPlay() const;
    void levelcompleted();
    void levelfail();

    // Buttons
    void pausegame();
    void showadspause();
    void resume();
    void restart();
    void home();
    void openworld();

    /// The stored level, or 0 where it names no level of the table.
    static int storedLevel(const Preferences& prefs, int levels);

private:
    void awake() override;
    void onDestroy() override;
    Routine showadsloading();
    void leaveFor(int scene);
    void hideBanners() const;
};

/// The level's countdown; running out fails the level.
class TimerScript final : public Behaviour {
public:
    static inline Ref<TimerScript> instance;

    List<float> totalTime; ///< Seconds, by level.
    float currentTime = 0;
    Ref<ui::Text> timerText;
    bool TimerStart = false;
    bool levelfail = false;

    void starttimer() { TimerStart = true; }
    void stoptimer() { TimerStart = false; }

private:
    void awake() override;
    void onDestroy() override;
    void update() override;
    void showTime();
};

/// Puts a new target in each slot whose target has been shot: one look, each under its own holder.
class instantiate_object final : public Behaviour {
public:
    static constexpr int framesBetweenChecks = 11;

    Template prefab;
    List<Ref<Object>> spawnPosition;
    Quat spawnRotation;
    List<Ref<Object>> currentobjects; ///< One live target a slot.
    Ref<Object> parentTransform;      ///< Its children hold the slots' targets.

private:
    void update() override;
};

/// Puts a new target, one of four looks, in each slot whose target has been shot.
class instantiate_object1 final : public Behaviour {
public:
    List<Template> prefabs;
    List<Ref<Object>> spawnPosition;
    Quat spawnRotation;
    List<Ref<Object>> currentobjects;
    Ref<Object> parentTransform;

private:
    void update() override;
};

/// The size of a new target of the bottle and melon levels.
Vec3 respawnedScale(int level);

} // namespace korvanta::archery
