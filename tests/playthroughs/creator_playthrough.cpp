/*
 * Drives the avatar creator through its controls and checks the result in three places: what the
 * screen shows, the record of the character being dressed, and the stored preferences. A test
 * enters through the first launch, which leads straight to the creator. To see the creator as a
 * returning player does, it saves an avatar, restarts and comes in again from the menu. Most
 * checks go through the customisation manager's selected character, so they hold only while the
 * creator is open. Taps are followed by a few frames or a short wait before the outcome is read.
 */
#include "avatar/character_customization.h"
#include "avatar/creator_manager.h"
#include "avatar/keys.h"
#include "common/tags.h"
#include "content/screens/icons.h"
#include "platform/render/camera.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/graphics.h"
#include "support/playthrough.h"

#include <fmt/format.h>

namespace korvanta {
namespace {

using avatar::characterCustomizationManager;

class CreatorPlaythrough : public Playthrough {
protected:
    // Launches into the creator of a first run. The question is answered only when `asked` is true
    // and the device is reachable; a later launch in the same test passes false, or the wait for
    // "Accept" would find nothing to accept.
    void reachCreator(bool asked = true) {
        launch();
        if (asked && options.device.reachable) {
            waitForControl("Accept");
            tap("Accept");
        }
        waitForScene("creator");
        step(30);
    }

    // The way in once an avatar has been saved. It launches nothing itself, so call restart()
    // first or already be on the way to the menu.
    void openCreatorFromMenu() {
        waitForScene("menu");
        step(2);
        tap("Avatar");
        waitForScene("creator");
        step(30);
    }

    // Returns a reference to the live record, which changes with each tap. Copy a value out to
    // compare it before and after, and fetch the record afresh after a restart.
    const avatar::Vestara_CharacterData& worn() {
        return characterCustomizationManager::instance->SelectedCharacter->StoredCharacterData;
    }

    /// The texture path that the worn record holds for a property of one kind of mesh, "" without one.
    std::string paintOn(std::string_view tag, int material = 0) {
        // Tag and material slot must both match, as one mesh may hold several paints: a top keeps
        // its print in slot 0 and the trim of that print in slot 1.
        for (const avatar::Vestara_Property& p : worn().TextureProperties)
            if (p.meshTag == tag && p.materialIndex == material) return p.stringValue;
        return "";
    }

    /// Whether the tile of that name shows the mark of the one chosen.
    bool marked(std::string_view tile) {
        // A tile counts as unmarked both when it has no such child and when the child is inactive.
        const Ref<Object> chosen = control(tile).findBelow("Chosen");
        return chosen && chosen->isActive();
    }

