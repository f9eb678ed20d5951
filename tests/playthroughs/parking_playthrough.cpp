#include "common/scene_numbers.h"
#include "content/parking/parking_levels.h"
#include "content/parking/parking_lot.h"
#include "missions/checkpoints.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scenes.h"
#include "shell/menu/level_selection.h"
#include "support/city_visit.h"
#include "vehicles/controller/car_controller.h"

#include <fmt/format.h>

namespace korvanta {
namespace {

using content::parking::Into;
using content::parking::LevelLayout;
namespace lotNames = content::parking::lotNames;

/// A player in the parking lot: picks a level from the menu's lists and drives it with the controls on the screen.
class LotVisit final : public CityVisit {
public:
    void TestBody() override {}
    using CityVisit::car;
    using Playthrough::launch;

    /// From the menu's level list to the level, with the control scheme chosen in the settings first.
    /// `introShot` is saved as the opening sweep begins.
    void openLevel(std::string_view series, int level, std::string_view scene, std::string_view controls = {},
                   std::string_view introShot = {}) {
        if (!launched) launch();
        launched = true;
        waitForScene("menu");
        step(2);
        if (!controls.empty()) {
            tap("Settings");
            tap(controls);
            tap("Back");
        }
        tap("Levels");
        tap(series);
        const std::string button = fmt::format("{} levels/{}", series, level);
        scrollTo(button);
        tap(button);
        waitForScene(scene);
        step(2);
        if (canTap("Close")) tap("Close"); // an interstitial on the way in
        EXPECT_FALSE(canTap("Gas")) << "the opening sweep holds the controls back";
        if (!introShot.empty()) {
            wait(0.3f);
            shot(introShot);
        }
        waitForControl("Gas");
    }

    /// The way of the level that is open, from the scene itself: the way from the start to the bay's middle.
    LevelLayout layout(std::span<const content::parking::ParkingLevel> levels) const {
        return content::parking::layOut(levels[std::size_t(*shell::Levelselection::levelnum)]);
    }

    static std::vector<Vec2> onward(const LevelLayout& laid) {
        std::vector<Vec2> way = laid.way;
        // A little past the middle, so that the driver keeps on until the car is all in.
        const Vec2 last = way.back(), before = way[way.size() - 2];
        way.push_back(last + normalize(last - before) * 2.f);
        return way;
    }

    /// Drives the car along the way into its bay at a parking pace, as a careful player does: forward on the gas
    /// pedal, or backwards on the brake pedal, which reverses a car that stands. It steers for a point a few metres
    /// further along, with the steering buttons or a hand on the wheel's rim.
    /// Saves the shot `nearBay` on the way, once the bay lies a few car lengths ahead.
    void driveIn(const LevelLayout& laid, bool backwards = false, bool byWheel = false,
                 std::string_view nearBay = {}) try {
        const std::vector<Vec2> way = onward(laid);
        constexpr float pace = 7, lookAhead = 2.5f; // km/h, m
        std::size_t reached = 0;
        float wheel = 0;
        // Well into the bay: a little past its middle, with the nose at its back.
        const Vec2 inTheBay = laid.bayMiddle + normalize(way.back() - laid.bayMiddle) * 0.6f;
        waitUntil(
            "the car in the bay",
            [&] {
                const Object& body = car().object();
                if (body.up().y < 0.3f) throw PlayFailure("the car rolled over");
                const Vec2 at{body.position().x, body.position().z};
                if (sees(lotNames::finish)) throw PlayFailure("parked while it still rolls");
                if (distance(at, inTheBay) < 0.5f) return true;
                if (!nearBay.empty() && distance(at, laid.bayMiddle) < 16) {
                    shot(nearBay);
                    nearBay = {};
                }
                while (reached + 1 < way.size() && distance(at, way[reached + 1]) < distance(at, way[reached]) + 0.5f)
                    ++reached;
                std::size_t aim = reached;
                while (aim + 1 < way.size() && distance(at, way[aim]) < lookAhead) ++aim;
                const Vec3 local = body.pointToLocal({way[aim].x, body.position().y, way[aim].y});
                // Reversing, a turn of the wheel swings the tail the same way as it swings the nose going forward.
                const float side = local.x / std::max(std::abs(local.z), 1.f);
                setHeld(backwards ? "Brake" : "Gas", car().speed < pace);
                if (byWheel) {
                    wheel = moveTowards(wheel, clamp(side * 2.5f, -1, 1), 0.05f);
                    const float angle = toRadians(270 * wheel);
                    moveStick(0.8f * Vec2{std::sin(angle), std::cos(angle)}, "Steering wheel");
                } else {
                    setHeld("Steer right", side > 0.06f);
                    setHeld("Steer left", side < -0.06f);
                }
                return false;
            },
            90);
        releaseAll();
        // Parked: a touch of the other pedal holds the car where it is, and once it stands it is parked.
        waitUntil("the car at rest", [&] {
            setHeld(backwards ? "Gas" : "Brake", car().speed > 1);
            if (sees(lotNames::finish) && car().speed > 1) throw PlayFailure("parked while it still rolls");
            return car().speed <= 1;
        });
        releaseAll();
        waitForText(lotNames::finish, 2);
    } catch (const PlayFailure&) {
        shot("parking-stuck"); // Where the car was when it could not go on.
        throw;
    }

