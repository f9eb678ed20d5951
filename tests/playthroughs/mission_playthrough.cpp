#include "avatar/keys.h"
#include "common/keys.h"
#include "common/tags.h"
#include "content/tables/street_plan.h"
#include "content/tables/stunt_courses.h"
#include "content/tables/time_challenges.h"
#include "hero/camera/player_camera.h"
#include "missions/checkpoints.h"
#include "openworld/environment/sky_modes.h"
#include "openworld/open_world_manager.h"
#include "platform/physics/body.h"
#include "platform/scene/game_time.h"
#include "support/city_visit.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/entry/car_components.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/keys.h"
#include "vehicles/stunts/ramp_flight.h"
#include "vehicles/stunts/roll_stunt.h"
#include "vehicles/stunts/slow_motion.h"

#include <fmt/core.h>

namespace korvanta {
namespace {

using openworld::openWorldManager;
using vehicles::DriveVehicle;
namespace city = content::city;

/// Plays the city's missions from the driver's seat: into a marker, start, round the course, paid, and on again.
class MissionPlaythrough : public CityVisit {
protected:
    MissionPlaythrough() {
        // The intro has been seen on an earlier visit.
        prefs().setInt(vehicles::keys::startfirsttime, 1);
    }

    openWorldManager& manager() const { return *openWorldManager::instance; }
    int money() { return prefs().getInt(common::keys::money); }
    int score() { return prefs().getInt(common::keys::totalScore); }

    void intoTheCarInTheCity() {
        reachCity();
        passIntro();
        intoTheCar();
    }

    /// Puts the car on the marker's lane some way short of it, still: the way there is free roam.
    using CityVisit::nearTheMarker;
    void nearTheMarker(const city::TimeChallenge& challenge) { nearTheMarker(markerSpot(challenge.marker)); }
    /// Starts the first time challenge and leaves the car standing until its clock has run out.
    void runOutOfTime() {
        nearTheMarker(city::timeChallenges().front());
        driveIntoTheOfferAndStop();
        tap("Start");
        waitUntil(
            "the clock to run out", [&] { return manager().level_fail_panel->isActive(); }, 65);
    }
    void driveIntoTheOfferAndStop() {
        driveIntoTheOffer();
        hold("Brake");
        waitUntil("a stop", [&] { return car().speed < 1; });
        release("Brake");
    }

    /// Drives the challenge's way to its finish; the first time, with a picture of the clock and a checkpoint ahead.
    float driveTheCourse(const city::ChallengeWay& way, bool shootOnTheWay) {
        bool shot = !shootOnTheWay;
        return driveTheWay(
            way.points, [&] { return manager().levelcomplete_panel->isActive(); }, 150,
            [&] {
                const Object& body = car().object();
                const Ref<Object> gate = world().findByName("Checkpoint 2");
                if (!shot && gate && distance(gate->position(), body.position()) < 32 &&
                    dot(gate->position() - body.position(), body.forward()) > 14) {
                    shot = true;
                    this->shot("time-challenge");
                }
            });
    }

