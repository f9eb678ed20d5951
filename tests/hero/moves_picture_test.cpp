#include "hero/proving_ground.h"
#include "support/shots.h"

namespace korvanta::hero {
namespace {

/// Each move, seen from the side in a strip of moments under build/shots/hero/moves/, and checked by where his bones
/// go.
class HeroMovesPicture : public ProvingGround {
protected:
    static constexpr Int2 cell{300, 520};

    HeroMovesPicture() {
        place({0, 0, -6}, 90);
        camera->setEnabled(false);
    }

    Vec3 boneAt(std::string_view name) const { return animator->bone(name)->position(); }

    /// Saves `count` moments `every` so many seconds apart, and asks `check` of each.
    void strip(const std::string& name, int count, float every, const std::function<void()>& check = {}) {
        Bitmap sheet({cell.x * count, cell.y});
        for (int i = 0; i < count; ++i) {
            camera->object().setPose({heroAt() * Vec3{1, 0, 1} + Vec3{0, 1.2f, -4.5f}, fromEuler(5, 0, 0)});
            const Bitmap frame = drawFrame(world);
            for (int y = 0; y < cell.y; ++y)
                for (int x = 0; x < cell.x; ++x) sheet.at(cell.x * i + x, y) = frame.at(490 + x, 100 + y);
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
        float lowestHead = INFINITY;
        strip(name, 7, 0.15f, [&] { lowestHead = std::min(lowestHead, boneAt("Head").y - boneAt("Hips").y); });
        EXPECT_LT(lowestHead, -0.2f) << name << ": at some moment his head is below his hips";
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
    strip("sneak", 3, 0.2f, [&] { EXPECT_LT(boneAt("Head").y - heroAt().y, 1.3f); });
}

TEST_F(HeroMovesPicture, OnThePhoneHeHoldsItToHisEar) {
    body->takephoneout(true);
    wait(1);
    animator->play("Keslan_Phone_Talk");
    wait(0.8f);
    strip("talk", 1, 0.2f);
    EXPECT_LT(distance(body->phonemodel[0]->position(), boneAt("Head")), 0.2f);
}

} // namespace
} // namespace korvanta::hero
