#include "common/keys.h"
#include "content/school/school_levels.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "school/keys.h"
#include "school/rule_triggers.h"
#include "shell/keys.h"
#include "support/city_visit.h"
#include "support/layout_check.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/dashboard/mobile_buttons.h"
#include "vehicles/keys.h"
#include "vehicles/settings/vehicle_settings.h"

#include <fmt/format.h>

namespace korvanta {
namespace {

using content::school::SchoolLevel;
using Blinker = vehicles::Zelt_CarControllerV3::IndicatorsOn;

/// How the player drives a level.
struct Manner {
    bool lawful = true;
    enum class Steering { Buttons, Tilt, Wheel } steering = Steering::Buttons;
};

/// Driving-school playthroughs: from the menu's level list into a level of the school's town and along its route.
class SchoolPlaythrough : public CityVisit {
protected:
    /// From the menu to the level of that number, counted from 1, past the fly-over.
    void reachLevel(int number) {
        waitForScene("menu");
        tap("Levels");
        scrollTo(fmt::format("Driving levels/{}", number));
        tap(fmt::format("Driving levels/{}", number));
        if (canTap("Close")) tap("Close"); // An interstitial may come first.
        waitForScene("school");
        waitUntil("the level", [&] { return bool(world().findByName(fmt::format("School level {}", number))); });
        level = &content::school::schoolLevels()[std::size_t(number - 1)];
        levelRoot = world().findByName(fmt::format("School level {}", number));
        waitUntil(
            "the car's camera", [&] { return !world().findByName("Intro camera"); }, 20);
    }

    void shotLevelList() {
        waitForScene("menu");
        tap("Levels");
        wait(0.5f);
        shot("level-list");
        tap("Back");
    }

    /// Through the first run's tutorial cards, each of which is read in full before it is answered.
    void passTutorial() {
        for (int card = 1; const char* answer : {"Start", "Next", "Next", "Next", "Drive"}) {
            waitForControl(answer, 3);
            const Ref<ui::CanvasGroup> fade =
                world().findByName(fmt::format("Tutorial {}", card++))->get<ui::CanvasGroup>();
            EXPECT_NEAR(fade ? fade->alpha : 1, 1, 0.01f) << "the card \"" << answer << "\" has faded in";
            tap(answer);
            wait(1.3f); // Each card plays out before the next fades in.
        }
    }

    void setBlinker(Blinker wanted) {
        if (car().indicatorsOn == wanted) return;
        tap(wanted == Blinker::Left ? "Left blinker" : "Right blinker");
    }

    /// The turns of the route: the junction and whether it turns right.
    std::vector<std::pair<Vec2, bool>> turns() const {
        std::vector<std::pair<Vec2, bool>> found;
        for (std::size_t k = 1; k + 1 < level->route.size(); ++k) {
            const Vec2 a = content::school::town::junctionAt(level->route[k - 1]);
            const Vec2 b = content::school::town::junctionAt(level->route[k]);
            const Vec2 c = content::school::town::junctionAt(level->route[k + 1]);
            const Vec2 in = b - a, out = c - b;
            const float cross = in.x * out.y - in.y * out.x;
            if (std::abs(cross) > 1) found.emplace_back(b, cross < 0);
        }
        return found;
    }

    /// Steers as the route driver says, through the chosen control.
    void steer(const Pedals& pedals, Manner::Steering steering) {
        const float wanted = pedals.right ? 0.7f : pedals.left ? -0.7f : 0;
        switch (steering) {
        case Manner::Steering::Buttons:
            setHeld("Steer left", pedals.left);
            setHeld("Steer right", pedals.right);
            break;
        case Manner::Steering::Tilt: {
            const float sensitivity = vehicles::Zelt_Settings::Instance(world().resources()).gyroSensitivity;
            world().host().input.post(events::Tilt{{wanted / sensitivity, -1, 0}});
            break;
        }
        case Manner::Steering::Wheel: {
            // The finger goes on round the wheel for as long as a turn is wanted, and rests where it is when none is:
            // clockwise turns right.
            wheelAngle -= wanted * 30;
            moveStick(0.8f * Vec2{std::cos(toRadians(wheelAngle)), std::sin(toRadians(wheelAngle))}, "Steering wheel");
            break;
        }
        }
    }

