#include "content/tables/street_plan.h"
#include "content/tables/stunt_courses.h"
#include "content/tables/time_challenges.h"
#include "missions/checkpoints.h"
#include "openworld/open_world_manager.h"
#include "platform/physics/body.h"
#include "racing/race_manager.h"
#include "shell/keys.h"
#include "support/race_visit.h"
#include "vehicles/bike/bike_components.h"
#include "vehicles/companions/recorder.h"
#include "vehicles/control/game_control.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/scene/scene_manager.h"

namespace korvanta {
namespace {

namespace city = content::city;
using openworld::openWorldManager;
using vehicles::GameControl;
using vehicles::Zelt_Recorder;

const city::Spot& markerOf(city::MissionKind kind, std::string_view name = {}) {
    for (const city::MarkerSpot& marker : city::cityPlan().markerSpots)
        if (marker.kind == kind && (name.empty() || marker.spot.name == name)) return marker.spot;
    throw PlayFailure("no such marker spot");
}

/// Plays where the city's parts meet: a key of one screen that something else also reads, a mode that leaves a flag
/// behind for the next, a trigger of one mission that another runs into.
class SeamsPlaythrough : public RaceVisit {
protected:
    openWorldManager& manager() const { return *openWorldManager::instance; }

    void stop() {
        releaseAll();
        hold("Brake");
        waitUntil("a stop", [&] { return car().speed < 1; });
        release("Brake");
    }

    /// Holds the gas for a while from standing, and gives back how fast the car then goes.
    float pullAway(float seconds = 2) {
        hold("Gas");
        wait(seconds);
        release("Gas");
        return car().speed;
    }