    /// The alarm's count of cones and barriers touched.
    int hits() const { return car().object().get<missions::car_hit_check>()->carhit; }

    bool launched = false;
};

/// The first, a middle and the last parking level, driven from the level list: the middle one is backed into its
/// bay, the last has the narrowest lane and the most bends.
TEST(ParkingPlaythrough, ParkingSeriesFirstMiddleAndLastAreDrivenIntoTheirBays) {
    LotVisit play;
    const auto levels = content::parking::parkingLevels();
    play.openLevel("Parking", 1, "parking");
    EXPECT_EQ(play.world().scenes().active().number(), sceneNumbers::parking);
    // The briefing comes as the car is handed over, and stays long enough to be read at leisure.
    play.wait(7.5f);
    EXPECT_TRUE(play.sees("Follow the arrows through the cones and park in the green bay."));
    play.driveIn(play.layout(levels));
    EXPECT_EQ(play.hits(), 0) << "a clean drive between the cones";
    EXPECT_TRUE(play.world().findByName("Parked panel")->get<AudioSource>()->isPlaying()) << "a chime";
    play.shot("parking-parked");
    play.tap("Next level");
    play.waitForScene("parking");
    EXPECT_EQ(*shell::Levelselection::levelnum, 1);
    play.press(Key::Escape);
    play.waitForScene("menu");

    ASSERT_EQ(levels[19].into, Into::Reversing);
    play.openLevel("Parking", 20, "parking", {}, "parking-intro");
    play.driveIn(play.layout(levels), true);
    EXPECT_GT(play.world().find<shell::missionComp>()->timer, 0) << "it came in the right way round";
    EXPECT_EQ(play.hits(), 0);
    play.tap("Parked panel/Home");

    play.openLevel("Parking", 40, "parking");
    play.driveIn(play.layout(levels), false, false, "parking");
    EXPECT_EQ(play.hits(), 0);
}

/// The first, a middle and the last one-tap level: the car rolls only while the pedal is held, and the last is
/// steered with the on-screen wheel.
TEST(ParkingPlaythrough, OneTapSeriesFirstMiddleAndLastAreDrivenIntoTheirBaysTheLastByWheel) {
    LotVisit play;
    const auto levels = content::parking::oneTapLevels();
    play.openLevel("One-tap parking", 1, "onetap");
    play.wait(1);
    play.hold("Gas");
    play.wait(2);
    play.release("Gas");
    play.wait(1.5f);
    EXPECT_LT(play.car().speed, 1) << "letting go stops the car";
    EXPECT_NE(play.car().direction, -1);
    play.driveIn(play.layout(levels));
    play.tap("Parked panel/Home");

    play.openLevel("One-tap parking", 10, "onetap");
    play.driveIn(play.layout(levels));
    EXPECT_EQ(play.hits(), 0);
    play.tap("Parked panel/Home");

    play.openLevel("One-tap parking", 20, "onetap", "Wheel");
    EXPECT_TRUE(play.canTap("Steering wheel"));
    EXPECT_FALSE(play.canTap("Steer left")) << "the wheel steers alone";
    play.driveIn(play.layout(levels), false, true);
    EXPECT_EQ(play.hits(), 0);
}

/// Every level of both series opens without a stop, its car on the start and its bay and finish in place.
TEST(ParkingPlaythrough, EveryParkingAndOneTapLevelLoads) {
    LotVisit play;
    play.launch();
    play.waitForScene("menu");
    for (const auto& [scene, count] : {std::pair{sceneNumbers::parking, 40}, std::pair{sceneNumbers::oneTap, 20}})
        for (int level = 0; level < count; ++level) {
            shell::Levelselection::levelnum = level;
            play.world().scenes().load(scene);
            play.waitForScene(scene);
            play.step(3);
            ASSERT_TRUE(play.world().findByName(fmt::format("Level {}", level + 1))) << scene << " " << level + 1;
            const Ref<Object> bay = play.world().findByName(lotNames::bay);
            ASSERT_TRUE(bay) << scene << " level " << level + 1;
            EXPECT_GT(distance(play.car().object().position(), bay->position()), 5) << scene << " " << level + 1;
            EXPECT_FALSE(play.sees(lotNames::finish)) << scene << " " << level + 1;
        }
}

} // namespace
} // namespace korvanta