    /// Drives the level's route to the finish. A lawful driver belts up, signals, keeps to the limit, gives way,
    /// stops at the stop lines and waits for people on a crossing; a careless one does none of it.
    void driveToFinish(Manner manner, std::string_view shotName = {}, const std::function<void()>& onTheWay = {}) {
        const bool keepLeft =
            !prefs().getFlag(shell::keys::americanStyle) || prefs().getFlag(shell::keys::pakistaniStyle);
        RouteStyle style{.fastest = manner.lawful ? cruising() : 75, .slowest = 16};
        RouteDriver driver(content::school::laneRoute(*level, keepLeft), style);
        if (manner.lawful) {
            tap("Seat belt");
            tap("Left blinker");
        }
        if (manner.steering == Manner::Steering::Wheel) {
            hold("Steering wheel");
            wheelAngle = 90;
        }
        std::vector<Ref<Object>> stopsMade;
        const auto turnsAhead = turns();
        bool shotTaken = shotName.empty();
        waitUntil(
            "the finish",
            [&] {
                if (sees("Level complete!")) return true;
                if (onTheWay) onTheWay();
                Object& body = car().object();
                if (body.up().y < 0.3f) throw PlayFailure("the car rolled over");
                Pedals pedals =
                    driver.drive(body.position(), body.forward(), car().speed, car().direction, world().time().now());
                if (manner.lawful) keepTheRules(pedals, turnsAhead, stopsMade);
                if (!shotTaken && car().speed > 25) {
                    shotTaken = true;
                    shot(shotName);
                }
                setHeld("Gas", pedals.gas);
                setHeld("Brake", pedals.brake);
                steer(pedals, manner.steering);
                return false;
            },
            150);
        releaseAll();
    }

    /// The speed, km/h, that keeps the dashboard inside the level's limit band.
    float cruising() const {
        switch (level->speedLimit) {
        case 60: return 56;
        case 70: return 68;
        case 80: return 75;
        default: return 44;
        }
    }

    void keepTheRules(Pedals& pedals, const std::vector<std::pair<Vec2, bool>>& turnsAhead,
                      std::vector<Ref<Object>>& stopsMade) {
        const Vec3 here = car().object().position();
        const Vec3 ahead = car().object().forward();
        // Signal before each turn.
        for (const auto& [junction, right] : turnsAhead) {
            const Vec3 at{junction.x, 0, junction.y};
            const float before = dot(at - here, ahead);
            if (before > 8 && distance(at, withY(here, 0)) < 50) setBlinker(right ? Blinker::Right : Blinker::Left);
        }
        const auto zoneAhead = [&](std::string_view name, float within) -> Ref<Object> {
            for (Object* part : levelRoot->children()) {
                if (part->name() != name) continue;
                const Ref<Object> zone = *part;
                const float along = dot(zone->position() - here, ahead);
                if (along > -4 && along < within && distance(zone->position(), here) < within + 3) return zone;
            }
            return {};
        };
        // Slow for a give-way line.
        if (zoneAhead("Giveway", 30) && car().speed > 30) {
            pedals.gas = false;
            pedals.brake = true;
        }
        // Stop on the stop and signal lines.
        for (const char* name : {"Stop", "Signal"})
            if (const Ref<Object> zone = zoneAhead(name, 14);
                zone && std::ranges::find(stopsMade, zone) == stopsMade.end()) {
                pedals.gas = false;
                pedals.brake = true;
                if (car().speed < 3 && dot(zone->position() - here, ahead) < 3.5f) stopsMade.push_back(zone);
            }
        // Wait while people are on a crossing.
        if (const Ref<Object> crossing = zoneAhead("Crossing", 20))
            if (const Ref<Object> wait = crossing->find("Do not cross"); wait && wait->isActiveSelf()) {
                pedals.gas = false;
                pedals.brake = car().speed > 0.5f;
            }
    }

    int score() { return prefs().getInt(common::keys::totalScore); }

