#pragma once

#include "avatar/save_file.h"
#include "avatar/ui_binder.h"
#include "platform/render/texture.h"
#include "platform/scene/signals.h"
#include "platform/scene/template.h"
#include "platform/ui/pointer.h"

namespace korvanta::ui {
class Image;
class InputField;
class Slider;
class Text;
} // namespace korvanta::ui

namespace korvanta::avatar {

class CharacterCustomization;

/// "3/12": the option shown, of how many.
std::string optionCounter(int navIndex, int optionsCount);

/// One of several blend shapes, textures or hairstyles, stepped through with arrows.
class Option_Picker final : public Behaviour, public ICustomizerUI {
public:
    enum class Kind { Blendshape, Texture, Hair };

    Kind CustomizationType = Kind::Blendshape;
    Vestara_Property Property;             ///< Of a texture picker: the property and its materials.
    std::vector<Vestara_Property> Options; ///< Blend-shape names, or whole texture properties.
    int Slot = 0;                          ///< Of a hair picker.
    Ref<ui::Text> OptionText;
    int navIndex = 0, optionsCount = 0;
    Ref<CharacterCustomization> customizer;
    /// The panel's tiles, one an option, if it has them: the one of the option shown is marked as chosen.
    List<Ref<class Grid_Icon>> Tiles;

    void InitializeUIElement(CharacterCustomization& customizerScript, Vestara_UI_Util& parentUI) override;
    void RefreshUIElement() override;
    void setOption(int i);
    void navLeft();
    void navRight();
    void randomize();

    // Hair locks
    void CheckifLocked(int i, int Slot);
    void DisplayPrice(int i, int Slot, Object& Button, int Cost);

private:
    void onEnable() override;
    void showCounter();
};

/// One of several sets of textures, each applied to its own property.
class Option_MultiPicker final : public Behaviour, public ICustomizerUI {
public:
    struct MultiPicker {
        Vestara_Property Property;
        std::vector<std::string> Objects; ///< A texture path for each option.
    };

    std::vector<MultiPicker> Properties;
    Ref<ui::Text> OptionText;
    int navIndex = 0, optionsCount = 0;
    Ref<CharacterCustomization> customizer;
    Ref<Vestara_UI_Util> parentUI;

    void InitializeUIElement(CharacterCustomization& customizerScript, Vestara_UI_Util& parentUI) override;
    void RefreshUIElement() override;
    void setOption(int j);
    void navLeft();
    void navRight();
    void randomize();

private:
    void showCounter();
};

/// A slider for one blend shape or one material number.
class Option_Slider final : public Behaviour, public ICustomizerUI {
public:
    enum class Kind { Blendshape, Scalar };

    Kind CustomizationType = Kind::Blendshape;
    Vestara_Property Property;
    Ref<ui::Slider> slider;
    float defaultValue = 0;
    Ref<CharacterCustomization> customizer;
    Ref<Vestara_UI_Util> parentUI;

    void InitializeUIElement(CharacterCustomization& customizerScript, Vestara_UI_Util& parentUI) override;
    void RefreshUIElement() override;
    void setProperty(float value);
    void randomize();
};

/// Sliders for blend shapes whose weights together stay at most 1.
class Option_Proportional_Sliders final : public Behaviour, public ICustomizerUI {
public:
    std::vector<std::string> Objects; ///< The blend-shape names.
    Template SliderObject;            ///< A slider with its Option_Slider and a label.
    float SliderHeight = 60;
    std::string TextPrefix;
    bool RemoveText = false;
    List<Ref<ui::Slider>> sliders;
    List<Ref<Option_Slider>> sliderObjects;
    float sliderSum = 0;
    /// Optional names for the labels, one a blend shape, in place of the prefix and a number.
    std::vector<std::string> Labels;
    Ref<CharacterCustomization> customizer;
    Ref<Vestara_UI_Util> parentUI;

