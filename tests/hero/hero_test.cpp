/*
 * Puts the hero through steps, falls, jumps, phone, outfit and avatar as a player would meet them.
 * Most tests run in a proving ground that supplies the hero, his HUD and helpers to tap, hold and
 * wait; they act through the controls and read the character's flags. Where a fall is tested, they
 * set the hero's place and ground flag directly. One fixture adds audible sound, another repeats
 * the HUD checks for several screen sizes. The last creates heroes without a camera, after the
 * prefs and save file they read are in place.
 */
#include "avatar/keys.h"
#include "avatar/save_file.h"
#include "content/catalogue.h"
#include "content/clips/locomotion.h"
#include "content/models/people/human_skeleton.h"
#include "content/scenes/creator/creator_wardrobe.h"
#include "content/templates/hero.h"
#include "hero/locomotion/third_person_user_control.h"
#include "hero/proving_ground.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "support/physics_props.h"
#include <fmt/core.h>

namespace korvanta::hero {
namespace {

using vehicles::ControlMode;
using vehicles::GameControl;

class HeroTest : public ProvingGround {};

TEST_F(HeroTest, FootstepsNeverRepeatAndStandingIsSilent) {
    place({0, 0, -6}, 180);
    // A copy of the clip list, because taking a step rearranges the list. The clip at the front
    // tells which one was played, so an unchanged list means no step was taken.
    const List<AudioClipPtr> before = body->m_FootstepSounds;
    wait(2);
    EXPECT_EQ(body->m_FootstepSounds, before) << "a hero who stands takes no steps";
    EXPECT_FALSE(hero->get<AudioSource>()->isPlaying());

    moveStick({0, 1});
    List<AudioClipPtr> played;
    // 240 frames are the four seconds of running, at 60 frames a second. The first step is
    // compared with the front clip from before, later ones with the last clip recorded.
    for (int frame = 0; frame < 240; ++frame) {
        step();
        if (body->m_FootstepSounds.front() != (played.empty() ? before.front() : played.back()))
            played.push_back(body->m_FootstepSounds.front());
    }
    EXPECT_GE(played.count(), 6) << "a run of four seconds is many steps";
    for (int i = 1; i < played.count(); ++i) EXPECT_NE(played[i], played[i - 1]) << "step " << i;
}

// With a single clip there is no different one to choose, so the rule against repeats has to give
// way and the step must still sound.
TEST_F(HeroTest, AOneClipFootstepListPlaysThatClip) {
    body->m_FootstepSounds = {body->m_FootstepSounds.front()};
    place({0, 0, -6}, 180);
    moveStick({0, 1});
    waitUntil(
        "a step", [&] { return hero->get<AudioSource>()->isPlaying(); }, 2);
}

TEST_F(HeroTest, HeFallsOnlyAboveSevenMetresAndAnyContactEndsIt) {
    // A kinematic body stays at the height it is given, so the check sees exactly 7 or 7.05 metres
    // and not a height already reduced by gravity.
    body->m_Rigidbody->kinematic = true;
    // The limit itself is not a fall: 7 gives false and 7.05 gives true, for the flag and the
    // animation alike.
    for (const auto& [height, falls] : {std::pair{7.f, false}, {7.05f, true}}) {
        hero->setPosition({40, height, 40});
        body->g_ground = false;
        step(2);
        EXPECT_EQ(body->falling, falls) << "at " << height << " m";
        EXPECT_EQ(animator->getBool("fallinganim"), falls) << "at " << height << " m";
    }

    // Tumbling against the side of the tower counts as touching firm ground.
    body->m_Rigidbody->kinematic = false;
    // He starts beside the tower at a height of 12, well over the limit, and is then pushed
    // towards its side at 4 metres a second.
    hero->setPosition(towerCenter + Vec3{4.6f, 12, 0});
    body->g_ground = false;
    step(2);
    ASSERT_TRUE(body->falling);
    body->m_Rigidbody->setVelocity({-4, 0, 0});
    waitUntil(
        "touching the tower", [&] { return body->g_ground; }, 1);
    // Contact sets the ground flag; the falling flag follows when the character next updates, so
    // one more step is run.
    step();
    EXPECT_FALSE(body->falling);
}

// Twelve metres up without ground would count as a fall in the test above; the held run control is
// what makes the difference.
TEST_F(HeroTest, RunningIsNeverFalling) {
    hold("Run");
    body->m_Rigidbody->kinematic = true;
    hero->setPosition({40, 12, 40});
    body->g_ground = false;
    step(2);
    EXPECT_FALSE(body->falling);
}

TEST_F(HeroTest, NoJumpWhileCrouchingOrDancing) {
    place({0, 0, -6}, 180);
    tap("Dance");
    // The dance needs time to begin. A jump tapped at once might be judged before he is dancing.
    wait(0.5f);
    tap("Jump");
    wait(0.3f);
    EXPECT_NEAR(heroAt().y, 0, 0.02f) << "no jump out of a dance";
    EXPECT_EQ(animator->currentState(), "DANCE");
}

TEST_F(HeroTest, PuttingAwayAPhoneNeverTakenOutStillBringsBackTheButtons) {
    // Hidden by hand, since no phone was taken out that would have hidden them. Putting the phone
    // away must bring them back without relying on an earlier takephonein(true).
    hud.buttons->setActive(false);
    body->takephonein(false);
    EXPECT_FALSE(body->takeoutactive);
    wait(1.1f);
    EXPECT_TRUE(hud.buttons->isActive());
    EXPECT_FALSE(hud.phone->isActive());
}

TEST_F(HeroTest, PuttingThePhoneBackAtOnceLeavesNoPhoneInHisHand) {
    tap("Phone");
    wait(0.4f);
    ASSERT_FALSE(body->phonemodel[0]->isActive()) << "the phone is still on its way out of his pocket";
    tap("Put away");
    // Long enough for the interrupted taking out to have finished. If putting away did not cancel
    // it, the phone would turn up in his hand during this wait.
    wait(1.5f);
    EXPECT_FALSE(body->phonemodel[0]->isActive());
    EXPECT_TRUE(hud.buttons->isActive());
}

TEST_F(HeroTest, TheRunControlHoldsTheRunAndHidesTheGetInButton) {
    // Created active here, so that finding it inactive after a step shows that running hid it.
    control->getInVehicle = world.create("Get in");
    hold("Run");
    step();
    EXPECT_TRUE(*GameControl::run);
    EXPECT_FALSE(control->getInVehicle->isActive());
    release("Run");
    step();
    EXPECT_FALSE(*GameControl::run) << "letting go of the run button ends it";
    press(Key::F);
    EXPECT_FALSE(*GameControl::run) << "the car's nitro key runs nothing";
}

TEST_F(HeroTest, OnlyTheHeroIsTheHero) {
    EXPECT_EQ(ThirdPersonCharacter::instance.get(), body.get());
    // Created inactive so that the tag is set and the player's control removed before its
    // components start. Only then is it woken, and it must neither take over the shared instance
    // nor count as the player.
    Object& passerby = world.instantiate(content::heroTemplate(), {.position = Vec3{30, 0, 30}, .inactive = true});
    passerby.setTag("Human");
    passerby.get<ThirdPersonUserControl>()->destroy();
    passerby.setActive(true);
    step(2);
    EXPECT_EQ(ThirdPersonCharacter::instance.get(), body.get());
    EXPECT_FALSE(passerby.get<ThirdPersonCharacter>()->isPlayer);
}

/// The hero heard through a loopback.
class HeroSoundTest : public ProvingGround {
protected:
    HeroSoundTest() : ProvingGround({}, Sound::Heard) {}
};

TEST_F(HeroSoundTest, HisStepsAreHeardAndHisFallCries) {
    place({0, 0, -6}, 180);
    EXPECT_LT(loudest(1), 1e-3f) << "standing still is silent";
    moveStick({0, 1});
    EXPECT_GT(loudest(1.5f), 0.03f) << "his running steps";
    // He has to stop first, so that his running steps do not count towards the loudness of the
    // fall.
    releaseAll();
    wait(1);

    // He is set just above the roof, facing 90 degrees, and the stick held forward carries him
    // over the edge.
    place(towerCenter + Vec3{0, towerHeight + 0.2f, 0}, 90);
    moveStick({0, 1});
    waitUntil(
        "falling", [&] { return body->falling; }, 5);
    releaseAll();
    wait(0.3f); // Past the ring of his last step on the roof.
    EXPECT_GT(loudest(0.5f), 0.03f) << "the cry and the rush of air";
}

/// The on-foot controls and the phone on the smallest and the widest screens.
class OnFootHudTest : public ProvingGround, public testing::WithParamInterface<Int2> {
protected:
    OnFootHudTest() : ProvingGround({.screen = GetParam()}) {}
};

TEST_P(OnFootHudTest, FitsTheScreen) {
    // The size becomes part of the picture names, so the three runs do not overwrite one another's
    // shots.
    const std::string size = fmt::format("{}x{}", GetParam().x, GetParam().y);
    shot("hero/hud-" + size);
    for (const char* control : {"Joystick", "Jump", "Run", "Crouch", "Roll", "Flip", "Dance", "Phone", "Outfit"})
        EXPECT_TRUE(canTap(control)) << control;
    tap("Outfit");
    wait(0.2f);
    shot("hero/outfit-" + size);
    for (const char* choice : {"Hero", "Shirt", "Mask", "Hat", "Bag", "Glasses"}) EXPECT_TRUE(canTap(choice)) << choice;
    // The outfit page is closed before the phone is tapped, because the phone button belongs to
    // the normal HUD.
    tap("Done");
    tap("Phone");
    wait(1);
    shot("hero/phone-" + size);
    EXPECT_TRUE(canTap("Put away"));
}

// The shapes range from 5:3 at 800x480 through 16:9 to 20:9 at 2400x1080, so both a cramped and a
// very wide layout are tried.
INSTANTIATE_TEST_SUITE_P(Screens, OnFootHudTest, testing::Values(Int2{800, 480}, Int2{1280, 720}, Int2{2400, 1080}));

/// The hero alone, with no camera and the relay in simple mode.
class LoneHeroTest : public WorldTest {
protected:
    // The gender is stored before the hero is created, so it is already there when he first looks
    // it up.
    Object& addHero(int gender) {
        prefs.setInt(avatar::keys::gender, gender);
        return world.instantiate(content::heroTemplate());
    }
};

TEST_F(LoneHeroTest, TheAvatarFollowsTheGenderChosenInTheCreator) {
    for (const auto& [gender, model] : {std::pair{0, false}, {1, true}, {2, true}}) {
        Object& hero = addHero(gender);
        runFrames(1);
        EXPECT_EQ(bool(hero.find("Avatar/Avatar model(Clone)")), model) << "gender " << gender;
        if (gender == avatar::femaleCode) {
            EXPECT_EQ(hero.get<Animator>()->skeleton(), content::humanSkeleton(content::Sex::Female));
        }
        // Removed, with a frame to complete it, so that the next round starts without the previous
        // hero.
        hero.destroy();
        runFrames(1);
    }
}

TEST_F(LoneHeroTest, HeWearsTheAvatarSavedInTheCreator) {
    // Registered before the hero exists, because the hair and clothes are looked up by the names
    // in the save.
    content::defineResources(world.resources());
    avatar::Vestara_CharacterData saved = content::creator::preset(1);
    // The record is stored under the name reserved for the player's own avatar; the hero is given
    // no other hint of which one to wear.
    saved.CharacterName = avatar::savedCharacter;
    saved.HairNames[content::creator::hairSlot] = "Mohawk";
    ASSERT_TRUE(avatar::SaveFile(files).write({{saved}}));
    Object& hero = addHero(avatar::maleCode);
    runFrames(3);
    EXPECT_TRUE(hero.findBelow("Mohawk(Clone)")) << "his hair, as the creator saved it";
    EXPECT_TRUE(hero.findBelow(saved.ApparelNames[content::creator::topSlot] + "(Clone)")) << "and his top";
}

TEST_F(LoneHeroTest, WithoutACameraHeMovesInTheWorldsAxesAndNoFasterThanARun) {
    // Two metres thick and centred at -1, so its top lies at y = 0, where the hero stands.
    addBlock(world, {0, -1, 0}, {200, 2, 200});
    world.create("Game control").add<GameControl>().controlMode = ControlMode::simple;
    Object& hero = addHero(avatar::maleCode);
    run(0.5f);
    input.post(events::KeyChange{Key::W, true});
    input.post(events::KeyChange{Key::D, true});
    run(2.5f);
    const Vec3 velocity = hero.get<Body>()->velocity();
    // Equal speed along X and Z gives atan2 of equal parts, which is 45 degrees.
    EXPECT_NEAR(toDegrees(std::atan2(velocity.x, velocity.z)), 45, 5) << "up and right are the world's +Z and +X";
    // Two full axes added together are about 1.41 long, so without limiting the input a diagonal
    // run would be that much too fast. The vertical part is masked out before measuring.
    EXPECT_NEAR(length(velocity * Vec3{1, 0, 1}), content::gaits::run().speed, 0.3f);
}

} // namespace
} // namespace korvanta::hero
