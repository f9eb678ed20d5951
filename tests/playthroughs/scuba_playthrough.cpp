#include "content/tables/street_plan.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "scuba/diver.h"
#include "support/city_visit.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/keys.h"

namespace korvanta {
namespace {

using scuba::PlayerScuba;

/// Dives off the boat as a player does: the dive button, the sink and rise buttons and the stick.
class ScubaPlaythrough : public CityVisit {
protected:
    Object& diver() const { return *world().findByName("Diver"); }
    PlayerScuba& rules() const { return *diver().get<PlayerScuba>(); }

    /// Swims for `target` with the stick, and the rise and sink buttons for its depth, until `done`.
    void swimTo(Vec3 target, std::string_view what, const Condition& done, float atMost = 40) {
        waitUntil(
            what,
            [&] {
                const Object& him = diver();
                const Vec3 at = him.position() + Vec3{0, 0.9f, 0};
                setHeld("Sink", at.y > target.y + 0.3f);
                setHeld("Rise", at.y < target.y - 0.3f);
                Vec3 way = target - at;
                way.y = 0;
                if (length(way) > 0.01f) {
                    way = normalize(way);
                    moveStick({dot(way, him.right()), dot(way, him.forward())});
                }
                return done();
            },
            atMost);
        moveStick({});
        release("Sink");
        release("Rise");
    }

    /// Off the boat, through every ring, to the treasure.
    void diveTheReef() {
        EXPECT_TRUE(sees("03:2"));
        shot("scuba-on-board");
        tap("Dive");
        wait(2);
        EXPECT_LT(diver().position().y, 12.5f) << "in the water";
        // Once he is under, the camera is under with him, rather than looking at the waves from above.
        const Ref<Camera> lens = Camera::main(world());
        ASSERT_TRUE(lens);
        const float waves = world().findByName("Surface from below")->position().y;
        EXPECT_LT(lens->object().position().y, waves) << "the camera is under the waves";
        shot("scuba-dived-in");
        // Waiting, he lies in the water as a diver does, rather than standing upright in it.
        Animator& figure = *diver().getInChildren<Animator>();
        const Vec3 body = figure.bone("Head")->position() - figure.bone("Hips")->position();
        EXPECT_LT(std::abs(body.y), 0.5f * length(body)) << "he lies along the water";
        const Ref<Object> course = world().findByName("Course");
        ASSERT_TRUE(course);
        int rings = 0;
        for (Object* child : course->children()) {
            if (!child->hasTag(scuba::tags::checkpoint)) continue;
            const int before = rules().checkpoints;
            int frames = 0;
            swimTo(child->position(), child->name(), [&] {
                // On the way to the fourth ring, well into his stroke.
                if (rings == 3 && ++frames == 50) {
                    EXPECT_TRUE(lightingOf(world()).fog.enabled) << "the water closes over him";
                    shot("scuba");
                }
                return rules().checkpoints > before;
            });
            ++rings;
        }
        EXPECT_EQ(rules().checkpoints, rings);
        EXPECT_GT(rules().count, 0) << "coins on the way";
        const Ref<Object> chest = world().findByName("Treasure");
        swimTo(chest->position() + Vec3{0, 0.5f, 0}, "the treasure", [&] { return !rules().timerIsRunning; });
        EXPECT_FALSE(rules().timerIsRunning);
        wait(1.5f);
        EXPECT_NE(world().findByName("Lid")->localEuler(), Vec3{}) << "the chest opens";
    }
};

TEST_F(ScubaPlaythrough, DivesFromTheBoatThroughEveryRingToTheTreasureAndGoesHome) {
    launch("scuba");
    waitForScene("scuba");
    diveTheReef();
    tap("Home");
    waitForScene("menu", 30);
}

TEST_F(ScubaPlaythrough, TheHarbourMarkerOffersTheDive) {
    prefs().setInt(vehicles::keys::startfirsttime, 1);
    reachCity();
    passIntro();
    intoTheCar();
    const Ref<Object> marker = world().findByName("Scuba marker");
    ASSERT_TRUE(marker);
    // Set down on the harbour road some way short of it: the drive there is his.
    const Vec3 back = marker->forward();
    Object& body = car().object();
    body.setPose({marker->position() - back * 40.f + Vec3{0, 0.3f, 0}, marker->rotation()});
    body.get<Body>()->setVelocity({});
    wait(1);
    driveIntoTheOffer("Dive in");
    hold("Brake");
    EXPECT_TRUE(sees("Enjoy Scuba Dive"));
    tap("Dive in");
    release("Brake");
    waitForScene("scuba", 30);
    EXPECT_TRUE(sees("03:2"));
}

} // namespace
} // namespace korvanta
