#include "archery/arrows.h"
#include "archery/bow.h"
#include "archery/keys.h"
#include "common/keys.h"
#include "common/tags.h"
#include "content/school/school_levels.h"
#include "content/tables/street_plan.h"
#include "content/tables/stunt_courses.h"
#include "content/tables/time_challenges.h"
#include "garage/car_selection.h"
#include "hero/combat/health.h"
#include "hero/locomotion/third_person_character.h"
#include "missions/checkpoints.h"
#include "missions/keys.h"
#include "missions/mission_marker.h"
#include "openworld/open_world_manager.h"
#include "openworld/people/street_fighters.h"
#include "platform/physics/body.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "racing/race_manager.h"
#include "racing/race_ui.h"
#include "scuba/diver.h"
#include "support/race_visit.h"
#include "vehicles/bike/bike_components.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/entry/car_components.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/stunts/ramp_flight.h"
#include "vehicles/stunts/roll_stunt.h"

#include <fmt/core.h>

namespace korvanta {
namespace {

namespace city = content::city;
using openworld::openWorldManager;

const city::Spot& markerOfKind(city::MissionKind kind, int nth = 0) {
    for (const city::MarkerSpot& marker : city::cityPlan().markerSpots)
        if (marker.kind == kind && nth-- == 0) return marker.spot;
    throw PlayFailure("no such marker spot");
}

/// One player's career in one run of the game, from an empty data folder, through the controls alone. After each
/// mode it checks what the next relies on: that the pedals and the stick answer, that the city offers the missions
/// that fit how the hero travels, and that the coins are what was paid in less what was spent.
class CareerPlaythrough : public RaceVisit {
protected:
    CareerPlaythrough() { prefs().removeAll(); }

    openWorldManager& manager() const { return *openWorldManager::instance; }
    int score() { return prefs().getInt(common::keys::totalScore); }
    bool seated() const { return walker && (walker->incarsit || walker->inbikesit); }
    /// km/h of the vehicle that he rides or drives.
    float speed() const {
        if (walker->inbikesit) return manager().currentplayer->get<vehicles::BikeControl>()->speed;
        return car().speed;
    }

    // The ledger of the coins ----------------------------------------------------------------------------------------

    void paid(int coins) { ledger += coins; }
    void spent(int coins) { ledger -= coins; }
    /// A credit of the driving score: what it gained above the best score paid before, and nothing for a fall. Points
    /// that the car scores in the moment after a pay wait for the next one, so the credit is the score that the pay
    /// reached.
    void scoreCredited() {
        const int credited = prefs().getInt(common::keys::creditedScore);
        if (score() > scorePaid) {
            EXPECT_GT(credited, scorePaid) << "the score's rise was paid";
        }
        if (credited > scorePaid) ledger += credited - scorePaid;
        scorePaid = std::max(scorePaid, credited);
    }
    void expectTheCoins(std::string_view after) { EXPECT_EQ(money(), ledger) << "the coins after " << after; }

    // What every mode must leave behind
    // --------------------------------------------------------------------------------

    /// The city offers the vehicle missions to one who sits in a vehicle, and the ones on foot to one who walks.
    void expectMarkersThatFit(std::string_view after) {
        EXPECT_EQ(manager().openworldcheck->isActive(), seated()) << "the driving missions after " << after;
        EXPECT_EQ(manager().skorvel_checkpoints->isActive(), !seated()) << "the missions on foot after " << after;
    }

    /// On foot, the stick walks him at a walk, and no faster than he runs with the run button.
    void expectTheStickAnswers(std::string_view after) {
        const Vec3 from = heroAt();
        moveStick({0, 1});
        wait(2);
        moveStick({});
        releaseAll();
        wait(0.5f);
        const float walked = distance(withY(heroAt(), 0), withY(from, 0));
        EXPECT_GT(walked, 2) << "the stick after " << after;
        EXPECT_LT(walked, 14) << "he sprints without the run button after " << after;
    }

    /// In a car or on the motorbike, the gas drives it off and the brake stops it.
    void expectThePedalsAnswer(std::string_view after) {
        hold("Gas");
        wait(1.5f);
        release("Gas");
        EXPECT_GT(speed(), 5) << "the gas after " << after;
        hold("Brake");
        waitUntil(
            "the vehicle to stop", [&] { return speed() < 1; }, 8);
        release("Brake");
    }

