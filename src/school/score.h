#pragma once

#include "platform/core/list.h"
#include "platform/render/texture.h"
#include "platform/scene/behaviour.h"
#include "school/player_car.h"

namespace korvanta {
inline namespace animation {
class Animator;
}
namespace ui {
class Text;
}
} // namespace korvanta

namespace korvanta::school {

class indicatorController;

/// A driving level's scorer and pull-away tutorial: watches the belt, the engine and the blinkers, shows the next hint
/// or a red warning, and adds to the driving-school score for the belt and for every turn signalled right.
class addpoints final : public Behaviour {
public:
    static inline Ref<addpoints> instance;
    /// The published scorer, else the first in the scene; empty where the scene has none.
    static Ref<addpoints> Instance(World& world);

    // Message panels and their texts
    Ref<Object> negative, positive, seatbeltpoint, blinker;
    Ref<ui::Text> pointtext, pointtextred, seatbeltpointtext, blinkertext;

    bool once = true;   ///< "TURN ON BLINKER" has been shown since the belt was fastened.
    bool left = false;  ///< A turn that asks for a wrong-blinker judgement is pending.
    bool right = false; ///< A turn that asks for a right-blinker judgement is pending.
    bool noblinker = false;

    // The engine-start buttons of the two control layouts and their pictures
    Sprite texture, offengine;
    Ref<Object> starttbutton, starttbuttonhands;
    Ref<Object> seatbeltbtn, seatbeltbtnright;
    Ref<Object> sealtbeltimage, sealtbelt_america;
    Sprite belton;

    // Hints, for the first and the second control layout
    Ref<Object> beltanimobject, beltanimobjectleft;
    Ref<Object> engineanimobej, engineanimobejleft;
    Ref<Object> rightindicatorobjec, rightindicatorobjecleft;
    Ref<Object> gasobject, gasamerican;
    Ref<Animator> enginebtnpak, enginebtnUS; ///< The pulse of the engine-start buttons.
    /// The first run's tutorial cards, which show the belt hints themselves once they are put away.
    Ref<Object> tutorialcards;

    void seatbeltbool();
    void startengine();
    void restart();
    void offindicatoreday();

    // The four turn judgements; `trigger` is the turn that was driven into.
    void rightturn(const indicatorController& trigger);
    void leftturn(const indicatorController& trigger);
    void rightturn_2(const indicatorController& trigger);
    void leftturn_2(const indicatorController& trigger);

private:
    void start() override;
    void update() override;

    void say(const Ref<Object>& panel, const Ref<ui::Text>& text, std::string_view words);
    void judged();
    bool firstLayout() const;
    bool secondLayout() const;
};

/// A turn: judges the car's blinker against the side of the turn each time the car drives in.
class indicatorController final : public Behaviour {
public:
    static inline Ref<indicatorController> instance;
    static Ref<indicatorController> Instance(World& world);

    bool left = false, right = false; ///< The side that the road turns to here.

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override { inside.left(other); }

    CarInside inside; ///< The car counts once, however many of its shapes are in.
};

/// Shows a turn arrow, child 0 for a left turn and child 1 for a right, on whatever tagged "blink" drives in.
class blink final : public Behaviour {
public:
    bool left = false, right = false;

private:
    void onTriggerEnter(Collider& other) override;
};

/// Steps through the tutorial's first panels: each step plays a panel out and, a moment later, shows the next.
class animatorevent final : public Behaviour {
public:
    List<Ref<Animator>> anim;
    List<Ref<Object>> panels;

    void welcomanim();
    void next();
    void next1();
    void next2();
    void finishtut();

    // The delayed continuations
    void welcome();
    void engine();
    void belt();
    void blinker();

private:
    void playOut(std::size_t animator, const char* continuation, void (animatorevent::*then)());
    /// Hides the first `count` panels and shows the one after them; a shorter list is used as far as it goes.
    void showAfter(std::size_t count);
};

} // namespace korvanta::school
