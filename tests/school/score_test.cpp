/*
 * Checks what the scorer shows and pays as the driver starts the engine, belts up, signals and
 * turns, and how the tutorial panels follow each other. The fixture gives an `addpoints` plain
 * objects for its panels and hints. Tests set the car's fields or call the scorer, run frames, and
 * read back the text of the active panels. Progress such as the belt and the finished tutorial is
 * kept in preferences, so the order of the steps within a test matters.
 */
#include "common/keys.h"
#include "common/scene_numbers.h"
#include "platform/animation/animator.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphics.h"
#include "school/keys.h"
#include "school/school_stand.h"
#include "school/score.h"
#include "shell/keys.h"
#include "shell/menu/level_selection.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/keys.h"

namespace korvanta::school {
namespace {

using Blinker = vehicles::Zelt_CarControllerV3::IndicatorsOn;

/// The stand with a scorer whose panels, hints and buttons are plain objects, in the first control layout.
class Scorer : public testing::Test, public SchoolStand {
protected:
    Scorer() {
        prefs.setInt(shell::keys::pakistaniToggle, 1);
        Object& holder = world.create("Scorer");
        scorer = holder.addWith<addpoints>([&](addpoints& s) {
            const auto panel = [&](std::string_view name, Ref<Object>& object, Ref<ui::Text>& text) {
                // One child fills both references: the object that is shown and the text on it.
                object = holder.addChild(name);
                object->setActive(false);
                text = object->add<ui::Text>();
            };
            panel("Red", s.negative, s.pointtextred);
            panel("Green", s.positive, s.pointtext);
            panel("Belt", s.seatbeltpoint, s.seatbeltpointtext);
            panel("Blinker", s.blinker, s.blinkertext);
            for (Ref<Object>* hint :
                 {&s.beltanimobject, &s.beltanimobjectleft, &s.engineanimobej, &s.engineanimobejleft,
                  &s.rightindicatorobjec, &s.rightindicatorobjecleft, &s.gasobject, &s.gasamerican}) {
                *hint = holder.addChild("Hint");
                (*hint)->setActive(false);
            }
            // Unlike the hints, the buttons stay active, so that a test can see one disappear.
            s.seatbeltbtn = holder.addChild("Belt button");
            s.seatbeltbtnright = holder.addChild("Belt button right");
        });
        // With the engine off the scorer would ask for it first and hide the other messages.
        car->engineRunning = true;
        runFrames(1);
    }

    // The text counts only while its panel is up, so an empty string stands for a hidden panel.
    std::string red() const { return scorer->negative->isActiveSelf() ? scorer->pointtextred->text : ""; }
    std::string green() const { return scorer->positive->isActiveSelf() ? scorer->pointtext->text : ""; }
    // Hides the panels. Without this a message from an earlier step would still be read as a new
    // one.
    void clearPanels() {
        scorer->negative->setActive(false);
        scorer->positive->setActive(false);
    }

