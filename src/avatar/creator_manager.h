#pragma once

#include "avatar/look_tables.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/behaviour.h"

namespace korvanta::ui {
class Button;
class Image;
class InputField;
class Text;
} // namespace korvanta::ui

namespace korvanta::avatar {

class CharacterCustomization;
class Vestara_UI_Manager;
class Vestara_UI_Util;

/// The character creator: the first run with its six presets, later visits that reload the saved avatar, saving,
/// the hand-over to the other scenes, and the locks and their unlocking by advert.
class characterCustomizationManager final : public Behaviour {
public:
    /// Set while the creator is open.
    static inline Ref<characterCustomizationManager> instance;

    Ref<CharacterCustomization> customizer; ///< The model being edited.
    Ref<CharacterCustomization> maleCharacter, FemaleCharacter, SelectedCharacter;
    bool maleSelected = true;
    bool firstTime = true; ///< No lock is checked while it is set.
    std::string LoadedPreset;
    int LoadedCharValue = 0; ///< The preset, 0..5.
    /// Set on the first run and reset: the six preset ownership keys, in preset order.
    List<std::string> CharacterNames;
    Ref<ui::InputField> characterUserName;
    Ref<Vestara_UI_Manager> ccUIManager;
    Ref<Vestara_UI_Util> ccUIUtil;
    Ref<Object> Camera;
    List<Vec3> positions; ///< Of the camera, one a tab.

    Ref<Object> CharacterCustomizationParent, FirstTimePanel, CharacterCustomizationPanel, BacktoMainMenu;
    Ref<Object> LoadingScreen;
    Ref<Object> SaveFailed; ///< Says that the avatar could not be saved.
    Ref<ui::Button> DefaultPreset;
    /// One a tab: its button, its chosen look and its panel. Tab 6 is the beard's; tab 7 is never offered.
    List<Ref<ui::Button>> CustomizationIcon, CustomizationIconS;
    List<Ref<Object>> CustomizationPanels;
    /// The intent flag of the rewarded advert, for as long as the creator is open.
    bool CharacterCustomization_Scene = false;

    // The item on offer
    int Cost = 0;
    std::string ApparelName; ///< Its lock key; "" when none.
    Ref<Object> PurchaseBtn, SaveBtn, BuyConfirmation, PurchaseSuccesssfullPanel, VideoNotAvailable;
    Ref<Object> HairPanel, BeardPanel, ShirtsPanel, PantsPanel, ShoesPanel, GlassesPanel;
    List<Ref<ui::Image>> SelectedItemIcon;
    List<Ref<ui::Text>> SelectedItemLabels;
    List<ApparelTable> ClothingObjectsMale, ClothingObjectsFemale;

    void SelectedPreset(const std::string& value) { LoadedPreset = value; }
    void FirstTimePresetSelected(int value);
    void PresetSelected(int value) { LoadedCharValue = value; }
    void SelectGender(bool male);
    /// False when the save file could not be written.
    bool SaveCharacter();
    void LoadMainMenu();
    void EnableDisableCustomizationsButtons(int value);
    void FirstTimeActivePanels();
    void LoadCharacterClothing();
    void moveCamera(int index);
    void playSound(int index);

    // Locks and unlocking
    void SetScriptableObjectLocks();
    void Purchase_Via_Ad();
    /// Pays out the rewarded advert: the item on offer is unlocked, and the preset being edited is owned.
    void purchaseitem();
    /// Nothing earns coins yet, so nothing calls this.
    bool DeductCoins();
    void AssignIconsAndLabels(const Sprite& icon, const std::string& Label);
    void First_Character() { ownPreset(0); }
    void Second_Character() { ownPreset(1); }
    void Third_Character() { ownPreset(2); }
    void Fourth_Character() { ownPreset(3); }
    void Fifth_Character() { ownPreset(4); }
    void Sixth_Character() { ownPreset(5); }
    void ReEnable() { reshow(HairPanel); }
    void ReEnable2() { reshow(BeardPanel); }
    void ReEnable3() { reshow(ShirtsPanel); }
    void ReEnable4() { reshow(PantsPanel); }
    void ReEnable5() { reshow(ShoesPanel); }
    void ReEnable6() { reshow(GlassesPanel); }
    void RefreshUIforLockedItems();
    /// Offers a locked item for unlocking, or forgets the offer and saves a free one.
    void offerIfLocked(const std::string& key, int price, const Sprite& icon, const std::string& label);
    void setTabsInteractable(bool interactable);
    const std::string& genderWord() const;

private:
    void awake() override;
    void start() override;
    void onDisable() override;

    void ownPreset(int preset);
    /// The look with every item that is only tried on, and still locked, put back to the last one owned.
    Vestara_CharacterData ownedOnly(const Vestara_CharacterData& look) const;
    void rememberOwnedLook();
    bool saveUnder(const std::string& name);
    void reshow(const Ref<Object>& panel);
    void showTab6(bool shown);
    void writeGender();

    Vestara_CharacterData ownedLook;
    bool hasOwnedLook = false;
};

/// Shows one of the selectable models, and plays the screen's sounds.
class Vestara_UI_Manager final : public Behaviour {
public:
    static inline Ref<Vestara_UI_Manager> instance;

    Ref<Object> CharacterParent; ///< Child 1 is the female model, child 2 the male one.
    List<AudioClipPtr> UISounds;
    int characterIndex = 0;

    void SetActiveCharacter(int i);
    void characterNext();
    void characterPrev();
    void playUIAudio(int Index);

private:
    void awake() override;
    void onDestroy() override;
};

/// Turns the model with a swipe of a finger, or a drag of the mouse.
class CharacterRotation final : public Behaviour {
public:
    Ref<Object> character;
    float rotationSpeed = 5;

private:
    void update() override;
    void turnTo(Vec2 position);

    Vec2 previousPosition, currentPosition;
    bool swiping = false;
};

} // namespace korvanta::avatar
