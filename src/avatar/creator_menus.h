#pragma once

#include "avatar/ui_binder.h"
#include "platform/scene/template.h"

namespace korvanta::ui {
class Text;
}

namespace korvanta::avatar {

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
    void awake() override { instance = *this; }
    void onEnable() override;
    void list(int table, bool uniforms);
};

/// Plays one of the creator's sounds.
class UISound final : public Behaviour {
public:
    void playUISound(int index);
};

} // namespace korvanta::avatar
