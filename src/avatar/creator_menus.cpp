/*
 * Fills a panel with the buttons of one apparel table, and runs the tabs, folding windows and
 * draggable windows around it. Enabling or refreshing a menu ends in `list()`, which throws the
 * old buttons away, makes new ones and connects their presses to the customizer that the menu
 * holds. After a press `markWorn()` reads the customizer's stored look again, so the marks follow
 * that look and not the button pressed. The tabs and windows gather their objects in `start()` and
 * work on their own.
 */
#include "avatar/creator_menus.h"
#include "common/direct_keys.h"

#include "avatar/character_customization.h"
#include "avatar/creator_manager.h"
#include "avatar/keys.h"
#include "avatar/locks.h"
#include "avatar/option_widgets.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/element.h"
#include "platform/ui/graphics.h"
#include "platform/ui/screen.h"

namespace korvanta::avatar {

// A manager that has a model overrides whichever one was handed in earlier; without one, the menu
// keeps the model it has and still refreshes.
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

// A refresh goes back to `firstTable`, not to the table last reached with the arrows, and takes
// the count that the arrows wrap at.
void Apparel_Menu::RefreshUIElement() {
    if (!customizer) return;
    optionsCount = customizer->ApparelTables.count();
    setOption(firstTable);
}

// A missing table or container is refused before anything changes, so the old buttons and
// `navIndex` stay as they were.
void Apparel_Menu::list(int table, bool uniforms) {
    if (!customizer || !customizer->ApparelTables.hasIndex(table) || !customizer->ApparelTables[table] || !Container)
        return;
    navIndex = table;
    const scrObj_Apparel& apparel = *customizer->ApparelTables[table];
    if (OptionText) OptionText->text = apparel.Label;
    // Both loops walk a copy of the children, because destroying or detaching a child can alter
    // the list being walked.
    for (Object* child : std::vector(Container->children())) child->destroy();
    // Destroyed children linger to the end of the frame; they must not be counted as this list's buttons.
    for (Object* child : std::vector(Container->children())) child->setParent({}), child->setActive(false);
    // These entries point at the icons of the buttons just destroyed.
    offered.clear();

    const auto manager = characterCustomizationManager::instance;
    const int gender = prefs().getInt(keys::gender);
    // Without a manager, on the first run, or with a gender that is neither code, the buttons get
    // no price check and no lock check.
    const bool checks = manager && !manager->firstTime && (gender == maleCode || gender == femaleCode);
    // Any code but the male one gives the female word, which is of no consequence because the word
    // is used only when `checks` holds.
    const std::string word(gender == maleCode ? keys::maleWord : keys::femaleWord);
    const Ref<CharacterCustomization> wearer = customizer;
    for (const Apparel& item : apparel.Items) {
        if (item.isUniform != uniforms) continue;
        // A garment without materials still gets one button, with colourway 0; one with three
        // materials gets three, numbered 0 to 2.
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
            // The name is copied into the handler, which runs long after the loop's reference to
            // the item is gone. Wearing is connected first, then the lock check, then the marking,
            // which has to read the look after the garment has changed.
            press->onClick.connect(*this, [wearer, name = item.Name, table, m] {
                if (wearer) wearer->setApparelByName(name, table, m);
            });
            if (checks) {
                press->onClick.connect(*this, [wearer, name = item.Name, table, m, word] {
                    if (wearer) wearer->checkifLocked(name, table, m, word);
                });
                customizer->CheckCost(item.Name, table, m, press->object(), word);
            }
            offered.push_back({made.getInChildren<Grid_Icon>(Search::IncludeInactive), item.Name, m});
            press->onClick.connect(*this, [this] { markWorn(); });
        }
    }
    markWorn();
}

// The table's index is also the slot in the stored look. Name and colourway must both match, so
// wearing colourway 1 of a garment marks only that one of its buttons. A slot beyond the stored
// lists counts as an empty name with colourway 0.
void Apparel_Menu::markWorn() {
    if (!customizer) return;
    const Vestara_CharacterData& worn = customizer->StoredCharacterData;
    const auto slot = std::size_t(navIndex);
    const std::string name = slot < worn.ApparelNames.size() ? worn.ApparelNames[slot] : std::string();
    const int colourway = slot < worn.ApparelMaterials.size() ? worn.ApparelMaterials[slot] : 0;
    for (const Offered& button : offered)
        if (button.mark) button.mark->setSelected(button.name == name && button.colourway == colourway);
}

