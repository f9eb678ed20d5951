/*
 * Runs the avatar creator's screen: it tells a first run from a return visit, switches between the
 * two models and saves the look under its record names. awake settles preferences and panels;
 * start then loads the saved model, or on a first run only shows the male one. Preferences hold
 * the gender, the preset and the progress, while the look itself goes through the customizer into
 * the save file. The model switcher shows one child by its position, and the swipe turns a model
 * by finger or mouse.
 */
#include "avatar/creator_manager.h"

#include "avatar/character_customization.h"
#include "avatar/keys.h"
#include "avatar/ui_binder.h"
#include "common/scene_numbers.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/scene/tween.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"

namespace korvanta::avatar {

namespace {

constexpr int beardTab = 6, hiddenTab = 7;
// These are child positions under CharacterParent, as SetActiveCharacter takes them; the gender
// preference has its own codes.
constexpr int femaleModel = 1, maleModel = 2;
constexpr float cameraSeconds = 1;

void show(const Ref<Object>& target, bool shown) {
    if (target) target->setActive(shown);
}

void show(const Ref<ui::Button>& target, bool shown) {
    if (target) target->object().setActive(shown);
}

} // namespace

// Opening the creator

void characterCustomizationManager::awake() {
    instance = *this;
    // start sets this flag after the test here, so a random name is made on the first visit and
    // not on later ones.
    if (!prefs().getFlag(keys::creatorVisited))
        prefs().setString(keys::userName, "User_" + std::to_string(random().range(327, 93358 + 1)));
    // On every visit the field starts with the stored name, and leaving keeps the stored portrait.
    if (characterUserName) characterUserName->setText(prefs().getString(keys::userName), ui::Notify::No);
    LoadedCharValue = prefs().getInt(keys::presetNumber);
    show(CharacterCustomizationParent, true);
    // SaveCharacter sets this to 1 once its records are written, so a player who leaves before
    // that gets the first run again.
    if (prefs().getInt(keys::firstAvatarSaved) != 0) {
        log::debug("1stTimeCharacterSelectionNew 0 else");
        firstTime = false;
        show(FirstTimePanel, false);
        show(CharacterCustomizationPanel, true);
        return;
    }
    log::debug("FIRST TIME");
    // The earlier pick, left by FirstTimePresetSelected, is marked and the gender worked out
    // before the loop below sets the name keys back to 0.
    const int earlier = prefs().getInt(keys::firstPreset);
    if (CharacterNames.hasIndex(earlier) && !CharacterNames[earlier].empty())
        prefs().setInt(CharacterNames[earlier], 1);
    const bool male = prefs().getFlag(keys::presetOwned[0]) || prefs().getFlag(keys::presetOwned[1]) ||
                      prefs().getFlag(keys::presetOwned[2]);
    prefs().setInt(keys::gender, male ? maleCode : femaleCode);
    customizer = male ? maleCharacter : FemaleCharacter;
    if (customizer) customizer->CopyCharacterData("1stTimeSavedCharacter", std::string(savedCharacter));

    firstTime = true;
    if (DefaultPreset) DefaultPreset->onClick.emit("onClick");
    for (const std::string& key : CharacterNames)
        if (!key.empty()) prefs().setInt(key, 0);
    show(FirstTimePanel, true);
    show(CharacterCustomizationPanel, false);
    // SaveCharacter looks for the pending call by this same text and runs it early, so the strings
    // must match.
    callAfter("SetScriptableObjectLocks", 1, &characterCustomizationManager::SetScriptableObjectLocks);
    SelectedCharacter = maleCharacter;
    prefs().setInt(keys::avatarSelected, 0);
    log::debug("1stTimeCharacterSelectionNew 0");
}

void characterCustomizationManager::start() {
    prefs().setFlag(keys::creatorVisited, true);
    CharacterCustomization_Scene = true;
    if (firstTime) {
        if (ccUIManager) ccUIManager->SetActiveCharacter(maleModel);
        show(BacktoMainMenu, false);
        return;
    }
    show(BacktoMainMenu, true);
    const int gender = prefs().getInt(keys::gender);
    if (gender != maleCode && gender != femaleCode) return;
    const bool male = gender == maleCode;
    const Ref<CharacterCustomization> model = male ? maleCharacter : FemaleCharacter;
    if (!model) return;
    // Initialize loads by CharacterName, so the name is set before it; with Autoload off, the
    // model's own start does not load a second time.
    model->Autoload = false;
    if (ccUIManager) ccUIManager->SetActiveCharacter(male ? maleModel : femaleModel);
    model->CharacterName = savedCharacter;
    model->Initialize();
    customizer = model;
    rememberOwnedLook();
    maleSelected = male;
    showTab6(male);
    SelectedCharacter = model;
}

void characterCustomizationManager::onDisable() {
    if (instance.get() == this) instance = {};
}

// Choices

void characterCustomizationManager::FirstTimePresetSelected(int value) {
    // Stored at once, so that awake can pick it up if the player leaves before saving.
    prefs().setInt(keys::firstPreset, value);
    LoadedCharValue = value;
}

void characterCustomizationManager::SelectGender(bool male) {
    if (ccUIManager) ccUIManager->SetActiveCharacter(male ? maleModel : femaleModel);
    maleSelected = male;
    showTab6(male);
    SelectedCharacter = male ? maleCharacter : FemaleCharacter;
}

void characterCustomizationManager::showTab6(bool shown) {
    if (CustomizationIcon.hasIndex(beardTab)) show(CustomizationIcon[beardTab], shown);
}

void characterCustomizationManager::writeGender() {
    prefs().setInt(keys::gender, maleSelected ? maleCode : femaleCode);
}

// Needs a customizer, which SaveCharacter checks. The owned look is swapped in for the write, and
// the tried one is put back whether or not the write worked.
bool characterCustomizationManager::saveUnder(const std::string& name) {
    customizer->setCharacterName(name);
    // What is only being tried on stays on the model, but the file gets what the player owns.
    const Vestara_CharacterData tried = customizer->StoredCharacterData;
    customizer->StoredCharacterData = ownedOnly(tried);
    customizer->StoredCharacterData.CharacterName = name;
    const bool saved = customizer->SaveToJSON();
    // SaveToJSON wrote the prefab name into the swapped-in record, so it is carried over before
    // that record is dropped.
    const std::string prefab = customizer->StoredCharacterData.CharacterPrefab;
    customizer->StoredCharacterData = tried;
    customizer->StoredCharacterData.CharacterPrefab = prefab;
    return saved;
}

bool characterCustomizationManager::SaveCharacter() {
    firstTime = false;
    if (!customizer) return false;
    bool saved = true;
    if (!LoadedPreset.empty()) {
        saved = saveUnder(LoadedPreset);
        prefs().setInt(LoadedPreset, 1);
    }
    // The call stands before && so that this save runs even when the one above failed; a single
    // failure still makes the result false.
    saved = saveUnder(std::string(savedCharacter)) && saved;
    writeGender();
    prefs().setInt(keys::avatarSelected, LoadedCharValue);
    // The first run ends only with an avatar that is really on the disk.
    if (saved && prefs().getInt(keys::firstAvatarSaved) == 0) {
        // Copies the gender that writeGender has just stored, so it must follow that call.
        prefs().setInt(keys::firstGender, prefs().getInt(keys::gender));
        saved = saveUnder("1stTimeSavedCharacter");
        if (saved) prefs().setInt(keys::firstAvatarSaved, 1);
        // A player quicker than the first locking must not keep everything free.
        if (saved && isCallPending("SetScriptableObjectLocks")) {
            cancelCalls("SetScriptableObjectLocks");
            SetScriptableObjectLocks();
        }
    }
    if (saved) rememberOwnedLook();
    show(SaveFailed, !saved);
    return saved;
}

void characterCustomizationManager::LoadMainMenu() {
    show(LoadingScreen, true);
    prefs().setString(keys::userName, characterUserName ? characterUserName->text() : std::string());
    scenes().load(sceneNumbers::menu);
    // awake reads this back into LoadedCharValue on the next visit.
    prefs().setInt(keys::presetNumber, LoadedCharValue);
}

// Tabs and the camera

void characterCustomizationManager::EnableDisableCustomizationsButtons(int value) {
    // A tab has two icons: with value 2, plain icon 2 gives way to its selected twin and panel 2
    // opens, while the other tabs show the plain icon and a closed panel.
    for (int i = 0; i < CustomizationPanels.count(); ++i) {
        if (CustomizationIcon.hasIndex(i)) show(CustomizationIcon[i], i != value);
        if (CustomizationIconS.hasIndex(i)) show(CustomizationIconS[i], i == value);
        show(CustomizationPanels[i], i == value);
    }
    // Hidden for the woman; for the man the loop above has shown it unless it is the tab chosen.
    if (!maleSelected) showTab6(false);
    if (CustomizationIcon.hasIndex(hiddenTab)) show(CustomizationIcon[hiddenTab], false);
}

void characterCustomizationManager::FirstTimeActivePanels() {
    if (CustomizationIcon.hasIndex(1) && CustomizationIcon[1]) CustomizationIcon[1]->onClick.emit("onClick");
    if (CustomizationIcon.hasIndex(0) && CustomizationIcon[0]) CustomizationIcon[0]->interactable = false;
}

void characterCustomizationManager::setTabsInteractable(bool interactable) {
    for (const auto* tabs : {&CustomizationIcon, &CustomizationIconS})
        for (const Ref<ui::Button>& tab : *tabs)
            if (tab) tab->interactable = interactable;
}

void characterCustomizationManager::LoadCharacterClothing() {
    if (ccUIUtil) ccUIUtil->loadCharacter();
}

void characterCustomizationManager::moveCamera(int index) {
    if (!Camera || !positions.hasIndex(index)) return;
    // An earlier move must end first, or two tweens would set the camera's position against each
    // other.
    stopRoutines();
    startRoutine(tweenPosition(Camera, positions[index], cameraSeconds, Ease::OutBack));
}

void characterCustomizationManager::playSound(int index) {
    if (ccUIManager) ccUIManager->playUIAudio(index);
}

// The model switcher

void Vestara_UI_Manager::awake() {
    if (instance && instance.get() != this) return object().destroy();
    instance = *this;
}

void Vestara_UI_Manager::onDestroy() {
    if (instance.get() == this) instance = {};
}

// The index is kept even without a parent object. A number that no child has hides them all.
void Vestara_UI_Manager::SetActiveCharacter(int i) {
    characterIndex = i;
    if (!CharacterParent) return;
    for (int j = 0; j < CharacterParent->childCount(); ++j) CharacterParent->child(j).setActive(j == i);
}

// Wraps round: with 3 children, 2 is followed by 0, and characterPrev goes from 0 to 2.
void Vestara_UI_Manager::characterNext() {
    if (!CharacterParent || CharacterParent->childCount() == 0) return;
    SetActiveCharacter(characterIndex + 1 >= CharacterParent->childCount() ? 0 : characterIndex + 1);
}

void Vestara_UI_Manager::characterPrev() {
    if (!CharacterParent || CharacterParent->childCount() == 0) return;
    SetActiveCharacter(characterIndex <= 0 ? CharacterParent->childCount() - 1 : characterIndex - 1);
}

void Vestara_UI_Manager::playUIAudio(int Index) {
    const Ref<AudioSource> source = get<AudioSource>();
    if (!source) return;
    // An index outside the list plays the clip that the source already holds.
    if (UISounds.hasIndex(Index)) source->clip = UISounds[Index];
    source->play();
}

// The swipe

void CharacterRotation::turnTo(Vec2 position) {
    currentPosition = position;
    if (character) character->rotate({0, rotationSpeed * -(position.x - previousPosition.x) * time().delta(), 0});
    // Each turn covers only the step since the last call; without this the whole distance would be
    // added again every time.
    previousPosition = position;
}

// Touches come first and end the frame's work, so the mouse is read only when there is no finger;
// just the first touch in the list counts.
void CharacterRotation::update() {
    const List<Touch>& touches = input().touches();
    if (!touches.empty()) {
        const Touch& touch = touches.front();
        switch (touch.phase) {
        case TouchPhase::Ended:
        case TouchPhase::Canceled: swiping = false; break;
        case TouchPhase::Began:
            // A new swipe measures from its own start, or the model would jump by the gap to where
            // the last one ended.
            previousPosition = touch.position;
            // A finger that works a slider or a list is not turning the model.
            swiping = !ui::objectAt(world(), touch.position);
            break;
        case TouchPhase::Moved:
            if (swiping) turnTo(touch.position);
            break;
        default: break;
        }
        return;
    }
    if (input().wasPressed(Key::MouseLeft)) {
        previousPosition = input().mousePosition();
        swiping = !ui::objectAt(world(), previousPosition);
    } else if (!input().isHeld(Key::MouseLeft)) {
        if (input().wasReleased(Key::MouseLeft)) swiping = false;
    } else if (swiping) {
        turnTo(input().mousePosition());
    }
}

} // namespace korvanta::avatar
