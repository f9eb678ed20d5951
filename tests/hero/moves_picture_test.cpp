/*
 * Plays the hero's moves in the proving ground and reads his skeleton while they run, so that a
 * test fails when a bone does not go where the move should carry it. The strip helper drives most
 * of this: at each moment it draws a picture, hands the same pose to the test's check and only
 * then lets time pass. Checks usually keep the extreme of what they see in a local variable, which
 * the test compares once the strip is over. The last test works on pixels instead, comparing the
 * ground behind a person's heels with the ground beside it.
 */
#include "content/people/pedestrians.h"
#include "content/traffic/traffic_cars.h"
#include "hero/proving_ground.h"
#include "platform/render/camera.h"
#include "platform/render/quality.h"
#include "support/shots.h"

namespace korvanta::hero {
namespace {

/// Each move, seen from the side in a strip of moments under build/shots/hero/moves/, and checked by where his bones
/// go.
class HeroMovesPicture : public ProvingGround {
protected:
    // The part cut out of each frame starts at pixel 490, 100, so a frame has to be at least 790
    // by 620 pixels.
    static constexpr Int2 cell{300, 520};

    // Heading 90 turns him to face +X while strip looks along +Z, which gives the side view and
    // makes +X "ahead" for reachOf. The player camera is switched off because strip poses the same
    // object itself.
    HeroMovesPicture() {
        place({0, 0, -6}, 90);
        camera->setEnabled(false);
    }

    Vec3 boneAt(std::string_view name) const { return animator->bone(name)->position(); }
    /// Metres ahead of him, along +X, and up from his soles.
    Vec2 reachOf(std::string_view name) const {
        // Taking his own position away leaves out any ground the move covers: with him at x = 2
        // and a hand at x = 2.6, the reach is 0.6. It holds only while he faces +X.
        const Vec3 at = boneAt(name) - heroAt();
        return {at.x, at.y};
    }

