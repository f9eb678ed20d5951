/*
 * Steps the hero through his wardrobe and compares the drawn bounds of what he wears with the
 * joint of his head or with his position. The wardrobe object keeps the state between steps: each
 * pass checks and draws what is on, then changes items for the next pass. The second test leaves
 * the glasses on while the models change and he walks.
 */
#include "avatar/hero_outfits.h"
#include "hero/proving_ground.h"
#include "platform/render/renderer.h"
#include "support/shots.h"

#include <fmt/core.h>

namespace korvanta::hero {
namespace {

using avatar::charactor_custom;

/// Each hero model in each of its hats, shirts, masks and bags, in sheets under build/shots/hero/outfits/, and checked
/// by where they sit on him.
class HeroOutfitsPicture : public ProvingGround {
protected:
    // The cut-out starts at pixel 530, 380, so a frame has to be at least 750 by 680 pixels.
    static constexpr Int2 cell{220, 300};

    HeroOutfitsPicture() {
        place({0, 0, 0}, 0);
        camera->setEnabled(false);
        outfits = charactor_custom::instance;
    }

    Vec3 boneAt(std::string_view name) const { return animator->bone(name)->position(); }
    Bitmap frameFrom(Vec3 offset, float yaw) {
        camera->object().setPose({heroAt() + offset, fromEuler(8, yaw, 0)});
        return drawFrame(world);
    }
    /// Rows count from the top; pictures, like the screen, from the bottom.
    void paste(Bitmap& sheet, const Bitmap& frame, int column, int row) {
        // In a sheet 1200 pixels high, row 0 starts at 900 and row 3 at 0.
        const int bottom = sheet.size().y - cell.y * (row + 1);
        for (int y = 0; y < cell.y; ++y)
            for (int x = 0; x < cell.x; ++x) sheet.at(cell.x * column + x, bottom + y) = frame.at(530 + x, 380 + y);
    }
    /// Where a thing worn is drawn, about the head.
    Bounds boundsOf(const Ref<Object>& worn) const { return worn->getInChildren<MeshRenderer>()->bounds(); }

    Ref<charactor_custom> outfits;
};

TEST_F(HeroOutfitsPicture, EveryModelWearsEachThingWhereItBelongs) {
    constexpr int columns = charactor_custom::hatCount;
    // The screen controls would otherwise be drawn over the pictures.
    hud.canvas->setActive(false);
    // Each model takes two rows, the view from the front above the view from the side and behind.
    Bitmap sheet({cell.x * columns, cell.y * 2 * charactor_custom::modelCount});
    for (int model = 0; model < charactor_custom::modelCount; ++model) {
        const avatar::Charactorsetting& outfit = outfits->charactorsetting[model];
        // Items change at the end of a pass, so column i shows the result of i changes and is held
        // against hat i. Masks and bags are checked only while i is within their own counts.
        for (int i = 0; i < columns; ++i) {
            // The frames let the last change reach the skeleton and the drawn bounds before they
            // are read.
            step(2);
            const Vec3 head = boneAt("Head");
            if (i > 0) {
                const Bounds hat = boundsOf(outfit.hats[i]);
                EXPECT_GT(hat.max.y, head.y + 0.18f) << "model " << model << ", hat " << i << " is on top";
                // Heights are flattened out, so this asks only that the hat is centred over the
                // head; the line before deals with how high it sits.
                EXPECT_LT(distance(hat.center() * Vec3{1, 0, 1}, head * Vec3{1, 0, 1}), 0.08f) << model << ", " << i;
            }
            if (i > 0 && i < charactor_custom::maskCount) {
                const Bounds mask = boundsOf(outfit.mask[1]);
                EXPECT_GT(mask.max.z, head.z + 0.1f) << "model " << model << "'s mask is over his face";
                EXPECT_LT(mask.max.y, head.y + 0.15f);
            }
            paste(sheet, frameFrom({0, 1.45f, 1.5f}, 180), i, model * 2);
            if (i > 0 && i < charactor_custom::bagCount) {
                const Bounds bag = boundsOf(outfit.bags[i]);
                EXPECT_LT(distance(bag.center() * Vec3{1, 0, 1}, heroAt()), 0.35f) << model << ", bag " << i;
            }
            paste(sheet, frameFrom({-1.6f, 1.3f, -0.5f}, 70), i, model * 2 + 1);
            outfits->sethats();
            outfits->setmask();
            // The shirt changes after columns 2, 5, 8 and so on, so each one is seen with several
            // hats.
            if (i % 3 == 2) outfits->setshirt();
            if (i < charactor_custom::bagCount) outfits->setbag();
            if (i == 6) outfits->setglass();
        }
        // The call switches the glasses over, so it is made only if they are on; the next model
        // then starts without them.
        if (outfits->glasses->isActiveSelf()) outfits->setglass();
        outfits->changecharactor();
    }
    saveShot(sheet, "hero/outfits/sheet");
}

TEST_F(HeroOutfitsPicture, TheGlassesStayOnWhoeverPlaysAndBendWithHim) {
    // They are put on once, before the loop, so later models pass only if the glasses carry over.
    outfits->setglass();
    for (int model = 0; model < charactor_custom::modelCount; ++model) {
        moveStick({0, 1});
        wait(0.6f);
        const Object& head = *animator->bone("Head");
        const Vec3 worn = outfits->glasses->getInChildren<MeshRenderer>()->bounds().center();
        // Undoing the head's rotation expresses the offset in the head's own axes. If he turns to
        // face +X, glasses 0.064 m ahead in the world's x come back as 0.064 in z, so one expected
        // value serves for every pose.
        const Vec3 onHead = inverse(head.rotation()) * (worn - head.position());
        // Before the eyes, a hand's breadth over the head's joint, whichever way the head turns as he walks.
        EXPECT_THAT(onHead, IsNear(Vec3(0, 0.096f, 0.064f), 0.01f)) << "model " << model;
        // The stick is let go before the change, and two frames pass before the next model is
        // asked to walk.
        releaseAll();
        outfits->changecharactor();
        step(2);
    }
}

} // namespace
} // namespace korvanta::hero
