/*
 * Drives the character creator as its screens do, and checks what is worn, what is shown and what
 * is stored. The Creator fixture loads the scene into a fresh world, and its helpers reach the
 * manager, the male model and the tabs. Most tests call open() first, then change something
 * through a picker, slider or button. They read the result from StoredCharacterData, from the
 * materials or from the preferences, where the locks and the chosen avatar are kept. Tests that
 * are not about the first run end it by saving an avatar before they shop.
 */
#include "avatar/character_customization.h"
#include "avatar/creator_manager.h"
#include "avatar/creator_menus.h"
#include "avatar/option_widgets.h"
#include "avatar/ui_binder.h"
#include "common/scene_numbers.h"
#include "content/catalogue.h"
#include "content/scenes/creator/creator.h"
#include "content/sounds/menu_sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/resources.h"
#include "platform/ui/controls.h"
#include "support/world_test.h"

#include <cmath>

namespace korvanta::avatar {
namespace {

/// The creator scene on its own, as a first launch finds it.
class Creator : public WorldTest {
protected:
    // Resources are defined before the scene that uses them is built. The wait carries the scene
    // past its first second, after which the first launch has written its locks. The test of an
    // early save loads the scene itself to avoid this wait.
    void open() {
        content::defineResources(world.resources());
        world.scenes().define({"creator", sceneNumbers::creator, content::buildCreator});
        world.scenes().load("creator");
        run(1.2f);
    }

