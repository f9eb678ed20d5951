#pragma once

#include "platform/render/texture.h"
#include "platform/scene/behaviour.h"

namespace korvanta::ui {
class Image;
class Text;
} // namespace korvanta::ui

namespace korvanta::avatar {

class Option_Picker;

/// The lock state of one item button, with its price badge and its picture of the item.
class ClothingItem final : public Behaviour {
public:
    bool Locked = true;
    Ref<Object> Costparent; ///< The price badge.
    Ref<ui::Text> CostText;
    Ref<ui::Image> Icon;

    void showLock(bool locked);
};

/// The price badges and pictures of one panel of buttons, recomputed whenever the panel is shown.
class CustomizationButtonReferences final : public Behaviour {
public:
    /// The one created last.
    static inline Ref<CustomizationButtonReferences> Instance;

    Ref<Option_Picker> HairScript;
    List<Ref<Object>> Buttons;
    List<int> Cost;
    List<std::string> PresetNames; ///< Of a preset panel: the ownership key of each button.
    List<Sprite> MaleHairSprites, FemaleHairSprites, MaleBeardSprites;
    bool UniformPanel = false;
    int selectedPreset = 0;

    void HairPriceDisplay();
    void SetSprites(bool male, int HairType, int buttonNo);
    void GenderSelectionPriceDisplay();
    /// A preset button: an owned preset may be edited, one that is not is offered for unlocking.
    void CheckifPresetLocked(int PressedBtn);

private:
    void awake() override { Instance = *this; }
    void onEnable() override;
    int ownership(int button);
};

/// Shows the coin balance.
class GetCoins final : public Behaviour {
public:
    Ref<ui::Text> text;

private:
    void onEnable() override;
};

/// The hair lock key of an option of a slot: slot 0 is the hair, slot 2 the beard.
std::string hairLockKey(std::string_view genderWord, int option, int slot);

} // namespace korvanta::avatar