    /// The car stands in a lane of the street plan, facing the way that the lane is driven.
    void expectFacingAlongItsLane(std::string_view after) {
        const Object& body = car().object();
        const Vec2 at{body.position().x, body.position().z};
        const std::optional<int> lane = city::cityPlan().laneAt(at);
        if (!lane) return; // On no lane: a square or a car park, which has no way to face.
        const Vec2 facing = normalize(Vec2{body.forward().x, body.forward().z});
        EXPECT_GT(dot(facing, city::cityPlan().lanes[std::size_t(*lane)].direction()), 0.7f)
            << "the car faces against its lane after " << after;
    }

    // Getting about
    // ----------------------------------------------------------------------------------------------------

    /// Sets him down on foot a few steps from `spot`, as a player who has walked there would be.
    void walkUpTo(Vec3 spot, float short_ = 6) {
        hero->setPose({spot - Vec3{0, 0, short_} + Vec3{0, 0.3f, 0}, {}});
        if (const auto body = hero->get<Body>()) body->setVelocity({});
        wait(1);
    }

    /// From the menu to the city; past the intro on the first visit.
    void toTheCity() {
        reachCity(true);
        passIntro();
    }

    /// From the city's pause to the menu.
    void homeToTheMenu() {
        tap("Pause");
        tap("Home");
        waitForScene("menu");
        step(2);
        scoreCredited();
    }

    /// Gets him out of the car or off the motorbike, once it stands.
    void outOfTheVehicle() {
        hold("Brake");
        waitUntil(
            "the vehicle to stop", [&] { return speed() < 1; }, 8);
        release("Brake");
        tap(walker->inbikesit ? "Get off" : "Get out");
        waitUntil(
            "him on his feet", [&] { return !walker->gettingOnCar && !walker->gettingOnBike && !seated(); }, 10);
        wait(1);
    }

    /// The car that waits in the city, from a few steps away.
    void backIntoTheCar() {
        if (!ownCar) ownCar = manager().currentplayer;
        const Vec3 door = ownCar->get<vehicles::CarComponents>()->handleTrigger_right->position();
        const Vec3 side = ownCar->right() * 4.f;
        hero->setPose({door + side + Vec3{0, 0.3f, 0}, {}});
        wait(1);
        walkTowards(door, "the get-in button", [&] { return canTap("Get in"); });
        tap("Get in");
        waitUntil("him at the wheel", [&] { return walker->incarsit; });
        wait(2.5f); // The engine starts a moment after he sits down.
    }

    void driveIntoTheOfferAndStop() {
        driveIntoTheOffer();
        hold("Brake");
        waitUntil("a stop", [&] { return car().speed < 1; });
        release("Brake");
    }

    // Archery
    // ----------------------------------------------------------------------------------------------------------

    archery::ArcherController& bow() const { return *archery::ArcherController::instance; }

    /// Drags the bow onto a point from the middle of the screen, holds the draw and lets go.
    void shootAt(Vec3 target) {
        const archery::ArcherMovement& aim = *bow().mousescript;
        const Vec3 from = bow().object().position(), to = target - from;
        const float yaw = toDegrees(std::atan2(to.x, to.z)),
                    pitch = toDegrees(std::atan2(to.y, length(Vec2{to.x, to.z})));
        const Vec2 size = Vec2(world().host().device.display().size());
        const Vec2 start = size / 2.f;
        const Vec2 end = start + Vec2{(yaw - aim.rotationX) / aim.sensitivityX * size.y,
                                      (pitch - aim.rotationY) / aim.sensitivityY * size.y};
        Input& fingers = world().host().input;
        fingers.post(events::Finger{0, start, TouchPhase::Began});
        for (int frame = 1; frame <= 60; ++frame) {
            step();
            if (frame <= 20) fingers.post(events::Finger{0, lerp(start, end, float(frame) / 20), TouchPhase::Moved});
        }
        fingers.post(events::Finger{0, end, TouchPhase::Ended});
        step(2);
    }
    bool anArrowIsOut() const {
        return bow().firebool || world().find<archery::arrowcollision>() || archery::bulletRotation::insctance;
    }