    void takeTheOffer() {
        driveIntoTheOffer();
        stop();
        tap("Start");
        waitUntil(
            "the car let go", [&] { return car().isEnabled(); }, 10);
        wait(2.1f); // Until it has settled.
    }
};

TEST_F(SeamsPlaythrough, TheDrivingScreensKeysDoWhatItShowsAndAReplayHandsTheCarBackAtOnce) {
    intoTheCarInTheCity();
    const openWorldManager* visit = &manager();
    const Ref<Zelt_Recorder> recorder = vehicles::Zelt_SceneManager::instance->recorder;

    // Under the pause panel neither a finger nor a key reaches the driving screen.
    tap("Pause");
    EXPECT_THROW(tap("Record"), PlayFailure) << "the panel covers it";
    press(Key::R);
    EXPECT_EQ(recorder->mode, Zelt_Recorder::Mode::Neutral);
    tap("Resume");

    // R is the key that Record shows, and it records: the city stays as it is.
    hold("Gas");
    press(Key::R);
    step(3);
    ASSERT_EQ(openWorldManager::instance.get(), visit) << "the city was loaded afresh";
    EXPECT_EQ(recorder->mode, Zelt_Recorder::Mode::Record);
    EXPECT_TRUE(sees("Recording"));
    // Stopped as the gearbox changes into reverse under the held brake, so that the recording ends on a gear change.
    wait(1.5f);
    release("Gas");
    hold("Brake");
    waitUntil(
        "a change into reverse", [&] { return car().changingGear && car().speed < 1; }, 15);
    press(Key::R);
    release("Brake");
    ASSERT_EQ(recorder->mode, Zelt_Recorder::Mode::Neutral);
    ASSERT_TRUE(recorder->Inputs.back().changingGear);

    tap("Replay");
    EXPECT_TRUE(sees("Playing"));
    waitUntil("the end of the replay", [&] { return !sees("Playing"); });
    EXPECT_GT(pullAway(), 15) << "the gas answers as soon as the replay is over";
    stop();

    // F is the nitro's key, and nothing else: out of the car he walks at his own pace.
    setHeld(Key::F, true);
    hold("Gas");
    wait(1);
    if (car().useNOS) {
        EXPECT_NEAR(car().boostInput, 2.5f, 0.01f) << "the key works the nitro";
    }
    setHeld(Key::F, false);
    stop();
    tap("Get out");
    waitUntil(
        "him on foot", [&] { return !walker->gettingOnCar && canTap("Phone"); }, 8);
    EXPECT_FALSE(*GameControl::run);
    const Vec3 from = heroAt();
    moveStick({0, 1});
    wait(2);
    releaseAll();
    const float walked = distance(withY(heroAt(), 0), withY(from, 0));
    std::printf("two seconds on foot after the nitro: %.1f m\n", walked);
    EXPECT_LT(walked, 15) << "walking, not sprinting";
}

TEST_F(SeamsPlaythrough, OnTheMotorbikeTheVehicleMissionsAreOfferedAndOnFootAgainTheSpiderOnes) {
    reachCity();
    passIntro();
    const Object& vehicleMissions = *manager().openworldcheck;
    const Object& spiderMissions = *manager().skorvel_checkpoints;
    EXPECT_TRUE(spiderMissions.isActive() && !vehicleMissions.isActive()) << "on foot";

    toTheMotorbike();
    tap("Get in");
    waitUntil(
        "him on the motorbike", [&] { return walker->inbikesit; }, 12);
    step(2);
    EXPECT_TRUE(vehicleMissions.isActive()) << "riding, the vehicle missions are offered";
    EXPECT_FALSE(spiderMissions.isActive());

    tap("Get out");
    waitUntil(
        "him on foot beside it", [&] { return !walker->gettingOnBike && !walker->inbikesit && canTap("Phone"); }, 8);
    step(2);
    EXPECT_TRUE(spiderMissions.isActive()) << "off the motorbike, the on-foot missions are back";
    EXPECT_FALSE(vehicleMissions.isActive());
}

TEST_F(SeamsPlaythrough, ResetPutsTheCarBackAlongItsLaneAndOnAStuntCourseLightsAreLightsOnly) {
    intoTheCarInTheCity();
    // Along a street to its first respawn point and on past it.
    const Object& point = world().findByName("Respawn points")->child(0);
    Object& body = car().object();
    body.setPose({point.position() - point.forward() * 25.f + Vec3{0, 0.3f, 0}, point.rotation()});
    body.get<Body>()->setVelocity({});
    wait(1);
    hold("Gas");
    waitUntil(
        "the respawn point passed", [&] { return manager().spawnpoint.get() == &point; }, 10);
    wait(1);
    release("Gas");
    tap("Reset");
    step(2);
    EXPECT_LT(distance(body.position(), point.position()), 1);
    EXPECT_GT(dot(body.forward(), point.forward()), 0.95f) << "facing along the lane, as the point does";
    EXPECT_GT(pullAway(), 15);

    // The first stunt course, driven past its first checkpoint.
    nearTheMarker(markerOf(city::MissionKind::Stunt));
    takeTheOffer();
    const missions::WayPointer& chain = *manager().resetmanager;
    const List<Ref<Object>>& checkpoints = chain.mywaypoints[0].waypoints;
    const auto lastReached = [&] { return checkpoints[std::size_t(chain.i - 1)]->position(); };
    const Vec3 start = body.position(), top = city::spiralTop;
    driveAlong(
        {{start.x, start.z}, {top.x, top.z}}, {.fastest = 95}, "some way from the last checkpoint reached",
        [&] { return chain.i >= 2 && distance(body.position(), lastReached()) > 15; }, 30);
    stop();
    const Vec3 here = body.position();
    const bool lights = car().lowBeamHeadLightsOn;
    // L is the key that Lights shows: it switches the lights and leaves the car where it is.
    ASSERT_GT(distance(here, lastReached()), 8) << "on the course, past its last checkpoint";
    press(Key::L);
    step(3);
    EXPECT_NE(car().lowBeamHeadLightsOn, lights);
    EXPECT_LT(distance(body.position(), here), 2) << "not sent back along the course";
    // The way back to the last checkpoint is Reset, by its key as by a tap.
    press(Key::T);
    step(3);
    EXPECT_LT(distance(body.position(), lastReached()), 1);
    tap("Pause");
    tap("Home");
    waitForScene("menu");
}

TEST_F(SeamsPlaythrough, ATimeChallengeKeepsItsClockPastTheSpiralAndTheRoadsideStuntsRestMeanwhile) {
    intoTheCarInTheCity();
    const Ref<Object> roadside = world().findByName("Side stunts");
    ASSERT_TRUE(roadside);
    nearTheMarker(markerOf(city::MissionKind::TimeChallenge, city::timeChallenges().front().marker));
    takeTheOffer();
    EXPECT_FALSE(roadside->isActive()) << "no roadside stunt pays during a time challenge";

    // Off the course to the last bend of the stunt spiral, and down it through the way back from the sky.
    const float from = city::spiralTurn - 0.8f;
    std::vector<Vec2> down;
    for (float angle = from; angle <= city::spiralTurn; angle += 0.08f) {
        const Vec3 point = city::spiralPoint(angle);
        down.push_back({point.x, point.z});
    }
    const Vec3 foot = city::spiralPoint(city::spiralTurn), beyond = foot + Vec3{0, 0, 30};
    down.push_back({beyond.x, beyond.z});
    Object& body = car().object();
    const Vec3 onTheBend = city::spiralPoint(from), ahead = city::spiralPoint(from + 0.05f) - onTheBend;
    body.setPose({onTheBend + Vec3{0, 0.5f, 0}, fromEuler(0, toDegrees(std::atan2(ahead.x, ahead.z)), 0)});
    body.get<Body>()->setVelocity({});
    wait(1);
    bool shotTaken = false;
    driveAlong(
        down, {.fastest = 40}, "the spiral's foot passed", [&] { return body.position().z > foot.z + 16; }, 20,
        [&] {
            if (shotTaken || body.position().z < foot.z - 6) return;
            shotTaken = true;
            shot("spiral-foot");
        });
    stop();
    EXPECT_TRUE(manager().bonusmode && manager().current_level) << "the challenge goes on";
    EXPECT_TRUE(missions::clockTimer::instance->timerstart);
    EXPECT_FALSE(roadside->isActive());
    waitUntil(
        "the clock to run out", [&] { return manager().level_fail_panel->isActive(); }, 65);
    waitUntil(
        "the advert screen to go", [&] { return canTap("Drive on"); }, 6);
    tap("Drive on");
    wait(1);
    EXPECT_TRUE(roadside->isActive()) << "back in free roam, the roadside stunts are back";
}

TEST_F(SeamsPlaythrough, TheFinishHoldsTheCarOnTheBrakeInTheAmericanRoadStyle) {
    prefs().setInt(shell::keys::defaultsWritten, 1);
    prefs().setInt(shell::keys::americanStyle, 1);
    prefs().setInt(shell::keys::americanToggle, 1);
    prefs().setInt(shell::keys::pakistaniStyle, 0);
    prefs().setInt(shell::keys::pakistaniToggle, 0);
    intoTheCarInTheCity();
    startRace(5);
    waitForText("GO!", 8);
    driveRace("the finish", [&] { return racing::Finishline_script::instance->complete; }, 300, {},
              {.fastest = 90, .cornering = 5, .braking = 6, .closed = true});
    const float crossing = car().speed;
    float braked = 0;
    for (int frame = 0; frame < 50; ++frame, step()) braked = std::max(braked, car().brakeInput);
    std::printf("the finish: %.0f km/h crossing, %.0f km/h after 0.8 s, brake %.2f\n", crossing, car().speed, braked);
    EXPECT_GT(crossing, 25);
    EXPECT_GT(braked, 0.5f) << "the finish presses the brake of the controls on the screen";
    EXPECT_LT(car().speed, crossing - 12);
}

} // namespace
} // namespace korvanta
