/*
 * Builds the avatar creator's widgets on one canvas and hands them to the manager, which does the
 * choosing, locking, saving and loading. buildCreatorScreen makes the first-run panel, then the
 * customise page: a tab bar over a folding window of eight panels, which the tab functions fill.
 * Button and slider handlers call the manager, the binder or a picker component, so little state
 * lives here beyond the marks, the swapped first-run tabs and the model last bound. The panels
 * must exist before the tab bar, and a tab's index means the same in the tab table, the panel list
 * and the manager's lists.
 */
#include "content/screens/creator/creator_screen.h"

#include "avatar/character_customization.h"
#include "avatar/creator_manager.h"
#include "avatar/creator_menus.h"
#include "avatar/keys.h"
#include "avatar/locks.h"
#include "avatar/option_widgets.h"
#include "content/palette.h"
#include "content/scenes/creator/creator_wardrobe.h"
#include "content/screens/notices.h"
#include "content/textures/artwork.h"
#include "content/textures/painter.h"
#include "platform/core/per_run.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen.h"

namespace korvanta::content {

using namespace avatar;
using Manager = characterCustomizationManager;
using ui::Canvas, ui::Element, ui::Layout, ui::Text;

namespace {

// The grids have to fit in panelWidth: five hair tiles take 5 × 110 + 4 × 2 = 558, and three looks
// take 3 × 170 + 2 × 12 = 534.
constexpr float panelWidth = 620, tileSize = 110, wideTile = 170;
/// A tab: its icon above its name.
constexpr Vec2 tabSize{92, 76};
/// Nine tabs (the uniforms' shows while it is chosen) with this room between them, and the name card beside them,
/// fit across the narrowest canvas.
constexpr float tabGap = 4, nameCardWidth = 360;
/// The room under the tab bar for a tab's panel, on the smallest screen.
constexpr float panelsHeight = 586;
constexpr Color chosenFace = rgb(0xffe6cf);
/// The camera's place for the hair, close to the face.
constexpr int faceCameraSpot = 2;
// The order counts: looksTab passes i < 3 to SelectGender, so the first three names go with true
// and the last three with false.
constexpr const char* lookNames[]{"Leo", "Kenji", "Malik", "Anna", "Mei", "Amara"};

struct Tab {
    ui::Icon icon;
    const char* name;
};
constexpr ui::Icon scissors = "\ue14e";
// An entry's index is its tab number in the manager's panel and button calls and in moveCamera.
// The Uniforms button in clothesTab has 7 written out, and buildCreatorScreen fills the panels by
// number, so moving an entry means changing those too.
constexpr Tab tabs[]{{icons::people, "Looks"}, {icons::person, "Body"},    {scissors, "Hair"},
                     {icons::clothes, "Tops"}, {icons::walk, "Trousers"},  {icons::run, "Shoes"},
                     {icons::face, "Beard"},   {icons::police, "Uniforms"}};

/// Tiles of which one at a time is marked as chosen.
using Marks = std::shared_ptr<List<Ref<Grid_Icon>>>;

// Clears every other mark as it sets one. An index that matches no tile, such as -1, leaves
// nothing marked, and empty references are skipped.
void markOnly(const List<Ref<Grid_Icon>>& tiles, int chosen) {
    for (int i = 0; i < tiles.count(); ++i)
        if (tiles[i]) tiles[i]->setSelected(i == chosen);
}

/// What the screen is being built with.
struct Build {
    // A Build lasts only while buildCreatorScreen runs. Handlers outlive it, so they capture the
    // manager, the binder or a copy of a shared pointer, never the Build itself.
    Manager& manager;
    Vestara_UI_Util& binder;
    ui::Widget<Canvas> canvas;
    // Shared because the tab bar's handlers capture it before looksTab has added any tiles. They
    // see the later additions through the pointer, where a copied list would stay empty.
    Marks savedLooks = std::make_shared<List<Ref<Grid_Icon>>>();
    /// During the first run the looks tab gives way to a button back to the first-time panel.
    struct FirstRunTabs {
        Ref<Object> looks, back;
    };
    // Shared for the same reason: the Customise button captures it while both references are still
    // empty, and tabBar fills them in later.
    std::shared_ptr<FirstRunTabs> firstRun = std::make_shared<FirstRunTabs>();
};

/// Lets a tile show that it is the one chosen: a warmer face, an orange rim and a tick in its corner.
Grid_Icon& markable(const ui::Widget<ui::Button>& tile, Ref<ui::Image> picture) {
    auto& mark = tile.add<Grid_Icon>();
    mark.Icon = picture;
    // The resting colour is read from the tile as it is now, so a tile must have its own colour
    // before it is made markable.
    mark.ColorUnselected = tile.object().get<ui::Image>()->color;
    mark.ColorSelected = chosenFace;
    // The negative margin puts the mark 3 units outside the tile on each side, so the rim
    // surrounds the face instead of covering its edge.
    const auto chosen = ui::area(tile, "Chosen").fill(ui::Margins::all(-3));
    chosen.element().floats = true;
    // One static holder serves all tiles. The rim is drawn white so that the accent colour can
    // tint it, and its corners end at 3 + 17 = 20, inside the 22-unit borders, so stretching it
    // over a wide tile does not distort them.
    static PerRun<Sprite> rim(+[] {
        return Painter({64, 64}).roundedRect({3, 3}, {58, 58}, 17).stroke(colors::white, 5).sprite({22, 22, 22, 22});
    });
    ui::picture(chosen, "Rim", *rim, {0, 0}).color(ui::style::accent).fill()->keepsAspect = false;
    const auto tick = ui::shape(chosen, "Tick", ui::style::Shape::Disc, ui::style::accent).size(34, 34);
    tick.element().floats = true;
    tick.at(ui::at::topLeft, {-4, -4});
    ui::icon(tick, icons::check, 26).at(ui::at::center);
    mark.SelectedIcon = chosen;
    chosen.object().setActive(false);
    return mark;
}

/// A square button that shows an item: its picture, then a lock badge, then its name, which is the third child.
ui::Widget<ui::Button> itemTile(ui::Parent parent, std::string_view name, std::string_view text,
                                float width = tileSize) {
    // `name` names the object and `text` is the caption shown. The height is the tile size plus
    // 20, here 130, to leave room for the caption.
    const auto tile = ui::tile(parent, icons::none, text, ui::Tone::Light)
                          .size(width, tileSize + 20)
                          .named(name)
                          .padding({4, 4, 10, 16});
    ui::label(tile, "");
    Text& words = tile.label();
    words.size = 18;
    const auto picture = ui::picture(tile, "Picture", {}, {64, 64});
    // The children are placed in rising order, picture 0, badge 1, name 2, so that a later move
    // does not shift one already placed.
    picture.object().setSiblingIndex(0);
    const auto badge = ui::shape(tile, "Badge", ui::style::Shape::Disc, ui::style::navy).size(40, 40);
    ui::icon(badge, icons::lock, 24).color(ui::style::gold).at(ui::at::center);
    badge.element().floats = true;
    badge.at(ui::at::topRight, {-6, -6});
    badge.object().setSiblingIndex(1);
    words.object().setSiblingIndex(2);
    // The item component gets the badge and the picture by reference, so it can change them later.
    // The badge starts hidden, so a tile looks unlocked until something shows it.
    auto& item = tile.add<ClothingItem>();
    item.Costparent = badge;
    item.Icon = picture;
    badge.object().setActive(false);
    markable(tile, picture);
    return tile;
}

// Recipe for one entry of an apparel list. The root has the same 170 by 130 size as the list's
// cells in apparelMenu, and the button fills it, so the two sizes must change together.
Template itemTemplate() {
    return {"Item", [](Object& root) {
                root.add<Element>().setSize({wideTile, tileSize + 20});
                itemTile(root, "Button", "", wideTile).fill();
            }};
}

/// A panel of the tab bar's width, for one tab's widgets.
ui::Widget<ui::Image> tabPanel(ui::Parent parent, std::string_view name) {
    return ui::panel(parent, name, panelWidth).hidden();
}

// The component sits on the row, not on the slider. `setUp` fills in its property before the
// change handler is connected, so no change can arrive at a component that does not yet know what
// it controls.
void addSlider(ui::Parent parent, std::string_view name, float min, float max, float value,
               const std::function<void(Option_Slider&)>& setUp) {
    const auto line = ui::row(parent, name).spacing(12).stretching();
    ui::label(line, name).width(150);
    const auto slider = ui::slider(line, std::string(name) + " slider", min, max, value).grow();
    auto& widget = line.add<Option_Slider>();
    widget.slider = slider;
    setUp(widget);
    slider.onChanged(widget, &Option_Slider::setProperty);
}

/// Arrows, a counter and the picker's own buttons, each of which may also do `also`.
template <class Picker>
ui::Widget<Layout> pickerBar(ui::Parent parent, Picker& picker, std::string_view name,
                             const std::function<void()>& also = {}) {
    // Works for any picker that has navLeft, navRight, randomize and an OptionText. The "1/1" is a
    // starting text in the label handed to the picker as its counter.
    const auto bar = ui::row(parent, name).spacing(12);
    const auto button = [&](ui::Icon glyph, std::string_view what, void (Picker::*step)()) {
        const auto made = ui::iconButton(bar, glyph, std::string(name) + " " + std::string(what)).onClick(picker, step);
        // Connected after the picker's own step, and for all three buttons, the random one
        // included.
        if (also) made.onClick(also);
    };
    button(icons::previous, "back", &Picker::navLeft);
    picker.OptionText = ui::heading(bar, "1/1").width(96);
    button(icons::next, "on", &Picker::navRight);
    button(icons::shuffle, "random", &Picker::randomize);
    return bar;
}

/// A picker's line: its name, then its bar.
template <class Picker>
Picker& pickerLine(ui::Parent parent, std::string_view name, const std::function<void()>& also = {}) {
    // The picker component is added to the line itself and returned, so the caller sets its kind
    // and options after the buttons are already connected to it.
    const auto line = ui::row(parent, std::string(name) + " picker").spacing(12);
    auto& picker = line.template add<Picker>();
    ui::label(line, name).width(150);
    pickerBar(line, picker, name, also);
    return picker;
}

// Spreads the skin tones evenly from left to right: five tones would sit at 0, 0.25, 0.5, 0.75 and
// 1. The palette needs at least two, as the position is divided by the count less one. The colour
// varies along x only.
Sprite skinPad() {
    Painter p({256, 64});
    std::vector<Gradient::Key> stops;
    for (std::size_t i = 0; i < palette::skins.size(); ++i)
        stops.push_back({float(i) / float(palette::skins.size() - 1), palette::skins[i]});
    p.rect({0, 0}, {256, 64}).fill(Brush::linear({0, 0}, {256, 0}, stops));
    return p.sprite();
}

// The two lines cross at (90, 75), the middle of the picture and the place where pad() first puts
// the handle for this size.
Sprite facePad() {
    Painter p({180, 150});
    p.roundedRect({0, 0}, {180, 150}, 14).fill(Brush::linear({0, 0}, {180, 150}, rgb(0xdbe6f7), rgb(0xb9c9e6)));
    p.line({{90, 8}, {90, 142}}).line({{8, 75}, {172, 75}}).stroke(rgb(0x8fa3c7), 2);
    return p.sprite();
}

/// A square that a finger drags its handle round; the widget added to it hears where.
Object& pad(ui::Parent parent, std::string_view name, const Sprite& picture, Vec2 size) {
    // The picture has to catch the pointer, or a press on it would not start a drag.
    const auto area = ui::picture(parent, name, picture, size);
    area->catchesPointer = true;
    const auto handle = ui::shape(area, "Handle", ui::style::Shape::Ring, colors::white).size(28, 28);
    handle.element().floats = true;
    // The handle is measured from the bottom left corner, so half the size is the centre: {90, 75}
    // on the 180 by 150 face pad.
    handle.element().setAnchors(ui::at::bottomLeft, ui::at::bottomLeft);
    handle.element().setAnchoredPosition(size / 2.f);
    auto& picker = area.add<Grid_Picker>();
    picker.Picker = handle;
    Object& holder = area.object();
    // The target is looked up on each drag, because the caller adds its Option_Grid_Picker only
    // after this function has returned. With none added, a drag moves nothing but the handle.
    picker.m_onPickerDrag.connect(picker, [&holder](float x, float y) {
        if (const auto target = holder.get<Option_Grid_Picker>()) target->updateValue(x, y);
    });
    return holder;
}

// The tabs

void looksTab(const Build& b, Object& panel, bool firstRun) {
    // Fills both the first-run panel and the Looks tab. The first-run grid has no lock check and
    // calls FirstTimePresetSelected; the tab's grid checks the lock, then calls PresetSelected.
    // The remaining steps are the same for both.
    ui::heading(panel, firstRun ? "Choose your look" : "Looks");
    const auto grid = ui::grid(panel, 3, {170, tileSize + 40}, firstRun ? "First looks" : "Looks grid").spacing(12);
    auto* references = firstRun ? nullptr : &panel.add<CustomizationButtonReferences>();
    // The first-run grid keeps its own marks, so a choice there does not touch the tab's tiles.
    // Those are marked afresh from the manager's LoadedCharValue when the Looks tab is opened.
    const Marks marks = firstRun ? std::make_shared<List<Ref<Grid_Icon>>>() : b.savedLooks;
    for (int i = 0; i < 6; ++i) {
        // The key names the look to the manager and the binder, so the key list needs at least six
        // entries, in the same order as the names and portraits.
        const std::string key(keys::presetOwned[std::size_t(i)]);
        const auto tile =
            itemTile(grid, std::string(firstRun ? "Look " : "Saved look ") + std::to_string(i + 1), lookNames[i])
                .size(160, tileSize + 36);
        tile->object().get<ClothingItem>()->Icon->sprite = artwork::portrait(i);
        Manager& manager = b.manager;
        Vestara_UI_Util& binder = b.binder;
        if (references) {
            // Buttons and PresetNames pair up by index, and the same index goes to
            // CheckifPresetLocked. A push to one needs a push to the other.
            references->Buttons.push_back(tile);
            references->PresetNames.push_back(key);
            tile.onClick(*references, &CustomizationButtonReferences::CheckifPresetLocked, i);
            tile.onClick(manager, &Manager::PresetSelected, i);
        } else {
            tile.onClick(manager, &Manager::FirstTimePresetSelected, i);
        }
        tile.onClick(manager, &Manager::SelectedPreset, key);
        tile.onClick(manager, &Manager::SelectGender, i < 3);
        tile.onClick(binder, &Vestara_UI_Util::setandLoadCharacterName, key);
        marks->push_back(tile->object().get<Grid_Icon>());
        tile.onClick([marks, i] { markOnly(*marks, i); });
        // The manager gets the first look as its default, and only from the first-run grid.
        if (firstRun && i == 0) manager.DefaultPreset = tile;
    }
}

void bodyTab(const Build& b, Object& panel) {
    const auto split = ui::row(panel, "Body row").spacing(16).stretching();
    const auto sliders = ui::column(split, "Body sliders").grow().spacing(4).stretching();
    auto& build = sliders.add<Option_Proportional_Sliders>();
    // Objects and Labels pair up by index, so an entry added to one needs its partner in the
    // other.
    build.Objects = {"Heavy", "Slim", "Muscular"};
    build.Labels = {"Heavy", "Slim", "Muscular"};
    build.SliderHeight = 56;
    build.SliderObject = {"Build slider", [](Object& root) {
                              root.add<Element>().setHeight(56);
                              const auto line = ui::row(root, "Line").spacing(12).stretching().fill();
                              ui::label(line, "Build").width(150);
                              const auto slider = ui::slider(line, "Build slider", 0, 1, 0).grow();
                              auto& widget = root.add<Option_Slider>();
                              slider.onChanged(widget, &Option_Slider::setProperty);
                          }};
    // Height is the one slider here of the Scalar kind: it starts at 1 and goes 0.08 either way.
    // Jaw and Nose keep the component's default kind and run from -1 to 1 around 0.
    addSlider(sliders, "Height", 0.92f, 1.08f, 1, [](Option_Slider& w) {
        w.CustomizationType = Option_Slider::Kind::Scalar;
        w.Property.propertyName = "Height";
    });
    addSlider(sliders, "Jaw", -1, 1, 0, [](Option_Slider& w) { w.Property.propertyName = "JawWidth"; });
    addSlider(sliders, "Nose", -1, 1, 0, [](Option_Slider& w) { w.Property.propertyName = "NoseSize"; });

    const auto pads = ui::column(split, "Pads").spacing(8).width(180);
    ui::label(pads, "Skin tone");
    const Sprite tones = skinPad();
    auto& tone = pad(pads, "Skin pad", tones, {180, 64}).add<Option_Grid_Picker>();
    tone.CustomizationType = Option_Grid_Picker::Kind::Color;
    // The picker is given the very texture that is on show, so the colour it reads matches the one
    // under the handle.
    tone.colorTexture = tones.texture;
    tone.ColorProperty = {"_Tint", "", 0, 0, std::string(creator::tags::skin)};
    ui::label(pads, "Face shape");
    auto& shape = pad(pads, "Face pad", facePad(), {180, 150}).add<Option_Grid_Picker>();
    // Each half of the two axes has its own shape. JawWidth also has the Jaw slider, and Cheeks
    // and ChinLength are options of the Face picker below, so several widgets can change one
    // value.
    shape.ShapesXPos = {"JawWidth"};
    shape.ShapesXNeg = {"Cheeks"};
    shape.ShapesYPos = {"BrowHeight"};
    shape.ShapesYNeg = {"ChinLength"};

    // What changes the face brings the camera close to it.
    const auto closer = [&manager = b.manager] { manager.moveCamera(faceCameraSpot); };
    auto& face = pickerLine<Option_Picker>(panel, "Face", closer);
    face.CustomizationType = Option_Picker::Kind::Blendshape;
    face.Options = {{"Cheeks"}, {"ChinLength"}, {"EyeSize"}, {"EarSize"}};

    // Freckles, blush or face paint, on the layer over the face.
    auto& details = pickerLine<Option_Picker>(panel, "Details", closer);
    details.CustomizationType = Option_Picker::Kind::Texture;
    // Set before the loop, which copies the property name and mesh tag from here into each option.
    // The options differ only in their path.
    details.Property = {std::string(property::texture), "", 0, 0, std::string(creator::tags::face)};
    for (const std::string_view path : creator::paints::faceDetails)
        details.Options.push_back({details.Property.propertyName, std::string(path), 0, 0, details.Property.meshTag});
}

/// The hair or the beard: a picker, a button for each style with its badge, and for the hair its colour.
void hairTab(const Build& b, Object& panel, int slot) {
    // One function serves both tabs, and `slot` picks the table for each. Any slot other than the
    // beard's is treated as hair.
    const bool beard = slot == creator::beardSlot;
    auto& picker = panel.add<Option_Picker>();
    picker.CustomizationType = Option_Picker::Kind::Hair;
    picker.Slot = slot;
    pickerBar(panel, picker, beard ? "Beard" : "Hair");
    const auto grid = ui::grid(panel, 5, {tileSize, tileSize + 20}, beard ? "Beards" : "Hairstyles").spacing(2);
    auto& references = panel.add<CustomizationButtonReferences>();
    references.HairScript = picker;
    const auto& male = creator::hairTables(Sex::Male)[slot]->Hairstyles;
    const auto& female = creator::hairTables(Sex::Female)[slot]->Hairstyles;
    // The male table must hold at least ten styles for this slot, as each index is read from it.
    // The female table may be shorter, as its icons are added only while they last, and beards
    // take none from it.
    for (int i = 0; i < 10; ++i) {
        const auto tile = itemTile(grid, std::string(beard ? "Beard " : "Style ") + std::to_string(i + 1),
                                   beard ? male[std::size_t(i)].Name : "Style " + std::to_string(i + 1));
        // The tile's index is the option's index. Tiles, Buttons, Cost and the male icons each get
        // one entry per round, so they stay in step.
        tile.onClick(picker, &Option_Picker::setOption, i);
        picker.Tiles.push_back(tile->object().get<Grid_Icon>());
        references.Buttons.push_back(tile);
        // The cost rises with the index: the first style is 0, the fourth 3000 and the tenth 9000.
        references.Cost.push_back(i * 1000);
        (beard ? references.MaleBeardSprites : references.MaleHairSprites).push_back(male[std::size_t(i)].Icon);
        if (!beard && std::size_t(i) < female.size())
            references.FemaleHairSprites.push_back(female[std::size_t(i)].Icon);
    }
    (beard ? b.manager.BeardPanel : b.manager.HairPanel) = panel;
    // The beard panel ends here, so the colour row below belongs to the hair tab alone.
    if (beard) return;

    const auto colour = ui::row(panel, "Hair colour").spacing(12).stretching();
    auto& picker2 = colour.add<Option_Color_Picker>();
    picker2.Hair = true;
    picker2.HairSlot = -1;
    picker2.Property = {"_Tint", "", 0, 0, std::string(creator::tags::hair)};
    picker2.ColorPreview =
        ui::shape(colour, "Hair colour preview", ui::style::Shape::Disc, colors::white).size(56, 56).compact();
    const auto sliders = ui::column(colour, "Hair colour sliders").grow().spacing(0).stretching();
    // Makes one slider, connects it to the given setter and stores it in the picker's matching
    // field, so that the picker can reach the slider as well as hear from it.
    const auto line = [&](std::string_view name, void (Option_Color_Picker::*set)(float), Ref<ui::Slider>& kept) {
        const auto row = ui::row(sliders, name).spacing(12).stretching().height(56);
        ui::label(row, name).width(110);
        const auto slider = ui::slider(row, std::string(name) + " slider").grow();
        slider.onChanged(picker2, set);
        kept = slider;
    };
    // "Colour" drives the saturation and "Shade" the value, so the captions differ from the
    // setters' names.
    line("Hue", &Option_Color_Picker::setHue, picker2.HueSlider);
    line("Colour", &Option_Color_Picker::setSat, picker2.SatSlider);
    line("Shade", &Option_Color_Picker::setVal, picker2.ValSlider);
}

// The menu component sits on the list but gets the list's scrolling content as its container. The
// height of 400 is a default that clothesTab replaces.
Apparel_Menu& apparelMenu(ui::Parent parent, std::string_view name, int table) {
    const auto list = ui::gridList(parent, name, {wideTile, tileSize + 20}).height(400);
    auto& menu = list.add<Apparel_Menu>();
    menu.button = itemTemplate();
    menu.Container = Ref<Object>(list->content->object());
    menu.firstTable = table;
    return menu;
}

void clothesTab(const Build& b, Object& panel, std::string_view title, int table) {
    const auto head = ui::row(panel, std::string(title) + " title").spacing(12);
    auto& menu = apparelMenu(panel, std::string(title) + " list", table);
    // The tops' list is 100 units shorter, 340 against 440, which leaves room for the Print line
    // under it within the window's height.
    menu.object().get<ui::Element>()->setHeight(table == creator::topSlot ? 340 : 440);
    menu.OptionText = ui::heading(head, title);
    if (table != creator::topSlot) return;
    ui::spacer(head);
    // Goes straight to tab 7 with the last steps of a tab press. Unlike the tab buttons, it does
    // not bind or refresh the widgets.
    ui::button(head, icons::police, "Uniforms", ui::Tone::Plain).onClick([&manager = b.manager] {
        manager.EnableDisableCustomizationsButtons(7);
        manager.moveCamera(7);
    });
    // A print for the cloth of everyday tops, with a trim to match.
    auto& print = pickerLine<Option_MultiPicker>(panel, "Print");
    // Describes one texture layer of the top: which material it goes on, and the pictures to
    // choose from.
    const auto layer = [](int material, const auto& paths) {
        Option_MultiPicker::MultiPicker picker{
            {std::string(property::texture), "", 0, material, std::string(creator::tags::top)}, {}};
        for (const std::string_view path : paths) picker.Objects.emplace_back(path);
        return picker;
    };
    // Prints go on material 0 and trims on material 1. One picker drives both layers, so the two
    // path lists must keep the same order for a print to meet its own trim.
    print.Properties = {layer(0, creator::paints::prints), layer(1, creator::paints::printTrims)};
}

void shoesTab(const Build& b, Object& panel) {
    const auto bar = ui::row(panel, "Shoe tabs").spacing(8);
    // Nothing here links a button to its page by name. They are matched by order, so the three
    // names and the three pages added below must both run Shoes, Glasses, Socks.
    auto& tabs = bar.add<Tab_Manager>();
    tabs.TabColorActive.normalColor = ui::style::accent;
    tabs.TabColorInactive.normalColor = colors::white;
    const auto pages = ui::column(panel, "Shoe pages").stretching();
    tabs.TabParent = pages;
    for (const char* name : {"Shoes", "Glasses", "Socks"})
        ui::button(ui::area(bar, std::string(name) + " tab").size(150, 64), icons::none, name, ui::Tone::Light).fill();
    apparelMenu(pages, "Shoes list", creator::shoesSlot);
    apparelMenu(pages, "Glasses list", creator::glassesSlot);
    auto& grid = ui::row(pages, "Socks grid").spacing(4).add<Grid_Icon_Generator>();
    grid.CustomizationType = Grid_Icon_Generator::Kind::Apparel;
    grid.Slot = creator::socksSlot;
    grid.icon = {"Sock", [](Object& root) {
                     root.add<Element>().setSize({56, 56});
                     const auto face = ui::tile(root, icons::none, "", ui::Tone::Light).fill();
                     // A sock tile shows just its picture, so the caption that the tile comes with
                     // is removed.
                     face.label().object().destroy();
                     auto& tile = face.add<Grid_Icon>();
                     tile.Icon = ui::picture(face, "Picture", {}, {44, 44});
                     tile.SelectedIcon = ui::shape(face, "Chosen", ui::style::Shape::Ring, ui::style::accent).fill();
                     tile.ColorSelected = ui::style::well;
                 }};
    (void)b;
}

void uniformsTab(const Build&, Object& panel) {
    ui::heading(panel, "Uniforms");
    // Uses the same table slot as the Tops tab. What sets this panel apart is the UniformPanel
    // flag on its references.
    apparelMenu(panel, "Uniform list", creator::topSlot);
    panel.add<CustomizationButtonReferences>().UniformPanel = true;
}

// The rest of the screen

void offerCard(const Build& b) {
    // The card starts hidden, 112 units above the bottom edge, so that it clears the Save and Done
    // row at 24.
    Manager& manager = b.manager;
    const auto card = ui::panel(b.canvas, "Offer", 380).at(ui::at::bottomRight, {24, 112}).hidden();
    const auto line = ui::row(card).spacing(12);
    manager.SelectedItemIcon.push_back(ui::picture(line, "Offered item", {}, {72, 72}));
    const auto words = ui::column(line).spacing(4);
    ui::label(words, "Locked");
    manager.SelectedItemLabels.push_back(ui::heading(words, ""));
    ui::button(card, icons::video, "Unlock with a video").onClick(manager, &Manager::Purchase_Via_Ad);
    // Both fields hold the same card, so showing or hiding it through one does so for the other.
    manager.PurchaseBtn = manager.BuyConfirmation = Ref<Object>(card);
    card.add<DragHandle>().WindowToDrag = card;
}

/// A button of the tab bar: its icon, and its name under it.
ui::Widget<ui::Button> tabButton(ui::Parent parent, ui::Icon glyph, std::string_view name, ui::Tone tone) {
    const auto tab = ui::tile(parent, glyph, name, tone).size(tabSize.x, tabSize.y).padding({4, 4, 8, 12}).spacing(2);
    // Relies on the tile's icon being its first child and a text glyph. The fold button in tabBar
    // changes its icon in the same way.
    tab.object().child(0).get<Text>()->size = 32;
    Text& words = tab.label();
    words.size = 20;
    words.font = Font::Bold;
    return tab;
}

/// The tabs, and a button that folds the panels away to show the whole model. Tab 0, the looks, is a way back to the
/// first-time panel during the first run, where the looks are chosen.
void tabBar(const Build& b, Object& bar, Object& page, const List<Ref<Object>>& panels, ExpandableWindow& folding) {
    Manager& manager = b.manager;
    // The model the widgets were last bound to, shared by the handlers of all the tabs. With a
    // copy in each, every tab would bind the same model again on its first press.
    auto bound = std::make_shared<Ref<CharacterCustomization>>();
    const auto fold = tabButton(bar, icons::collapse, "Hide", ui::Tone::Plain).named("Fold");
    const Ref<Text> foldWords = fold.label(), foldIcon = fold.object().child(0).get<Text>();
    fold.onClick([&folding, foldWords, foldIcon] {
        folding.setExpandedState();
        // Read after the state has been switched, so the caption names what the next press will
        // do: "Hide" while the panels are open.
        foldWords->text = folding.Expanded ? "Hide" : "Show";
        foldIcon->text = folding.Expanded ? icons::collapse : icons::expand;
    });
    // The looks tab's two buttons share a holder, so the first run can hide the pair at once
    // without disturbing which of them the manager has shown.
    const Ref<Object> looks = ui::area(bar, "Looks tab").size(tabSize.x, tabSize.y).object();
    for (int i = 0; i < 8; ++i) {
        const auto open = [&manager, &binder = b.binder, bound, i, fold = Ref(folding), foldWords, foldIcon,
                           marks = b.savedLooks] {
            // setExpandedState switches the state either way, so it is called only when the window
            // is folded. Otherwise choosing a tab would close an open panel.
            if (fold && !fold->Expanded) {
                fold->setExpandedState();
                foldWords->text = "Hide";
                foldIcon->text = icons::collapse;
            }
            // The widgets are bound to the model shown, once; after that they only show its values.
            if (manager.SelectedCharacter && *bound != manager.SelectedCharacter) {
                binder.Initialize(*manager.SelectedCharacter);
                *bound = manager.SelectedCharacter;
            } else {
                binder.refreshUI();
            }
            // Set on each opening, as the look may have been chosen in the first-run grid, which
            // keeps separate marks.
            if (i == 0) markOnly(*marks, manager.LoadedCharValue);
            manager.EnableDisableCustomizationsButtons(i);
            manager.moveCamera(i);
            manager.playSound(0);
        };
        const ui::Parent holder = i == 0 ? ui::Parent(*looks) : ui::Parent(bar);
        // Each tab is two buttons with the same handler, a plain one and an accented one that
        // starts hidden, handed to the manager as a pair.
        const auto normal = tabButton(holder, tabs[i].icon, tabs[i].name, ui::Tone::Plain).onClick(open);
        const auto chosen = tabButton(holder, tabs[i].icon, tabs[i].name, ui::Tone::Accent)
                                .named(std::string(tabs[i].name) + " chosen")
                                .hidden()
                                .onClick(open);
        if (i == 0) normal.fill(), chosen.fill();
        // These three lists are read by tab number, so each round must add exactly one entry to
        // each, in order.
        manager.CustomizationIcon.push_back(normal);
        manager.CustomizationIconS.push_back(chosen);
        manager.CustomizationPanels.push_back(panels[i]);
    }
    const auto back = tabButton(bar, icons::back, "Looks", ui::Tone::Plain).named("Back to looks").hidden();
    // The bar now holds the fold button at 0 and the looks holder at 1, so this button goes to 2.
    // Once the fold button has moved to the end, the looks holder and this button lead the row.
    back.object().setSiblingIndex(looks->siblingIndex() + 1);
    back.onClick([&manager, page = Ref<Object>(page)] {
        page->setActive(false);
        manager.FirstTimePanel->setActive(true);
    });
    fold.object().setSiblingIndex(bar.childCount() - 1);
    b.firstRun->looks = looks;
    b.firstRun->back = back;
}

} // namespace

// The handlers keep the manager by reference, so it must outlive the screen.
void buildCreatorScreen(Scene& scene, Manager& manager) {
    const auto canvas = ui::screen(scene, "Creator screen");
    auto& binder = canvas.add<Vestara_UI_Util>();
    const Build b{manager, binder, canvas};
    manager.CharacterCustomizationParent = canvas;

    const auto name =
        ui::row(ui::glassPanel(canvas, "Player", nameCardWidth).at(ui::at::topRight, {24, 24})).spacing(12);
    ui::icon(name, icons::person, 40);
    manager.characterUserName = ui::inputField(name, "Name", "Your name", 16).grow();
    const auto coins =
        ui::chip(ui::row(canvas, "Balance").at(ui::at::topRight, {24, 132}), icons::coin, "0").named("Coins");
    coins.add<GetCoins>().text = coins;

    // The first run
    const auto first = ui::panel(canvas, "First look", panelWidth).at(ui::at::topLeft, {24, 24});
    looksTab(b, first.object(), true);
    const auto firstWays = ui::row(first).spacing(12);
    // Swaps the looks tab for the way back on the page. Going back does not undo the swap, so the
    // page looks the same when it is opened again.
    ui::button(firstWays, icons::edit, "Customise", ui::Tone::Plain).grow().onClick([&manager, tabs = b.firstRun] {
        manager.FirstTimePanel->setActive(false);
        manager.CharacterCustomizationPanel->setActive(true);
        manager.FirstTimeActivePanels();
        tabs->looks->setActive(false);
        tabs->back->setActive(true);
    });
    // The menu loads only if the save succeeded; after a failure the player stays on this screen.
    ui::button(firstWays, icons::play, "Save and play").grow().onClick([&manager] {
        if (manager.SaveCharacter()) manager.LoadMainMenu();
    });
    manager.FirstTimePanel = first;

    // The tabs
    const auto page = ui::page(canvas, "Customise page").hidden();
    const auto custom = ui::column(page, "Customise").spacing(10).align(ui::at::topLeft).at(ui::at::topLeft, {24, 24});
    const auto bar = ui::row(custom, "Tab bar").spacing(tabGap);
    // The panels fold away, to show the whole model.
    const auto window = ui::area(custom, "Panels").size(panelWidth, panelsHeight);
    // Cuts the panels off at the window's edge. Without it they would still show in full while the
    // window shrinks.
    window.add<ui::Clip>();
    auto& folding = window.add<ExpandableWindow>();
    // Must equal the height given to the window above, or the panels would reopen at a different
    // size.
    folding.ExpandedHeight = panelsHeight;
    folding.ClosedHeight = 0;
    List<Ref<Object>> panels;
    // A little below the top, as the fold stops within a unit of closed, and would leave a line of the panel showing.
    for (const Tab& tab : tabs)
        panels.push_back(tabPanel(window, std::string(tab.name) + " panel").at(ui::at::topLeft, {0, 2}));
    // Needs all eight panels in the list, though they may still be empty: it keeps references to
    // them, and the calls below add their contents.
    tabBar(b, bar.content(), page.object(), panels, folding);
    looksTab(b, *panels[0], false);
    bodyTab(b, *panels[1]);
    hairTab(b, *panels[2], creator::hairSlot);
    clothesTab(b, *panels[3], "Tops", creator::topSlot);
    clothesTab(b, *panels[4], "Trousers", creator::trousersSlot);
    shoesTab(b, *panels[5]);
    hairTab(b, *panels[6], creator::beardSlot);
    uniformsTab(b, *panels[7]);
    manager.ShirtsPanel = panels[3];
    manager.PantsPanel = panels[4];
    // Shoes and glasses are pages of one tab, so both fields name panel 5. hairTab sets the hair
    // and beard panels itself.
    manager.ShoesPanel = manager.GlassesPanel = panels[5];
    manager.CharacterCustomizationPanel = page;

    const auto ways = ui::row(page, "Ways").spacing(12).at(ui::at::bottomRight, {24, 24});
    // BacktoMainMenu is read when the button is pressed, so it does not matter that it is assigned
    // only after this handler is made.
    manager.SaveBtn = ui::button(ways, icons::save, "Save", ui::Tone::Plain).onClick([&manager] {
        if (manager.SaveCharacter()) manager.BacktoMainMenu->setActive(true);
    });
    manager.BacktoMainMenu = ui::button(ways, icons::play, "Done").onClick(manager, &Manager::LoadMainMenu);
    offerCard(b);

    // No handler in this code opens these dialogs or the loading page. The manager holds the
    // references for that.
    manager.PurchaseSuccesssfullPanel = messageDialog(canvas, icons::unlock, "Unlocked", "It is yours to wear.");
    manager.VideoNotAvailable = noVideoDialog(canvas);
    manager.SaveFailed = messageDialog(canvas, icons::warning, "Not saved", "The avatar could not be saved.");
    manager.LoadingScreen = loadingPage(canvas);
    addClickSound(canvas.object());
}

} // namespace korvanta::content
