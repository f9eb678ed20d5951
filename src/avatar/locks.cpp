/*
 * Keeps what the player may wear as preference values, where a lock key of 1 means locked, and
 * turns those values into badges, offers and purchases. The key builders join a gender word, an
 * item or option and a suffix, so code that writes a lock and code that reads it must arrive at
 * the same text. Choosing a garment or hairstyle ends in offerIfLocked, which either saves the
 * look or fills Cost and ApparelName on the manager. DeductCoins and purchaseitem work from those
 * two fields, so the offer has to come first. Presets are stored the other way round: there 1
 * means owned.
 */
#include "avatar/locks.h"

#include "avatar/character_customization.h"
#include "avatar/creator_manager.h"
#include "avatar/creator_menus.h"
#include "avatar/keys.h"
#include "avatar/option_widgets.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "shell/adverts/adverts_manager.h"

#include <algorithm>

namespace korvanta::avatar {

namespace {

/// Free from the start: the first outfit of each body, and its first hairstyles and beards.
constexpr std::string_view freeKeys[] = {
    "MaleTShirt_01GrayLocked",           "MaleTShirt_01BlackLocked",          "MaleUnderwear_01Locked",
    "MaleJeans_Blue_01RegularLocked",    "MaleSocks_01WhiteLocked",           "MaleSocks_01BlackLocked",
    "MaleSneaker_01RedLocked",           "MaleSneaker_01WhiteLocked",         "FeMaleSleeveless_01GrayLocked",
    "FeMaleSleeveless_01BlackLocked",    "FeMaleTShirt_01GrayLocked",         "FeMaleTShirt_01BlackLocked",
    "FeMaleJogging_Pants_01WhiteLocked", "FeMaleJogging_Pants_01BlackLocked", "FeMaleSocks_01WhiteLocked",
    "FeMaleSocks_01BlackLocked",         "FeMaleSneaker_01RedLocked",         "FeMaleSneaker_01WhiteLocked",
};
// Options run from 0 to 9 in both slots. The price grows with the option number, so option 3 costs
// 3000 and option 0 costs nothing.
constexpr int hairSlot = 0, beardSlot = 2, hairOptions = 10, hairPricePerOption = 1000;
// The wait between closing a panel after a purchase and opening it again.
constexpr float reshowDelay = 0.25f;

// An item named TShirt_01 with the colourway label Gray gives MaleTShirt_01GrayLocked under the
// word Male. An item without colourways leaves the label out and ignores the index. For the others
// the index must already be valid, as it is not checked here.
std::string itemKey(std::string_view gender, const Apparel& item, int colourway) {
    std::string key = std::string(gender) + item.Name;
    if (!item.Materials.empty()) key += item.Materials[std::size_t(colourway)].Label;
    return key + std::string(keys::lockSuffix);
}

// Writes one key for each colourway, or a single key for an item that has no colourways. Entries
// called None get no key at all.
void lockTables(Preferences& prefs, const List<ApparelTable>& tables, std::string_view gender) {
    for (const ApparelTable& table : tables) {
        if (!table) continue;
        for (const Apparel& item : table->Items) {
            for (std::size_t m = 0; m < item.Materials.size(); ++m)
                if (item.Materials[m].Label != "None") prefs.setInt(itemKey(gender, item, int(m)), 1);
            if (item.Materials.empty() && item.Name != "None") prefs.setInt(itemKey(gender, item, 0), 1);
        }
    }
}

/// The text of a button's third child, which names the item.
std::string buttonLabel(const Object& button) {
    // Fewer than three children, or a third child without a text, gives an empty label. Inactive
    // texts are found too.
    if (button.childCount() < 3) return {};
    const auto text = button.child(2).getInChildren<ui::Text>(Search::IncludeInactive);
    return text ? text->text : std::string();
}

// The picture is borrowed from the button's own ClothingItem, so an offer shows what the button
// shows. Without one the sprite is empty.
Sprite buttonIcon(const Object& button) {
    const auto item = button.get<ClothingItem>();
    return item && item->Icon ? item->Icon->sprite : Sprite{};
}

} // namespace

// Option 1 of slot 2 gives Male12Locked. The numbers have no separator, so a key stays unambiguous
// only while slots have one digit.
std::string hairLockKey(std::string_view genderWord, int option, int slot) {
    return std::string(genderWord) + std::to_string(option) + std::to_string(slot) + std::string(keys::lockSuffix);
}

// The manager's part

const std::string& characterCustomizationManager::genderWord() const {
    // The strings are static because a reference to them is returned.
    static const std::string male(keys::maleWord), female(keys::femaleWord);
    return maleSelected ? male : female;
}

// Sets the starting state: everything is locked first and the free items are opened afterwards, so
// the order matters. Running it again also locks what was bought, since the keys are set to 1
// whatever they held. Preset ownership is not touched.
void characterCustomizationManager::SetScriptableObjectLocks() {
    lockTables(prefs(), ClothingObjectsMale, keys::maleWord);
    lockTables(prefs(), ClothingObjectsFemale, keys::femaleWord);
    for (int i = 0; i < hairOptions; ++i) {
        prefs().setInt(hairLockKey(keys::maleWord, i, hairSlot), 1);
        prefs().setInt(hairLockKey(keys::maleWord, i, beardSlot), 1);
        prefs().setInt(hairLockKey(keys::femaleWord, i, hairSlot), 1);
    }
    // The free keys are spelled out in full. Renaming an item or a colourway label in the tables
    // would detach it from its entry here and leave it locked.
    for (const std::string_view key : freeKeys) prefs().setInt(key, 0);
    for (const int option : {0, 1}) {
        prefs().setInt(hairLockKey(keys::maleWord, option, hairSlot), 0);
        prefs().setInt(hairLockKey(keys::maleWord, option, beardSlot), 0);
    }
    prefs().setInt(hairLockKey(keys::femaleWord, 0, hairSlot), 0);
}

void characterCustomizationManager::Purchase_Via_Ad() {
    if (const auto adverts = shell::AdsCallerManager::Instance(world()))
        adverts->RewardedAdShowMultiple();
    else if (VideoNotAvailable)
        VideoNotAvailable->setActive(true);
}

// Opens the item on offer, marks a preset as owned, and refreshes the open panels. It takes no
// coins itself; DeductCoins is the separate step that charges.
void characterCustomizationManager::purchaseitem() {
    log::debug("LoadedCharValue = " + std::to_string(LoadedCharValue));
    if (BuyConfirmation) BuyConfirmation->setActive(false);
    if (PurchaseSuccesssfullPanel) PurchaseSuccesssfullPanel->setActive(true);
    // With nothing on offer there is no key to open: an empty name is never written.
    if (!ApparelName.empty()) prefs().setInt(ApparelName, 0);
    // Values 0 to 4 are used as they are and anything else becomes 5, so the index always fits the
    // six ownership keys. For example, -1 and 7 both give 5.
    const int preset = LoadedCharValue >= 0 && LoadedCharValue <= 4 ? LoadedCharValue : 5;
    prefs().setInt(keys::presetOwned[std::size_t(preset)], 1);
    if (preset == 1) log::debug("PF set = " + std::to_string(prefs().getInt(keys::presetOwned[1])));
    using Reshow = void (characterCustomizationManager::*)();
    // Pairs each panel with the method that shows it again and the name that the delayed call is
    // filed under.
    const std::pair<Ref<Object>, std::pair<const char*, Reshow>> panels[] = {
        {HairPanel, {"ReEnable", &characterCustomizationManager::ReEnable}},
        {BeardPanel, {"ReEnable2", &characterCustomizationManager::ReEnable2}},
        {ShirtsPanel, {"ReEnable3", &characterCustomizationManager::ReEnable3}},
        {PantsPanel, {"ReEnable4", &characterCustomizationManager::ReEnable4}},
        {ShoesPanel, {"ReEnable5", &characterCustomizationManager::ReEnable5}},
        {GlassesPanel, {"ReEnable6", &characterCustomizationManager::ReEnable6}},
    };
    // A panel works out its badges when it is enabled, so an open one is switched off and shown
    // again after the delay. Panels that were closed stay closed.
    for (const auto& [panel, again] : panels) {
        if (!panel || !panel->isActiveSelf()) continue;
        panel->setActive(false);
        callAfter(again.first, reshowDelay, again.second);
    }
    // The ownership key was written above, so the preset badges read the new value here.
    if (const auto references = CustomizationButtonReferences::Instance) references->GenderSelectionPriceDisplay();
    if (const auto menu = Apparel_Menu::instance) menu->RefreshUIElement();
    if (PurchaseBtn) PurchaseBtn->setActive(false);
    SaveCharacter();
}

// The balance may equal the price: with 1000 coins and a Cost of 1000 it returns true and leaves
// 0. When the coins fall short it returns false and changes nothing.
bool characterCustomizationManager::DeductCoins() {
    if (prefs().getInt(keys::coins) < Cost) return false;
    prefs().addInt(keys::coins, -Cost);
    if (PurchaseBtn) PurchaseBtn->setActive(false);
    return true;
}

// Icons and labels are paired by index, and the icon list sets the length. A missing label or an
// unset entry is skipped.
void characterCustomizationManager::AssignIconsAndLabels(const Sprite& icon, const std::string& Label) {
    for (int i = 0; i < SelectedItemIcon.count(); ++i) {
        if (SelectedItemIcon[i]) SelectedItemIcon[i]->sprite = icon;
        if (SelectedItemLabels.hasIndex(i) && SelectedItemLabels[i]) SelectedItemLabels[i]->text = Label;
    }
}

// Returns a copy of the look in which locked items are replaced by what ownedLook has in the same
// slot. Before an owned look is remembered, the copy comes back unchanged. The keys use the
// current genderWord(), so the look must belong to the selected body.
Vestara_CharacterData characterCustomizationManager::ownedOnly(const Vestara_CharacterData& look) const {
    Vestara_CharacterData kept = look;
    if (!customizer || !hasOwnedLook) return kept;
    const CharacterCustomization& model = *customizer;
    // An empty key stands for an item that the tables do not know, and it counts as not locked.
    const auto locked = [&](const std::string& key) { return !key.empty() && prefs().getInt(key) == 1; };
    for (const int slot : {hairSlot, beardSlot}) {
        if (std::size_t(slot) >= kept.HairNames.size() || !model.HairTables.hasIndex(slot) || !model.HairTables[slot])
            continue;
        const auto& styles = model.HairTables[slot]->Hairstyles;
        const auto style = std::ranges::find(styles, kept.HairNames[std::size_t(slot)], &Hairstyle::Name);
        // The position in the table is the option number in the key, so reordering the hairstyles
        // changes which lock applies to which style.
        if (style == styles.end() || !locked(hairLockKey(genderWord(), int(style - styles.begin()), slot))) continue;
        kept.HairNames[std::size_t(slot)] =
            std::size_t(slot) < ownedLook.HairNames.size() ? ownedLook.HairNames[std::size_t(slot)] : "";
    }
    // Stops at the shorter list, because a garment can only be checked together with its
    // colourway.
    for (std::size_t slot = 0; slot < kept.ApparelNames.size() && slot < kept.ApparelMaterials.size(); ++slot) {
        if (!locked(model.lockKey(kept.ApparelNames[slot], int(slot), kept.ApparelMaterials[slot], genderWord())))
            continue;
        // Name and colourway are replaced together, since the colourway index has meaning only for
        // its own garment. If the remembered look is too short for this slot, the slot is cleared.
        const bool known = slot < ownedLook.ApparelNames.size() && slot < ownedLook.ApparelMaterials.size();
        kept.ApparelNames[slot] = known ? ownedLook.ApparelNames[slot] : "";
        kept.ApparelMaterials[slot] = known ? ownedLook.ApparelMaterials[slot] : 0;
    }
    return kept;
}

// On the first call the flag is still false, so ownedOnly hands back the stored look whole and
// that becomes the base. Setting the flag earlier would filter it against an empty look. Later
// calls replace only the unlocked parts.
void characterCustomizationManager::rememberOwnedLook() {
    if (!customizer) return;
    ownedLook = ownedOnly(customizer->StoredCharacterData);
    hasOwnedLook = true;
}

// The preset must be 0 to 5, because it indexes the ownership keys directly.
void characterCustomizationManager::ownPreset(int preset) { prefs().setInt(keys::presetOwned[std::size_t(preset)], 1); }

void characterCustomizationManager::reshow(const Ref<Object>& panel) {
    if (panel) panel->setActive(true);
}

// Decides what follows a choice. A locked item is put on offer and the look is not saved; an open
// one is saved with the gender.
void characterCustomizationManager::offerIfLocked(const std::string& key, int price, const Sprite& icon,
                                                  const std::string& label) {
    if (PurchaseBtn) PurchaseBtn->setActive(false);
    if (prefs().getInt(key) == 1) {
        if (PurchaseBtn) PurchaseBtn->setActive(true);
        Cost = price;
        ApparelName = key;
        AssignIconsAndLabels(icon, label);
        return;
    }
    // Dropping the earlier offer matters: a leftover ApparelName would let a later purchase open
    // an item that is no longer chosen.
    Cost = 0;
    ApparelName.clear();
    writeGender();
    SaveCharacter();
}

void characterCustomizationManager::RefreshUIforLockedItems() {
    SaveCharacter();
    // Without an active panel this stays 0, the same as when the first panel is open. If several
    // are active, the last one counts.
    int open = 0;
    for (int i = 0; i < CustomizationPanels.count(); ++i)
        if (CustomizationPanels[i] && CustomizationPanels[i]->isActiveSelf()) open = i;
    // The open panel gets its call a second time at the end, so that its call is the last. With
    // four panels and number 2 open the order is 0, 1, 2, 3, 2.
    for (int i = 0; i < CustomizationPanels.count(); ++i) EnableDisableCustomizationsButtons(i);
    EnableDisableCustomizationsButtons(open);
    if (open == 0) setTabsInteractable(true);
    // Tab 6 is closed for the female body. This stands last so that no step above can switch it on
    // again.
    if (!maleSelected && CustomizationIcon.hasIndex(6) && CustomizationIcon[6])
        CustomizationIcon[6]->interactable = false;
}

// Garments

std::string CharacterCustomization::lockKey(const std::string& name, int slot, int materialSelection,
                                            const std::string& Gender) const {
    // An empty result means there is nothing to lock: no table for the slot, an unknown name, or a
    // colourway out of range. Callers test for it before they use the garment.
    if (!ApparelTables.hasIndex(slot) || !ApparelTables[slot]) return {};
    const auto& items = ApparelTables[slot]->Items;
    const auto item = std::ranges::find(items, name, &Apparel::Name);
    if (item == items.end()) return {};
    if (!item->Materials.empty() && (materialSelection < 0 || std::size_t(materialSelection) >= item->Materials.size()))
        return {};
    return itemKey(Gender, *item, materialSelection);
}

void CharacterCustomization::CheckCost(const std::string& name, int slot, int materialSelection, Object& Button,
                                       const std::string& Gender) {
    // A key that is not empty proves that the table, the name and the colourway index are valid,
    // which is why the lookups below go unchecked.
    const std::string key = lockKey(name, slot, materialSelection, Gender);
    const auto item = Button.get<ClothingItem>();
    if (key.empty() || !item) return;
    item->showLock(prefs().getInt(key) == 1);
    const Apparel& garment = *std::ranges::find(ApparelTables[slot]->Items, name, &Apparel::Name);
    const Sprite& icon = garment.Materials.empty() ? garment.Icon : garment.Materials[materialSelection].Icon;
    if (item->Icon) {
        // A garment without a picture hides the image rather than leaving the last one on the
        // button.
        item->Icon->object().setActive(bool(icon));
        item->Icon->sprite = icon;
    }
}

void CharacterCustomization::checkifLocked(const std::string& name, int slot, int materialSelection,
                                           const std::string& Gender) {
    const auto manager = characterCustomizationManager::instance;
    const std::string key = lockKey(name, slot, materialSelection, Gender);
    if (!manager || key.empty()) return;
    const Apparel& garment = *std::ranges::find(ApparelTables[slot]->Items, name, &Apparel::Name);
    // A garment without colourways is sold at its own price. Otherwise price, picture and label
    // come from the colourway, so Gray and T-Shirt become "Gray T-Shirt".
    if (garment.Materials.empty()) return manager->offerIfLocked(key, garment.Cost, garment.Icon, garment.DisplayName);
    const Vestara_Apparel_Material_Collection& colourway = garment.Materials[materialSelection];
    manager->offerIfLocked(key, colourway.Cost, colourway.Icon, colourway.Label + " " + garment.DisplayName);
}

// Hair

void Option_Picker::CheckifLocked(int i, int slot) {
    const auto manager = characterCustomizationManager::instance;
    // On the first run nothing is offered, so every style can be tried.
    if (!manager || manager->firstTime) return;
    Sprite icon;
    std::string label;
    // Picture and label are only decoration: if the button is missing, the offer is still made
    // with both empty.
    if (const auto references = get<CustomizationButtonReferences>(); references && references->Buttons.hasIndex(i))
        if (const Ref<Object>& button = references->Buttons[i]) {
            icon = buttonIcon(*button);
            label = buttonLabel(*button);
        }
    manager->offerIfLocked(hairLockKey(manager->genderWord(), i, slot), i * hairPricePerOption, icon, label);
}

// Sets only the badge. The price of a hairstyle is worked out in CheckifLocked when it is chosen.
void Option_Picker::DisplayPrice(int i, int slot, Object& Button, int /*Cost*/) {
    const auto manager = characterCustomizationManager::instance;
    const auto item = Button.get<ClothingItem>();
    if (!manager || !item) return;
    item->showLock(prefs().getInt(hairLockKey(manager->genderWord(), i, slot)) == 1);
}

// Badges

void ClothingItem::showLock(bool locked) {
    // The flag and the badge change together here, so they agree as long as locks are set through
    // this method.
    Locked = locked;
    if (Costparent) Costparent->setActive(locked);
}

// The kind of panel is settled by the first match: uniforms, then hair, and presets for what is
// left. Without a manager the hair panel shows its badges and the male pictures.
void CustomizationButtonReferences::onEnable() {
    const auto manager = characterCustomizationManager::instance;
    if (UniformPanel) {
        if (const auto menu = Apparel_Menu::instance) menu->setOptionUniforms(0);
    } else if (HairScript) {
        // The first run lets everything be tried on, so it shows no badges.
        if (!manager || !manager->firstTime) HairPriceDisplay();
        for (int b = 0; b < Buttons.count(); ++b) SetSprites(!manager || manager->maleSelected, HairScript->Slot, b);
    } else {
        GenderSelectionPriceDisplay();
    }
}

void CustomizationButtonReferences::HairPriceDisplay() {
    if (!HairScript) return;
    // The button's place in the list is the option number, so the buttons must stand in the order
    // of the hair table.
    for (int b = 0; b < Buttons.count(); ++b)
        if (Buttons[b]) HairScript->DisplayPrice(b, HairScript->Slot, *Buttons[b], Cost.hasIndex(b) ? Cost[b] : 0);
}

void CustomizationButtonReferences::SetSprites(bool male, int HairType, int buttonNo) {
    // Beard pictures exist only for the male body. A beard panel for the female body, or another
    // slot, finds no list and keeps its pictures.
    const List<Sprite>* sprites = HairType == 0           ? (male ? &MaleHairSprites : &FemaleHairSprites)
                                  : HairType == 2 && male ? &MaleBeardSprites
                                                          : nullptr;
    if (!sprites || !Buttons.hasIndex(buttonNo) || !Buttons[buttonNo]) return;
    const auto item = Buttons[buttonNo]->get<ClothingItem>();
    if (!item || !item->Icon) return;
    // A button beyond the end of the list gets an empty sprite, which hides its picture.
    const Sprite sprite = sprites->hasIndex(buttonNo) ? (*sprites)[buttonNo] : Sprite{};
    item->Icon->object().setActive(bool(sprite));
    item->Icon->sprite = sprite;
}

// Also leaves the value in selectedPreset. A button without a name in PresetNames gets the value
// read last.
int CustomizationButtonReferences::ownership(int button) {
    if (PresetNames.hasIndex(button)) selectedPreset = prefs().getInt(PresetNames[button]);
    return selectedPreset;
}

void CustomizationButtonReferences::GenderSelectionPriceDisplay() {
    for (int i = 0; i < Buttons.count(); ++i) {
        // Ownership is the reverse of a lock key, hence the negation when the badge is set.
        const bool owned = ownership(i) == 1;
        if (!Buttons[i]) continue;
        if (const auto item = Buttons[i]->get<ClothingItem>()) item->showLock(!owned);
    }
}

void CustomizationButtonReferences::CheckifPresetLocked(int PressedBtn) {
    const auto manager = characterCustomizationManager::instance;
    if (!manager || !Buttons.hasIndex(PressedBtn)) return;
    if (PresetNames.hasIndex(PressedBtn))
        log::debug("MaleAsian = " + std::to_string(prefs().getInt(PresetNames[PressedBtn])));
    if (ownership(PressedBtn) != 0) {
        if (manager->PurchaseBtn) manager->PurchaseBtn->setActive(false);
        // Switched off and on so that a button already showing is enabled afresh.
        if (manager->SaveBtn) manager->SaveBtn->setActive(false), manager->SaveBtn->setActive(true);
        manager->setTabsInteractable(true);
        return;
    }
    // A preset that is not owned can be looked at but not edited or saved: tabs and save button
    // are withdrawn while the purchase button shows.
    manager->setTabsInteractable(false);
    if (manager->PurchaseBtn) manager->PurchaseBtn->setActive(true);
    if (manager->SaveBtn) manager->SaveBtn->setActive(false);
    if (const Ref<Object>& button = Buttons[PressedBtn])
        manager->AssignIconsAndLabels(buttonIcon(*button), buttonLabel(*button));
}

void GetCoins::onEnable() {
    // The balance is read when the delayed call runs, so a change made during the wait is
    // included. Later changes show only when the object is enabled again.
    callAfter("DisplayCoins", 0.2f, [this] {
        if (text) text->text = std::to_string(prefs().getInt(keys::coins));
    });
}

} // namespace korvanta::avatar