    // Opens a tab and gives the panels and the view time to settle, so that the next tap or shot
    // does not catch them on the move.
    void openTab(std::string_view tab) {
        tap(tab);
        wait(1.2f);
    }
};

TEST_F(CreatorPlaythrough, TheFirstAvatarReachesTheMenuAndComesBackAfterARestart) {
    reachCreator();
    EXPECT_TRUE(sees("Choose your look"));
    shot("creator-first");
    const float facing = world().findByName("Turntable")->localEuler().y;
    // A swipe of 200 pixels to the left. The check takes the size of the turn and not its
    // direction.
    dragAt({1000, 300}, {800, 300});
    EXPECT_GT(std::abs(world().findByName("Turntable")->localEuler().y - facing), 5) << "a swipe turns the model";
    tap("Look 5");
    wait(0.5f);
    EXPECT_EQ(worn().HairNames[0], "Bob");
    shot("creator/first-woman");
    EXPECT_TRUE(marked("Look 5"));
    tap("Look 3");
    wait(0.5f);
    EXPECT_TRUE(marked("Look 3") && !marked("Look 5")) << "the look chosen is marked";
    type("Name", "Mira");
    tap("Customise");
    wait(1.2f);
    EXPECT_TRUE(sees("Skin tone")) << "customising begins with the body";
    EXPECT_FALSE(world().findByName("Looks tab")) << "the first run offers the way back instead of the saved looks";
    tap("Back to looks");
    step(2);
    EXPECT_TRUE(sees("Choose your look"));
    EXPECT_TRUE(marked("Look 3"));
    tap("Customise");
    wait(1.2f);
    tap("Details on");
    wait(1.2f);
    EXPECT_EQ(paintOn("AvatarFace"), "T_Face_Freckles") << "the face takes freckles";
    shot("creator/freckles");
    // From the freckles, the first step back returns to where the list stood before, and the
    // second passes its start and lands on the last entry, the face paint.
    tap("Details back");
    tap("Details back");
    wait(0.5f);
    EXPECT_EQ(paintOn("AvatarFace"), "T_Face_Paint") << "the arrows wrap round";
    shot("creator/face-paint");
    // Two steps on undo the two back, so the freckles are worn again. The check after the restart
    // relies on this.
    tap("Details on");
    tap("Details on");
    step(2);
    const std::string skin = worn().ColorProperties.at(0).stringValue;
    const float before = world().findByName("Turntable")->localEuler().y;
    // A sideways drag like this would turn the model if it reached past the pad, so the
    // turntable's angle is compared as well as the tint.
    drag("Skin pad", {70, 0});
    EXPECT_NE(worn().ColorProperties.at(0).stringValue, skin) << "the pad tints the skin";
    EXPECT_NEAR(world().findByName("Turntable")->localEuler().y, before, 0.01f) << "and does not turn the model";
    openTab("Hair");
    tap("Style 5");
    step(5);
    EXPECT_EQ(worn().HairNames[0], "Curls");
    EXPECT_TRUE(marked("Style 5") && !marked("Style 1")) << "the hairstyle worn is marked";
    tap("Hair back");
    step(2);
    EXPECT_TRUE(marked("Style 4") && !marked("Style 5")) << "the arrows move the mark";
    // Returns from style 4 to style 5, the curls that are expected after the restart.
    tap("Hair on");
    shot("creator-hair");
    // Auburn.
    slide("Hue slider", 0.04f);
    slide("Colour slider", 0.75f);
    slide("Shade slider", 0.55f);
    step(2);
    // The colours are compared as hex text, the form in which the record keeps them.
    const Ref<SkinnedMeshRenderer> body = world().findByName("Body")->get<SkinnedMeshRenderer>();
    EXPECT_EQ(toHex(body->ownMaterials()[1]->color("_HairTint"), true), worn().HairColor[0].stringValue)
        << "the brows take the colour of the hair";
    openTab("Tops");
    scrollTo("Mustard Hoodie");
    tap("Mustard Hoodie");
    step(5);
    // Slot 0 of the apparel holds the top. The name carries no colour, so it is the mark on the
    // tile that tells the mustard hoodie from the gray one.
    EXPECT_EQ(worn().ApparelNames[0], "Hoodie_01");
    EXPECT_TRUE(marked("Mustard Hoodie") && !marked("Gray Hoodie")) << "the garment worn is marked";
    tap("Print on");
    tap("Print on");
    step(2);
    EXPECT_EQ(paintOn("AvatarTop"), "T_Print_Checks");
    EXPECT_EQ(paintOn("AvatarTop", 1), "T_Print_Checks_Fine") << "with its trim";
    // Changes to another colour and back without touching the print. The checks after the restart
    // still expect the checked print, so it has to outlast both changes.
    scrollTo("Navy Hoodie");
    tap("Navy Hoodie");
    step(5);
    EXPECT_TRUE(marked("Navy Hoodie") && !marked("Mustard Hoodie"));
    scrollTo("Mustard Hoodie");
    tap("Mustard Hoodie");
    step(5);
    shot("creator-clothes");
    tap("Fold");
    wait(1.5f);
    EXPECT_TRUE(sees("Show")) << "the panels fold away to show the whole model";
    const auto foldIcon = [&] { return control("Fold").child(0).get<ui::Text>()->text; };
    EXPECT_EQ(foldIcon(), icons::expand) << "and the fold's arrow turns to say that they come back";
    EXPECT_FALSE(canTap("Print on"));
    openTab("Trousers");
    wait(0.5f);
    EXPECT_TRUE(sees("Hide")) << "a tab opens the panels again";
    EXPECT_EQ(foldIcon(), icons::collapse);
    EXPECT_TRUE(canTap("Regular Jeans"));
    tap("Save");
    tap("Done");
    waitForScene("menu");
    step(2);
    EXPECT_TRUE(sees("Mira"));
    // The preference counts from zero: "Look 3" is stored as 2.
    EXPECT_EQ(prefs().getInt(avatar::keys::presetNumber), 2);
    EXPECT_TRUE(world().findByName("Preset 2")->isActive());

    // From here on, what is worn has been read back from storage.
    restart();
    openCreatorFromMenu();
    EXPECT_EQ(worn().HairNames[0], "Curls");
    EXPECT_EQ(worn().ApparelNames[0], "Hoodie_01");
    EXPECT_EQ(paintOn("AvatarFace"), "T_Face_Freckles") << "the face details were saved";
    EXPECT_EQ(paintOn("AvatarTop"), "T_Print_Checks") << "and the print";
    EXPECT_TRUE(sees("Mira"));
    // Leaves without saving, which must lose neither the name nor the portrait.
    tap("Done");
    waitForScene("menu");
    step(2);
    EXPECT_TRUE(sees("Mira")) << "leaving the creator keeps the name";
    EXPECT_EQ(prefs().getInt(avatar::keys::presetNumber), 2) << "and the portrait";
}

TEST_F(CreatorPlaythrough, BootsStayOnWithEveryPairOfTrousers) {
    reachCreator();
    tap("Customise");
    step(5);
    avatar::CharacterCustomization& avatar = *characterCustomizationManager::instance->SelectedCharacter;
    // Looks at what is drawn and not at the record, which could still name the boots while their
    // mesh is hidden. The shoes are fetched from slot 3 on each call, and one skin both enabled
    // and visible is enough.
    const auto shoesShown = [&] {
        const Ref<Object> shoes = avatar.ApparelObjects[3];
        if (!shoes || !shoes->isActive()) return false;
        for (const Ref<SkinnedMeshRenderer>& skin : shoes->getAllInChildren<SkinnedMeshRenderer>())
            if (skin->isEnabled() && skin->isVisible()) return true;
        return false;
    };
    // The boots first, then the jeans, and the boots again.
    const auto pick = [&](std::string_view tab, std::string_view tile) {
        openTab(tab);
        scrollTo(tile);
        tap(tile);
        step(5);
    };
    pick("Shoes", "Leather Boots");
    EXPECT_TRUE(shoesShown());
    pick("Trousers", "Dark Jeans");
    EXPECT_EQ(worn().ApparelNames[3], "Boots_01");
    EXPECT_TRUE(shoesShown()) << "the jeans leave the boots on";
    pick("Shoes", "Leather Boots");
    EXPECT_TRUE(shoesShown()) << "and picking them again keeps them on";
    shot("creator/boots-and-dark-jeans");

    // In the city he wears them too.
    tap("Save");
    tap("Done");
    waitForScene("menu");
    step(2);
    tap("Open world");
    waitForScene("openworld");
    waitUntil("the city", [&] { return bool(world().findByName("City")); });
    // The intro may or may not be up, so its button is tapped only if it is there.
    if (canTap("Let's go")) tap("Let's go");
    wait(1);
    const Ref<Object> hero = world().findByTag(tags::playerbot);
    ASSERT_TRUE(hero);
    int boots = 0;
    // Adds one for each skin that passes all three tests. find() returns 0 for a name that begins
    // with "Boots_01", hence the comparison with npos.
    for (const Ref<SkinnedMeshRenderer>& skin : hero->getAllInChildren<SkinnedMeshRenderer>())
        boots += skin->object().name().find("Boots_01") != std::string::npos && skin->object().isActive() &&
                 skin->isEnabled();
    EXPECT_GT(boots, 0) << "in his boots in the city";
    shot("city/boots-and-dark-jeans");
}

TEST_F(CreatorPlaythrough, EveryHairStyleShowsWholeBelowTheNameCard) {
    reachCreator();
    tap("Customise");
    step(5);
    avatar::CharacterCustomization& avatar = *characterCustomizationManager::instance->SelectedCharacter;
    // Measured once and used for every style and tab, so the check assumes that the card stays
    // where it is.
    const Rect card = world().findByName("Player")->get<ui::Element>()->screenRect();
    // The top of the hair lies clear of the card: under it, beside it, or out of the view.
    const auto hairClearsTheCard = [&] {
        const Ref<Camera> lens = Camera::main(world());
        for (const Ref<Object>& hair : avatar.HairObjects) {
            if (!hair) continue;
            for (const Ref<SkinnedMeshRenderer>& skin : hair->getAllInChildren<SkinnedMeshRenderer>()) {
                const Bounds box = skin->bounds();
                // One point stands for the hair: the middle of the top face of its bounding box,
                // projected to the screen. Hair that reaches the card only with its sides is not
                // noticed.
                const Vec3 top = lens->worldToScreen({box.center().x, box.max.y, box.center().z});
                if (card.contains(Vec2(top))) return false;
            }
        }
        return true;
    };
    openTab("Hair");
    for (int style = 1; style <= 10; ++style) {
        tap(fmt::format("Style {}", style));
        wait(1);
        EXPECT_TRUE(hairClearsTheCard()) << "style " << style;
    }
    tap("Style 9");
    wait(1);
    shot("creator/hair-bun");
    // The bun in the other tabs' views.
    for (const char* tab : {"Body", "Tops", "Beard", "Trousers", "Looks"}) {
        openTab(tab);
        EXPECT_TRUE(hairClearsTheCard()) << tab;
        shot(fmt::format("creator/hair-bun-{}", tab));
    }
}

TEST_F(CreatorPlaythrough, ALookNotYetOwnedIsOfferedAndLocksTheTabsUntilAnOwnedOneIsChosen) {
    reachCreator();
    wait(1.5f);
    tap("Save and play");
    // Ownership is indexed from zero, so entry 0 is "Saved look 1" and entry 1 "Saved look 2".
    // Both are set before the restart, for the creator to find them when it opens.
    prefs().setInt(avatar::keys::presetOwned[0], 1);
    prefs().setInt(avatar::keys::presetOwned[1], 0);
    restart();
    openCreatorFromMenu();
    openTab("Looks");
    tap("Saved look 2");
    step(5);
    EXPECT_TRUE(sees("Locked") && canTap("Unlock with a video")) << "offered";
    EXPECT_FALSE(canTap("Save")) << "a look that is not owned is not saved";
    EXPECT_FALSE(canTap("Hair")) << "nor dressed";
    tap("Saved look 1");
    step(5);
    EXPECT_FALSE(canTap("Unlock with a video"));
    EXPECT_TRUE(canTap("Save") && canTap("Hair"));
}

TEST_F(CreatorPlaythrough, ALockedItemIsUnlockedByAnAdvertAndStaysSo) {
    reachCreator();
    wait(1.5f);
    tap("Save and play");
    restart();
    openCreatorFromMenu();
    openTab("Tops");
    // In this preference 1 means locked and 0 unlocked.
    EXPECT_EQ(prefs().getInt("MaleHoodie_01MustardLocked"), 1);
    scrollTo("Mustard Hoodie");
    tap("Mustard Hoodie");
    step(5);
    EXPECT_TRUE(sees("Locked"));
    shot("creator/offer");
    tap("Unlock with a video");
    step(10);
    // A video may not be ready at the first request. The notice is then dismissed and the request
    // made once more after six seconds.
    if (sees("No video available")) {
        tap("OK");
        wait(6);
        tap("Unlock with a video");
    }
    waitForText("Reward earned", 20);
    hold("Close");
    step(2);
    release("Close");
    waitForText("It is yours to wear.");
    EXPECT_EQ(prefs().getInt("MaleHoodie_01MustardLocked"), 0);
    tap("OK");
    // Leaves by "Done" with no tap on "Save", so the hoodie found after the restart was stored by
    // the unlocking itself.
    tap("Done");

    restart();
    openCreatorFromMenu();
    EXPECT_EQ(prefs().getInt("MaleHoodie_01MustardLocked"), 0);
    EXPECT_EQ(worn().ApparelNames[0], "Hoodie_01") << "the unlocked item was saved";
}

TEST_F(CreatorPlaythrough, EveryTabFitsTheSmallestAndTheWidestScreen) {
    bool asked = true;
    for (const Int2& size : {Int2{800, 480}, Int2{2400, 1080}}) {
        options.device.screen = size;
        // exchange() hands over true for the first screen and false for the next, so the question
        // is expected at the first launch only.
        reachCreator(std::exchange(asked, false));
        wait(1.5f);
        tap("Save and play");
        restart();
        openCreatorFromMenu();
        type("Name", "User_82564781");
        const std::string suffix = "-" + std::to_string(size.x);
        for (const char* tab : {"Looks", "Body", "Hair", "Tops", "Trousers", "Shoes", "Beard"}) {
            openTab(tab);
            shot("creator/" + std::string(tab) + suffix);
        }
        openTab("Tops");
        tap("Uniforms");
        wait(1.2f);
        shot("creator/Uniforms" + suffix);
        const auto rectOf = [&](std::string_view name) {
            return world().findByName(name)->get<ui::Element>()->screenRect();
        };
        EXPECT_LT(rectOf("Tab bar").max.x, rectOf("Player").min.x)
            << "the tabs, with the uniforms', clear the name card";
        // The game is closed before its preferences are cleared. With an avatar still stored, the
        // next launch would open the menu, and reachCreator() would wait in vain for the creator.
        quit();
        prefs().removeAll();
    }
}

} // namespace
} // namespace korvanta
