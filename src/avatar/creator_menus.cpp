#include "avatar/creator_menus.h"

#include "avatar/character_customization.h"
#include "avatar/creator_manager.h"
#include "avatar/keys.h"
#include "avatar/locks.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

namespace korvanta::avatar {

void Apparel_Menu::onEnable() {
    instance = *this;
    if (const auto manager = characterCustomizationManager::instance)
        if (manager->customizer) customizer = manager->customizer;
    if (customizer) RefreshUIElement();
}

void Apparel_Menu::InitializeUIElement(CharacterCustomization& customizerScript, Vestara_UI_Util&) {
    customizer = customizerScript;
    RefreshUIElement();
}

void Apparel_Menu::RefreshUIElement() {
    if (!customizer) return;
    optionsCount = customizer->ApparelTables.count();
    setOption(firstTable);
}

void Apparel_Menu::list(int table, bool uniforms) {
    if (!customizer || !customizer->ApparelTables.hasIndex(table) || !customizer->ApparelTables[table] || !Container)
        return;
    navIndex = table;
    const scrObj_Apparel& apparel = *customizer->ApparelTables[table];
    if (OptionText) OptionText->text = apparel.Label;
    for (Object* child : std::vector(Container->children())) child->destroy();
    // Destroyed children linger to the end of the frame; they must not be counted as this list's buttons.
    for (Object* child : std::vector(Container->children())) child->setParent({}), child->setActive(false);

    const auto manager = characterCustomizationManager::instance;
    const int gender = prefs().getInt(keys::gender);
    const bool checks = manager && !manager->firstTime && (gender == maleCode || gender == femaleCode);
    const std::string word(gender == maleCode ? keys::maleWord : keys::femaleWord);
    const Ref<CharacterCustomization> wearer = customizer;
    for (const Apparel& item : apparel.Items) {
        if (item.isUniform != uniforms) continue;
        const int colourways = std::max<int>(1, int(item.Materials.size()));
        for (int m = 0; m < colourways; ++m) {
            const std::string label =
                item.Materials.empty() ? item.DisplayName : item.Materials[m].Label + " " + item.DisplayName;
            Object& made = world().instantiate(button, {.parent = Container, .name = label});
            const auto press = made.getInChildren<ui::Button>(Search::IncludeInactive);
            if (!press) continue;
            press->object().setName(label);
            // The label is the third child of an item button, after its picture and its price badge.
            Object& face = press->object();
            const auto text = face.childCount() >= 3 ? face.child(2).getInChildren<ui::Text>(Search::IncludeInactive)
                                                     : face.getInChildren<ui::Text>(Search::IncludeInactive);
            if (text) text->text = label;
            if (const auto tile = press->object().get<ClothingItem>(); tile && tile->Icon) {
                const Sprite& picture = item.Materials.empty() ? item.Icon : item.Materials[m].Icon;
                tile->Icon->object().setActive(bool(picture));
                tile->Icon->sprite = picture;
            }
            press->onClick.connect(*this, [wearer, name = item.Name, table, m] {
                if (wearer) wearer->setApparelByName(name, table, m);
            });
            if (!checks) continue;
            press->onClick.connect(*this, [wearer, name = item.Name, table, m, word] {
                if (wearer) wearer->checkifLocked(name, table, m, word);
            });
            customizer->CheckCost(item.Name, table, m, press->object(), word);
        }
    }
}

void Apparel_Menu::navLeft() { setOption(navIndex <= 0 ? optionsCount - 1 : navIndex - 1); }
void Apparel_Menu::navRight() { setOption(navIndex >= optionsCount - 1 ? 0 : navIndex + 1); }

void UISound::playUISound(int index) {
    if (Vestara_UI_Manager::instance) Vestara_UI_Manager::instance->playUIAudio(index);
}

} // namespace korvanta::avatar