    const SchoolLevel* level = nullptr;
    Ref<Object> levelRoot;
    float wheelAngle = 90;
};

TEST_F(SchoolPlaythrough, ALawfulAndACarelessDriveScoreWhatTheRulesGiveAndTheMenuCreditsIt) {
    launch();
    shotLevelList();
    // Level 3: the limit of 40 on a long road, then a right turn.
    reachLevel(3);
    EXPECT_EQ(score(), 0);
    tap("Engine");
    EXPECT_TRUE(sees("Engine Start"));
    EXPECT_EQ(prefs().getInt(vehicles::keys::engineon), 1);
    EXPECT_EQ(score(), 0) << "starting the engine scores nothing of itself";
    driveToFinish({.lawful = true});
    // The belt 50, the right blinker at the turn 30, inside the limit 30.
    EXPECT_EQ(score(), 110);
    const int money = prefs().getInt(common::keys::money);
    tap("Menu");
    waitForScene("menu");
    step(2);
    EXPECT_EQ(prefs().getInt(common::keys::money), money + 110) << "the menu credits the XP";
    EXPECT_EQ(score(), 110) << "and keeps it";

    prefs().setInt(common::keys::totalScore, 0);
    reachLevel(3);
    // No belt, the left blinker left on for the right turn, and too fast through the limit.
    tap("Left blinker");
    driveToFinish({.lawful = false});
    // The wrong blinker -30; the band +30 on the way up, then over the limit -30.
    EXPECT_EQ(score(), -30);

    // Again: the same level from its start; and the corner button leads home from the middle of it.
    const Vec3 finish = car().object().position();
    tap("Again");
    waitUntil(
        "the level again", [&] { return !sees("Level complete!") && world().findByName("School level 3"); }, 20);
    waitUntil(
        "the car's camera", [&] { return !world().findByName("Intro camera"); }, 20);
    EXPECT_GT(distance(car().object().position(), finish), 20) << "the car is back at the start";
    EXPECT_EQ(score(), -30) << "the score is kept";
    tap("Home");
    waitForScene("menu");
}

TEST_F(SchoolPlaythrough, RunningAGiveWayAStopLineOrASignalCostsItsPointsWhenTheLevelIsDriven) {
    launch();
    // Belt left open and no blinker: only the rule of the level scores, and each junction is taken at speed.
    for (const auto& [number, cost] : {std::pair{4, -30}, {7, -30}, {10, -50}}) {
        SCOPED_TRACE(number);
        prefs().setInt(common::keys::totalScore, 0);
        reachLevel(number);
        driveToFinish({.lawful = false});
        EXPECT_EQ(score(), cost);
        tap("Menu");
    }
    // Turning left at a signal, keeping left, the car is in the lane that may turn on red: it may earn there, for
    // slowing down, but loses nothing.
    reachLevel(12);
    std::optional<int> least;
    driveToFinish({.lawful = false}, {}, [&] {
        if (!school::leftlanetrigger::leftlane) return;
        if (!least) least = score();
        EXPECT_GE(score(), *least) << "a point taken in the turning lane";
    });
    EXPECT_TRUE(least) << "the car never was in the turning lane";
}

TEST_F(SchoolPlaythrough, TheFirstLevelTeachesThePullAwayAndIsDrivenToItsFinish) {
    launch();
    reachLevel(1);
    waitForControl("Start", 3);
    EXPECT_FALSE(canTap("Gas")) << "the controls wait under the tutorial";
    EXPECT_FALSE(sees("Level 1")) << "and so does the briefing";
    passTutorial();
    wait(0.5f);
    EXPECT_TRUE(sees("Fasten your seat belt")) << "the belt comes first";
    shot("school-tutorial");
    wait(4);
    EXPECT_TRUE(sees("Level 1")) << "the briefing follows the tutorial and stays to be read";
    driveToFinish({.lawful = true});
    EXPECT_GT(score(), 50);
    EXPECT_EQ(prefs().getInt(school::keys::tutorial), 1) << "the pull-away tutorial is over";
}

TEST_F(SchoolPlaythrough, EveryBriefingIsReadInFullOnTheSmallestAndTheWidestScreen) {
    for (const Int2& screen : {Int2{800, 480}, Int2{2400, 1080}}) {
        options.device.screen = screen;
        // As each is typed, letter by letter, every line stays inside the card; on a first run, after the tutorial,
        // and with the blinker's hint beside it.
        const auto watch = [&](std::set<std::string>& faults, const Condition& until, std::string_view what) {
            waitUntil(
                what,
                [&] {
                    for (const std::string& fault : layoutFaults(world())) faults.insert(fault);
                    return until();
                },
                10);
        };
        std::set<std::string> faults;
        prefs().setInt(school::keys::tutorial, 0);
        launch();
        reachLevel(1);
        passTutorial();
        watch(
            faults, [&] { return sees("Turn left at the first junction."); }, "the briefing after the tutorial");
        shot(fmt::format("school-briefing-{}x{}", screen.x, screen.y)); // The shot holds the layout check.
        tap("Seat belt");
        tap("Engine");
        // The hint comes with the engine's message, and lies clear of it.
        watch(
            faults,
            [&] {
                const Ref<Object> hint = world().findByName("Blinker hint");
                if (!hint || !hint->isActive()) return false;
                const Rect chip = hint->get<ui::Element>()->screenRect();
                const Ref<Object> message = world().findByName("Green message");
                EXPECT_TRUE(message) << "the engine's message is up";
                if (!message) return true;
                const Rect strip = message->get<ui::Element>()->screenRect();
                EXPECT_TRUE(chip.min.x >= strip.max.x || chip.max.x <= strip.min.x || chip.min.y >= strip.max.y ||
                            chip.max.y <= strip.min.y)
                    << "the blinker's hint lies over the engine's message";
                return true;
            },
            "the blinker's hint");
        shot(fmt::format("school-blinker-hint-{}x{}", screen.x, screen.y));
        for (const std::string& fault : faults) ADD_FAILURE() << "first run: " << fault;
        quit();
        for (int number = 1; number <= content::school::schoolLevelCount; ++number) {
            prefs().setInt(school::keys::tutorial, 1);
            launch();
            // Straight in: the card is typed over the fly-over, and goes before the car's camera takes over.
            waitForScene("menu");
            tap("Levels");
            scrollTo(fmt::format("Driving levels/{}", number));
            tap(fmt::format("Driving levels/{}", number));
            if (canTap("Close")) tap("Close");
            waitForScene("school");
            const std::string told{content::school::schoolLevels()[std::size_t(number - 1)].briefing};
            faults.clear();
            watch(
                faults, [&] { return sees(told.substr(told.size() / 2)); }, fmt::format("briefing {}", number));
            for (const std::string& fault : faults) ADD_FAILURE() << "level " << number << ": " << fault;
            if (number == content::school::schoolLevelCount)
                shot(fmt::format("school-last-briefing-{}x{}", screen.x, screen.y));
            quit();
        }
    }
}

TEST_F(SchoolPlaythrough, AMiddleLevelIsDrivenByTiltWaitingAtTheCrossing) {
    prefs().setInt(shell::keys::touchScreen, 0);
    prefs().setInt(shell::keys::gyro, 1);
    prefs().setInt(shell::keys::defaultsWritten, 1);
    launch();
    reachLevel(15);
    EXPECT_FALSE(canTap("Steer left")) << "tilt steers alone";
    bool crossingShot = false;
    driveToFinish({.lawful = true, .steering = Manner::Steering::Tilt}, {}, [&] {
        const Ref<Object> crossing = levelRoot->find("Crossing");
        if (crossingShot || !crossing || !crossing->find("Do not cross")->isActiveSelf()) return;
        if (distance(crossing->position(), car().object().position()) > 30 || car().speed > 1) return;
        crossingShot = true;
        shot("school-crossing");
    });
    EXPECT_TRUE(crossingShot) << "people were crossing as the car came";
}

TEST_F(SchoolPlaythrough, TheLastLevelIsDrivenByTheSteeringWheel) {
    prefs().setInt(shell::keys::touchScreen, 0);
    prefs().setInt(shell::keys::steeringWheel, 1);
    prefs().setInt(shell::keys::defaultsWritten, 1);
    launch();
    reachLevel(30);
    driveToFinish({.lawful = true, .steering = Manner::Steering::Wheel}, "school-test");
}

TEST_F(SchoolPlaythrough, ABridgeLevelInTheAmericanStyleKeepsRightOverTheSteelBridge) {
    prefs().setInt(shell::keys::americanStyle, 1);
    prefs().setInt(shell::keys::pakistaniStyle, 0);
    prefs().setInt(shell::keys::americanToggle, 1);
    prefs().setInt(shell::keys::pakistaniToggle, 0);
    launch();
    reachLevel(14);
    EXPECT_TRUE(world().findByName("American bridge"));
    EXPECT_FALSE(world().findByName("Pakistani bridge"));
    const Ref<Object> river = world().findByName("River water");
    ASSERT_TRUE(river);
    const Ref<MeshRenderer> water = river->get<MeshRenderer>();
    const float flowed = water->material().textureOffset().x;
    bool onTheBridge = false;
    driveToFinish({.lawful = true}, {}, [&] {
        const Vec3 at = car().object().position();
        if (onTheBridge || at.z < 240) return;
        onTheBridge = true;
        EXPECT_GT(at.x, 1) << "on the right of the road";
        EXPECT_GT(water->material().textureOffset().x, flowed) << "the river flows under the bridge";
        shot("school-bridge");
    });
    EXPECT_TRUE(onTheBridge);
}

} // namespace
} // namespace korvanta