// The arrows wrap around: with five tables, left from 0 goes to 4 and right from 4 goes to 0.
void Apparel_Menu::navLeft() { setOption(navIndex <= 0 ? optionsCount - 1 : navIndex - 1); }
void Apparel_Menu::navRight() { setOption(navIndex >= optionsCount - 1 ? 0 : navIndex + 1); }

// Tabs

void Tab_Manager::start() {
    tabs.clear();
    tabMenus.clear();
    for (int i = 0; i < object().childCount(); ++i) {
        Object& tab = object().child(i);
        tabs.push_back(tab);
        if (const auto button = tab.getInChildren<ui::Button>(Search::IncludeInactive))
            button->onClick.connect(*this, [this, i] { switchTab(i); });
    }
    if (TabParent)
        for (Object* page : TabParent->children()) tabMenus.push_back(*page);
    // Comes last, since it colours the tabs and shows the pages collected above.
    switchTab(0);
}

// Tab and page are paired by position alone. The two lists are walked separately, so they may
// differ in length, and an index outside both leaves every tab inactive and every page hidden.
void Tab_Manager::switchTab(int t) {
    for (int i = 0; i < tabs.count(); ++i) {
        if (!tabs[i]) continue;
        const auto button = tabs[i]->getInChildren<ui::Button>(Search::IncludeInactive);
        if (const auto face = button ? button->get<ui::Image>() : Ref<ui::Image>{})
            face->color = (i == t ? TabColorActive : TabColorInactive).normalColor;
    }
    for (int i = 0; i < tabMenus.count(); ++i)
        if (tabMenus[i]) tabMenus[i]->setActive(i == t);
}

// Windows

void ExpandableWindow::start() {
    rect = get<ui::Element>();
    // Both heights start equal, so the window appears at its size without easing.
    TargetHeight = CurrentHeight = Expanded ? ExpandedHeight : ClosedHeight;
    if (rect) rect->setHeight(CurrentHeight);
}

void ExpandableWindow::setExpandedState() {
    Expanded = !Expanded;
    TargetHeight = Expanded ? ExpandedHeight : ClosedHeight;
}

void ExpandableWindow::update() {
    if (std::abs(CurrentHeight - TargetHeight) <= 1) return;
    // Each frame covers a share of the remaining distance: folding from 400 to 60 with frames of
    // 0.02 s, the share is 0.1 and the height goes 400, 366, 335.4. The clamp keeps a frame longer
    // than 0.2 s from overshooting. Easing stops within one unit of the target.
    CurrentHeight = lerp(CurrentHeight, TargetHeight, clamp01(time().delta() * 5));
    if (rect) rect->setHeight(CurrentHeight);
}

void DragHandle::start() {
    if (WindowToDrag) window = WindowToDrag->get<ui::Element>();
    // The walk goes on up to the root and keeps the last canvas found, which is the outermost.
    for (Ref<Object> above = object(); above; above = above->parent())
        if (const auto found = above->get<ui::Canvas>()) canvas = found;
}

void DragHandle::onDrag(const ui::PointerEvent& event) {
    if (!window) return;
    // Turns pointer movement into canvas units: at a scale of 1.5, a drag of 30 moves the window
    // by 20. A scale of zero or less counts as 1, which avoids dividing by zero.
    const float scale = canvas ? canvas->scaleFactor() : 1;
    window->setAnchoredPosition(window->anchoredPosition() + event.delta / (scale > 0 ? scale : 1));
}

void DragHandle::onPointerDown(const ui::PointerEvent&) {
    if (WindowToDrag && WindowToDrag->parent()) WindowToDrag->setSiblingIndex(WindowToDrag->parent()->childCount() - 1);
}

void UISound::playUISound(int index) {
    if (Vestara_UI_Manager::instance) Vestara_UI_Manager::instance->playUIAudio(index);
}

} // namespace korvanta::avatar
