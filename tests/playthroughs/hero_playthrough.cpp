#include "content/clips/locomotion.h"
#include "hero/locomotion/third_person_user_control.h"
#include "hero/proving_ground.h"
#include "platform/physics/collider.h"

namespace korvanta::hero {
namespace {

using testing::Each;
using testing::Lt;

/// The hero in the yard, played through his on-screen stick and buttons.
class HeroPlaythrough : public ProvingGround {
protected:
    /// The fastest that a foot on the ground slips over it while he walks on for `seconds`: m/s.
    float footSlip(float seconds) {
        float worst = 0;
        auto [left, right] = feet();
        const float planted = heroAt().y + ankleHeight + 0.008f;
        for (int frame = 0; frame < roundToInt(seconds * 60); ++frame) {
            step();
            const auto [nextLeft, nextRight] = feet();
            for (const auto& [from, to] : {std::pair{left, nextLeft}, {right, nextRight}})
                // Only a foot that is down, with its ankle at standing height, and stays down.
                if (std::max(from.y, to.y) < planted) worst = std::max(worst, distance(from, to) * 60);
            left = nextLeft;
            right = nextRight;
        }
        return worst;
    }

    float cameraYaw() const { return camera->object().euler().y; }

    /// Swings the camera round him with the look pad, `degrees` to the right, for a better view.
    void lookRound(float degrees) {
        // The pad turns the view by xSpeed × 0.02 degrees for each tenth of a canvas unit dragged.
        drag("Look pad", {degrees / (camera->xSpeed * 0.02f * 0.1f), 0}, 0.4f);
        wait(0.6f);
    }
    float heading() const { return hero->euler().y; }
};

/// Degrees from `from` to `to`, the short way.
float turnBetween(float from, float to) { return std::abs(wrap(to - from + 180, 360) - 180); }

TEST_F(HeroPlaythrough, WalksRunsSprintsAndTurnsWithTheStick) {
    place({7, 0, 15}, 180);
    const float walk = content::gaits::walk().speed, run = content::gaits::run().speed;
    const auto [restLeft, restRight] = feet();
    EXPECT_NEAR(restLeft.y, restRight.y, 0.01f) << "he stands on both feet";

    moveStick({0, 0.5f});
    wait(1.5f);
    EXPECT_NEAR(speed(), walk, 0.2f);
    EXPECT_LT(footSlip(1.5f), 0.35f) << "a planted foot slides while he walks";
    // Seen from ahead, he keeps his way with the stick held back and to the left.
    lookRound(145);
    moveStick(0.5f * Vec2{std::sin(toRadians(-145.f)), std::cos(toRadians(-145.f))});
    wait(1.2f);
    EXPECT_NEAR(turnBetween(heading(), 180), 0, 6);
    shot("hero-walk");

    // Out over the open lawn.
    place({0, 0, -10}, 180);
    moveStick({0, 1});
    wait(1.5f);
    EXPECT_NEAR(speed(), run, 0.3f);
    EXPECT_LT(footSlip(1.5f), 0.8f) << "a planted foot slides while he runs";
    EXPECT_NEAR(turnBetween(heading(), 180), 0, 3) << "he runs straight ahead";

    hold("Run");
    wait(0.8f);
    EXPECT_TRUE(*ThirdPersonUserControl::sprintbool);
    EXPECT_TRUE(hero->find("Sprint trail")->isActive());
    EXPECT_GT(speed(), 4 * run) << "the sprint boosts him well beyond a run";
    shot("hero/sprint");
    release("Run");
    wait(0.5f);
    EXPECT_FALSE(*ThirdPersonUserControl::sprintbool);
    EXPECT_NEAR(speed(), run, 0.5f);

    // Right on the stick turns him to the camera's right; the camera holds its bearing.
    const float bearing = cameraYaw();
    moveStick({1, 0});
    wait(1);
    EXPECT_NEAR(turnBetween(heading(), bearing + 90), 0, 8);
    EXPECT_NEAR(turnBetween(cameraYaw(), bearing), 0, 1);
    releaseAll();
    wait(1);
    EXPECT_LT(speed(), 0.2f);
}

TEST_F(HeroPlaythrough, TheLookPadOrbitsTheCameraAndItStaysBehindHim) {
    place({0, 0, 0}, 0);
    const float before = cameraYaw();
    drag("Look pad", {240, 0}, 0.5f);
    wait(0.5f);
    const float turned = turnBetween(before, cameraYaw());
    EXPECT_GT(turned, 20) << "dragging the look pad turns the camera round him";

    // Forward on the stick is away from the camera, wherever it has been turned.
    moveStick({0, 1});
    wait(2);
    releaseAll();
    wait(0.5f);
    EXPECT_NEAR(turnBetween(heading(), cameraYaw()), 0, 6);
    const Vec3 behind = camera->object().position() - heroAt();
    EXPECT_LT(dot(behind, hero->forward()), -1.5f) << "the camera is behind him";
    EXPECT_GT(behind.y, 0.5f) << "and above his shoulders";

    // Dragging up lifts the view, down to its limit, which pulls the camera in.
    drag("Look pad", {0, 600}, 0.4f);
    wait(1.5f);
    EXPECT_NEAR(camera->y, camera->yMinLimit, 0.01f);
    EXPECT_NEAR(camera->distance, camera->cameraDistance - 40.f / 30, 0.05f);
}

TEST_F(HeroPlaythrough, JumpsFromARunAndLandsInDust) {
    place({-10, 0, -6}, 90);
    // Seen from the side, he runs with the stick held to the left.
    lookRound(-80);
    drag("Look pad", {0, 40}, 0.3f); // Down to his height, so that the air under him shows.
    moveStick({std::sin(toRadians(80.f)), std::cos(toRadians(80.f))});
    wait(1.5f);
    tap("Jump");
    wait(0.3f);
    shot("hero-jump");
    float peak = 0;
    waitUntil("the top of the jump", [&] {
        peak = std::max(peak, heroAt().y);
        return body->m_Rigidbody->velocity().y < 0;
    });
    EXPECT_GT(peak, 3) << "a jump of 12 m/s under double gravity rises well over 3 m";
    EXPECT_THAT(animator->currentState(), testing::AnyOf("Jump", "Fall"));
    EXPECT_GT(speed(), 2.5f) << "he carries his run into the air";
    waitUntil(
        "running on", [&] { return animator->currentState() == "Grounded" && heroAt().y < 0.05f; }, 3);
    releaseAll();
    wait(1);

    // From a standstill he lands in a squat, and raises dust.
    tap("Jump");
    step(3);
    EXPECT_GT(heroAt().y, 0.3f);
    waitUntil(
        "landing", [&] { return animator->currentState() == "Land"; }, 3);
    step(2);
    EXPECT_TRUE(world.findByName("Landing dust(Clone)")) << "he lands in a puff of dust";
    waitUntil(
        "standing", [&] { return animator->currentState() == "Grounded"; }, 2);
    EXPECT_NEAR(heroAt().y, 0, 0.05f);
}

TEST_F(HeroPlaythrough, CrouchesUnderTheCanopyAndStandsOnlyInTheOpen) {
    place(canopyCenter + Vec3{0, 0, -4}, 0);
    const float standing = hero->get<CapsuleCollider>()->height();
    hold("Crouch");
    wait(0.5f);
    EXPECT_TRUE(animator->getBool("Crouch"));
    EXPECT_NEAR(hero->get<CapsuleCollider>()->height(), standing / 2, 0.01f);
    EXPECT_EQ(animator->currentState(), "Crouching");

    tap("Jump");
    wait(0.3f);
    EXPECT_NEAR(heroAt().y, 0, 0.05f) << "a crouching hero does not jump";

    moveStick({0, 1});
    waitUntil(
        "sneaking under the canopy", [&] { return heroAt().z > canopyCenter.z; }, 8);
    releaseAll();
    wait(0.5f);
    EXPECT_TRUE(body->m_Crouching) << "the canopy keeps him down";
    EXPECT_TRUE(animator->getBool("Crouch"));

    moveStick({0, 1});
    waitUntil(
        "out in the open", [&] { return heroAt().z > canopyCenter.z + 3; }, 8);
    releaseAll();
    wait(0.6f);
    EXPECT_FALSE(body->m_Crouching);
    EXPECT_NEAR(hero->get<CapsuleCollider>()->height(), standing, 0.01f);
}

TEST_F(HeroPlaythrough, ClimbsTheRampAndTheKerbAndStopsAtTheWall) {
    place(rampFoot - Vec3{3, 0, 0}, 90);
    moveStick({0, 0.5f});
    waitUntil(
        "the deck", [&] { return heroAt().x > rampFoot.x + rampRun + 1.5f; }, 10);
    EXPECT_NEAR(heroAt().y, rampRise, 0.06f);
    releaseAll();

    place(kerbFront - Vec3{0, 0, 2}, 0);
    moveStick({0, 0.5f});
    waitUntil(
        "on the kerb", [&] { return heroAt().z > kerbFront.z + 1; }, 6);
    wait(0.3f);
    EXPECT_NEAR(heroAt().y, kerbHeight, 0.03f);

    moveStick({0, 1});
    wait(4);
    EXPECT_LT(heroAt().z, wallZ - 0.25f) << "the wall stops him";
    EXPECT_GT(heroAt().z, wallZ - 0.5f);
    releaseAll();

    // With the wall at his back the camera comes in rather than look through it.
    place({0, 0, wallZ - 0.8f}, 180);
    wait(1);
    EXPECT_LT(camera->object().position().z, wallZ);
}

TEST_F(HeroPlaythrough, FallsOffTheTowerSpinningTheCameraAndLands) {
    place(towerCenter + Vec3{0, towerHeight + 0.2f, 0}, 90);
    EXPECT_FALSE(body->falling) << "standing on a roof is not falling";
    moveStick({0, 1});
    waitUntil(
        "falling", [&] { return body->falling; }, 5);
    releaseAll();
    step(5);
    EXPECT_TRUE(animator->getBool("fallinganim"));
    EXPECT_EQ(camera->cameraDistance, 4);
    const float yaw = camera->x;
    step(10);
    EXPECT_GT(camera->x, yaw) << "the camera spins round him while he falls";
    waitUntil(
        "the long fall", [&] { return animator->currentState() == "Falling" && !animator->isFading(); }, 1);
    wait(0.3f);
    EXPECT_TRUE(hero->find("Speed lines")->isActive());
    EXPECT_TRUE(hero->find("Falling cry")->isActive());
    shot("hero/fall");
    waitUntil(
        "landing", [&] { return !body->falling; }, 5);
    waitUntil(
        "on his feet", [&] { return animator->currentState() == "Grounded"; }, 3);
    EXPECT_NEAR(heroAt().y, 0, 0.05f);
    EXPECT_FALSE(hero->find("Speed lines")->isActive());
}

TEST_F(HeroPlaythrough, RollsDancesAndFlips) {
    place({0, 0, -6}, 0);
    tap("Roll");
    step(2);
    EXPECT_EQ(animator->currentState(), "rollfront");
    EXPECT_GT(body->m_Rigidbody->velocity().y, 3) << "the roll begins with a hop";
    wait(0.6f);
    EXPECT_GT(heroAt().z, -5) << "and dashes forward";
    waitUntil(
        "back on his feet", [&] { return animator->currentState() == "Grounded"; }, 3);

    wait(0.5f);
    tap("Dance");
    wait(1.2f);
    EXPECT_EQ(animator->currentState(), "DANCE");
    moveStick({0, 0.6f});
    waitUntil(
        "walking off the dance", [&] { return animator->currentState() == "Grounded"; }, 2);
    releaseAll();
    wait(1);

    tap("Flip");
    step(2);
    EXPECT_EQ(animator->currentState(), "Backflip");
    waitUntil(
        "the flip ends", [&] { return animator->currentState() == "Grounded"; }, 3);
}

TEST_F(HeroPlaythrough, TakesThePhoneOutAndPutsItAway) {
    place({2, 0, 3}, 200);
    lookRound(155);
    tap("Phone");
    EXPECT_TRUE(body->takeoutactive);
    EXPECT_FALSE(hud.buttons->isActive()) << "the on-foot buttons make room for the phone";
    EXPECT_TRUE(hud.phone->isActive());
    wait(1.2f);
    EXPECT_EQ(animator->currentState(ThirdPersonCharacter::phoneLayer), "Phone held");
    EXPECT_EQ(animator->layerWeight(ThirdPersonCharacter::phoneLayer), 1);
    EXPECT_TRUE(body->phonemodel[0]->isActive());
    EXPECT_TRUE(body->phonemodel[0]->isWithin(*animator->bone("RightHand"))) << "the phone is in his hand";
    shot("hero-phone");

    tap("Put away");
    EXPECT_FALSE(body->takeoutactive);
    wait(0.6f);
    EXPECT_FALSE(body->phonemodel[0]->isActive());
    EXPECT_FALSE(hud.buttons->isActive());
    wait(0.6f);
    EXPECT_TRUE(hud.buttons->isActive());
    EXPECT_FALSE(hud.phone->isActive());
    EXPECT_EQ(animator->layerWeight(ThirdPersonCharacter::phoneLayer), 0);
    EXPECT_TRUE(canTap("Jump"));
}

} // namespace
} // namespace korvanta::hero