    /// Saves `count` moments `every` so many seconds apart, and asks `check` of each.
    void strip(const std::string& name, int count, float every, const std::function<void()>& check = {}) {
        Bitmap sheet({cell.x * count, cell.y});
        for (int i = 0; i < count; ++i) {
            // His height is flattened out, so the camera follows him along the ground but stays
            // 1.2 m up, and a jump shows as a rise within the cell.
            camera->object().setPose({heroAt() * Vec3{1, 0, 1} + Vec3{0, 1.2f, -4.5f}, fromEuler(5, 0, 0)});
            const Bitmap frame = drawFrame(world);
            for (int y = 0; y < cell.y; ++y)
                for (int x = 0; x < cell.x; ++x) sheet.at(cell.x * i + x, y) = frame.at(490 + x, 100 + y);
            // The check comes before the wait so that it measures the pose just drawn. The wait
            // also follows the last moment, so seven moments 0.15 s apart play 1.05 s in all.
            if (check) check();
            wait(every);
        }
        saveShot(sheet, "hero/moves/" + name);
    }
};

TEST_F(HeroMovesPicture, TheRollAndTheFlipTurnHimHeadOverHeels) {
    for (const auto& [name, move] :
         {std::pair{"roll", &ThirdPersonCharacter::jumpup}, {"flip", &ThirdPersonCharacter::backflip}}) {
        (*body.*move)();
        // Infinity lets the first sample replace it, and each move starts afresh. Upright the
        // difference is positive; a head at 0.7 m over hips at 1.0 m gives -0.3, which passes.
        float lowestHead = INFINITY;
        strip(name, 7, 0.15f, [&] { lowestHead = std::min(lowestHead, boneAt("Head").y - boneAt("Hips").y); });
        EXPECT_LT(lowestHead, -0.2f) << name << ": at some moment his head is below his hips";
        // The move has to run out before the state is read, and before the next move starts from
        // the same stance.
        wait(1);
        EXPECT_EQ(animator->currentState(), "Grounded") << name;
    }
}

TEST_F(HeroMovesPicture, TheDanceRaisesHisHands) {
    body->dance();
    float highestHand = -INFINITY;
    strip("dance", 5, 0.25f, [&] {
        highestHand = std::max({highestHand, boneAt("LeftHand").y, boneAt("RightHand").y}) - boneAt("Head").y;
    });
    EXPECT_GT(highestHand, 0.15f) << "a hand goes up over his head";
}

TEST_F(HeroMovesPicture, HePicksThingsUpFromTheGround) {
    // The state is played straight on the animator, so this tests the animation without the action
    // that would lead to it.
    animator->play("down");
    float lowestHand = INFINITY;
    strip("pick-up", 5, 0.35f, [&] { lowestHand = std::min(lowestHand, boneAt("RightHand").y - heroAt().y); });
    EXPECT_LT(lowestHand, 0.3f) << "his hand reaches down near the ground";
}

TEST_F(HeroMovesPicture, CrouchedHeSneaksLow) {
    hold("Crouch");
    wait(0.5f);
    moveStick({1, 0.3f});
    wait(0.5f);
    // The expectation sits inside the check, so all three samples must pass: one head height of
    // 1.35 m fails the test even if the others are lower.
    strip("sneak", 3, 0.2f, [&] { EXPECT_LT(boneAt("Head").y - heroAt().y, 1.3f); });
}

TEST_F(HeroMovesPicture, OnThePhoneHeHoldsItToHisEar) {
    body->takephoneout(true);
    wait(1);
    animator->play("Keslan_Phone_Talk");
    wait(0.8f);
    strip("talk", 1, 0.2f);
    // This is measured between the phone model and the joint of the head, so it fails if either
    // the phone or the arm stays down.
    EXPECT_LT(distance(body->phonemodel[0]->position(), boneAt("Head")), 0.2f);
}

TEST_F(HeroMovesPicture, EachBlowReachesOutAtTheHitBox) {
    struct Blow {
        const char* state;
        const char* limb;
        float height; ///< Metres up, at least, that the limb reaches.
    };
    for (const Blow& blow : {Blow{"Punch1", "LeftHand", 1.2f},
                             {"Punch2", "RightHand", 1.2f},
                             {"Punch3", "LeftHand", 1.0f},
                             {"Kick1", "RightFoot", 0.6f},
                             {"Kick2", "LeftFoot", 0.6f},
                             {"Mma Kick", "RightFoot", 0.6f}}) {
        animator->play(blow.state);
        Vec2 farthest{-INFINITY};
        float foldedMost = 180;
        strip(blow.state, 6, 0.09f, [&] {
            const Vec2 reach = reachOf(blow.limb);
            // The whole reach of the most forward sample is kept, so the height is read at that
            // same moment. Samples {0.3, 1.5} and then {0.6, 1.25} leave {0.6, 1.25}, and 1.25 is
            // what the height limit is held against.
            if (reach.x > farthest.x) farthest = reach;
            // Degrees between each thigh and his back, from the hips up: a thigh raised level is at 90.
            const Vec3 back = boneAt("Neck") - boneAt("Hips");
            for (const char* side : {"Left", "Right"}) {
                const Vec3 thigh = boneAt(std::string(side) + "Shin") - boneAt(std::string(side) + "Thigh");
                // Both directions are unit length, so their dot product is the cosine of the
                // angle. A standing leg points away from the back, near 180, and the smallest
                // angle of either leg over the whole blow is kept.
                foldedMost = std::min(foldedMost, toDegrees(std::acos(dot(normalize(thigh), normalize(back)))));
            }
        });
        EXPECT_GT(farthest.x, 0.45f) << blow.state << ": the blow reaches out ahead";
        EXPECT_GT(farthest.y, blow.height) << blow.state;
        EXPECT_GT(foldedMost, 45) << blow.state << ": no thigh folds up into his chest";
        // Together with the 0.54 s of the strip this gives each blow 1.14 s before the next state
        // is played.
        wait(0.6f);
    }
}

TEST_F(HeroMovesPicture, ABlowSnapsTheHeadBackAndDeathLaysHimDown) {
    animator->play("player_hit1");
    float leanBack = INFINITY;
    // He faces +X, so a head behind the hips gives a negative number. Using the difference of the
    // two keeps any step backwards out of it.
    strip("hit", 4, 0.06f, [&] { leanBack = std::min(leanBack, reachOf("Head").x - reachOf("Hips").x); });
    EXPECT_LT(leanBack, -0.05f) << "his head goes back";
    wait(0.5f);
    animator->play("Enemy1_Death");
    // Only the pose at the end counts here, so the check does nothing and the heights are read
    // after the 1.25 s have passed.
    strip("death", 5, 0.25f, [] {});
    EXPECT_LT(reachOf("Head").y, 0.4f) << "he lies on the ground";
    EXPECT_LT(reachOf("Hips").y, 0.4f);
}

/// At the lowest quality the sun draws no shadows, and yet the hero and the people in the street stand on one.
TEST_F(ProvingGround, AtTheLowestQualityHeAndAPasserbyStandOnSoftShadows) {
    world.system<Quality>().setLevel(0);
    place({0, 0, -6}, 0);
    // Three metres to the hero's left keeps the samples apart: the ground beside the passer-by is
    // read at x = -1.5 and the ground beside the hero at x = 1.5, clear of both people.
    Object& passerby = world.instantiate(content::pathPedestrians().front(),
                                         {.position = Vec3{-3, 0, -6}, .rotation = fromEuler(0, 0, 0)});
    step(2);
    camera->setEnabled(false);
    const Camera& view = *camera->object().get<Camera>();
    for (const Object* person : {hero.get(), &passerby}) {
        SCOPED_TRACE(person->name());
        // Seen from high behind, the ground just behind the heels, and a step to the side of it.
        const Vec3 heels = person->position() * Vec3{1, 0, 1} - person->forward() * 0.3f;
        camera->object().setPosition(heels + Vec3{0, 6, -4}).lookAt(heels);
        const Bitmap frame = drawFrame(world);
        // This looks the point up in the frame already drawn, so the camera must not move between
        // the drawing and the reading.
        const auto seen = [&](Vec3 point) {
            const Vec3 pixel = view.worldToScreen(point);
            return toColor(frame.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
        };
        const Color under = seen(heels), beside = seen(heels + person->right() * 1.5f);
        // Green stands for brightness, and the limit is a ratio so that it does not hang on how
        // bright the paving is: with 0.5 beside, the ground under him must be below 0.425.
        EXPECT_LT(under.g, beside.g * 0.85f) << "under " << under.g << ", beside " << beside.g;
    }
    // From here on the scene is set only for a saved picture, with a car in place of the
    // passer-by; no expectation follows.
    passerby.setActive(false);
    world.instantiate(content::traffic::trafficCars().front(), {.position = Vec3{2.2f, 0, -5}});
    step(2);
    camera->object().setPosition(heroAt() + Vec3{-2.5f, 2, 5.5f}).lookAt(heroAt() + Vec3{1, 0.6f, 0});
    saveShot(world, "hero/low-quality-shadows");
}

} // namespace
} // namespace korvanta::hero
