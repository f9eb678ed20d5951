#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace korvanta::missions {

/// The level of a spider mission's scene: its cut-scene, then the start of play by the level's delay, or by the skip
/// button on level 5.
class Spidermodemanager final : public Behaviour {
public:
    /// What a level hides when play starts.
    struct LEVELSETTINGS {
        List<Ref<Object>> CANVAS; ///< Element 0 is hidden.
        List<Ref<Object>> VCAMS;  ///< The cut-scene's cameras; elements 0 to 3 are hidden.
    };

    /// The levels of the missions, 1 to 7.
    static constexpr int firstLevel = 1, lastLevel = 7;

    static inline Ref<Spidermodemanager> instance;

    Ref<Object> canvass;        ///< The cut-scene's canvas.
    List<LEVELSETTINGS> LEVELS; ///< By level number.

    /// Seconds of each level's cut-scene; level 5 waits for its skip button.
    static std::optional<float> cutSceneSeconds(int level);

    void levelstart1();
    void levelstart2();
    void levelstart3();
    void levelstart4();
    void levelstart5();
    void levelstart6();
    void levelstart7();

private:
    void start() override;

    /// Play begins on a level of the mission scene itself.
    void beginPlay(int level);
    /// Play begins on a level whose objects live in the open world; the mission scene goes.
    void beginPlayInTheCity(std::string_view scene);
};

/// The skip button of level 5's cut-scene.
class skipcut final : public Behaviour {
public:
    void startlevel();
};

/// The trigger that ends a spider mission when its target arrives: the rescued one to be picked up, the getaway
/// vehicle caught, the pulled object in place.
class SpiderTriggermanager final : public Behaviour {
public:
    /// Above this much memory, in MB, the harbour's containers go while a caught vehicle is shown.
    static constexpr int roomyMemory = 2048;

    List<Template> levelend; ///< By level number.
    Ref<Object> load;        ///< Shown when a getaway vehicle is caught.

    void delay();
    void respwanlevelend();

private:
    void onTriggerEnter(Collider& other) override;

    void catchVehicle(Object& vehicle);
};

/// The arrow that points at a spider mission's target.
class directionarrow final : public Behaviour {
public:
    Ref<Object> target;

private:
    void update() override;
};

} // namespace korvanta::missions
