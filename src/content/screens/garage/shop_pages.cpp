// The garage's shop pages: paint, parts, flags, tuning and the livery painter. Each opens over the garage with its own
// view of the car, and every change shows on the car at once.
#include "content/screens/garage/shop_pages.h"

#include "content/garage/car_parts.h"
#include "content/garage/livery_canvas.h"
#include "content/models/cars/fleet.h"
#include "content/palette.h"
#include "content/sounds/menu_sounds.h"
#include "content/textures/painter.h"
#include "garage/colour_pickers.h"
#include "garage/keys.h"
#include "garage/paint_shop.h"
#include "garage/parts_shop.h"
#include "garage/wheel_tuning.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"

namespace korvanta::content {

namespace {

using garage::CameraController1;
using garage::Car_Parts_customization;
using garage::car_selection;
using garage::detailtunecar;
using garage::Paint_controller;
using garage::Texture_Controller;
using garage::TexturePainter;

constexpr int swatchCount = 24, neonCount = 12;
constexpr float panelWidth = 1180;

/// The swatches: the palette's paints, then deeper and paler shades of them.
Color swatch(int i) {
    using namespace palette::paint;
    static constexpr Color extra[] = {rgb(0x8c1c13), rgb(0x0b3d91), rgb(0x114d2e), rgb(0xffd6e8),
                                      rgb(0xc9a227), rgb(0x5d4037), rgb(0x00838f), rgb(0x6a1b9a),
                                      rgb(0x37474f), rgb(0xff5722), rgb(0xb0bec5)};
    return i < int(palette::paints.size()) ? palette::paints[std::size_t(i)]
                                           : extra[std::size_t(i) - palette::paints.size()];
}

Sprite ringSprite() {
    static const Sprite made =
        Painter({64, 64}).roundedRect({3, 3}, {58, 58}, 12).stroke(ui::style::accent, 6).sprite({20, 20, 20, 20});
    return made;
}

Sprite clearSprite() {
    static const Sprite made = Painter({8, 8}).sprite();
    return made;
}

/// A picture painted pixel by pixel, `side` square, from the colour of each point `at` units from its middle, where
/// the edge is `reach` away; clear where there is none.
template <class Paint> Sprite paintedDisc(int side, float reach, Paint colourAt) {
    auto texture = std::make_shared<Texture>();
    texture->bitmap = Bitmap({side, side});
    texture->wrap = TextureWrap::Clamp;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const Vec2 at = (Vec2{float(x), float(y)} + 0.5f - float(side) / 2) / (float(side) / 2) * reach;
            if (const std::optional<Color> colour = colourAt(at)) texture->bitmap.at(x, y) = toRgba8(*colour);
        }
    return {texture};
}

Sprite colourWheel() {
    static const Sprite made = paintedDisc(192, 1, [](Vec2 at) -> std::optional<Color> {
        if (length(at) > 1) return {};
        return garage::Colorpicker::colourAt(at, 2);
    });
    return made;
}

/// The hue ring round the triangle, as it first stands: with red at the top.
Sprite ringAndTriangle() {
    using garage::Prismo::ColorManager;
    static const Sprite made = paintedDisc(192, ColorManager::ringReach, [](Vec2 at) -> std::optional<Color> {
        const float d = length(at);
        if (d > ColorManager::triangleReach && d < ColorManager::ringReach) return ColorManager::hueAt(at);
        const Vec3 weights = ColorManager::weightsAt(at);
        if (glm::any(glm::lessThan(weights, Vec3{0})) || glm::any(glm::greaterThan(weights, Vec3{1}))) return {};
        return Color{weights.x + weights.y, weights.y, weights.y, 1};
    });
    return made;
}

struct Page {
    ui::Widget<ui::Element> area;
    ui::Widget<ui::Image> panel;
};

/// A shop page over the garage: its opener among the garage's shop buttons, a way back, and a panel at the foot.
Page shopPage(const ShopFrame& f, ui::Icon glyph, std::string_view name, int view, std::function<void()> opened,
              std::function<void()> left, Ref<Object>* opener = nullptr) {
    car_selection& garage = f.showroom.garage;
    CameraController1& camera = f.showroom.cameraRig;
    const auto area = ui::area(f.garagePage, std::string(name) + " shop").fill().hidden();
    const auto panel = ui::glassPanel(area, std::string(name) + " panel", panelWidth).at(ui::at::bottom, {0, 16});
    panel.padding(ui::Margins::all(ui::style::gap)).spacing(ui::style::smallGap);
    const List<Ref<Object>> stand = f.standControls;
    const Ref<Object> shown = area;
    const auto button = ui::button(f.shopButtons, glyph, name, ui::Tone::Plain)
                            .onClick([stand, shown] {
                                for (const Ref<Object>& control : stand) control->setActive(false);
                                shown->setActive(true);
                            })
                            // Every shop works on the car on the stand, which becomes the player's car.
                            .onClick(garage, &car_selection::selectcar)
                            .onClick(camera, &CameraController1::delay1, view)
                            .onClick(std::move(opened));
    if (opener) *opener = button;
    ui::titleBar(area, name)
        .onClick(std::move(left))
        .onClick([stand, shown] {
            shown->setActive(false);
            for (const Ref<Object>& control : stand) control->setActive(true);
        })
        .onClick(camera, &CameraController1::delay1, showroomViews::main);
    return {area, panel};
}

ui::Widget<ui::Layout> tabContent(ui::Parent panel, std::string_view name) {
    return ui::column(panel, name).spacing(ui::style::smallGap).stretching();
}

/// A round button that shows a colour.
ui::Widget<ui::Button> colourButton(ui::Parent parent, std::string_view name, Color colour) {
    const auto button = ui::iconButton(parent, icons::none, name);
    ui::shape(button, "Colour", ui::style::Shape::Disc, colour).size(40, 40).at(ui::at::center);
    return button;
}

/// A coin price: the icon and the number.
ui::Widget<ui::Layout> priceTag(ui::Parent parent, std::string_view name, Ref<ui::Text>& price) {
    const auto tag = ui::row(parent, name).spacing(8);
    ui::icon(tag, icons::coin, 30).color(ui::style::gold);
    price = ui::heading(tag, "0").color(colors::white);
    return tag;
}

/// A colour wheel that a finger picks from.
garage::Colorpicker& colourWheelPicker(ui::Parent parent, std::string_view name, float diameter) {
    const auto wheel = ui::picture(parent, name, colourWheel(), {diameter, diameter});
    wheel->catchesPointer = true;
    auto& picker = wheel.add<garage::Colorpicker>();
    picker.panelRect = wheel.element();
    return picker;
}

/// A needle to drag round a wheel for a brighter paint than any swatch, inside a ring that follows the finger.
void brightPicker(ui::Parent parent) {
    const auto row = ui::row(parent, "Bright line").spacing(ui::style::gap);
    constexpr float side = 150;
    const auto ring =
        ui::shape(row, "Bright ring", ui::style::Shape::Ring, colors::white.withAlpha(0.6f)).size(side, side);
    ring->catchesPointer = true;
    auto& around = ring.add<garage::CursorController>();
    const auto dot = ui::shape(ring, "Ring pointer", ui::style::Shape::Disc, ui::style::accent).size(20, 20);
    dot.element().floats = true;
    dot->catchesPointer = false;
    around.pointer = dot;
    const auto wheel = ui::picture(ring, "Bright wheel", colourWheel(), {side - 30, side - 30}).at(ui::at::center);
    const auto needle =
        ui::shape(wheel, "Needle", ui::style::Shape::Pill, colors::white).size(side - 30, 14).at(ui::at::center);
    needle->catchesPointer = true;
    needle.add<garage::ColorPickerHandle>();
    ui::note(row, "Drag the needle round the wheel for a paint brighter than any swatch. It lasts until the next pick.")
        .width(520);
}

/// The ring and triangle, its result and read-outs, and a palette to start from.
void mixerPicker(ui::Parent parent) {
    using garage::Prismo::ColorManager;
    const auto row = ui::row(parent, "Mixer line").spacing(ui::style::gap);
    constexpr float side = 150;
    const auto ring = ui::picture(row, "Ring and triangle", ringAndTriangle(), {side, side});
    ring->catchesPointer = true;
    auto& mixer = ring.add<ColorManager>();
    mixer.colorCircle = ui::shape(row, "Hue", ui::style::Shape::Disc, colors::red).size(24, 24);
    const auto knob = ui::shape(ring, "Hue handle", ui::style::Shape::Ring, colors::white).size(22, 22);
    knob.element().floats = true;
    knob->catchesPointer = false;
    mixer.hueHandle = knob;
    const auto marker = ui::shape(ring, "Mix marker", ui::style::Shape::Ring, ui::style::ink).size(18, 18);
    marker.element().floats = true;
    marker->catchesPointer = false;
    mixer.rb = marker;
    mixer.hueHandle->setLocalPosition({0, side / 2 * ColorManager::handleRadius / ColorManager::ringReach, 0});
    const auto result = ui::column(row, "Mix").spacing(ui::style::smallGap);
    mixer.colorBox = ui::shape(result, "Mixed colour", ui::style::Shape::Rounded, colors::white).size(120, 56);
    mixer.codeHTML = ui::label(result, "FFFFFF");
    const auto numbers = ui::row(result, "Mix values").spacing(ui::style::smallGap);
    for (const std::string_view channel : {"R", "G", "B"}) {
        ui::note(numbers, channel);
        mixer.values.push_back(ui::label(numbers, "255").width(48));
    }
    const auto palette = ui::grid(row, 4, {64, 64}, "Mix palette").spacing(ui::style::smallGap);
    for (int i = 0; i < 8; ++i)
        colourButton(palette, "Mix " + std::to_string(i + 1), palette::paints[std::size_t(i)])
            .onClick(mixer, &ColorManager::SetFinalColor, i);
    mixer.colors = palette.object();
    ui::button(result, icons::save, "Keep mix", ui::Tone::Plain).onClick(mixer, &ColorManager::Save);
}

// Paint

void paintPage(const ShopFrame& f, Paint_controller& paint, Car_Parts_customization& parts) {
    const Page page = shopPage(
        f, icons::palette, "Paint", showroomViews::frontCorner,
        [&paint] { paint.openFor(paint.world().host().prefs.getInt(garage::keys::whichcar)); },
        [&paint] { paint.backfromcolor(); });
    const auto tabs = ui::tabBar(page.panel, "Paint tabs");

    const auto colours = tabContent(page.panel, "Colours");
    const auto grid = ui::grid(colours, 12, {64, 64}, "Swatches").spacing(ui::style::smallGap);
    for (int i = 0; i < swatchCount; ++i)
        colourButton(grid, "Swatch " + std::to_string(i + 1), swatch(i))
            .onClick(paint, &Paint_controller::SetFinalColor, i);
    paint.colors = grid.object();
    const auto deal = ui::row(colours, "Deal").spacing(ui::style::gap);
    paint.paint_priceObj = priceTag(deal, "Colour price", paint.colorprice);
    paint.Buy_btn = ui::button(deal, icons::cart, "Buy colour").onClick(paint, &Paint_controller::Buy_Function);
    paint.reward_btn =
        ui::button(deal, icons::video, "Unlock colour", ui::Tone::Good).onClick(paint, &Paint_controller::watchreward);
    paint.Select_btn = ui::chip(deal, icons::check, "Painted", ui::style::good);
    for (const Ref<Object>& hidden : {paint.paint_priceObj, paint.Buy_btn, paint.reward_btn, paint.Select_btn})
        hidden->setActive(false);

    const auto factory = tabContent(page.panel, "Factory").hidden();
    const auto own = ui::row(factory, "Factory colours").spacing(ui::style::gap);
    for (const auto& [index, words] : {std::pair{0, "Factory"}, {1, "Lighter"}, {2, "Deeper"}})
        ui::button(own, icons::car, words, ui::Tone::Plain)
            .onClick(paint, &Paint_controller::activedefaultcolor, index);
    const auto palette = ui::row(factory, "Palette").spacing(ui::style::smallGap);
    for (int i = 0; i < paint.car_colors.count(); ++i)
        colourButton(palette, "Palette " + std::to_string(i + 1), paint.car_colors[i])
            .onClick(paint, &Paint_controller::ActiveCurrentColor_new, i);

    const auto neon = tabContent(page.panel, "Neon").hidden();
    const auto glows = ui::row(neon, "Neon colours").spacing(ui::style::smallGap);
    ui::button(glows, icons::bolt, "Fit neon", ui::Tone::Plain)
        .onClick(parts, &Car_Parts_customization::activeneonlight);
    for (int i = 0; i < neonCount; ++i)
        colourButton(glows, "Neon " + std::to_string(i + 1), swatch(i))
            .onClick(paint, &Paint_controller::SetFinalColor_neon, i);

    const auto finish = tabContent(page.panel, "Finish").hidden();
    const auto line = [&](std::string_view name, float value) {
        const auto row = ui::row(finish, std::string(name) + " line").spacing(ui::style::gap).stretching();
        ui::label(row, name).width(160);
        return ui::slider(row, name, 0, 1, value).grow();
    };
    const auto tint = line("Window tint", 0.86f);
    tint.onChanged(paint, &Paint_controller::OnTintChanged);
    paint.slidertint = tint;
    line("Gloss", 0.85f).onChanged(paint, &Paint_controller::painttype);

    const auto wheel = tabContent(page.panel, "Paint_panel").hidden();
    const auto wheelRow = ui::row(wheel, "Wheel line").spacing(ui::style::gap);
    auto& picker = colourWheelPicker(wheelRow, "Paint wheel", 150);
    picker.parentobj = wheel.object();
    const auto readOut = ui::column(wheelRow, "Wheel colour").spacing(ui::style::smallGap);
    picker.colorPreviewImage = ui::shape(readOut, "Picked", ui::style::Shape::Disc, colors::white).size(56, 56);
    picker.codehtml = ui::label(readOut, "FFFFFF");
    ui::note(wheelRow, "Touch the wheel: the car takes the colour, and keeps it.").width(420);

    const auto bright = tabContent(page.panel, "Bright").hidden();
    brightPicker(bright);

    const auto mixer = tabContent(page.panel, "Mixer").hidden();
    mixerPicker(mixer);

    ui::tab(tabs, icons::palette, "Colours", colours);
    ui::tab(tabs, icons::car, "Factory", factory);
    ui::tab(tabs, icons::bolt, "Neon", neon);
    ui::tab(tabs, icons::sun, "Finish", finish);
    ui::tab(tabs, icons::refresh, "Wheel", wheel);
    ui::tab(tabs, icons::bolt, "Bright", bright);
    ui::tab(tabs, icons::brush, "Mixer", mixer);
}

// Parts

template <class Step, class Win>
ui::Widget<ui::Layout> partRow(ui::Parent tab, Car_Parts_customization& parts, std::string_view kind, int count,
                               int columns, const List<TexturePtr>& pictures,
                               void (Car_Parts_customization::*preview)(int), List<Ref<ui::Image>>& marks,
                               Ref<Object>& toWin, Ref<Object>& won, Step step, Win win) {
    const auto grid = ui::grid(tab, columns, {72, 64}, std::string(kind) + "s").spacing(ui::style::smallGap);
    for (int i = 0; i < count; ++i) {
        const auto button = ui::iconButton(grid, icons::none, std::string(kind) + " " + std::to_string(i + 1))
                                .onClick(parts, preview, i);
        if (pictures.hasIndex(i))
            ui::picture(button, "Picture", Sprite{pictures[i]}, {48, 48}).at(ui::at::center);
        else
            ui::label(button, std::to_string(i + 1)).at(ui::at::center);
        const auto mark = ui::picture(button, "Mark", clearSprite(), {0, 0}).fill();
        mark->keepsAspect = false;
        marks.push_back(mark);
    }
    const auto deal = ui::row(tab, std::string(kind) + " deal").spacing(ui::style::gap);
    step(deal);
    toWin = win(deal);
    won = ui::chip(deal, icons::check, "Fitted", ui::style::good);
    return deal;
}

/// A small colour wheel for a part, on a panel whose name says which part it colours.
void partWheel(ui::Parent deal, std::string_view panel, std::string_view name) {
    const auto area = ui::row(deal, panel).spacing(ui::style::smallGap);
    colourWheelPicker(area, name, 64).parentobj = area.object();
    ui::note(area, "Colour");
}

void partsPage(const ShopFrame& f, Car_Parts_customization& parts) {
    const Page page = shopPage(
        f, icons::wrench, "Parts", showroomViews::rearCorner, [] {},
        [&parts] {
            parts.BackButton_Wheels();
            parts.BackButton_Rims();
            parts.BackButton_Spoiler();
        });
    parts.spriteimage = ringSprite();
    parts.defaultimage = clearSprite();
    const auto tabs = ui::tabBar(page.panel, "Parts tabs");
    const auto winButton = [&parts](std::string_view words, void (Car_Parts_customization::*intent)(),
                                    void (Car_Parts_customization::*ask)()) {
        return [&parts, words, intent, ask](ui::Parent deal) -> Ref<Object> {
            return ui::button(deal, icons::video, words, ui::Tone::Good).onClick(parts, intent).onClick(parts, ask);
        };
    };
    const auto arrows = [&parts](void (Car_Parts_customization::*back)(), void (Car_Parts_customization::*on)(),
                                 std::string_view kind) {
        return [&parts, back, on, kind](ui::Parent deal) {
            ui::iconButton(deal, icons::previous, "Previous " + std::string(kind)).onClick(parts, back);
            ui::iconButton(deal, icons::next, "Next " + std::string(kind)).onClick(parts, on);
        };
    };
    const auto tyres = tabContent(page.panel, "Tyres");
    partRow(tyres, parts, "Tyre", Car_Parts_customization::tyreCount, 11, carParts::tyres(),
            &Car_Parts_customization::showTyre, parts.wheelimages, parts.selectButton_Wheel, parts.selectWheel_Buyed,
            arrows(&Car_Parts_customization::previouspart, &Car_Parts_customization::nextpart, "tyre"),
            winButton("Win tyre", &Car_Parts_customization::Wheel_SelectBool_Enable,
                      &Car_Parts_customization::SelectWheel));
    const auto rims = tabContent(page.panel, "Rims").hidden();
    const auto rimDeal =
        partRow(rims, parts, "Rim", Car_Parts_customization::rimCount, 11, carParts::rims(),
                &Car_Parts_customization::showRim, parts.rimimages, parts.selectButton_Rim, parts.selectButton_Buyed,
                arrows(&Car_Parts_customization::previous_part_rims, &Car_Parts_customization::next_part_rims, "rim"),
                winButton("Win rim", &Car_Parts_customization::Rims_Bool_Enable, &Car_Parts_customization::SelectRim));
    partWheel(rimDeal, "Rims_panel", "Rim wheel");
    const auto spoilers = tabContent(page.panel, "Spoilers").hidden();
    const auto spoilerDeal = partRow(
        spoilers, parts, "Spoiler", Car_Parts_customization::spoilerCount, 8, {}, &Car_Parts_customization::showSpoiler,
        parts.spoilerimages, parts.selectButton_Spoiler, parts.selectBuyed_Spoiler,
        arrows(&Car_Parts_customization::previous_part_Spoiler, &Car_Parts_customization::next_part_spoiler, "spoiler"),
        winButton("Win spoiler", &Car_Parts_customization::Spoiler_bool_active,
                  &Car_Parts_customization::SelectSpoiler));
    partWheel(spoilerDeal, "Spoiler_panel", "Spoiler wheel");
    const auto kits = tabContent(page.panel, "Kits").hidden();
    const auto kitRow = ui::row(kits, "Body kits").spacing(ui::style::gap);
    ui::button(kitRow, icons::car, "Plain body", ui::Tone::Plain)
        .onClick(parts, &Car_Parts_customization::BodyKit_Disable);
    for (const auto& [kit, words] : {std::pair{1, "Street kit"}, {2, "Wide kit"}}) {
        parts.Ads_BodyKits.push_back(ui::button(kitRow, icons::video, words, ui::Tone::Good)
                                         .onClick(parts, &Car_Parts_customization::BodyKit_Bool_Enable)
                                         .onClick(parts, &Car_Parts_customization::bodykitactive, kit));
        parts.NoAds_BodyKits.push_back(ui::button(kitRow, icons::wrench, words, ui::Tone::Plain)
                                           .onClick(parts, &Car_Parts_customization::BodyKitActive_NoAds, kit)
                                           .hidden());
    }
    const auto extras = ui::row(kits, "Extras").spacing(ui::style::gap);
    ui::button(extras, icons::bolt, "Neon lights", ui::Tone::Plain)
        .onClick(parts, &Car_Parts_customization::activeneonlight);
    ui::button(extras, icons::up, "Spoiler on", ui::Tone::Plain)
        .onClick(parts, &Car_Parts_customization::spolieractive);

    ui::tab(tabs, icons::refresh, "Tyres", tyres);
    ui::tab(tabs, icons::settings, "Rims", rims);
    ui::tab(tabs, icons::up, "Spoilers", spoilers);
    ui::tab(tabs, icons::car, "Kits", kits);
}

// Flags

void flagsPage(const ShopFrame& f, Texture_Controller& flags, Car_Parts_customization& parts) {
    const Page page = shopPage(
        f, icons::flag, "Flags", showroomViews::rearCorner, [&parts] { parts.flagsactive(); },
        [&flags, &parts] {
            flags.backfromcolor();
            parts.backflag();
        });
    const auto grid = ui::grid(page.panel, 11, {84, 60}, "Flag list").spacing(ui::style::smallGap);
    for (int i = 0; i < carParts::flagCount; ++i) {
        const auto button = ui::iconButton(grid, icons::none, "Flag " + std::to_string(i + 1))
                                .size(84, 60)
                                .onClick(flags, &Texture_Controller::Setflagtexture, i);
        ui::picture(button, "Flag picture", Sprite{carParts::flags()[i]}, {66, 44}).at(ui::at::center);
    }
    flags.flagstexture_parent = grid.object();
    const auto deal = ui::row(page.panel, "Flag deal").spacing(ui::style::gap);
    flags.texture_priceObj = priceTag(deal, "Flag price", flags.flagprice);
    flags.Buy_btn =
        ui::button(deal, icons::video, "Unlock flag", ui::Tone::Good).onClick(flags, &Texture_Controller::Buy_Function);
    flags.Select_btn = ui::chip(deal, icons::check, "On your car", ui::style::good);
    ui::spacer(deal);
    ui::button(deal, icons::coin, "5000 coins", ui::Tone::Plain).onClick(flags, &Texture_Controller::watchreward);
    for (const Ref<Object>& hidden : {flags.texture_priceObj, flags.Buy_btn, flags.Select_btn})
        hidden->setActive(false);
}

// Tuning

void tuningPage(const ShopFrame& f, detailtunecar& tuning, Ref<Object>& opener) {
    const Page page = shopPage(
        f, icons::settings, "Tuning", showroomViews::wheel, [] {}, [&tuning] { tuning.backcamber(); }, &opener);
    // At the foot on the left, clear of the front wheel that the view looks at.
    page.panel.width(560).at(ui::at::bottomLeft, {ui::style::margin, ui::style::margin});
    const auto tabs = ui::tabBar(page.panel, "Tuning tabs");
    const auto line = [](ui::Parent tab, std::string_view name, float min, float max, float value) {
        const auto row = ui::row(tab, std::string(name) + " line").spacing(ui::style::gap).stretching();
        ui::label(row, name).width(170);
        return ui::slider(row, name, min, max, value).grow();
    };
    using namespace garage::tuningRange;
    const auto camber = tabContent(page.panel, "Camber");
    line(camber, "Front camber", leastCamber, mostCamber, 0).onChanged(tuning, &detailtunecar::SetFrontCamber_btn);
    line(camber, "Rear camber", leastCamber, mostCamber, 0).onChanged(tuning, &detailtunecar::SetbackCamber_btn);
    ui::button(camber, icons::video, "Save camber", ui::Tone::Good).onClick(tuning, &detailtunecar::Back);

    const auto ride = tabContent(page.panel, "Suspension").hidden();
    line(ride, "Ride height", leastSuspension, mostSuspension, 0.2f).onChanged(tuning, &detailtunecar::suspension);
    ui::button(ride, icons::video, "Save suspension", ui::Tone::Good).onClick(tuning, &detailtunecar::Backsuspension);

    const auto wheels = tabContent(page.panel, "Wheels").hidden();
    line(wheels, "Wheel size", leastWheelSize, mostWheelSize, 1)
        .onChanged(tuning, &detailtunecar::OnSliderValueChanged);
    const auto offset = line(wheels, "Wheel offset", 2.1f, 2.45f, 2.2f);
    offset.onChanged(tuning, &detailtunecar::OnSliderValueChanged2);
    tuning.offsetslider = offset;
    tuning.originalX = -offsetSpan / 2;

    // Leaving with a camber that was not saved asks first.
    const auto prompt = ui::dialog(f.menu.canvas, "Save your camber?").hidden();
    ui::label(prompt, "Watch a short video to keep this camber on your car.");
    const auto answers = ui::row(prompt);
    ui::button(answers, icons::close, "Not now", ui::Tone::Plain).grow().hides(prompt);
    ui::button(answers, icons::video, "Save it", ui::Tone::Good)
        .grow()
        .onClick(tuning, &detailtunecar::Back)
        .hides(prompt);
    tuning.camberpanel = prompt;
    tuning.cambersavechange = prompt;

    ui::tab(tabs, icons::settings, "Camber", camber);
    ui::tab(tabs, icons::up, "Suspension", ride);
    ui::tab(tabs, icons::refresh, "Wheels", wheels);
}

// Livery

void liveryPage(const ShopFrame& f, Paint_controller& paint) {
    const auto held = std::make_shared<Ref<TexturePainter>>();
    const Page page = shopPage(
        f, icons::brush, "Livery", showroomViews::side,
        [held, garage = Ref(f.showroom.garage), shop = Ref(paint)] {
            // The livery's keys follow the paint shop's car, which is the car on the stand from now on.
            shop->currentcar = garage->carnum;
            if (*held && (*held)->hasWoken()) (*held)->SetCarSelected(garage->carnum);
        },
        [held] {
            if (*held) (*held)->back();
        });
    auto& painter = page.area.add<TexturePainter>();
    // The page's openers and its way back reach the painter through this.
    *held = painter;
    buildLiveryCanvas(f.showroom.garage.object(), painter);
    painter.sceneCamera = f.showroom.camera;
    painter.carManager = f.showroom.garage;
    painter.carColorManager = paint;
    painter.menuobj = f.menu.manager;
    painter.coins = f.showroom.garage.coins;
    painter.AuSource = page.area.add<AudioSource>();
    painter.NotMoneySound = sounds::click();
    f.showroom.cameraRig.pointer = painter.Cursor;
    auto& panels = page.area.add<garage::TexturePainterUI>();
    painter.UiManager = panels;
    const auto pointer =
        ui::shape(page.area, "Pointer", ui::style::Shape::Ring, ui::style::accent).size(36, 36).hidden();
    pointer->catchesPointer = false;
    pointer.element().floats = true;
    panels.Pointer = pointer;

    const auto tabs = ui::tabBar(page.panel, "Livery tabs");
    const auto stickers = tabContent(page.panel, "Stickers");
    const auto grid = ui::grid(stickers, 12, {64, 64}, "Sticker list").spacing(ui::style::smallGap);
    for (int i = 0; i < livery::stickerCount; ++i) {
        const auto button = ui::iconButton(grid, icons::none, "Sticker " + std::to_string(i + 1))
                                .onClick(painter, &TexturePainter::SetBrushDecal, i);
        ui::picture(button, "Picture", livery::stickers()[i], {48, 48}).at(ui::at::center);
    }
    const auto deal = ui::row(stickers, "Sticker deal").spacing(ui::style::gap);
    Ref<ui::Text> price;
    painter.paintpriceObj = priceTag(deal, "Sticker price", price);
    painter.CarPrice = price;
    painter.Locked = ui::chip(deal, icons::lock, "Not enough coins", ui::style::danger).hidden();
    painter.Buy = ui::button(deal, icons::cart, "Buy sticker").onClick(painter, &TexturePainter::BuyFunc);
    painter.reward_btn = ui::button(deal, icons::video, "Unlock sticker", ui::Tone::Good)
                             .onClick(painter, &TexturePainter::stickerunlock);
    painter.Select = ui::chip(deal, icons::check, "Yours", ui::style::good);
    painter.paintpriceObj->setActive(false);

    const auto words = tabContent(page.panel, "Words").hidden();
    const auto wordLine = ui::row(words, "Word line").spacing(ui::style::gap);
    ui::inputField(wordLine, "Word", "Your word", TexturePainter::longestWord)
        .width(420)
        .onEndEdit(painter, &TexturePainter::SetTextString);
    for (const auto& [font, name] : {std::pair{0, "Bold"}, {1, "Serif"}, {2, "Mono"}})
        ui::button(wordLine, icons::edit, name, ui::Tone::Plain).onClick(painter, &TexturePainter::SetTextFont, font);

    const auto line = [](ui::Parent tab, std::string_view name, float min, float max, float value) {
        const auto row = ui::row(tab, std::string(name) + " line").spacing(ui::style::gap).stretching();
        ui::label(row, name).width(150);
        return ui::slider(row, name, min, max, value).grow();
    };
    const auto brush = tabContent(page.panel, "Brush").hidden();
    const auto sizes = ui::row(brush, "Sizes").spacing(ui::style::gap).stretching();
    const auto size = line(sizes, "Size", 0.3f, 3, 1).grow();
    size.onChanged(painter, &TexturePainter::SetBrushSize);
    painter.sizeSlider = size;
    line(sizes, "Turn", 0, 360, 0).grow().onChanged(painter, &TexturePainter::SetBrushRotation);
    painter.rotationSlider = sizes.object().findBelow("Turn")->get<ui::Slider>();
    const auto stretch = ui::row(brush, "Stretch").spacing(ui::style::gap).stretching();
    line(stretch, "Across", 0.3f, 3, 1).grow().onChanged(painter, &TexturePainter::SetBrushSizeX);
    line(stretch, "Up", 0.3f, 3, 1).grow().onChanged(painter, &TexturePainter::SetBrushSizeY);
    const auto flips = ui::row(brush, "Flips").spacing(ui::style::gap);
    ui::button(flips, icons::refresh, "Flip across", ui::Tone::Plain).onClick(painter, &TexturePainter::FlipX);
    ui::button(flips, icons::refresh, "Flip up", ui::Tone::Plain).onClick(painter, &TexturePainter::FlipY);
    painter.rotationText = ui::label(flips, "0°");

    const auto colour = tabContent(page.panel, "Colour").hidden();
    const auto channels = ui::row(colour, "Channels").spacing(ui::style::gap).stretching();
    line(channels, "Red", 0, 1, 1).grow().onChanged(painter, &TexturePainter::RedDecalMaterial);
    line(channels, "Green", 0, 1, 1).grow().onChanged(painter, &TexturePainter::GreenDecalMaterial);
    const auto more = ui::row(colour, "More channels").spacing(ui::style::gap).stretching();
    line(more, "Blue", 0, 1, 1).grow().onChanged(painter, &TexturePainter::BlueDecalMaterial);
    line(more, "Opacity", 0, 1, 1).grow().onChanged(painter, &TexturePainter::AlphaDecalMaterial);

    const auto place = tabContent(page.panel, "Place").hidden();
    const auto mirror = ui::row(place, "Mirror").spacing(ui::style::smallGap);
    ui::label(mirror, "Mirror").width(110);
    for (const auto& [mode, name] : {std::pair{0, "Mirror off"}, {1, "Mirror on"}, {2, "Mirror flipped"}})
        ui::button(mirror, icons::refresh, name, ui::Tone::Plain)
            .onClick(painter, &TexturePainter::SetMirrorType, mode);
    const auto zones = ui::row(place, "Zones").spacing(ui::style::smallGap);
    ui::label(zones, "Side").width(110);
    for (const std::string zone : {"Hood", "Left", "Right", "Front", "Back"})
        ui::button(zones, icons::place, zone, ui::Tone::Plain).onClick(painter, &TexturePainter::BrushZone, zone);
    constexpr float nudge = 0.02f;
    ui::iconButton(zones, icons::previous, "Move left").onClick(painter, &TexturePainter::MoveBrushLeft, nudge);
    ui::iconButton(zones, icons::next, "Move right").onClick(painter, &TexturePainter::MoveBrushRight, nudge);
    ui::iconButton(zones, icons::up, "Move up").onClick(painter, &TexturePainter::MoveBrushUp, nudge);
    ui::iconButton(zones, icons::down, "Move down").onClick(painter, &TexturePainter::MoveBrushDown, nudge);

    const auto slots = tabContent(page.panel, "Slots").hidden();
    const auto saves = ui::row(slots, "Save slots").spacing(ui::style::smallGap);
    ui::label(saves, "Save").width(90);
    const auto loads = ui::row(slots, "Load slots").spacing(ui::style::smallGap);
    ui::label(loads, "Load").width(90);
    for (int slot = 0; slot < 6; ++slot) {
        ui::button(saves, icons::save, "Save " + std::to_string(slot + 1), ui::Tone::Plain)
            .onClick(painter, &TexturePainter::SaveLivery, slot);
        ui::button(loads, icons::refresh, "Load " + std::to_string(slot + 1), ui::Tone::Plain)
            .onClick(painter, &TexturePainter::LoadLivery, slot);
    }
    ui::button(loads, icons::erase, "Clear", ui::Tone::Danger).onClick(painter, &TexturePainter::CLEAR);

    ui::tab(tabs, icons::star, "Stickers", stickers);
    ui::tab(tabs, icons::edit, "Words", words);
    ui::tab(tabs, icons::brush, "Brush", brush);
    ui::tab(tabs, icons::palette, "Colour", colour);
    ui::tab(tabs, icons::place, "Place", place);
    ui::tab(tabs, icons::save, "Slots", slots);

    // Placing, and taking back, down the right of the car.
    const auto actions = ui::column(page.area, "Livery actions").spacing(40).at(ui::at::right, {24, 90});
    ui::roundButton(actions, icons::check, "Apply", 84).caption("Apply").onClick(painter, &TexturePainter::ApplyDecals);
    ui::roundButton(actions, icons::undo, "Undo", 72).caption("Undo").onClick(painter, &TexturePainter::Undo);

    painter.proccessing =
        ui::chip(page.area, icons::save, "Saving your livery", ui::style::gold).at(ui::at::top, {0, 24}).hidden();
    painter.MessageText = ui::label(page.area, "").at(ui::at::top, {0, 90});
    const auto failed = ui::dialog(f.menu.canvas, "Livery not saved").hidden();
    ui::label(failed, "There was no room to keep it. Your earlier livery is still on the car.");
    ui::button(failed, icons::check, "OK").hides(failed);
    painter.couldNotSave = failed;
    const auto broke = ui::dialog(f.menu.canvas, "Not enough coins for this sticker").hidden();
    ui::label(broke, "Unlock it with a video instead, or win coins in the city.");
    ui::button(broke, icons::check, "OK").hides(broke);
    painter.NotMoney = broke;

    auto& clearing = page.area.add<garage::clearsticker>();
    clearing.decalscript = painter;
    clearing.decalpanel = stickers;
    clearing.processingpanel = painter.proccessing;

    // The first sticker purchase, step by step.
    auto& hints = page.area.add<garage::enablebuyfinger>();
    const auto hint = [&](std::string_view words) {
        return ui::chip(page.area, icons::hint, words, ui::style::gold).at(ui::at::top, {0, 150}).hidden();
    };
    hints.onefinger = hint("Pick a sticker below");
    hints.onefinger->setActive(true);
    const auto explain = ui::glassPanel(page.area, "Sticker hint", 380).at(ui::at::topLeft, {24, 110}).hidden();
    explain.padding(ui::Margins::all(ui::style::gap));
    ui::label(explain, "Stickers with a price are yours for coins, or for a short video.");
    hints.drag = hint("Touch the car where it should go");
    ui::button(explain, icons::check, "Got it").onClick(hints, &garage::enablebuyfinger::ok).shows(hints.drag);
    hints.panel = explain;
    hints.twofinger = hint("Buy it, or unlock it with a video");
    hints.threefinger = hint("Tap Apply to put it on");
}

} // namespace