    void InitializeUIElement(CharacterCustomization& customizerScript, Vestara_UI_Util& parentUI) override;
    void RefreshUIElement() override {}
    void checkExcess(ui::Slider& moved);
    void distributeExcess(float sum, float excess, int index);
};

/// A colour from hue, saturation and value sliders, for hair or a material.
class Option_Color_Picker final : public Behaviour, public ICustomizerUI {
public:
    Vestara_Property Property, OpacityProperty;
    bool Hair = false;
    int HairSlot = -1; ///< -1 for every hair slot.
    Ref<ui::Image> ColorPreview;
    Ref<ui::Slider> HueSlider, SatSlider, ValSlider, OpacitySlider;
    Color color;
    float hue = 0, sat = 0.5f, val = 0.5f;
    Ref<CharacterCustomization> customizer;
    Ref<Vestara_UI_Util> parentUI;

    void InitializeUIElement(CharacterCustomization& customizerScript, Vestara_UI_Util& parentUI) override;
    void RefreshUIElement() override;
    void setHue(float v);
    void setSat(float v);
    void setVal(float v);
    void setOpacity(float v);
    void setColor();
    void randomize(bool RandomizeOpacity);
};

/// A square pad with a handle that the finger drags; it reports where, from (0, 0) to (1, 1).
class Grid_Picker final : public Behaviour, public ui::DragHandler {
public:
    Ref<Object> Picker; ///< The handle.
    Signal<float, float> m_onPickerDrag;

    void onBeginDrag(const ui::PointerEvent& event) override;
    void onDrag(const ui::PointerEvent& event) override;
    void randomize();

private:
    void start() override { readSize(); }
    void readSize();
    void pickAt(Vec2 screenPoint);
    void place(Vec2 point);

    Vec2 size;
};

/// What a pad drives: four groups of blend shapes, or a colour taken from a picture.
class Option_Grid_Picker final : public Behaviour, public ICustomizerUI {
public:
    enum class Kind { Blendshape, Color };

    Kind CustomizationType = Kind::Blendshape;
    std::vector<std::string> ShapesYNeg, ShapesYPos, ShapesXNeg, ShapesXPos;
    bool save = true;
    TexturePtr colorTexture;
    Vestara_Property ColorProperty;
    Ref<CharacterCustomization> customizer;

    void InitializeUIElement(CharacterCustomization& customizerScript, Vestara_UI_Util& parentUI) override;
    void RefreshUIElement() override {}
    void updateValue(float x, float y);
};

/// One tile of an icon grid.
class Grid_Icon final : public Behaviour {
public:
    Ref<ui::Image> Icon;
    Ref<Object> SelectedIcon;
    Color ColorSelected = colors::white, ColorUnselected = colors::white;

    void setIcon(const Sprite& sprite);
    void setSelected(bool b);
};

/// A grid of pictures of the hairstyles or the garments of one slot.
class Grid_Icon_Generator final : public Behaviour, public ICustomizerUI {
public:
    enum class Kind { Apparel, Hair };
    static constexpr int smallestGrid = 9;

    Kind CustomizationType = Kind::Hair;
    int Slot = 0;
    Template icon; ///< A tile: a Grid_Icon and a button.
    List<Ref<Grid_Icon>> gridIcons;
    Ref<CharacterCustomization> customizer;

    void InitializeUIElement(CharacterCustomization& customizerScript, Vestara_UI_Util& parentUI) override;
    void RefreshUIElement() override;
    void updateSelectedState(int index);
};

/// The field that names the record being edited.
/// No scene places it: the creator's name is a plain text field that its manager reads.
class Vestara_InputField final : public Behaviour, public ICustomizerUI {
public:
    Ref<CharacterCustomization> customizer;

    void InitializeUIElement(CharacterCustomization& customizerScript, Vestara_UI_Util& parentUI) override;
    void RefreshUIElement() override;
};

} // namespace korvanta::avatar