    int ledger = 0, scorePaid = 0;
    Ref<Object> ownCar; ///< The car that waits for him in the city.
};

TEST_F(CareerPlaythrough, ACareerFromTheCreatorToTheSchoolInOneRun) {
    // The creator, on the first start.
    throughTheCreator();
    paid(5100); // The starting coins and the first day's reward.
    expectTheCoins("the first start");

    // A car from the garage.
    tap("Garage");
    wait(1.5f);
    for (int page = 0; page < 6; ++page) tap("Next car");
    wait(1);
    const garage::car_selection& garage = *garage::car_selection::instance;
    const int price = garage.vehicleSetting[garage.carnum].price;
    tap("Buy");
    step(2);
    spent(price);
    expectTheCoins("the garage");
    tap("Back");
    wait(1);

    // The city, on foot.
    toTheCity();
    ownCar = manager().currentplayer;
    EXPECT_EQ(ownCar->name(), "6") << "the car just bought waits in the city";
    expectMarkersThatFit("the intro");
    expectTheStickAnswers("the intro");

    // The motorbike, and off it again.
    {
        SCOPED_TRACE("the motorbike");
        toTheMotorbike();
        tap("Get in");
        waitUntil(
            "him on the motorbike", [&] { return walker->inbikesit; }, 12);
        wait(1);
        expectMarkersThatFit("getting on the motorbike");
        expectThePedalsAnswer("getting on the motorbike");
        outOfTheVehicle();
        expectMarkersThatFit("the motorbike");
        expectTheStickAnswers("the motorbike");
    }

    // A spider mission: the gang of the park, one run down with the motorbike and the others fought down.
    {
        SCOPED_TRACE("the spider mission");
        const Ref<Object> missions = world().findByName("Spider missions");
        ASSERT_TRUE(missions);
        walkUpTo(missions->find("7")->position());
        walkTowards(missions->find("7")->position(), "the spider mission's offer", [&] { return canTap("Start"); });
        tap("Start");
        waitUntil(
            "the cut-scene", [&] { return bool(world().findByName("Spider cut-scene")); }, 3);
        waitUntil(
            "play", [&] { return !world().findByName("Spider cut-scene"); }, 8);
        Object& bike = *manager().bike;
        bike.setPose({heroAt() + hero->right() * 4.f + Vec3{0, 0.3f, 0}, hero->rotation()});
        bike.get<Body>()->setVelocity({});
        wait(0.5f);
        walkTowards(bike.get<vehicles::BikeComponents>()->handleTrigger->position(), "the motorbike",
                    [&] { return canTap("Get in"); });
        tap("Get in");
        waitUntil(
            "him on the motorbike", [&] { return walker->inbikesit; }, 12);
        wait(1);
        const auto standing = [&](Vec3 near) {
            Ref<Object> foe;
            for (const Ref<Object>& one : world().findAllByTag(tags::walkingAi2))
                if (!one->get<openworld::AiHumanFight1>()->dead &&
                    (!foe || distance(one->position(), near) < distance(foe->position(), near)))
                    foe = one;
            return foe;
        };
        {
            const Ref<Object> foe = standing(bike.position());
            ASSERT_TRUE(foe);
            const int before = hero::Health::deadbody;
            rideAt(
                foe, "a gangster run down", [&] { return hero::Health::deadbody > before; }, 60);
            releaseAll();
        }
        outOfTheVehicle();
        const std::array<std::string_view, 4> blows{"Punch", "Kick", "Flip kick", "Spin kick"};
        int blow = 0;
        for (int down = 2; down <= 3; ++down) {
            const Ref<Object> foe = standing(heroAt());
            ASSERT_TRUE(foe);
            const Ref<hero::Health> life = foe->get<hero::Health>();
            waitUntil(
                "a gangster fought down",
                [&] {
                    if (life->Dead() || hero->get<hero::Health>()->Dead()) return true;
                    const Vec3 to = foe->position() - heroAt();
                    if (length(withY(to, 0)) > 1.6f) {
                        const float turn = toRadians(turnOnGround(camera().forward(), to));
                        moveStick(0.7f * Vec2{std::sin(turn), std::cos(turn)});
                        return false;
                    }
                    releaseAll();
                    // Square on to him, a few steps of the stick at a time, then the next blow when it is due.
                    for (int i = 0; i < 30 && std::abs(turnOnGround(hero->forward(), foe->position() - heroAt())) > 12;
                         ++i) {
                        const float turn = toRadians(turnOnGround(camera().forward(), foe->position() - heroAt()));
                        moveStick(0.25f * Vec2{std::sin(turn), std::cos(turn)});
                        step(2);
                    }
                    releaseAll();
                    if (hero->get<hero::ThirdPersonCharacter>()->allowAttck) tap(blows[std::size_t(blow++ % 4)]);
                    return false;
                },
                40);
            releaseAll();
            ASSERT_FALSE(hero->get<hero::Health>()->Dead()) << "he won";
            waitUntil(
                "the count", [&] { return hero::Health::deadbody == down; }, 3);
        }
        waitUntil(
            "the reward", [&] { return canTap("Walk on"); }, 12);
        paid(5000);
        tap("Walk on");
        wait(2);
        expectTheCoins("the spider mission");
        expectMarkersThatFit("the spider mission");
        expectTheStickAnswers("the spider mission");
    }

    // The car, its nitro, and a recording watched again.
    {
        SCOPED_TRACE("the car");
        backIntoTheCar();
        expectMarkersThatFit("getting into the car");
        hold("Gas");
        press(Key::F);
        wait(1);
        release("Gas");
        expectThePedalsAnswer("the nitro");
        const Ref<openWorldManager> visit = openWorldManager::instance;
        press(Key::R); // The key that the Record button shows.
        step(5);
        EXPECT_EQ(openWorldManager::instance, visit) << "the record key reloaded the city";
        EXPECT_TRUE(canTap("Replay")) << "and recorded nothing";
        hold("Gas");
        wait(1.5f);
        release("Gas");
        // Stopped as the gearbox changes into reverse under the held brake, so that the recording ends on a change.
        hold("Brake");
        waitUntil(
            "a change into reverse", [&] { return car().changingGear && car().speed < 1; }, 15);
        tap("Record");
        release("Brake");
        tap("Replay");
        waitUntil(
            "the end of the replay", [&] { return !sees("Playing"); }, 20);
        expectThePedalsAnswer("the replay");
        outOfTheVehicle();
        expectMarkersThatFit("getting out of the car");
        expectTheStickAnswers("the nitro");
        backIntoTheCar();
    }

    // A stunt course, with the lights switched on the way, and the reset once it is over.
    {
        SCOPED_TRACE("the stunt course");
        nearTheMarker(markerOfKind(city::MissionKind::Stunt, 1));
        driveIntoTheOfferAndStop();
        const int before = money();
        tap("Start");
        waitUntil(
            "the car let go", [&] { return car().isEnabled(); }, 10);
        wait(2.1f);
        const Vec3 start = car().object().position();
        // Some way past a checkpoint, where a way back to it would be plain to see.
        const missions::WayPointer& chain = *manager().resetmanager;
        const auto lastReached = [&] {
            const int level = prefs().getInt(missions::keys::stuntLevel);
            return chain.mywaypoints[std::size_t(level)].waypoints[std::size_t(chain.i - 1)]->position();
        };
        follow(
            {start, city::spiralTop + Vec3{0, 0, 40}}, 60, "some way past a checkpoint",
            [&] { return chain.i >= 1 && distance(car().object().position(), lastReached()) > 15; }, 30);
        releaseAll();
        const Vec3 driven = car().object().position();
        const bool lights = car().lowBeamHeadLightsOn;
        press(Key::L); // The key that the Lights button shows.
        step(3);
        EXPECT_NE(car().lowBeamHeadLightsOn, lights) << "the lights key switched no lights";
        EXPECT_LT(distance(car().object().position(), driven), 4) << "the lights key sent the car back";
        const bool rolls = !manager().current_level->findBelow("End point");
        const auto& flight = *car().get<vehicles::playerscript>();
        follow(
            {car().object().position(), city::spiralTop + Vec3{0, 0, 40}}, 95, "the course's end",
            [&] {
                if (car().object().position().y < start.y - 15) throw PlayFailure("the car fell off the course");
                return rolls ? money() > before && !vehicles::stuntrollvxr::inroll && !flight.inAir
                             : manager().level_complete_panel->isActive();
            },
            120);
        paid(5000);
        if (rolls) {
            scoreCredited();
            std::vector<Vec3> down = spiralWayDown();
            down.insert(down.begin(), car().object().position());
            follow(
                down, 40, "the city", [&] { return !manager().current_level && !manager().stuntinplay; }, 90);
        } else {
            waitUntil(
                "the advert screen to go", [&] { return canTap("Drive on"); }, 6);
            tap("Drive on");
            wait(1);
            expectFacingAlongItsLane("Drive on");
        }
        expectTheCoins("the stunt course");
        expectMarkersThatFit("the stunt course");
        expectThePedalsAnswer("the stunt course");
        tap("Reset");
        step(5);
        expectFacingAlongItsLane("Reset");
        expectThePedalsAnswer("Reset");
    }

    // A time challenge driven to its end, and another that the foot of the stunt spiral must not end unseen.
    {
        SCOPED_TRACE("the time challenges");
        const city::TimeChallenge& first = city::timeChallenges().front();
        nearTheMarker(markerSpot(first.marker));
        driveIntoTheOfferAndStop();
        tap("Start");
        waitUntil(
            "the car let go", [&] { return car().isEnabled(); }, 4);
        driveTheWay(
            city::challengeWay(first).points, [&] { return manager().levelcomplete_panel->isActive(); }, 150);
        paid(5000);
        scoreCredited();
        waitUntil(
            "the advert screen to go", [&] { return canTap("Drive on"); }, 6);
        tap("Drive on");
        wait(1);
        expectTheCoins("the time challenge");

        nearTheMarker(markerSpot(first.marker));
        driveIntoTheOfferAndStop();
        tap("Start");
        waitUntil(
            "the car let go", [&] { return car().isEnabled(); }, 4);
        // Off its course, onto the last bend of the stunt spiral and down through the way back at its foot.
        const float bend = city::spiralTurn - 0.8f;
        const std::vector<Vec3> down = spiralWayDown(bend);
        const Vec3 foot = city::spiralPoint(city::spiralTurn);
        Object& body = car().object();
        const Vec3 onTheBend = city::spiralPoint(bend), ahead = city::spiralPoint(bend + 0.05f) - onTheBend;
        body.setPose({onTheBend + Vec3{0, 0.5f, 0}, fromEuler(0, toDegrees(std::atan2(ahead.x, ahead.z)), 0)});
        body.get<Body>()->setVelocity({});
        wait(1);
        follow(
            down, 40, "the spiral's foot passed", [&] { return body.position().z > foot.z + 16; }, 20);
        hold("Brake");
        waitUntil(
            "the car to stop", [&] { return car().speed < 1; }, 8);
        release("Brake");
        const bool goesOn = missions::clockTimer::instance && manager().current_level;
        const bool ended = manager().level_fail_panel->isActive() || manager().levelcomplete_panel->isActive();
        EXPECT_TRUE(goesOn || ended) << "the challenge ended without its panel";
        if (goesOn)
            waitUntil(
                "the clock to run out", [&] { return manager().level_fail_panel->isActive(); }, 70);
        if (goesOn || ended) {
            waitUntil(
                "the advert screen to go", [&] { return canTap("Drive on"); }, 6);
            tap("Drive on");
            wait(1);
        }
        expectTheCoins("the time challenge that was left");
        expectMarkersThatFit("the time challenges");
        expectThePedalsAnswer("the time challenges");
    }

    // The American road style, chosen in the menu, and a race in it.
    {
        SCOPED_TRACE("the race");
        homeToTheMenu();
        expectTheCoins("the first return to the menu");
        tap("Settings");
        tap("American");
        press(Key::Escape);
        intoTheCarInTheCity(true);
        expectMarkersThatFit("the second visit");
        startRace(1);
        waitForControl("Race!");
        toTheStart();
        driveRace(
            "the finish",
            [&] { return racing::Finishline_script::instance && racing::Finishline_script::instance->complete; }, 420);
        // The finish holds the car on the brake of the controls on the screen, in either road style.
        const float crossing = car().speed;
        float braked = 0;
        for (int frame = 0; frame < 50; ++frame, step()) braked = std::max(braked, car().brakeInput);
        EXPECT_GT(braked, 0.5f) << "the finish pressed no brake";
        EXPECT_LT(car().speed, crossing - 12) << "the car rolled on past the finish";
        waitForControl("Back to the city", 30);
        paid(5000);
        expectTheCoins("the race");
        tap("Back to the city");
        wait(1);
        expectMarkersThatFit("the race");
        expectThePedalsAnswer("the race");
    }

    // Archery, paused on the way, from the park's marker.
    {
        SCOPED_TRACE("archery");
        outOfTheVehicle();
        const Ref<Object> markers = world().findByName("Archery markers");
        ASSERT_TRUE(markers);
        const Vec3 marker = markers->child(0).position();
        walkUpTo(marker);
        walkTowards(marker, "the archery offer", [&] { return canTap("Start"); });
        tap("Start");
        waitForScene("archery", 30);
        step(12);
        const Ref<Object> gold = world().findByTag("Center");
        ASSERT_TRUE(gold);
        tap("Pause");
        shootAt(gold->position());
        wait(1);
        EXPECT_FALSE(anArrowIsOut()) << "an arrow flew with the range paused";
        tap("Resume");
        for (int shots = 0; shots < 8 && !sees("Level complete!"); ++shots) {
            waitUntil(
                "the bow is ready", [&] { return !bow().firebool; }, 20);
            shootAt(gold->position());
            waitUntil(
                "the arrow lands", [&] { return sees("Level complete!") || !bow().firebool; }, 20);
        }
        EXPECT_TRUE(sees("Level complete!"));
        EXPECT_TRUE(sees("/200"));
        expectTheCoins("archery, which pays nothing");
        tap("City");
        waitForScene("openworld", 60);
        waitUntil("the city", [&] { return bool(world().findByName("City")); });
        hero = world().findByTag(tags::playerbot);
        walker = hero->get<vehicles::DriveVehicle>();
        step(2);
        expectMarkersThatFit("archery");
        expectTheStickAnswers("archery");
    }

    // The dive, from the harbour.
    {
        SCOPED_TRACE("the dive");
        backIntoTheCar();
        const Ref<Object> marker = world().findByName("Scuba marker");
        ASSERT_TRUE(marker);
        Object& body = car().object();
        body.setPose({marker->position() - marker->forward() * 40.f + Vec3{0, 0.3f, 0}, marker->rotation()});
        body.get<Body>()->setVelocity({});
        wait(1);
        driveIntoTheOffer("Dive in");
        hold("Brake");
        tap("Dive in");
        release("Brake");
        waitForScene("scuba", 30);
        tap("Dive");
        wait(2);
        Object& diver = *world().findByName("Diver");
        const Vec3 from = diver.position();
        moveStick({0, 1});
        hold("Sink");
        wait(2);
        releaseAll();
        EXPECT_GT(distance(diver.position(), from), 1) << "the stick and the sink button swim him";
        tap("Home");
        waitForScene("menu", 30);
        step(2);
        scoreCredited();
        expectTheCoins("the dive");
    }

    // School level 4, driven too fast through its give-way, and back to the menu.
    {
        SCOPED_TRACE("the school");
        tap("Levels");
        scrollTo("Driving levels/4");
        tap("Driving levels/4");
        if (canTap("Close")) tap("Close");
        waitForScene("school");
        waitUntil("the level", [&] { return bool(world().findByName("School level 4")); });
        waitUntil(
            "the car's camera", [&] { return !world().findByName("Intro camera"); }, 20);
        const int before = score();
        const content::school::SchoolLevel& level = content::school::schoolLevels()[3];
        // In the American style that the menu chose: on the right of the road.
        driveAlong(
            content::school::laneRoute(level, false), {.fastest = 75, .slowest = 16}, "the finish",
            [&] { return sees("Level complete!"); }, 150);
        EXPECT_EQ(score() - before, -30) << "running the give-way costs 30";
        tap("Menu");
        waitForScene("menu");
        step(2);
        scoreCredited();
        expectTheCoins("the school, whose fall in the score takes no coins");
        EXPECT_TRUE(sees("Mira") && sees(std::to_string(money())));
    }
}

} // namespace
} // namespace korvanta
