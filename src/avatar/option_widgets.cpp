/*
 * Connects the creator's controls to the model being edited. Binding comes first, through
 * InitializeUIElement, because most methods do nothing to a model until customizer is set.
 * Refreshing reads StoredCharacterData and moves the control to match; a choice by the player goes
 * the other way, through the customizer's setters. Controls are moved with Notify::No while
 * refreshing, so that showing a stored value is not taken for a new choice. The pickers work by
 * option index, where -1 stands for a stored value that is not among the options.
 */
#include "avatar/option_widgets.h"

#include "avatar/character_customization.h"
#include "avatar/creator_manager.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/ui/controls.h"
#include "platform/ui/element.h"
#include "platform/ui/graphics.h"

#include <algorithm>
#include <cmath>

namespace korvanta::avatar {

namespace {

// The pointer leads into the list that was passed in, so it is good only until that list changes.
// Null means nothing is stored.
const Vestara_Property* withIdentity(const std::vector<Vestara_Property>& list, const Vestara_Property& p) {
    const auto found = std::ranges::find_if(list, [&](const Vestara_Property& q) { return q.sameIdentity(p); });
    return found == list.end() ? nullptr : &*found;
}

// Compares the name alone and takes the first match, which is how blendshapes are found.
const Vestara_Property* named(const std::vector<Vestara_Property>& list, const std::string& name) {
    const auto found = std::ranges::find(list, name, &Vestara_Property::propertyName);
    return found == list.end() ? nullptr : &*found;
}

// Stepping past an end comes out at the other one: with five options, left of 0 is 4 and right of
// 4 is 0. From -1, left gives the last option and right the first. With no options the result is
// refused by setOption.
int wrapLeft(int index, int count) { return index <= 0 ? count - 1 : index - 1; }
int wrapRight(int index, int count) { return index >= count - 1 ? 0 : index + 1; }

} // namespace

// Indexes start at 0 and the screen at 1, so index 2 of 5 reads "3/5". An index of -1 reads "0/5".
std::string optionCounter(int navIndex, int optionsCount) {
    return std::to_string(navIndex + 1) + "/" + std::to_string(optionsCount);
}

// Option_Picker

void Option_Picker::onEnable() {
    // Takes over the manager's current model each time the picker is shown, so it follows a change
    // of body. Without one it keeps the model it had.
    if (const auto manager = characterCustomizationManager::instance)
        if (manager->customizer) customizer = manager->customizer;
}

void Option_Picker::InitializeUIElement(CharacterCustomization& customizerScript, Vestara_UI_Util&) {
    customizer = customizerScript;
    RefreshUIElement();
}

void Option_Picker::showCounter() {
    if (OptionText) OptionText->text = optionCounter(navIndex, optionsCount);
    // At most one tile is marked, and an index of -1 marks none.
    for (int i = 0; i < Tiles.count(); ++i)
        if (Tiles[i]) Tiles[i]->setSelected(i == navIndex);
}

void Option_Picker::RefreshUIElement() {
    if (!customizer) return;
    const Vestara_CharacterData& r = customizer->StoredCharacterData;
    switch (CustomizationType) {
    case Kind::Hair: {
        const bool known = customizer->HairTables.hasIndex(Slot) && customizer->HairTables[Slot];
        // A slot without a table counts as an empty list, which makes optionsCount 0 and lets
        // setOption refuse every index.
        const auto& styles = known ? customizer->HairTables[Slot]->Hairstyles : std::vector<Hairstyle>{};
        optionsCount = int(styles.size());
        // A slot outside the stored names, negative ones included, is read as an empty name.
        const std::string worn = std::size_t(Slot) < r.HairNames.size() ? r.HairNames[Slot] : std::string();
        const auto found = std::ranges::find(styles, worn, &Hairstyle::Name);
        // A name that is not in the table falls back to the first style, unlike a texture, which
        // falls back to -1.
        navIndex = found == styles.end() ? 0 : int(found - styles.begin());
        break;
    }
    case Kind::Texture: {
        optionsCount = int(Options.size());
        // With nothing stored the first option is shown as current. A stored value that matches no
        // option gives -1 instead, so no tile is marked.
        navIndex = 0;
        if (const Vestara_Property* saved = withIdentity(r.TextureProperties, Property)) {
            const auto found = std::ranges::find(Options, saved->stringValue, &Vestara_Property::stringValue);
            navIndex = found == Options.end() ? -1 : int(found - Options.begin());
        }
        break;
    }
    case Kind::Blendshape:
        optionsCount = int(Options.size());
        showCounter();
        // The option that is worn has a weight; the others are stored at 0.
        for (const Vestara_Property& shape : r.Blendshapes) {
            // Stored shapes that belong to other controls are passed over, since they are not
            // among Options. If no option has a weight, navIndex stays as it was.
            if (shape.floatValue <= 0) continue;
            const auto found = std::ranges::find(Options, shape.propertyName, &Vestara_Property::propertyName);
            if (found != Options.end()) {
                navIndex = int(found - Options.begin());
                break;
            }
        }
        break;
    }
    showCounter();
}

void Option_Picker::setOption(int i) {
    // The one place where an index is checked. The arrows and randomize rely on it, also when the
    // list is empty.
    if (!customizer || i < 0 || i >= optionsCount) return;
    navIndex = i;
    showCounter();
    switch (CustomizationType) {
    case Kind::Hair: {
        // The style goes on the model before its lock is looked at, so a locked one can be seen
        // while it is on offer.
        customizer->setHair(i, Slot);
        const auto manager = characterCustomizationManager::instance;
        // CheckifLocked either makes the offer or saves the look.
        if (manager && !manager->firstTime) CheckifLocked(i, Slot);
        break;
    }
    case Kind::Texture:
        if (std::size_t(i) < Options.size()) customizer->setTextureProperty(Options[i], true);
        break;
    case Kind::Blendshape:
        // Clearing the options first leaves only the chosen one with a weight, which
        // RefreshUIElement depends on. In the other order the choice itself would be cleared.
        for (const Vestara_Property& option : Options) customizer->setBlendshapeByName(option.propertyName, 0, true);
        if (std::size_t(i) < Options.size()) customizer->setBlendshapeByName(Options[i].propertyName, 1, true);
        break;
    }
}

void Option_Picker::navLeft() { setOption(wrapLeft(navIndex, optionsCount)); }
void Option_Picker::navRight() { setOption(wrapRight(navIndex, optionsCount)); }
void Option_Picker::randomize() { setOption(random().range(0, optionsCount)); }

// Option_MultiPicker

void Option_MultiPicker::InitializeUIElement(CharacterCustomization& customizerScript, Vestara_UI_Util& binder) {
    customizer = customizerScript;
    parentUI = binder;
    RefreshUIElement();
}

void Option_MultiPicker::showCounter() {
    if (OptionText) OptionText->text = optionCounter(navIndex, optionsCount);
}

void Option_MultiPicker::RefreshUIElement() {
    if (!customizer || Properties.empty()) return;
    // The first entry speaks for the whole group: it sets the number of options and the current
    // position. The other lists should follow the same order.
    const MultiPicker& first = Properties.front();
    optionsCount = int(first.Objects.size());
    navIndex = 0;
    if (const Vestara_Property* saved =
            withIdentity(customizer->StoredCharacterData.TextureProperties, first.Property)) {
        const auto found = std::ranges::find(first.Objects, saved->stringValue);
        // A stored texture missing from the list gives -1, and the counter then starts at 0.
        navIndex = found == first.Objects.end() ? -1 : int(found - first.Objects.begin());
    }
    showCounter();
}

void Option_MultiPicker::setOption(int j) {
    if (!customizer || j < 0 || j >= optionsCount) return;
    navIndex = j;
    showCounter();
    // One index drives several textures at once. A list too short for the index is skipped and its
    // property keeps its texture: with lists of 4 and 2, index 3 changes only the first.
    for (MultiPicker& picker : Properties) {
        if (std::size_t(j) >= picker.Objects.size()) continue;
        picker.Property.stringValue = picker.Objects[j];
        customizer->setTextureProperty(picker.Property, true);
    }
}

void Option_MultiPicker::navLeft() { setOption(wrapLeft(navIndex, optionsCount)); }
void Option_MultiPicker::navRight() { setOption(wrapRight(navIndex, optionsCount)); }
void Option_MultiPicker::randomize() { setOption(random().range(0, optionsCount)); }

// Option_Slider

void Option_Slider::InitializeUIElement(CharacterCustomization& customizerScript, Vestara_UI_Util& binder) {
    if (slider) defaultValue = slider->value();
    customizer = customizerScript;
    parentUI = binder;
    // Inactive children are searched too, so a slider on a hidden panel is found.
    slider = object().getInChildren<ui::Slider>(Search::IncludeInactive);
    RefreshUIElement();
}

void Option_Slider::RefreshUIElement() {
    if (!customizer || !slider) return;
    const Vestara_CharacterData& r = customizer->StoredCharacterData;
    // A scalar is matched by its identity, a blendshape by its name alone.
    const Vestara_Property* saved = CustomizationType == Kind::Scalar ? withIdentity(r.FloatProperties, Property)
                                                                      : named(r.Blendshapes, Property.propertyName);
    // A value that is missing, infinite or not a number is replaced by defaultValue, so a damaged
    // record cannot put the slider in an undefined place.
    slider->setValue(saved && std::isfinite(saved->floatValue) ? saved->floatValue : defaultValue, ui::Notify::No);
}

void Option_Slider::setProperty(float value) {
    if (!customizer) return;
    // Property carries the value to the setter, so it is filled in before the call.
    Property.floatValue = value;
    if (CustomizationType == Kind::Scalar) {
        log::debug(std::to_string(value));
        customizer->setFloatProperty(Property, true);
    } else {
        customizer->setBlendshapeByName(Property.propertyName, value, true);
    }
}

void Option_Slider::randomize() {
    // Set without Notify::No, so that the new value reaches those who listen to the slider.
    if (slider) slider->setValue(random().range(slider->minValue, slider->maxValue));
}

// Option_Proportional_Sliders

void Option_Proportional_Sliders::InitializeUIElement(CharacterCustomization& customizerScript,
                                                      Vestara_UI_Util& binder) {
    customizer = customizerScript;
    parentUI = binder;
    // Bound again, for the other model, it starts afresh rather than showing every slider twice.
    for (const Ref<Option_Slider>& old : sliderObjects) old->object().destroy();
    // Both lists are emptied together, because distributeExcess uses one index for the two.
    sliders.clear();
    sliderObjects.clear();
    for (std::size_t i = 0; i < Objects.size(); ++i) {
        Object& made = world().instantiate(SliderObject, {.parent = object()});
        const Ref<Option_Slider> widget = made.getInChildren<Option_Slider>(Search::IncludeInactive);
        if (!widget) continue;
        sliderObjects.push_back(widget);
        // Name and kind must be in place before the widget is initialised, since its refresh looks
        // up the stored weight by them.
        widget->Property.propertyName = Objects[i];
        widget->CustomizationType = Option_Slider::Kind::Blendshape;
        widget->InitializeUIElement(customizerScript, binder);
        if (!widget->slider) continue;
        ui::Slider& moved = *widget->slider;
        sliders.push_back(moved);
        // The moved slider is passed along so that checkExcess can spare it and take the excess
        // from the others.
        moved.onChanged.connect(*this, [this, &moved](float) { checkExcess(moved); });
        // A shape without an entry in Labels is numbered from 1, so the third becomes TextPrefix
        // followed by 3.
        if (const auto label = made.getInChildren<ui::Text>(Search::IncludeInactive)) {
            if (RemoveText)
                label->object().destroy();
            else
                label->text = i < Labels.size() ? Labels[i] : TextPrefix + std::to_string(i + 1);
        }
        if (const auto element = made.get<ui::Element>()) element->setHeight(SliderHeight);
    }
}

// Keeps the sum of the sliders at 1 or less by lowering those that were not moved, in proportion
// to their values. With 0.6 and 0.3 beside a slider moved to 0.5, the sum is 1.4. The excess of
// 0.4 is shared over 0.9, which leaves about 0.33 and 0.17. The totals are taken once before the
// loop, so that each share is worked out from the same figures.
void Option_Proportional_Sliders::checkExcess(ui::Slider& moved) {
    sliderSum = 0;
    for (const Ref<ui::Slider>& slider : sliders) sliderSum += slider->value();
    if (sliderSum <= 1) return;
    for (int i = 0; i < sliders.count(); ++i)
        if (sliders[i].get() != &moved) distributeExcess(sliderSum - moved.value(), sliderSum - 1, i);
}

void Option_Proportional_Sliders::distributeExcess(float sum, float excess, int index) {
    // When the other sliders are all at 0 there is nothing to take and the division would be by 0.
    if (!sliders.hasIndex(index) || sum <= 0) return;
    ui::Slider& slider = *sliders[index];
    const float v = slider.value();
    // Set silently, as a notification would start checkExcess again in the middle of its loop.
    slider.setValue(v - v / sum * excess, ui::Notify::No);
    // The silent change reaches no listener, so the widget is told directly and the model follows.
    if (sliderObjects.hasIndex(index)) sliderObjects[index]->setProperty(slider.value());
}

// Option_Color_Picker

void Option_Color_Picker::InitializeUIElement(CharacterCustomization& customizerScript, Vestara_UI_Util& binder) {
    customizer = customizerScript;
    parentUI = binder;
    RefreshUIElement();
}

void Option_Color_Picker::RefreshUIElement() {
    if (!customizer) return;
    const Vestara_CharacterData& r = customizer->StoredCharacterData;
    const Vestara_Property* saved = nullptr;
    if (Hair) {
        // A negative HairSlot reads the colour of slot 0.
        const std::size_t slot = HairSlot == -1 ? 0 : std::size_t(std::max(HairSlot, 0));
        if (slot < r.HairColor.size()) saved = &r.HairColor[slot];
    } else {
        saved = withIdentity(r.ColorProperties, Property);
    }
    if (saved)
        if (const auto parsed = parseHexColor(saved->stringValue)) {
            // Text that is not a valid colour leaves the preview and the sliders as they were.
            color = *parsed;
            if (ColorPreview) ColorPreview->color = color;
            const Hsv hsv = toHsv(color);
            // The three parts are kept as fields because moving one slider has to combine its
            // value with the other two.
            hue = hsv.h, sat = hsv.s, val = hsv.v;
            if (HueSlider) HueSlider->setValue(hue, ui::Notify::No);
            if (SatSlider) SatSlider->setValue(sat, ui::Notify::No);
            if (ValSlider) ValSlider->setValue(val, ui::Notify::No);
        }
    // Opacity is stored apart from the colour, among the float properties, and is shown even if no
    // colour is stored.
    if (OpacitySlider)
        if (const Vestara_Property* opacity = withIdentity(r.FloatProperties, OpacityProperty))
            OpacitySlider->setValue(opacity->floatValue, ui::Notify::No);
}

void Option_Color_Picker::setHue(float v) { hue = v, setColor(); }
void Option_Color_Picker::setSat(float v) { sat = v, setColor(); }
void Option_Color_Picker::setVal(float v) { val = v, setColor(); }

// Builds the colour from the three fields and does not read them back from it. So the hue survives
// while the saturation is 0 and the colour itself is grey. Alpha is 1 here; opacity goes through
// setOpacity. The preview changes even without a model.
void Option_Color_Picker::setColor() {
    color = toColor(Hsv{hue, sat, val}, 1);
    if (ColorPreview) ColorPreview->color = color;
    if (!customizer) return;
    if (Hair)
        customizer->setHairColor(Property, color, HairSlot, true);
    else
        customizer->setColorProperty(Property, color, true);
}

void Option_Color_Picker::setOpacity(float v) {
    OpacityProperty.floatValue = v;
    if (customizer) customizer->setFloatProperty(OpacityProperty, true);
}

void Option_Color_Picker::randomize(bool RandomizeOpacity) {
    // The fields are filled before a slider moves, so a handler that ends in setColor finds the
    // new colour complete and not half old.
    hue = random().unit();
    val = random().unit();
    sat = random().unit();
    setColor();
    if (HueSlider) HueSlider->setValue(hue);
    if (SatSlider) SatSlider->setValue(sat);
    if (ValSlider) ValSlider->setValue(val);
    if (!RandomizeOpacity) return;
    const float opacity = random().unit();
    setOpacity(opacity);
    if (OpacitySlider) OpacitySlider->setValue(opacity);
}

// Grid_Picker and Option_Grid_Picker

void Grid_Picker::readSize() {
    // The size is measured when a drag begins and used until the next one.
    if (const auto element = get<ui::Element>()) size = element->size();
}

void Grid_Picker::onBeginDrag(const ui::PointerEvent& event) {
    readSize();
    pickAt(event.position);
}

void Grid_Picker::onDrag(const ui::PointerEvent& event) { pickAt(event.position); }

void Grid_Picker::place(Vec2 point) {
    if (!Picker) return;
    // Keeps the handle 10 units inside the edges: with a width of 200, 3 becomes 10 and 196
    // becomes 190. The inner maximum keeps the upper bound from falling below the lower one in a
    // small grid, which std::clamp does not allow.
    const Vec2 handle{std::clamp(point.x, 10.f, std::max(size.x - 10, 10.f)),
                      std::clamp(point.y, 10.f, std::max(size.y - 10, 10.f))};
    if (const auto element = Picker->get<ui::Element>()) element->setAnchoredPosition(handle);
}

void Grid_Picker::pickAt(Vec2 screenPoint) {
    const auto element = get<ui::Element>();
    // An empty size would make the fractions below divide by 0.
    if (!element || size.x <= 0 || size.y <= 0) return;
    // From the rectangle's bottom left corner.
    const Rect box = element->rect();
    const Vec2 local = element->screenToLocal(screenPoint) - box.min;
    // A pointer dragged outside counts as on the edge. With a width of 200, a local x of 250
    // becomes 200 and is reported as 1. The margin in place affects only the handle, so listeners
    // get the full range from 0 to 1.
    const Vec2 point{std::clamp(local.x, 0.f, size.x), std::clamp(local.y, 0.f, size.y)};
    place(point);
    m_onPickerDrag.emit("OnPickerDrag", point.x / size.x, point.y / size.y);
}

void Grid_Picker::randomize() {
    const float r = random().unit(), s = random().unit();
    // Listeners get the fractions as drawn, and the handle goes to the same point scaled by the
    // size.
    m_onPickerDrag.emit("OnPickerDrag", r, s);
    place({r * size.x, s * size.y});
}

void Option_Grid_Picker::InitializeUIElement(CharacterCustomization& customizerScript, Vestara_UI_Util&) {
    customizer = customizerScript;
}

// Takes fractions from 0 to 1, either as a place in the colour picture or as a pull on four groups
// of shapes.
void Option_Grid_Picker::updateValue(float x, float y) {
    if (!customizer) return;
    if (CustomizationType == Kind::Color) {
        if (!colorTexture || colorTexture->bitmap.empty()) return;
        const Int2 texels = colorTexture->size();
        // The pixel stays inside the picture, also at the far edges.
        const int column = std::clamp(int(std::nearbyint(x * float(texels.x))), 0, texels.x - 1);
        const int row = std::clamp(int(std::nearbyint(y * float(texels.y))), 0, texels.y - 1);
        customizer->setColorProperty(ColorProperty, toColor(colorTexture->bitmap.at(column, row)), true);
        return;
    }
    // Moves the origin to the middle of the grid, where the shapes have no weight. An x of 0.75
    // gives 0.5 across: ShapesXPos gets 0.5 and ShapesXNeg gets 0.
    const float across = 2 * x - 1, upright = 2 * y - 1;
    const auto set = [&](const std::vector<std::string>& shapes, float value) {
        // Clamping turns the negative side into exactly 0, so crossing the middle clears the
        // shapes of the side that was left.
        for (const std::string& shape : shapes) customizer->setBlendshapeByName(shape, clamp01(value), save);
    };
    set(ShapesYNeg, -upright);
    set(ShapesYPos, upright);
    set(ShapesXPos, across);
    set(ShapesXNeg, -across);
}

// Grid_Icon and Grid_Icon_Generator

void Grid_Icon::setIcon(const Sprite& sprite) {
    if (!Icon) return;
    // An empty sprite only hides the picture; the old one stays set underneath.
    Icon->object().setActive(bool(sprite));
    if (sprite) Icon->sprite = sprite;
}

void Grid_Icon::setSelected(bool b) {
    if (const auto face = get<ui::Image>()) face->color = b ? ColorSelected : ColorUnselected;
    if (SelectedIcon) SelectedIcon->setActive(b);
}

void Grid_Icon_Generator::InitializeUIElement(CharacterCustomization& customizerScript, Vestara_UI_Util&) {
    customizer = customizerScript;
    // Works on a copy of the child list, since detaching changes the list itself. The old tiles
    // are detached as well as destroyed, so that childCount() below does not include them.
    for (Object* old : std::vector(object().children())) old->destroy(), old->setParent({}), old->setActive(false);
    gridIcons.clear();
    const auto addIcon = [&](const std::string& name, const Sprite& sprite, std::function<void()> wear) {
        Object& made = world().instantiate(icon, {.parent = object(), .name = name});
        const Ref<Grid_Icon> tile = made.getInChildren<Grid_Icon>(Search::IncludeInactive);
        if (tile) {
            gridIcons.push_back(tile);
            tile->setIcon(sprite);
        }
        if (const auto button = made.getInChildren<ui::Button>(Search::IncludeInactive)) {
            // The index is captured by value when the tile is made, so it matches the tile's place
            // in gridIcons.
            const int k = gridIcons.count() - 1;
            button->onClick.connect(*this, [this, wear = std::move(wear), k] {
                wear();
                updateSelectedState(k);
            });
        }
    };
    if (CustomizationType == Kind::Hair && customizer->HairTables.hasIndex(Slot) && customizer->HairTables[Slot]) {
        // The style is remembered by a copy of its name, not by its position or a reference into
        // the table.
        for (const Hairstyle& style : customizer->HairTables[Slot]->Hairstyles)
            addIcon(style.Name, style.Icon, [this, name = style.Name] {
                if (customizer) customizer->setHairByName(name, Slot);
            });
    } else if (CustomizationType == Kind::Apparel && customizer->ApparelTables.hasIndex(Slot) &&
               customizer->ApparelTables[Slot]) {
        for (const Apparel& item : customizer->ApparelTables[Slot]->Items)
            addIcon(item.Name, item.Icon, [this, name = item.Name] {
                // A tile puts the garment on in its first colourway.
                if (customizer) customizer->setApparelByName(name, Slot, 0);
            });
    }
    RefreshUIElement();
    // Pads a short list with blank tiles: 5 items and a smallestGrid of 12 would get 7. They
    // cannot be clicked and are not added to gridIcons, so they are never marked as worn.
    while (object().childCount() < smallestGrid) {
        Object& filler = world().instantiate(icon, {.parent = object(), .name = "Empty"});
        if (const auto button = filler.getInChildren<ui::Button>(Search::IncludeInactive)) button->interactable = false;
        if (const auto tile = filler.getInChildren<Grid_Icon>(Search::IncludeInactive)) tile->setIcon({});
    }
}

void Grid_Icon_Generator::RefreshUIElement() {
    if (!customizer) return;
    const Vestara_CharacterData& r = customizer->StoredCharacterData;
    const auto& names = CustomizationType == Kind::Hair ? r.HairNames : r.ApparelNames;
    const std::string worn = std::size_t(Slot) < names.size() ? names[Slot] : std::string();
    // The worn item is recognised by the name of the tile's object, which addIcon sets. Renaming
    // those objects would lose the mark.
    for (const Ref<Grid_Icon>& tile : gridIcons) tile->setSelected(tile->object().name() == worn);
}

// Marks the clicked tile by index, without reading the stored look again.
void Grid_Icon_Generator::updateSelectedState(int index) {
    for (int i = 0; i < gridIcons.count(); ++i) gridIcons[i]->setSelected(i == index);
}

// Vestara_InputField

void Vestara_InputField::InitializeUIElement(CharacterCustomization& customizerScript, Vestara_UI_Util&) {
    customizer = customizerScript;
    RefreshUIElement();
    // The old handler is removed first, because binding again would otherwise report each edit
    // twice.
    if (const auto field = get<ui::InputField>())
        field->onChanged.disconnect(*this), field->onChanged.connect(*this, [this](const std::string& text) {
            // The model is looked up when the text changes, so the handler follows a later
            // binding.
            if (customizer) customizer->setCharacterName(text);
        });
}

void Vestara_InputField::RefreshUIElement() {
    // Filled in silently, so that showing the name does not set it again.
    if (const auto field = get<ui::InputField>(); field && customizer)
        field->setText(customizer->CharacterName, ui::Notify::No);
}

} // namespace korvanta::avatar