    vehicles::playerscript& flight() const { return *car().get<vehicles::playerscript>(); }
    /// The camera that ramps show, on the car camera's pivot.
    const Object* stuntView() const { return manager().camer_zelt->object().child(0).findBelow("Stunt view").get(); }
};

TEST_F(MissionPlaythrough, DrivesEveryTimeChallengeIsPaidOnceEachAndRunsOutOfTimeOnce) {
    intoTheCarInTheCity();
    bool first = true;
    // The menu paid what the score held when the city was opened; each course pays only what it has gained since.
    int scorePaid = score();
    for (const city::TimeChallenge& challenge : city::timeChallenges()) {
        SCOPED_TRACE(challenge.marker);
        nearTheMarker(challenge);
        if (first) shot("mission-marker");
        driveIntoTheOfferAndStop();
        if (first) shot("mission-offer");
        const int before = money();
        tap("Start");
        EXPECT_FALSE(canTap("Start")) << "one tap, one mission";
        waitUntil(
            "the car let go", [&] { return car().isEnabled(); }, 4);
        const float clock = missions::clockTimer::instance->timeremaining;
        EXPECT_NEAR(clock, challenge.level <= 2 ? 60.f : challenge.seconds, 3) << "a fresh clock";
        const float took = driveTheCourse(city::challengeWay(challenge), first);
        const float left = missions::clockTimer::instance->timeremaining;
        std::printf("time challenge %d: %.1f s driven, %.1f s left on the clock, score %d\n", challenge.level, took,
                    left, score());
        EXPECT_GT(left, 0);
        const int paid = money() - before;
        EXPECT_EQ(paid, 5000 + std::max(0, score() - scorePaid)) << "the reward and what the driving score gained";
        scorePaid = std::max(scorePaid, score());
        waitUntil(
            "the advert screen to go", [&] { return canTap("Drive on"); }, 6);
        if (first) shot("mission-complete");
        tap("Drive on");
        wait(1);
        EXPECT_EQ(money() - before, paid) << "paid once";
        EXPECT_FALSE(manager().bonusmode || manager().moveto);
        EXPECT_FALSE(manager().current_level) << "the course is gone";
        EXPECT_TRUE(manager().openworldcheck->isActive()) << "the markers are back";
        EXPECT_EQ(world().time().scale(), 1);
        first = false;
    }

    // The first challenge once more, with the car left standing: the clock runs out and nothing is paid.
    const int before = money();
    runOutOfTime();
    EXPECT_EQ(money(), before);
    waitUntil(
        "the advert screen to go", [&] { return canTap("Drive on"); }, 6);
    shot("mission-failed");
    press(Key::Enter); // Which confirms the panel's Drive on.
    wait(1);
    EXPECT_TRUE(walker->isEnabled()) << "he can get out again";
    EXPECT_TRUE(car().isEnabled());
    hold("Gas");
    wait(2);
    release("Gas");
    EXPECT_GT(car().speed, 10) << "the car drives in free roam";

    // The reset button stops the car at the last respawn point that it passed, or where it is.
    const Vec3 driven = car().object().position();
    tap("Reset");
    step(2);
    EXPECT_LT(car().speed, 5) << "from more than 10";
    if (const Ref<Object> point = manager().spawnpoint)
        EXPECT_LT(distance(car().object().position(), point->position()), 1) << "at the respawn point";
    else
        EXPECT_LT(distance(car().object().position(), driven), 3) << "where it stood";
}

TEST_F(MissionPlaythrough, RestartAfterRunningOutOfTimeOpensTheCityAfresh) {
    intoTheCarInTheCity();
    const int before = money();
    runOutOfTime();
    waitUntil(
        "the advert screen to go", [&] { return canTap("Restart"); }, 6);
    const openWorldManager* failed = &manager();
    tap("Restart");
    waitUntil(
        "the city again", [&] { return openWorldManager::instance && &manager() != failed; }, 30);
    waitForScene("openworld");
    step(2);
    EXPECT_EQ(money(), before) << "nothing is paid";
    EXPECT_FALSE(manager().bonusmode || manager().current_level) << "no mission is under way";
    EXPECT_EQ(world().time().scale(), 1);
}

TEST_F(MissionPlaythrough, FliesEveryStuntCourseFallsOnceAndComesBackToTheCity) {
    intoTheCarInTheCity();
    std::vector<const city::Spot*> markers;
    for (const city::MarkerSpot& spot : city::cityPlan().markerSpots)
        if (spot.kind == city::MissionKind::Stunt) markers.push_back(&spot.spot);
    bool flightShot = false, slowShot = false, glideShot = false;
    bool guided[2] = {false, false}; // by the long guide, and by the steady one
    int scorePaid = score();
    for (int level = 0; level < int(city::stuntCourses().size()); ++level) {
        SCOPED_TRACE(fmt::format("stunt level {}", level));
        nearTheMarker(*markers.at(std::size_t(level)));
        driveIntoTheOfferAndStop();
        const int before = money();
        tap("Start");
        waitUntil(
            "the course", [&] { return bool(manager().current_level); }, 10);
        const Ref<Object> far = manager().current_level->findBelow("Far pieces");
        ASSERT_TRUE(far);
        EXPECT_FALSE(far->isActive()) << "the far pieces come in a little after the course";
        waitUntil(
            "the car let go", [&] { return car().isEnabled(); }, 10);
        EXPECT_TRUE(far->isActive()) << "and stand before the car goes";
        wait(2.1f);
        const Vec3 start = car().object().position();
        if (level == 0) {
            // Off the back of the first deck, and put back on its first checkpoint.
            hold("Brake");
            waitUntil(
                "a fall", [&] { return car().object().position().y < start.y - 8; }, 10);
            release("Brake");
            waitUntil(
                "the car put back", [&] { return car().object().position().y > start.y - 2; }, 6);
            wait(1);
            EXPECT_LT(distance(car().object().position(), start), 20) << "on the first checkpoint";
        }
        const Vec3 top = city::spiralTop;
        const bool rolls = !manager().current_level->findBelow("End point");
        const std::vector<Vec3> course{start, top + Vec3{0, 0, 40}};
        follow(
            course, 95, "the course's end",
            [&] {
                if (!flightShot && flight().stuntStarted && flight().stuntstarted_ramps) {
                    wait(0.6f);
                    shot("stunt-flight");
                    flightShot = true;
                }
                if (!slowShot && world().time().scale() < 1) {
                    wait(0.4f);
                    shot("stunt-slow");
                    slowShot = true;
                    // The stunt camera has glided off its own spot towards another.
                    const Object* view = stuntView();
                    const Ref<Object> spot = view ? view->parent()->find("Stunt view spot") : Ref<Object>{};
                    EXPECT_TRUE(view && view->isActive() && spot && distance(view->position(), spot->position()) > 1);
                }
                if (!glideShot && world().time().scale() < 1 && !manager().current_level->findBelow("Slow camera")) {
                    // A ramp without a trailing camera of its own films the slowed car with the gliding stunt view.
                    wait(0.6f);
                    shot("stunt-slow-glide");
                    glideShot = true;
                }
                for (const bool steady : {false, true}) {
                    const bool carried =
                        steady ? vehicles::stunt_view1::instance && vehicles::stunt_view1::instance->instunt
                               : vehicles::stunt_view::instance && vehicles::stunt_view::instance->instunt;
                    if (!carried || guided[steady]) continue;
                    guided[steady] = true;
                    wait(0.5f);
                    shot(steady ? "stunt-carried" : "stunt-guided");
                }
                if (car().object().position().y < start.y - 15) throw PlayFailure("the car fell off the course");
                // A roll pays as it begins, and is over once the car is down again.
                return rolls ? money() > before && !vehicles::stuntrollvxr::inroll && !flight().inAir
                             : manager().level_complete_panel->isActive();
            },
            120);
        const int paid = money() - before;
        std::printf("stunt level %d: paid %d, score %d\n", level, paid, score());
        EXPECT_EQ(paid, rolls ? 5000 + std::max(0, score() - scorePaid) : 5000);
        if (rolls) scorePaid = std::max(scorePaid, score());
        if (rolls) {
            // Down the spiral into the park, and back to the city.
            std::vector<Vec3> down = spiralWayDown();
            down.insert(down.begin(), car().object().position());
            follow(
                down, 40, "the city", [&] { return !manager().current_level && !manager().stuntinplay; }, 90);
        } else {
            waitUntil(
                "the advert screen to go", [&] { return canTap("Drive on"); }, 6);
            tap("Drive on");
            wait(1);
            EXPECT_LT(car().object().position().y, 5) << "back on the street";
            if (const Ref<Object> point = manager().spawnpoint) {
                EXPECT_GT(dot(car().object().forward(), point->forward()), 0.95f) << "facing along its lane";
            }
        }
        wait(1);
        EXPECT_EQ(money() - before, paid) << "paid once";
        EXPECT_FALSE(manager().stuntmode || manager().moveto || manager().stuntinplay);
        EXPECT_TRUE(manager().openworldcheck->isActive());
        EXPECT_EQ(world().time().scale(), 1);
        EXPECT_TRUE(walker->isEnabled());
    }
    EXPECT_TRUE(flightShot && slowShot && glideShot);
    EXPECT_TRUE(guided[0] && guided[1]) << "both guides carried the car over a gap";
}

TEST_F(MissionPlaythrough, JumpsTheThreeRoadsideStuntsEachPayingOnce) {
    intoTheCarInTheCity();
    List<Ref<Object>> finishes;
    for (Object* root : world().findByName("Side stunts")->children())
        if (root->name() == "Roadside stunt") finishes.push_back(root);
    ASSERT_EQ(finishes.count(), 3);
    for (const Ref<Object>& finish : finishes) {
        const Vec3 ahead = finish->forward(), at = finish->position();
        Object& body = car().object();
        // A run-up along the verge from clear of its trees: the ramp begins some 25 m ahead.
        body.setPose({Vec3{at.x, 0.3f, at.z} - ahead * 50.f, finish->rotation()});
        body.get<Body>()->setVelocity({});
        wait(1);
        const int before = money();
        follow(
            {body.position(), Vec3{at.x, 0, at.z} + ahead * 40.f}, 85, "the roadside stunt's pay",
            [&] { return manager().level_complete_panel_sidestunts->isActive(); }, 20);
        EXPECT_EQ(money() - before, 5000);
        waitUntil(
            "the advert screen to go", [&] { return canTap("Drive on"); }, 6);
        if (finish == finishes.front()) shot("roadside-stunt");
        tap("Drive on");
        wait(1);
        EXPECT_EQ(money() - before, 5000) << "paid once";
        EXPECT_FALSE(finish) << "each pays once a visit";
    }
}

} // namespace
} // namespace korvanta
