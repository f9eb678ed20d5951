/*
 * Each frame the scorer compares the car's engine, gas and blinker with flags kept in the
 * preferences and picks the next hint or warning: belt, engine, blinker, then gas. Turn triggers
 * work beside this loop: a car driving in makes the trigger raise a pending flag on the scorer and
 * call the matching judgement, which shows a panel, may change the total score and books the
 * blinker's switch-off. The tutorial panels at the end run by themselves, with a delayed call
 * leading to each next panel.
 */
#include "school/score.h"

#include "common/keys.h"
#include "platform/animation/animator.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphics.h"
#include "school/keys.h"
#include "school/player_car.h"
#include "shell/keys.h"
#include "shell/menu/level_selection.h"
#include "vehicles/keys.h"
#include "vehicles/scene/scene_manager.h"

namespace korvanta::school {

using vehicles::Zelt_CarControllerV3;
using vehicles::Zelt_SceneManager;
using Blinker = Zelt_CarControllerV3::IndicatorsOn;

namespace {

/// The last build number whose lessons still show the blinker hint.
constexpr int lastBlinkerHintScene = 6;
/// How long a judged turn leaves the blinker on, in seconds.
constexpr float blinkerOffDelay = 0.8f;

void setShown(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

void setPicture(const Ref<Object>& button, const Sprite& sprite) {
    if (!button) return;
    if (const auto image = button->get<ui::Image>()) image->sprite = sprite;
}

} // namespace

void addScore(Preferences& prefs, int amount) { prefs.addInt(common::keys::totalScore, amount); }

Ref<addpoints> addpoints::Instance(World& world) {
    if (!instance) instance = world.find<addpoints>();
    return instance;
}

bool addpoints::firstLayout() const { return prefs().getFlag(shell::keys::pakistaniToggle); }
bool addpoints::secondLayout() const { return prefs().getFlag(shell::keys::americanToggle); }

void addpoints::say(const Ref<Object>& panel, const Ref<ui::Text>& text, std::string_view words) {
    if (text) text->text = words;
    setShown(panel, true);
}

void addpoints::start() {
    instance = this;
    // The belt flag is kept in the preferences, so it is cleared here and the belt has to be
    // fastened again at each start.
    prefs().setInt(keys::seatbelt, 0);
    // Until the pull-away tutorial is over, the belt is asked for from the start.
    if (!prefs().getFlag(keys::tutorial) && !(tutorialcards && tutorialcards->isActive())) {
        setShown(beltanimobject, true);
        setShown(beltanimobjectleft, true);
    }
}

void addpoints::seatbeltbool() {
    setShown(seatbeltbtn, false);
    setShown(seatbeltbtnright, false);
    say(seatbeltpoint, seatbeltpointtext, "SEAT BELT +50XP");
    addScore(prefs(), 50);
    // `once` begins as true, which keeps the blinker warning in `update` silent until the belt is
    // on; clearing it here allows that warning one showing.
    once = false;
    prefs().setInt(keys::seatbelt, 1);
    setPicture(sealtbeltimage, belton);
    setPicture(sealtbelt_america, belton);
    if (prefs().getFlag(keys::tutorial)) return;
    if (firstLayout()) {
        setShown(beltanimobject, false);
        setShown(engineanimobej, true);
    }
    if (secondLayout()) {
        setShown(beltanimobjectleft, false);
        setShown(engineanimobejleft, true);
    }
}

void addpoints::startengine() {
    if (const auto car = Zelt_SceneManager::Instance(world()).activePlayerVehicle) car->StartEngine();
    setPicture(starttbutton, texture);
    setPicture(starttbuttonhands, texture);
    say(positive, pointtext, "Engine Start");
    prefs().setInt(vehicles::keys::engineon, 1);
}

void addpoints::restart() { scenes().load(scenes().active().number()); }

void addpoints::offindicatoreday() {
    Zelt_CarControllerV3::Instance(world()).indicatorsOn = Blinker::Off;
    // Turns judged close together can leave more than one call waiting. With judgements at 0 s and
    // 0.5 s, the call at 0.8 s turns the blinker off and cancels the one due at 1.3 s.
    cancelCalls("offindicatoreday");
}

// The steps run in order and pass work on through the preferences. Step 5 stores that the left
// blinker was accepted, but step 3 stands before it, so the gas hint comes on the following frame.
void addpoints::update() {
    Zelt_CarControllerV3& car = Zelt_CarControllerV3::Instance(world());
    const bool first = firstLayout(), second = secondLayout();
    const bool beltOn = prefs().getFlag(keys::seatbelt);
    const bool lesson = scenes().active().number() <= lastBlinkerHintScene;

    // 1. The engine button shows whether the engine runs.
    setPicture(starttbutton, car.engineRunning ? texture : offengine);
    setPicture(starttbuttonhands, car.engineRunning ? texture : offengine);

    // 2. With the belt on and the engine running, the blinker comes next.
    if (!prefs().getFlag(keys::blinbker) && car.engineRunning && !car.leftblink && beltOn) {
        if (first) {
            setShown(engineanimobej, false);
            if (lesson) {
                setShown(rightindicatorobjec, true);
                setShown(rightindicatorobjecleft, false);
            }
        }
        if (second && lesson) {
            setShown(rightindicatorobjecleft, true);
            setShown(rightindicatorobjec, false);
            setShown(engineanimobejleft, false);
        }
    }
    // 3. Then the gas, which ends the tutorial.
    if (car.engineRunning && prefs().getFlag(keys::blinbker) && !prefs().getFlag(keys::gas)) {
        if (first) setShown(gasobject, true);
        if (second) setShown(gasamerican, true);
        // Storing `gas` at once keeps this block from running again. Storing `tutorial` in the
        // same pass also silences the blinker warning of step 4 and lets step 12 hide the hint
        // once the gas is pressed.
        prefs().setInt(keys::gas, 1);
        prefs().setInt(keys::tutorial, 1);
    }
    // 4. Pulling away without the blinker.
    if (!car.leftblink && car.gasInput > 0 && !once && beltOn && !prefs().getFlag(keys::tutorial)) {
        say(negative, pointtextred, "TURN ON BLINKER");
        once = true;
    }

    const Ref<Zelt_CarControllerV3> active = Zelt_SceneManager::Instance(world()).activePlayerVehicle;
    // The steps below need the active vehicle. With none, the frame ends here, and a raised
    // `noblinker` stays up until a frame that has one.
    if (!active) return;
    // 5. The left blinker was set before pulling away.
    if (car.leftblink && active->engineRunning && !prefs().getFlag(keys::blinbker)) {
        once = false;
        say(blinker, blinkertext, "Left Indicator");
        car.leftblink = false;
        prefs().setInt(keys::blinbker, 1);
    }
    // 6 and 7. The belt.
    if (!beltOn && car.gasInput > 0 && active->engineRunning) {
        say(negative, pointtextred, "NO SEATBELT");
        setShown(first ? beltanimobject : beltanimobjectleft, true);
        setShown(first ? beltanimobjectleft : beltanimobject, false);
    }
    if (beltOn) {
        setShown(beltanimobject, false);
        setShown(beltanimobjectleft, false);
    }
    // 8. The engine.
    if (car.gasInput > 0 && !active->engineRunning) {
        say(negative, pointtextred, "Start Engine");
        setShown(first ? engineanimobej : engineanimobejleft, true);
    } else if (car.gasInput != 0 && active->engineRunning) {
        // Gas at exactly zero reaches neither branch, so letting go of the pedal does not by
        // itself put the engine hint away.
        setShown(engineanimobej, false);
        setShown(engineanimobejleft, false);
    }
    // 9. Once started, the engine buttons stop pulsing.
    if (prefs().getFlag(vehicles::keys::engineon)) {
        if (enginebtnpak) enginebtnpak->setEnabled(false);
        if (enginebtnUS) enginebtnUS->setEnabled(false);
    }
    // 10. A blinker set for a turn is not taken for the pull-away one.
    if (car.leftblink && (left || right)) car.leftblink = false;
    // 11. A turn without a blinker.
    if (std::exchange(noblinker, false)) say(negative, pointtextred, "TURN ON BLINKER on Turning");
    // 12. Driving on puts the gas hint away.
    if (car.gasInput > 0 && prefs().getFlag(keys::tutorial)) {
        setShown(gasobject, false);
        setShown(gasamerican, false);
    }
}

// Turns ---------------------------------------------------------------------------------------------------------------

namespace {

/// The points text: the level is one of the series, past its first.
bool withPoints(const Preferences& prefs) {
    // `leftturn` and `leftturn_2` add 30 points either way and change only their wording, but
    // `rightturn_2` takes its 30 points only when this is true.
    return prefs.getInt(shell::keys::drivingLevel) != 0 && shell::Levelselection::levelnum >= 1;
}

} // namespace

void addpoints::judged() { callAfter("offindicatoreday", blinkerOffDelay, &addpoints::offindicatoreday); }

// Judges a left turn driven with the right blinker. In these four methods the scorer's own `left`
// means a wrong blinker and `right` a correct one, while the trigger's fields give the side of the
// road. The score is left alone here.
void addpoints::rightturn(const indicatorController& trigger) {
    if (!left || !trigger.left) return;
    say(negative, pointtextred, "Wrong blinker");
    left = false;
    judged();
}

void addpoints::leftturn(const indicatorController& trigger) {
    if (!right || !trigger.left) return;
    say(positive, pointtext, withPoints(prefs()) ? "Left Indicator +30XP!" : "30XP!");
    addScore(prefs(), 30);
    right = false;
    judged();
}

// Judges a right turn signalled left. A score of 100 drops to 70 where `withPoints` holds;
// elsewhere the panel shows no number and the score stays 100.
void addpoints::rightturn_2(const indicatorController& trigger) {
    if (!left || !trigger.right) return;
    if (withPoints(prefs())) {
        say(negative, pointtextred, "Wrong blinker -30xp!");
        addScore(prefs(), -30);
    } else {
        say(negative, pointtextred, "Wrong blinker");
    }
    left = false;
    judged();
}

void addpoints::leftturn_2(const indicatorController& trigger) {
    if (!right || !trigger.right) return;
    say(positive, pointtext, withPoints(prefs()) ? "Right Indicator +30XP!" : "30XP");
    addScore(prefs(), 30);
    right = false;
    judged();
}

Ref<indicatorController> indicatorController::Instance(World& world) {
    if (!instance) instance = world.find<indicatorController>();
    return instance;
}

void indicatorController::onTriggerEnter(Collider& other) {
    const auto car = inside.entered(other);
    // `entered` gives the car for one entry only, so further shapes of the same car end here and
    // the turn is judged once.
    if (!car) return;
    const Ref<addpoints> scorer = addpoints::Instance(world());
    if (!scorer) return;
    const Blinker shown = car->indicatorsOn;
    if (shown == Blinker::Off || shown == Blinker::All) {
        scorer->noblinker = true;
        return;
    }
    if (left && shown == Blinker::Right) {
        // The judgement returns at once unless its flag is pending, so the flag must be raised
        // before the call; the judgement lowers it again.
        scorer->left = true;
        scorer->rightturn(*this);
    }
    if (left && shown == Blinker::Left) {
        scorer->right = true;
        scorer->leftturn(*this);
    }
    // The sides are tested independently. A trigger with both set, entered with the left blinker
    // on, would pay 30 in `leftturn` and then take 30 here where `withPoints` holds.
    if (right && shown == Blinker::Left) {
        scorer->left = true;
        scorer->rightturn_2(*this);
    }
    if (right && shown == Blinker::Right) {
        scorer->right = true;
        scorer->leftturn_2(*this);
    }
}

void blink::onTriggerEnter(Collider& other) {
    if (!other.hasTag("blink")) return;
    Object& arrows = other.object();
    if (left && !arrows.children().empty()) arrows.child(0).setActive(true);
    if (right && arrows.children().size() > 1) arrows.child(1).setActive(true);
}

// Tutorial panels -----------------------------------------------------------------------------------------------------

void animatorevent::playOut(std::size_t animator, const char* continuation, void (animatorevent::*then)()) {
    // A missing animator skips only the animation; the delayed call is booked regardless, so a
    // short list does not stall the tutorial.
    if (animator < anim.size() && anim[animator]) anim[animator]->setInt("reverse", 1);
    callAfter(continuation, 0.8f, then);
}

void animatorevent::showAfter(std::size_t count) {
    // With five panels and a count of 2, panels 0 and 1 are hidden, 2 is shown, and 3 and 4 are
    // left as they are. With only two panels, both are hidden and none is shown.
    for (std::size_t k = 0; k < panels.size(); ++k)
        if (panels[k] && k <= count) panels[k]->setActive(k == count);
}

void animatorevent::welcomanim() {
    if (!anim.empty() && anim[0]) anim[0]->setEnabled(true);
    callAfter("welcome", 0.7f, &animatorevent::welcome);
}
void animatorevent::next() { playOut(1, "engine", &animatorevent::engine); }
void animatorevent::next1() { playOut(2, "belt", &animatorevent::belt); }
void animatorevent::next2() { playOut(3, "blinker", &animatorevent::blinker); }
void animatorevent::finishtut() { playOut(3, "blinker", &animatorevent::blinker); }

void animatorevent::welcome() {
    // A button pressed twice within the delay books the step twice; cancelling by name drops the
    // call still waiting. The name must therefore match the one given to `callAfter`.
    cancelCalls("welcome");
    showAfter(1);
}
void animatorevent::engine() {
    cancelCalls("engine");
    showAfter(2);
}
void animatorevent::belt() {
    cancelCalls("belt");
    showAfter(3);
}
void animatorevent::blinker() {
    cancelCalls("blinker");
    showAfter(4);
}

} // namespace korvanta::school