void buildShopPages(const ShopFrame& f) {
    car_selection& garage = f.showroom.garage;
    Object& holder = garage.object();

    auto& paint = holder.addWith<Paint_controller>([&](Paint_controller& shop) {
        shop.MenuManager = f.menu.manager;
        shop.ausource = holder.get<AudioSource>();
        shop.paintclip = sounds::click();
        shop.buyclip = sounds::coins();
        shop.NotMoney = garage.NotMoney;
        for (int i = 0; i < swatchCount; ++i) {
            Paint_controller::Vehicle_color_settings entry{.price = 0, .Bought = i < Paint_controller::freeSwatches};
            if (i < garageCars) {
                const Color factory = fleetSpec(i).paint;
                entry.color_car1 = {factory, lerp(factory, colors::white, 0.35f), factory.shaded(0.6f)};
            }
            shop.vehicle_color_instance.push_back(entry);
        }
        for (const Color& colour : palette::paints) shop.car_colors.push_back(colour);
    });
    auto& flags = holder.addWith<Texture_Controller>([&](Texture_Controller& shop) {
        shop.MenuManager = f.menu.manager;
        shop.NotMoney = garage.NotMoney;
        for (int i = 0; i < carParts::flagCount; ++i)
            shop.vehicle_texture_instance.push_back({.price = 0, .flagBought = i < Texture_Controller::freeFlags});
    });
    auto& parts = holder.addWith<Car_Parts_customization>([&](Car_Parts_customization& shop) {
        shop.ausource = holder.get<AudioSource>();
        shop.nextclip = sounds::click();
        for (int i = 0; i < garageCars; ++i)
            shop.carparets_instance.push_back(
                {.Wheels_material_array = carParts::tyres(), .rims_material_list = carParts::rims()});
    });
    auto& tuning = holder.add<detailtunecar>();

    paintPage(f, paint, parts);
    partsPage(f, parts);
    flagsPage(f, flags, parts);
    Ref<Object> tuningOpener;
    tuningPage(f, tuning, tuningOpener);
    garage.detail_tuning_btn = tuningOpener;
    liveryPage(f, paint);
}

} // namespace korvanta::content
