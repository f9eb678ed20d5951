#pragma once

#include "avatar/ui_binder.h"
#include "platform/core/color.h"
#include "platform/scene/template.h"
#include "platform/ui/pointer.h"

namespace korvanta::inline render {
class Camera;
}

namespace korvanta::ui {
class Button;
class Canvas;
class Element;
class Text;
} // namespace korvanta::ui

namespace korvanta::avatar {

class Grid_Icon;

/// The buttons of one apparel table: one for each colourway of each garment, with price badges and lock checks.
class Apparel_Menu final : public Behaviour, public ICustomizerUI {
public:
    /// The one created last.
    static inline Ref<Apparel_Menu> instance;

    Template button; ///< A button with a label, a picture and, for lockable items, a ClothingItem.
    Ref<Object> Container;
    Ref<ui::Text> OptionText;
    Ref<CharacterCustomization> customizer;
    int navIndex = 0, optionsCount = 0;
    /// The table shown when it refreshes. Each panel of this creator shows one table.
    int firstTable = 0;

    void InitializeUIElement(CharacterCustomization& customizerScript, Vestara_UI_Util& parentUI) override;
    void RefreshUIElement() override;
    void setOption(int i) { list(i, false); }
    void setOptionUniforms(int i) { list(i, true); }
    void navLeft();
    void navRight();

private:
    /// A button of the list, and what it puts on.
    struct Offered {
        Ref<Grid_Icon> mark;
        std::string name;
        int colourway = 0;
    };

    void awake() override { instance = *this; }
    void onEnable() override;
    void list(int table, bool uniforms);
    /// Marks the buttons of what the model wears as chosen.
    void markWorn();

    std::vector<Offered> offered;
};

/// The colours of a tab's button in each of its states.
struct TabColors {
    Color normalColor = colors::white, highlightedColor = colors::white, pressedColor = colors::white;
    Color selectedColor = colors::white, disabledColor = colors::white;
    float colorMultiplier = 1, fadeDuration = 0.1f;
};

/// A row of tabs, each the button of one of its children, that shows one page of `TabParent` at a time.
class Tab_Manager final : public Behaviour {
public:
    TabColors TabColorActive, TabColorInactive;
    Ref<Object> TabParent;
    List<Ref<Object>> tabs, tabMenus;

    void switchTab(int t);

private:
    void start() override;
};

/// A window that folds up to a strip and opens again, easing its height.
class ExpandableWindow final : public Behaviour {
public:
    float ExpandedHeight = 400, ClosedHeight = 60;
    bool Expanded = true;
    float TargetHeight = 0, CurrentHeight = 0;

    void setExpandedState();

private:
    void start() override;
    void update() override;
    Ref<ui::Element> rect;
};

/// Lets a finger move a window by this handle, and brings it to the front when touched.
class DragHandle final : public Behaviour, public ui::PressHandler, public ui::DragHandler {
public:
    Ref<Object> WindowToDrag;

    void onPointerDown(const ui::PointerEvent& event) override;
    void onDrag(const ui::PointerEvent& event) override;

private:
    void start() override;
    Ref<ui::Element> window;
    Ref<ui::Canvas> canvas;
};

/// Plays one of the creator's sounds.
/// No scene places it: the creator's controls click by themselves, and its manager plays its other sounds.
class UISound final : public Behaviour {
public:
    void playUISound(int index);
};

} // namespace korvanta::avatar