    Ref<addpoints> scorer;
};

TEST_F(Scorer, TeachesBeltBlinkerAndGasOnceOnAnInstallation) {
    car->gasInput = 1;
    runFrames(1);
    EXPECT_EQ(red(), "NO SEATBELT");
    EXPECT_TRUE(scorer->beltanimobject->isActiveSelf());
    car->engineRunning = false;
    clearPanels();
    runFrames(1);
    EXPECT_EQ(red(), "Start Engine") << "with the engine off the engine comes first";
    EXPECT_TRUE(scorer->engineanimobej->isActiveSelf());
    car->engineRunning = true;
    // The gas is released so that the blinker hint can be seen before the pull-away warning is
    // provoked further down.
    car->gasInput = 0;

    scorer->seatbeltbool();
    EXPECT_EQ(score(), 50);
    EXPECT_EQ(scorer->seatbeltpointtext->text, "SEAT BELT +50XP");
    EXPECT_FALSE(scorer->seatbeltbtn->isActiveSelf()) << "the belt scores once a level";
    runFrames(1);
    EXPECT_TRUE(scorer->rightindicatorobjec->isActiveSelf()) << "the blinker hint follows";
    EXPECT_FALSE(scorer->beltanimobject->isActiveSelf());

    // Pulling away without the blinker warns once.
    car->gasInput = 1;
    clearPanels();
    runFrames(1);
    EXPECT_EQ(red(), "TURN ON BLINKER");
    clearPanels();
    runFrames(1);
    // The gas is still down, yet the warning does not return.
    EXPECT_EQ(red(), "");

    // The blinker set before the first gas press finishes the tutorial.
    car->leftblink = true;
    runFrames(2);
    EXPECT_EQ(scorer->blinkertext->text, "Left Indicator");
    EXPECT_EQ(prefs.getInt(keys::blinbker), 1);
    EXPECT_EQ(prefs.getInt(keys::tutorial), 1);
    // The 50 are those of the belt.
    EXPECT_EQ(score(), 50) << "the pull-away blinker earns nothing";

    // The next level starts with the belt open, and shows no hint again.
    SchoolStand next;
    // The new stand has its own preferences, so the finished tutorial is written into them by
    // hand.
    for (const auto key : {keys::blinbker, keys::gas, keys::tutorial}) next.prefs.setInt(key, 1);
    auto& again = next.world.create("Scorer").add<addpoints>();
    again.rightindicatorobjec = next.world.create("Hint");
    again.rightindicatorobjec->setActive(false);
    // Stands for a belt left closed by an earlier level; the new scorer must reset it to 0.
    next.prefs.setInt(keys::seatbelt, 1);
    next.car->engineRunning = true;
    next.runFrames(2);
    EXPECT_EQ(next.prefs.getInt(keys::seatbelt), 0);
    again.seatbeltbool();
    next.runFrames(2);
    EXPECT_FALSE(again.rightindicatorobjec->isActiveSelf());
}

// A turn and what it should lead to. Empty `red` or `green` means that the panel stays hidden, and
// `pointsText` selects the driving level, which changes the wording and sometimes the points.
struct TurnCase {
    bool leftTurn;
    Blinker blinker;
    bool pointsText;
    std::string_view red, green;
    int score;
};

TEST_F(Scorer, AsksForTheBeltFromTheStartUntilTheTutorialIsOverUnlessItsCardsAreUp) {
    // A scorer of its own with only the belt hints, started on the next frame.
    const auto started = [&](bool cardsUp) {
        Object& holder = world.create("Bare scorer");
        auto& made = holder.addWith<addpoints>([&](addpoints& s) {
            for (Ref<Object>* hint : {&s.beltanimobject, &s.beltanimobjectleft}) {
                *hint = holder.addChild("Belt hint");
                (*hint)->setActive(false);
            }
            if (cardsUp) s.tutorialcards = holder.addChild("Cards");
        });
        runFrames(1);
        // Both belt hints must be up, one for each side of the layout.
        return made.beltanimobject->isActiveSelf() && made.beltanimobjectleft->isActiveSelf();
    };
    EXPECT_TRUE(started(false)) << "before the tutorial is over";
    EXPECT_FALSE(started(true)) << "the cards show them when they are put away";
    // Set last, because the two calls above need an unfinished tutorial.
    prefs.setInt(keys::tutorial, 1);
    EXPECT_FALSE(started(false)) << "once the tutorial is over";
}

TEST_F(Scorer, JudgesEachTurnByTheSideOfTheTurnEntered) {
    // The sides are not mirror images: with `pointsText` a wrong blinker costs 30 on a right turn
    // and nothing on a left one. `Off` and `All` both count as no blinker.
    const std::vector<TurnCase> cases{
        {true, Blinker::Right, true, "Wrong blinker", "", 0},
        {true, Blinker::Left, true, "", "Left Indicator +30XP!", 30},
        {true, Blinker::Left, false, "", "30XP!", 30},
        {false, Blinker::Left, true, "Wrong blinker -30xp!", "", -30},
        {false, Blinker::Left, false, "Wrong blinker", "", 0},
        {false, Blinker::Right, true, "", "Right Indicator +30XP!", 30},
        {false, Blinker::Right, false, "", "30XP", 30},
        {true, Blinker::Off, true, "TURN ON BLINKER on Turning", "", 0},
        {false, Blinker::All, true, "TURN ON BLINKER on Turning", "", 0},
    };
    // A turn of each side, with the left one found first: the right one is still judged by its own side.
    auto& leftTurn = zone("Left turn", {0, 0, 0}).add<indicatorController>();
    leftTurn.left = true;
    auto& rightTurn = zone("Right turn", {0, 0, 20}).add<indicatorController>();
    rightTurn.right = true;
    for (const TurnCase& turn : cases) {
        prefs.setInt(shell::keys::drivingLevel, turn.pointsText ? 3 : 0);
        shell::Levelselection::levelnum = 2;
        // Score and panels are cleared for each case, so the expected values are those of one turn
        // alone.
        prefs.setInt(common::keys::totalScore, 0);
        clearPanels();
        car->indicatorsOn = turn.blinker;
        driveTo(turn.leftTurn ? Vec3{0, 0, 0} : Vec3{0, 0, 20}, 2);
        const std::string what = std::string(turn.leftTurn ? "left, " : "right, ") + std::to_string(int(turn.blinker));
        EXPECT_EQ(red(), turn.red) << what;
        EXPECT_EQ(green(), turn.green) << what;
        EXPECT_EQ(score(), turn.score) << what;
        // Both flags must be down again, or this turn could still affect the next.
        EXPECT_FALSE(scorer->left || scorer->right) << what << ": the judgement is not left pending";
        // Time for the blinker to be switched off. With `Off` or `All` there was no side to judge,
        // and the setting stays as it was.
        run(0.85f);
        EXPECT_EQ(car->indicatorsOn,
                  turn.blinker == Blinker::Off || turn.blinker == Blinker::All ? turn.blinker : Blinker::Off)
            << what << ": the blinker goes off after a judged turn";
        // Takes the car out of the zone, so that the next case is a new entry even on the same
        // side.
        driveTo({0, 0, -100}, 2);
    }
    shell::Levelselection::levelnum = 0;
}

// Walks through three panels with no animators given. Each call is followed by most of a second,
// as the change of panel comes with a delay.
TEST_F(Scorer, TutorialPanelsStepOnWithAShortList) {
    auto& steps = world.create("Tutorial").add<animatorevent>();
    for (int k = 0; k < 3; ++k) steps.panels.push_back(world.create("Panel"));
    steps.welcomanim();
    run(0.8f);
    EXPECT_FALSE(steps.panels[0]->isActiveSelf());
    EXPECT_TRUE(steps.panels[1]->isActiveSelf());
    steps.next();
    run(0.9f);
    EXPECT_TRUE(steps.panels[2]->isActiveSelf());
    steps.finishtut(); // No fourth animator and no fifth panel: what there is is used.
    run(0.9f);
    EXPECT_FALSE(steps.panels[2]->isActiveSelf());
    EXPECT_EQ(describeStops(world), "");
}

/// The car's timed engine start, which a level's data may call by name: a lesson's scorer hears of it, a parking
/// level's does not, and both mark the engine as started.
TEST(TimedEngineStart, TellsTheLessonsScorerButNotAParkingLevels) {
    for (const auto& [scene, told] : {std::pair{sceneNumbers::school, true}, std::pair{sceneNumbers::parking, false}}) {
        TestWorld stand;
        // An empty scene under the number to be tested, so that the number is all that differs
        // between the two rounds.
        stand.world.scenes().define({"level", scene, [](Scene&) {}});
        stand.world.scenes().load(scene);
        stand.runFrames(1);
        Object& holder = stand.world.create("Scorer");
        auto& scorer = holder.add<addpoints>();
        scorer.positive = holder.addChild("Green");
        // Hidden at first, so a visible panel proves that the scorer was told.
        scorer.positive->setActive(false);
        scorer.pointtext = scorer.positive->add<ui::Text>();
        auto& car = stand.world.create("Car").add<vehicles::Zelt_CarControllerV3>();
        stand.runFrames(1);
        car.startengineafterfewseconds();
        // The engine is marked in both scenes; only the message to the scorer depends on the
        // scene.
        EXPECT_EQ(stand.prefs.getInt(vehicles::keys::engineon), 1) << scene;
        EXPECT_EQ(scorer.positive->isActiveSelf(), told) << scene;
        EXPECT_EQ(describeStops(stand.world), "") << scene;
    }
}

} // namespace
} // namespace korvanta::school
