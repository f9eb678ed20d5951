// The paint page: swatches, factory colours, neon, glass and gloss, and three ways to pick any colour.
#include "content/palette.h"
#include "content/screens/garage/shop_kit.h"
#include "garage/colour_pickers.h"
#include "garage/keys.h"
#include "garage/paint_shop.h"
#include "garage/parts_shop.h"
#include "platform/storage/preferences.h"

namespace korvanta::content::shops {

using garage::Car_Parts_customization;
using garage::Paint_controller;

namespace {

/// The hue ring round the triangle, as it first stands: with red at the top.
Sprite ringAndTriangle() {
    using garage::Prismo::ColorManager;
    // The disc is painted on the first call and shared after that. Its points are measured in the
    // mixer's own units, with ringReach at the edge of the picture, so the limits below need no
    // scaling.
    static const Sprite made = paintedDisc(192, ColorManager::ringReach, [](Vec2 at) -> std::optional<Color> {
        const float d = length(at);
        if (d > ColorManager::triangleReach && d < ColorManager::ringReach) return ColorManager::hueAt(at);
        // The ring is settled first, so what gets here is the triangle, the gap round it or the
        // corners. A weight below 0 or above 1 puts the point outside the triangle, and it stays
        // clear.
        const Vec3 weights = ColorManager::weightsAt(at);
        if (glm::any(glm::lessThan(weights, Vec3{0})) || glm::any(glm::greaterThan(weights, Vec3{1}))) return {};
        // The first weight counts for red, the second for white and the third for black, which
        // adds nothing. Weights of 0.5, 0.25 and 0.25 give red 0.75 with green and blue at 0.25.
        return Color{weights.x + weights.y, weights.y, weights.y, 1};
    });
    return made;
}

/// A needle to drag round a wheel for a brighter paint than any swatch, inside a ring that follows the finger.
void brightPicker(ui::Parent parent) {
    const auto row = ui::row(parent, "Bright line").spacing(ui::style::gap);
    constexpr float side = 150;
    // The ring is 150 across and the wheel inside it 120, which leaves a band of 15 all round for
    // the finger.
    const auto ring =
        ui::shape(row, "Bright ring", ui::style::Shape::Ring, colors::white.withAlpha(0.6f)).size(side, side);
    ring->catchesPointer = true;
    auto& around = ring.add<garage::CursorController>();
    const auto dot = ui::shape(ring, "Ring pointer", ui::style::Shape::Disc, ui::style::accent).size(20, 20);
    dot.element().floats = true;
    // The dot lies over the ring, so it must let touches through, or it would take those meant for
    // the ring's controller.
    dot->catchesPointer = false;
    around.pointer = dot;
    const auto wheel = ui::picture(ring, "Bright wheel", colourWheel(), {side - 30, side - 30}).at(ui::at::center);
    // As long as the wheel is wide, 120, so the needle spans it from rim to rim about the shared
    // middle.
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
    // The mixer sits on the picture that takes the touches. The widgets made below are handed to
    // it one by one, and the palette and save buttons call back into it.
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
    // Turns the mixer's units into the picture's: ringReach is half the side, 75. A handleRadius
    // of nine tenths of ringReach would put the handle 67.5 from the middle.
    mixer.hueHandle->setLocalPosition({0, side / 2 * ColorManager::handleRadius / ColorManager::ringReach, 0});
    const auto result = ui::column(row, "Mix").spacing(ui::style::smallGap);
    mixer.colorBox = ui::shape(result, "Mixed colour", ui::style::Shape::Rounded, colors::white).size(120, 56);
    mixer.codeHTML = ui::label(result, "FFFFFF");
    const auto numbers = ui::row(result, "Mix values").spacing(ui::style::smallGap);
    // The read-outs are found by position, so they go in as red, green, blue at 0, 1 and 2.
    for (const std::string_view channel : {"R", "G", "B"}) {
        ui::note(numbers, channel);
        mixer.values.push_back(ui::label(numbers, "255").width(48));
    }
    const auto palette = ui::grid(row, 4, {64, 64}, "Mix palette").spacing(ui::style::smallGap);
    // The buttons are named from 1, but the mixer gets the index from 0, the same one that picks
    // the paint. The palette needs at least eight paints, as the index is not checked here.
    for (int i = 0; i < 8; ++i)
        colourButton(palette, "Mix " + std::to_string(i + 1), palette::paints[std::size_t(i)])
            .onClick(mixer, &ColorManager::SetFinalColor, i);
    mixer.colors = palette.object();
    // This goes into the result column, under the numbers, though it is made after the palette.
    ui::button(result, icons::save, "Keep mix", ui::Tone::Plain).onClick(mixer, &ColorManager::Save);
}

} // namespace

// The handlers keep references to both controllers, so these must outlive the page. Most of the
// page talks to paint, and parts serves the button that fits the neon.
void paintPage(const ShopFrame& f, Paint_controller& paint, Car_Parts_customization& parts) {
    // The car's number is read at each opening, not when the page is built. shopPage calls this
    // after selectcar, so the car on the stand has been chosen by then.
    const Page page = shopPage(
        f, icons::palette, "Paint", showroomViews::frontCorner,
        [&paint] { paint.openFor(paint.world().host().prefs.getInt(garage::keys::whichcar)); },
        [&paint] { paint.backfromcolor(); });
    // The height is fixed, not measured, so it must change with the tallest tab: 24 swatches in 12
    // columns make two rows of 64 above the deal.
    holdTabs(page, 314); // the colours, with a price and two buttons
    // The bar is made first to stand above the contents, but its tabs are added at the end, when
    // the columns they switch exist.
    const auto tabs = ui::tabBar(page.panel, "Paint tabs");

    const auto colours = tabContent(page.panel, "Colours");
    const auto grid = ui::grid(colours, 12, {64, 64}, "Swatches").spacing(ui::style::smallGap);
    for (int i = 0; i < swatchCount; ++i)
        colourButton(grid, "Swatch " + std::to_string(i + 1), swatch(i))
            .onClick(paint, &Paint_controller::SetFinalColor, i);
    // The grid's children stand in swatch order, so a child's place is the index that
    // SetFinalColor receives.
    paint.colors = grid.object();
    const auto deal = ui::row(colours, "Deal").spacing(ui::style::gap);
    // priceTag returns the whole tag, to be shown or hidden, and puts the text of the number in
    // colorprice.
    paint.paint_priceObj = priceTag(deal, "Colour price", paint.colorprice);
    paint.Buy_btn = ui::button(deal, icons::cart, "Buy colour").onClick(paint, &Paint_controller::Buy_Function);
    paint.reward_btn =
        ui::button(deal, icons::video, "Unlock colour", ui::Tone::Good).onClick(paint, &Paint_controller::watchreward);
    paint.Select_btn = ui::chip(deal, icons::check, "Painted", ui::style::good);
    // The page starts with no price, button or chip on show. The list copies the references, so
    // the four fields must be set before this loop.
    for (const Ref<Object>& hidden : {paint.paint_priceObj, paint.Buy_btn, paint.reward_btn, paint.Select_btn})
        hidden->setActive(false);

    const auto factory = tabContent(page.panel, "Factory").hidden();
    const auto own = ui::row(factory, "Factory colours").spacing(ui::style::gap);
    // The first pair spells out the type, which lets the others be plain braces. The numbers 0 to
    // 2 go straight to activedefaultcolor.
    for (const auto& [index, words] : {std::pair{0, "Factory"}, {1, "Lighter"}, {2, "Deeper"}})
        ui::button(own, icons::car, words, ui::Tone::Plain)
            .onClick(paint, &Paint_controller::activedefaultcolor, index);
    const auto palette = ui::row(factory, "Palette").spacing(ui::style::smallGap);
    // The row is made from car_colors as it stands now, so the list must be filled before the page
    // is built. A colour added later gets no button.
    for (int i = 0; i < paint.car_colors.count(); ++i)
        colourButton(palette, "Palette " + std::to_string(i + 1), paint.car_colors[i])
            .onClick(paint, &Paint_controller::ActiveCurrentColor_new, i);

    const auto neon = tabContent(page.panel, "Neon").hidden();
    const auto glows = ui::row(neon, "Neon colours").spacing(ui::style::smallGap);
    ui::button(glows, icons::bolt, "Fit neon", ui::Tone::Plain)
        .onClick(parts, &Car_Parts_customization::activeneonlight);
    // These are the first 12 of the same swatches as on the colours tab, so neon index 3 and paint
    // index 3 show the same colour.
    for (int i = 0; i < neonCount; ++i)
        colourButton(glows, "Neon " + std::to_string(i + 1), swatch(i))
            .onClick(paint, &Paint_controller::SetFinalColor_neon, i);

    const auto finish = tabContent(page.panel, "Finish").hidden();
    const auto tint = sliderLine(finish, "Window tint", 0, 1, 0.86f);
    tint.onChanged(paint, &Paint_controller::OnTintChanged);
    // The tint slider is kept so that the controller can reach it. The gloss slider just reports
    // its changes.
    paint.slidertint = tint;
    sliderLine(finish, "Gloss", 0, 1, 0.85f).onChanged(paint, &Paint_controller::painttype);

    const auto wheel = tabContent(page.panel, "Paint_panel").hidden();
    const auto wheelRow = ui::row(wheel, "Wheel line").spacing(ui::style::gap);
    auto& picker = colourWheelPicker(wheelRow, "Paint wheel", 150);
    // The picker is given the panel whose name, Paint_panel, says what the wheel colours, so that
    // name is more than a label.
    picker.parentobj = wheel.object();
    const auto readOut = ui::column(wheelRow, "Wheel colour").spacing(ui::style::smallGap);
    // The preview and the code are extras of this large wheel. The small wheels on the parts page
    // leave both unset.
    picker.colorPreviewImage = ui::shape(readOut, "Picked", ui::style::Shape::Disc, colors::white).size(56, 56);
    picker.codehtml = ui::label(readOut, "FFFFFF");
    ui::note(wheelRow, "Touch the wheel: the car takes the colour, and keeps it.").width(420);

    const auto bright = tabContent(page.panel, "Bright").hidden();
    brightPicker(bright);

    const auto mixer = tabContent(page.panel, "Mixer").hidden();
    mixerPicker(mixer);

    // Colours is the one column not hidden above, so it is the tab that shows first. The others
    // wait hidden for their tabs.
    ui::tab(tabs, icons::palette, "Colours", colours);
    ui::tab(tabs, icons::car, "Factory", factory);
    ui::tab(tabs, icons::bolt, "Neon", neon);
    ui::tab(tabs, icons::sun, "Finish", finish);
    ui::tab(tabs, icons::refresh, "Wheel", wheel);
    ui::tab(tabs, icons::bolt, "Bright", bright);
    ui::tab(tabs, icons::brush, "Mixer", mixer);
}

} // namespace korvanta::content::shops