    // The instance is looked up at every call, so the helper still gives the right manager after
    // the scene is loaded again. Call it only once a scene is loaded, and do not keep the
    // reference across a load.
    characterCustomizationManager& manager() { return *characterCustomizationManager::instance; }
    CharacterCustomization& male() { return *manager().maleCharacter; }
    // Puts away the first-run panel, which otherwise stands in place of the customization panel,
    // then picks the tab. The frame at the end lets the newly shown widgets start. Tab 1 holds the
    // body and face, 2 the hair, 3 the tops and 6 the beard.
    void openTab(int tab) {
        manager().FirstTimePanel->setActive(false);
        manager().CharacterCustomizationPanel->setActive(true);
        manager().EnableDisableCustomizationsButtons(tab);
        runFrames(1);
    }
    // Opens the hair tab and binds the picker of slot 0 to the male model, so setOption() acts on
    // him. Each call opens the tab and binds again, which also makes it usable after a purchase
    // has hidden the panel.
    Option_Picker& hairPicker() {
        openTab(2);
        for (const Ref<Option_Picker>& picker : world.findAll<Option_Picker>())
            if (picker->CustomizationType == Option_Picker::Kind::Hair && picker->Slot == 0) {
                picker->InitializeUIElement(male(), *manager().ccUIUtil);
                return *picker;
            }
        // A reference has to be returned, so a missing picker ends the test by an exception.
        throw std::runtime_error("no hair picker");
    }
    /// Ends the first run, as the first save does.
    void saveFirstAvatar() { ASSERT_TRUE(manager().SaveCharacter()); }
};

TEST_F(Creator, AFirstLaunchNamesThePlayerAndLocksAllButTheFreeItems) {
    open();
    const std::string name = prefs.getString("UserName");
    ASSERT_TRUE(name.starts_with("User_")) << name;
    // The prefix "User_" has five characters, so "User_327" leaves 327, the lowest number allowed.
    const int number = std::stoi(name.substr(5));
    EXPECT_TRUE(number >= 327 && number <= 93358) << number;
    // Gender is stored as 1 for the man; a later test stores 2 for the woman.
    EXPECT_EQ(prefs.getInt("GenderSelected"), 1);
    EXPECT_EQ(prefs.getInt("AvatarSelected"), 0);
    EXPECT_EQ(prefs.getInt("FirstTime_Played"), 1);
    for (const char* preset : {"MaleWhite", "MaleAsian", "MaleBlack", "FemaleWhite", "FemaleAsian", "FemaleBlack"})
        EXPECT_EQ(prefs.getInt(preset), 0) << preset;
    // A 1 means locked and a 0 free. Hair keys hold the option and then the slot: option 4 of slot
    // 0 is Male40Locked, so Male12Locked is option 1 of slot 2. Clothing keys hold the item and
    // then its colour, if it has one.
    const std::pair<const char*, int> locks[] = {
        {"Male00Locked", 0},
        {"Male10Locked", 0},
        {"Male20Locked", 1},
        {"Male92Locked", 1},
        {"Male12Locked", 0},
        {"FeMale00Locked", 0},
        {"FeMale10Locked", 1},
        {"MaleTShirt_01GrayLocked", 0},
        {"MaleHoodie_01MustardLocked", 1},
        {"MaleUnderwear_01Locked", 0},
        {"FeMaleJogging_Pants_01BlackLocked", 0},
        {"FeMaleSkirt_01RedLocked", 1},
    };
    for (const auto& [key, locked] : locks) EXPECT_EQ(prefs.getInt(key), locked) << key;
    // The test asks whether the key exists, because a free item has a key too, with the value 0.
    EXPECT_FALSE(prefs.has("MaleNoneLocked")) << "what takes a slot off is never locked";
    EXPECT_EQ(male().StoredCharacterData.HairNames[0], "SidePart") << "the first look is on";
}

TEST_F(Creator, ALockedHairstyleIsOfferedAndAFreeOneSaved) {
    open();
    // Saving first leaves the first-run state, so the next choice is treated as shopping.
    saveFirstAvatar();
    // Option 4 is locked, so choosing it does two things: the model wears it as a preview, and the
    // manager holds its price and lock key as the offer.
    hairPicker().setOption(4);
    EXPECT_TRUE(manager().PurchaseBtn->isActiveSelf());
    EXPECT_EQ(manager().Cost, 4000);
    EXPECT_EQ(manager().ApparelName, "Male40Locked");
    EXPECT_EQ(male().StoredCharacterData.HairNames[0], "Curls") << "worn to be seen";

    // Saved now, the file keeps the style that is owned.
    ASSERT_TRUE(manager().SaveCharacter());
    // LoadFromJSON() reads the record that CharacterName names, so the name is pointed at the
    // saved avatar. Reading it back shows what the file holds, not what the model was wearing.
    male().CharacterName = "SavedCharacter";
    male().LoadFromJSON();
    EXPECT_EQ(male().StoredCharacterData.HairNames[0], "SidePart");

    // Option 1 is free, so choosing it must withdraw the earlier offer completely. A price or key
    // left behind could be charged to the wrong item.
    hairPicker().setOption(1);
    EXPECT_FALSE(manager().PurchaseBtn->isActiveSelf());
    EXPECT_EQ(manager().Cost, 0);
    EXPECT_EQ(manager().ApparelName, "");
}

TEST_F(Creator, AnAdvertUnlocksWhatIsOfferedAndAnEmptyOfferWritesNoKey) {
    open();
    saveFirstAvatar();
    // With no offer the lock key is the empty string, and writing it would leave a nameless entry
    // in the preferences.
    manager().purchaseitem();
    EXPECT_FALSE(prefs.has("")) << "nothing was on offer";
    hairPicker().setOption(4);
    manager().purchaseitem();
    // Unlocking writes 0 to the offered key, the same value that free items have from the start.
    EXPECT_EQ(prefs.getInt("Male40Locked"), 0);
    EXPECT_EQ(prefs.getInt("MaleWhite"), 1) << "the preset being edited is owned";
    EXPECT_TRUE(manager().PurchaseSuccesssfullPanel->isActiveSelf());
    EXPECT_FALSE(manager().HairPanel->isActiveSelf()) << "its badges are made again";
    // The panel comes back by itself after a short delay, so time has to pass before it is
    // checked.
    run(0.3f);
    EXPECT_TRUE(manager().HairPanel->isActiveSelf());
}

TEST_F(Creator, AnAvatarSavedWithinTheFirstSecondStillLocksTheShop) {
    content::defineResources(world.resources());
    world.scenes().define({"creator", sceneNumbers::creator, content::buildCreator});
    world.scenes().load("creator");
    // Two frames are far less than the first second that open() waits out, so the locks may not be
    // written yet when the avatar is saved.
    runFrames(2);
    EXPECT_TRUE(manager().SaveCharacter());
    EXPECT_EQ(prefs.getInt("1stTimeCharacterSelectionNew"), 1);
    // The 1 shows that the lock table really was written, since a locked item is what a skipped
    // set-up would miss.
    EXPECT_EQ(prefs.getInt("MaleHoodie_01MustardLocked"), 1);
    EXPECT_EQ(prefs.getInt("MaleTShirt_01GrayLocked"), 0);
}

TEST_F(Creator, ALaterVisitPutsTheSavedWomanOnStageWithoutABeardTab) {
    open();
    // These calls follow a player's path through the first run: choose the preset, its number and
    // the gender, then load its record onto the model.
    manager().SelectedPreset("FemaleAsian");
    manager().PresetSelected(4);
    manager().SelectGender(false);
    manager().ccUIUtil->setandLoadCharacterName("FemaleAsian");
    run(0.2f);
    // This must hold before the save, or the later check for the same hair would prove nothing.
    ASSERT_EQ(manager().customizer->StoredCharacterData.HairNames[0], "Bob");
    ASSERT_TRUE(manager().SaveCharacter());
    EXPECT_EQ(prefs.getInt("GenderSelected"), 2);
    EXPECT_EQ(prefs.getInt("FemaleAsian"), 1);

    // The second load keeps the preferences and the saved file but builds a new manager, which
    // makes it a later visit. The checks below therefore read what was stored, not what was left
    // in memory.
    world.scenes().load("creator");
    run(0.5f);
    EXPECT_FALSE(manager().firstTime);
    EXPECT_FALSE(manager().FirstTimePanel->isActiveSelf());
    EXPECT_EQ(manager().SelectedCharacter.get(), manager().FemaleCharacter.get());
    EXPECT_TRUE(manager().FemaleCharacter->object().isActive());
    EXPECT_FALSE(manager().maleCharacter->object().isActive());
    EXPECT_EQ(manager().FemaleCharacter->StoredCharacterData.HairNames[0], "Bob");
    EXPECT_FALSE(manager().CustomizationIcon[6]->object().isActiveSelf()) << "no beard for her";
    EXPECT_EQ(manager().LoadedCharValue, prefs.getInt("AvatarNumber"));
}

TEST_F(Creator, WithoutAnAdvertsManagerTheVideoIsSaidToBeMissing) {
    open();
    // The scene on its own has no adverts manager, so the request must end in a message to the
    // player.
    manager().Purchase_Via_Ad();
    EXPECT_TRUE(manager().VideoNotAvailable->isActiveSelf());
}

TEST_F(Creator, BadSelectionsAndValuesChangeNothing) {
    open();
    CharacterCustomization& model = male();
    // This is a copy, not a reference; otherwise the comparisons below would set the record
    // against itself.
    const Vestara_CharacterData before = model.StoredCharacterData;
    // Set-up can run more than once on the same model, so it must not append its slots again.
    const int slots = model.HairObjects.count();
    model.Initialize();
    EXPECT_EQ(model.HairObjects.count(), slots) << "a second set-up does not grow the slots";
    // Each call has one argument out of range: the first is -1 or 99, the third 99, and further
    // down the second is 17. A call that is refused must leave the stored names as they were.
    model.setApparel(-1, 0, 0);
    model.setApparel(99, 0, 0);
    model.setApparel(0, 0, 99);
    model.setHair(-3, 0);
    model.setApparel(0, 17, 0);
    // NaN is false in every ordering comparison, so a check written as "below the minimum or above
    // the maximum" lets it through. It needs a test of its own.
    model.setBlendshapeByName("Heavy", NAN, true);
    model.setFloatProperty({"Height", "", INFINITY}, true);
    EXPECT_EQ(model.StoredCharacterData.ApparelNames, before.ApparelNames);
    EXPECT_EQ(model.StoredCharacterData.HairNames, before.HairNames);
    EXPECT_EQ(model.StoredCharacterData.FloatProperties.size(), before.FloatProperties.size());
    // A path from the file names a resource, never a file on the disk.
    model.setTextureProperty({"_MainTex", "/etc/passwd"}, false);
    for (const MaterialPtr& material : model.getRelevantMaterials(-1, "")) EXPECT_FALSE(material->texture("_MainTex"));
}

TEST_F(Creator, ProportionalSlidersGiveUpTheExcessInProportion) {
    open();
    openTab(1);
    manager().ccUIUtil->Initialize(male());
    Option_Proportional_Sliders& build = *world.find<Option_Proportional_Sliders>();
    ASSERT_EQ(build.sliders.count(), 3);
    // The starting values add up to 1. They are set without notifying, because otherwise each one
    // would already push the others about.
    build.sliders[0]->setValue(0.5f, ui::Notify::No);
    build.sliders[1]->setValue(0.3f, ui::Notify::No);
    build.sliders[2]->setValue(0.2f, ui::Notify::No);
    // Raising the first slider from 0.5 to 0.8 makes the sum 1.3, so the other two must give up
    // 0.3. They hold 0.3 and 0.2, so they lose 0.18 and 0.12 and end at 0.12 and 0.08.
    build.sliders[0]->setValue(0.8f);
    EXPECT_NEAR(build.sliders[1]->value(), 0.12f, 1e-4f);
    EXPECT_NEAR(build.sliders[2]->value(), 0.08f, 1e-4f);
    manager().ccUIUtil->Initialize(male());
    EXPECT_EQ(build.sliders.count(), 3) << "binding again does not add sliders";
}

TEST_F(Creator, TheFacePadDrivesFourGroupsOfShapes) {
    open();
    openTab(1);
    manager().ccUIUtil->Initialize(male());
    Option_Grid_Picker* face = nullptr;
    for (const Ref<Option_Grid_Picker>& pad : world.findAll<Option_Grid_Picker>())
        if (pad->CustomizationType == Option_Grid_Picker::Kind::Blendshape) face = pad.get();
    ASSERT_TRUE(face);
    // A shape that is not in the record gives -1, so one that was never written cannot pass for a
    // weight of 0.
    const auto weight = [&](const std::string& shape) {
        const auto& shapes = male().StoredCharacterData.Blendshapes;
        const auto found = std::ranges::find(shapes, shape, &Vestara_Property::propertyName);
        return found == shapes.end() ? -1.f : found->floatValue;
    };
    // The middle of the pad is neutral: all four shapes are written, each with weight 0.
    face->updateValue(0.5f, 0.5f);
    for (const char* shape : {"JawWidth", "Cheeks", "BrowHeight", "ChinLength"}) EXPECT_EQ(weight(shape), 0) << shape;
    // At the corner, one shape of each opposing pair is at full weight and the other stays at 0,
    // since a pad position cannot pull both ways along an axis.
    face->updateValue(1, 1);
    EXPECT_EQ(weight("JawWidth"), 1);
    EXPECT_EQ(weight("BrowHeight"), 1);
    EXPECT_EQ(weight("Cheeks"), 0);
    EXPECT_EQ(weight("ChinLength"), 0);
}

TEST_F(Creator, TheColourPickerDyesEveryHairSlot) {
    open();
    openTab(2);
    manager().ccUIUtil->Initialize(male());
    Option_Color_Picker& picker = *world.find<Option_Color_Picker>();
    // Saturation and value are raised before the hue, because at zero saturation or value every
    // hue gives the same grey or black.
    picker.setSat(1);
    picker.setVal(1);
    picker.setHue(0.6f);
    const Color blue = toColor(Hsv{0.6f, 1, 1});
    for (const Vestara_Property& slot : male().StoredCharacterData.HairColor)
        EXPECT_EQ(slot.stringValue, toHex(blue, true));
    // Besides the record, the colour has to reach the materials on show: the hair's own tint and
    // the hair tint on the main mesh.
    const Ref<SkinnedMeshRenderer> hair = male().HairObjects[0]->get<SkinnedMeshRenderer>();
    EXPECT_EQ(toHex(hair->ownMaterial(0).color("_Tint")), toHex(blue));
    EXPECT_EQ(toHex(male().MainMesh->ownMaterial(1).color("_HairTint")), toHex(blue)) << "the brows follow";
}

TEST_F(Creator, PickersWrapAndTheBodyScales) {
    open();
    Option_Picker& picker = hairPicker();
    picker.setOption(0);
    // Going left from the first of ten options wraps to the last. The text counts from 1, so index
    // 9 reads "10/10" and index 0 reads "1/10".
    picker.navLeft();
    EXPECT_EQ(picker.OptionText->text, "10/10");
    picker.navRight();
    EXPECT_EQ(picker.OptionText->text, "1/10");
    picker.setOption(3);
    ASSERT_EQ(picker.Tiles.count(), 10);
    for (int i = 0; i < picker.Tiles.count(); ++i)
        EXPECT_EQ(picker.Tiles[i]->SelectedIcon->isActiveSelf(), i == 3)
            << "only the tile of the style shown is marked";

    male().setFloatProperty({"Height", "", 1.2f}, true);
    run(0.05f);
    EXPECT_NEAR(male().object().localScale().x, 1.2f, 1e-4f);
    // The head counters half of the body's growth. At height 1.2 its own scale is 1.1 / 1.2, about
    // 0.917, and multiplied by the body's 1.2 this gives 1.1.
    const Ref<Object> head = male().object().findBelow("Head");
    EXPECT_NEAR(head->localScale().y, 1.1f / 1.2f, 1e-3f);
}

TEST_F(Creator, TheApparelMenuHasAButtonForEachColourway) {
    open();
    saveFirstAvatar();
    const ApparelTable& tops = male().ApparelTables[0];
    // Uniforms get no button. An item with three materials adds three buttons, and one without a
    // material list still adds one, hence the maximum with 1.
    int expected = 0;
    for (const Apparel& item : tops->Items)
        if (!item.isUniform) expected += std::max<int>(1, int(item.Materials.size()));
    openTab(3);
    const Ref<Apparel_Menu> shown = world.findByName("Tops list")->get<Apparel_Menu>();
    EXPECT_EQ(shown->Container->childCount(), expected);
    EXPECT_TRUE(shown->Container->findBelow("Gray T-shirt"));

    // The button of what is worn is marked, and the mark follows a tap.
    const auto markedButtons = [&] {
        // All marked buttons are collected, so a mark left on the old choice fails the comparison
        // just as a missing one does.
        std::vector<std::string> marked;
        for (Object* button : shown->Container->children())
            if (const Ref<Object> chosen = button->findBelow("Chosen"); chosen && chosen->isActiveSelf())
                marked.push_back(button->name());
        return marked;
    };
    EXPECT_EQ(markedButtons(), std::vector<std::string>{"Red Jacket"});
    // The click is emitted on the button itself, which runs what a tap would run without needing a
    // pointer position.
    shown->Container->findBelow("Navy Hoodie")->getInChildren<ui::Button>()->onClick.emit("onClick");
    EXPECT_EQ(markedButtons(), std::vector<std::string>{"Navy Hoodie"});
}

TEST_F(Creator, APrintStaysOnEverydayTopsButNotOnTheUniform) {
    open();
    const Vestara_Property dots{"_MainTex", "T_Print_Dots", 0, 0, "AvatarTop"};
    male().setTextureProperty(dots, true);
    const TexturePtr printed = world.resources().find<Texture>("T_Print_Dots");
    // The top's object is looked up again at each call, because changing clothes may put another
    // object or material in the slot.
    const auto topPrint = [&] {
        return male().ApparelObjects[0]->get<SkinnedMeshRenderer>()->ownMaterial(0).texture("_MainTex");
    };
    EXPECT_EQ(topPrint(), printed);
    male().setApparelByName("Hoodie_01", 0, 1);
    EXPECT_EQ(topPrint(), printed) << "a new top takes the print";
    male().setApparelByName("Uniform_01", 0, 0);
    EXPECT_NE(topPrint(), printed) << "a uniform keeps its own cloth";
    // The print stays in the record although the uniform does not show it, and changing tops twice
    // has not stored it again.
    EXPECT_EQ(male().StoredCharacterData.TextureProperties.size(), 1u);
}

TEST_F(Creator, ATabShowsEitherItsButtonOrItsChosenLook) {
    open();
    openTab(6);
    // Each tab has two pictures, the button and the chosen look, and exactly one is shown while
    // the tab is available.
    EXPECT_FALSE(manager().CustomizationIcon[6]->object().isActiveSelf()) << "the beard's tab is chosen";
    EXPECT_TRUE(manager().CustomizationIconS[6]->object().isActiveSelf());
    openTab(2);
    EXPECT_TRUE(manager().CustomizationIcon[6]->object().isActiveSelf());
    manager().SelectGender(false);
    // Another tab is opened after the change of gender, so the beard's button is missing because
    // of her gender and not because its tab is chosen.
    openTab(2);
    EXPECT_FALSE(manager().CustomizationIcon[6]->object().isActiveSelf()) << "a woman has no beard";
}

TEST_F(Creator, MipBiasesReachOnlyTheTexturesThatHaveOne) {
    const auto sharp = std::make_shared<Texture>(), plain = std::make_shared<Texture>();
    // A starting value other than zero would reveal a bias written to the wrong texture.
    plain->mipBias = 0.25f;
    auto& adjust = world.create("Model").add<MipBiasAdjust>();
    adjust.Textures = {sharp, plain};
    // There is one bias for two textures, so the second has no partner: it must be left alone, and
    // the list must not be read past its end.
    adjust.MipBias = {-0.6f};
    runFrames(1);
    EXPECT_FLOAT_EQ(sharp->mipBias, -0.6f);
    EXPECT_FLOAT_EQ(plain->mipBias, 0.25f);
}

TEST_F(Creator, TheRecordsNameFieldShowsAndRenamesTheRecordBeingEdited) {
    open();
    Object& holder = world.create("Record name");
    auto& field = holder.add<ui::InputField>();
    // Both components sit on one object, since the name widget works through the input field
    // beside it.
    auto& name = holder.add<Vestara_InputField>();
    male().setCharacterName("Preset3");
    name.InitializeUIElement(male(), *manager().ccUIUtil);
    EXPECT_EQ(field.text(), "Preset3");
    // Typing must change both the name the model goes by and the one inside its record, or saving
    // and loading would use different names.
    field.setText("Preset5");
    EXPECT_EQ(male().CharacterName, "Preset5");
    EXPECT_EQ(male().StoredCharacterData.CharacterName, "Preset5");
    // Here the name changes on the model's side, and RefreshUIElement() brings the field up to
    // date.
    male().setCharacterName("Preset1");
    name.RefreshUIElement();
    EXPECT_EQ(field.text(), "Preset1");
}

TEST_F(Creator, AButtonsSoundIsOneOfTheCreatorsOwn) {
    open();
    const Ref<AudioSource> source = Vestara_UI_Manager::instance->get<AudioSource>();
    auto& sound = world.create("Sound").add<UISound>();
    // The order matters. Index 7 is past the list and keeps the clip of the call before it, which
    // is the click of index 0; straight after index 1 it would be the coins.
    for (const auto& [index, clip] :
         {std::pair{1, content::sounds::coins()}, {0, content::sounds::click()}, {7, content::sounds::click()}}) {
        // The source is stopped before each call, so isPlaying() can only be true because of the
        // call being tested.
        source->stop();
        sound.playUISound(index);
        EXPECT_EQ(source->clip, clip) << "sound " << index << "; past the list it plays what it played before";
        EXPECT_TRUE(source->isPlaying()) << "sound " << index;
    }
}

} // namespace
} // namespace korvanta::avatar
