// The livery painter's page: stickers, words, the brush, colour, placing and the six slots.
#include "content/garage/livery_canvas.h"
#include "content/screens/garage/shop_kit.h"
#include "content/sounds/menu_sounds.h"
#include "garage/car_selection.h"
#include "garage/livery_painter.h"
#include "garage/paint_shop.h"
#include "garage/showroom.h"

#include <optional>

namespace korvanta::content::shops {

using garage::Paint_controller;
using garage::TexturePainter;

namespace {

/// The stickers, and the shop for those that are not yet the player's.
ui::Widget<ui::Layout> stickersTab(ui::Parent panel, TexturePainter& painter) {
    // The one tab content that is not hidden at the start, so the page opens on the stickers.
    const auto stickers = tabContent(panel, "Stickers");
    const auto grid = ui::grid(stickers, 12, {64, 64}, "Sticker list").spacing(ui::style::smallGap);
    // Names count from 1 and positions from 0: "Sticker 1" calls `SetBrushDecal(0)`. The picture
    // uses the same position, so the order of `livery::stickers()` decides both what is shown and
    // what number is sent.
    for (int i = 0; i < livery::stickerCount; ++i) {
        const auto button = ui::iconButton(grid, icons::none, "Sticker " + std::to_string(i + 1))
                                .onClick(painter, &TexturePainter::SetBrushDecal, i);
        ui::picture(button, "Picture", livery::stickers()[i], {48, 48}).at(ui::at::center);
    }
    const auto deal = ui::row(stickers, "Sticker deal").spacing(ui::style::gap);
    Ref<ui::Text> price;
    // `priceTag` returns the whole tag and hands out its number through `price`. The painter keeps
    // both, one to show or hide and one to write to.
    painter.paintpriceObj = priceTag(deal, "Sticker price", price);
    painter.CarPrice = price;
    painter.Locked = ui::chip(deal, icons::lock, "Not enough coins", ui::style::danger).hidden();
    painter.Buy = ui::button(deal, icons::cart, "Buy sticker").onClick(painter, &TexturePainter::BuyFunc);
    painter.reward_btn = ui::button(deal, icons::video, "Unlock sticker", ui::Tone::Good)
                             .onClick(painter, &TexturePainter::stickerunlock);
    painter.Select = ui::chip(deal, icons::check, "Yours", ui::style::good);
    // The tag starts inactive, so no price stands in the row until something turns it on.
    painter.paintpriceObj->setActive(false);

    return stickers;
}

/// A word to type, in one of three fonts.
ui::Widget<ui::Layout> wordsTab(ui::Parent panel, TexturePainter& painter) {
    const auto words = tabContent(panel, "Words").hidden();
    const auto wordLine = ui::row(words, "Word line").spacing(ui::style::gap);
    // The word is sent when editing ends, not at each letter, and the length limit is the
    // painter's own.
    ui::inputField(wordLine, "Word", "Your word", TexturePainter::longestWord)
        .width(420)
        .onEndEdit(painter, &TexturePainter::SetTextString);
    // The first entry spells out `std::pair` so that the type of the list can be deduced; the bare
    // braces after it then convert to that type. The number is what the painter gets, so "Serif"
    // sends 1.
    for (const auto& [font, name] : {std::pair{0, "Bold"}, {1, "Serif"}, {2, "Mono"}})
        ui::button(wordLine, icons::edit, name, ui::Tone::Plain).onClick(painter, &TexturePainter::SetTextFont, font);

    return words;
}

/// A slider of the brush, and what it sets.
struct BrushSlider {
    std::string_view name;
    float min, max, value;
    // A pointer to a member function lets one helper wire every slider, whichever setter it
    // drives. The setter must take a single float.
    void (TexturePainter::*set)(float);
};

/// The sliders in rows of two, in the order given.
void sliderRows(ui::Parent tab, TexturePainter& painter, std::initializer_list<BrushSlider> sliders) {
    // Empty until the first slider makes a row. That always happens on the first pass, as 0 is
    // even, so `*row` is never read while empty.
    std::optional<ui::Widget<ui::Layout>> row;
    int placed = 0;
    for (const BrushSlider& slider : sliders) {
        // Even counts open a new row and odd ones join it. For Size, Turn, Across and Up the count
        // is 0, 1, 2, 3, which gives a "Size row" with Size and Turn and an "Across row" with
        // Across and Up.
        if (placed++ % 2 == 0)
            row = ui::row(tab, std::string(slider.name) + " row").spacing(ui::style::gap).stretching();
        sliderLine(*row, slider.name, slider.min, slider.max, slider.value, 150).onChanged(painter, slider.set);
        // The last child of the row is the line just added. Giving both lines the same growth
        // makes them share the row's width.
        row->object().child(row->object().childCount() - 1).get<ui::Element>()->grow = 1;
    }
}

/// Size, stretch, turn and flips.
ui::Widget<ui::Layout> brushTab(ui::Parent panel, TexturePainter& painter) {
    const auto brush = tabContent(panel, "Brush").hidden();
    // The order here is the layout: the first two share a row, as do the last two. The scales run
    // from 0.3 to 3 and start at 1, which is the unchanged size.
    sliderRows(brush, painter,
               {{"Size", 0.3f, 3, 1, &TexturePainter::SetBrushSize},
                {"Turn", 0, 360, 0, &TexturePainter::SetBrushRotation},
                {"Across", 0.3f, 3, 1, &TexturePainter::SetBrushSizeX},
                {"Up", 0.3f, 3, 1, &TexturePainter::SetBrushSizeY}});
    // Found by the names in the list above, so a slider renamed there must be renamed here as
    // well. The rows are called "Size row" and "Across row", which keeps them from being taken for
    // a slider.
    painter.sizeSlider = brush.object().findBelow("Size")->get<ui::Slider>();
    painter.rotationSlider = brush.object().findBelow("Turn")->get<ui::Slider>();
    const auto flips = ui::row(brush, "Flips").spacing(ui::style::gap);
    ui::button(flips, icons::refresh, "Flip across", ui::Tone::Plain).onClick(painter, &TexturePainter::FlipX);
    ui::button(flips, icons::refresh, "Flip up", ui::Tone::Plain).onClick(painter, &TexturePainter::FlipY);
    // Matches the Turn slider, which starts at 0.
    painter.rotationText = ui::label(flips, "0°");
    return brush;
}

/// The colour and opacity of the next decal.
ui::Widget<ui::Layout> colourTab(ui::Parent panel, TexturePainter& painter) {
    const auto colour = tabContent(panel, "Colour").hidden();
    // Channels run from 0 to 1 and all start at 1, so the first decal is set to opaque white until
    // a slider moves.
    sliderRows(colour, painter,
               {{"Red", 0, 1, 1, &TexturePainter::RedDecalMaterial},
                {"Green", 0, 1, 1, &TexturePainter::GreenDecalMaterial},
                {"Blue", 0, 1, 1, &TexturePainter::BlueDecalMaterial},
                {"Opacity", 0, 1, 1, &TexturePainter::AlphaDecalMaterial}});
    return colour;
}

/// The mirror, the side of the car and small moves of the brush.
ui::Widget<ui::Layout> placeTab(ui::Parent panel, TexturePainter& painter) {
    const auto place = tabContent(panel, "Place").hidden();
    const auto mirror = ui::row(place, "Mirror").spacing(ui::style::smallGap);
    ui::label(mirror, "Mirror").width(110);
    // The mode is a plain number to the painter: 0 is off, 1 is on and 2 is flipped.
    for (const auto& [mode, name] : {std::pair{0, "Mirror off"}, {1, "Mirror on"}, {2, "Mirror flipped"}})
        ui::button(mirror, icons::refresh, name, ui::Tone::Plain)
            .onClick(painter, &TexturePainter::SetMirrorType, mode);
    const auto zones = ui::row(place, "Zones").spacing(ui::style::smallGap);
    ui::label(zones, "Side").width(110);
    // The same string is both the label and the argument of `BrushZone`, so changing the wording
    // on a button also changes what the painter receives.
    for (const std::string zone : {"Hood", "Left", "Right", "Front", "Back"})
        ui::button(zones, icons::place, zone, ui::Tone::Plain).onClick(painter, &TexturePainter::BrushZone, zone);
    // One step for all four directions, so a move left is undone by a move right. Fifty taps add
    // up to 1.
    constexpr float nudge = 0.02f;
    ui::iconButton(zones, icons::previous, "Move left").onClick(painter, &TexturePainter::MoveBrushLeft, nudge);
    ui::iconButton(zones, icons::next, "Move right").onClick(painter, &TexturePainter::MoveBrushRight, nudge);
    ui::iconButton(zones, icons::up, "Move up").onClick(painter, &TexturePainter::MoveBrushUp, nudge);
    ui::iconButton(zones, icons::down, "Move down").onClick(painter, &TexturePainter::MoveBrushDown, nudge);

    return place;
}

/// Six slots to save a livery into and load it from, and a way to clear the car.
ui::Widget<ui::Layout> slotsTab(ui::Parent panel, TexturePainter& painter) {
    // Six buttons of 120 and a label of 90 take 810 before the gaps, and the load row has to fit
    // "Clear" as well.
    constexpr float slotWidth = 120;
    const auto slots = tabContent(panel, "Slots").hidden();
    const auto saves = ui::row(slots, "Save slots").spacing(ui::style::smallGap);
    ui::label(saves, "Save").width(90);
    const auto loads = ui::row(slots, "Load slots").spacing(ui::style::smallGap);
    ui::label(loads, "Load").width(90);
    // Each slot's buttons show its number, the row's label what they do, so that a row and "Clear" fit the panel.
    for (int slot = 0; slot < 6; ++slot) {
        // The player sees 1 to 6 and the painter gets 0 to 5. Both rows show the same digits, so
        // the buttons are named "Save 1" and "Load 1" to tell them apart.
        const std::string number = std::to_string(slot + 1);
        ui::button(saves, icons::save, number, ui::Tone::Plain)
            .width(slotWidth)
            .named("Save " + number)
            .onClick(painter, &TexturePainter::SaveLivery, slot);
        ui::button(loads, icons::refresh, number, ui::Tone::Plain)
            .width(slotWidth)
            .named("Load " + number)
            .onClick(painter, &TexturePainter::LoadLivery, slot);
    }
    ui::button(loads, icons::erase, "Clear", ui::Tone::Danger).onClick(painter, &TexturePainter::CLEAR);

    return slots;
}

/// Apply and Undo beside the car, and what the page tells the player.
void liveryMessages(const ui::Widget<ui::Element>& area, TexturePainter& painter, const ShopFrame& f) {
    // Placing, and taking back, down the right of the car.
    const auto actions = ui::column(area, "Livery actions").spacing(40).at(ui::at::right, {24, 90});
    ui::roundButton(actions, icons::check, "Apply", 84).caption("Apply").onClick(painter, &TexturePainter::ApplyDecals);
    ui::roundButton(actions, icons::undo, "Undo", 72).caption("Undo").onClick(painter, &TexturePainter::Undo);

    painter.proccessing =
        ui::chip(area, icons::save, "Saving your livery", ui::style::gold).at(ui::at::top, {0, 24}).hidden();
    painter.MessageText = ui::label(area, "").at(ui::at::top, {0, 90});
    const auto failed = ui::dialog(f.menu.canvas, "Livery not saved").hidden();
    ui::label(failed, "There was no room to keep it. Your earlier livery is still on the car.");
    ui::button(failed, icons::check, "OK").hides(failed);
    // The painter keeps the dialog itself, so it can show it when a save fails; the OK button
    // hides it again.
    painter.couldNotSave = failed;
    const auto broke = ui::dialog(f.menu.canvas, "Not enough coins for this sticker").hidden();
    ui::label(broke, "Unlock it with a video instead, or win coins in the city.");
    ui::button(broke, icons::check, "OK").hides(broke);
    painter.NotMoney = broke;
}

/// The first sticker purchase, step by step.
void liveryHints(const ui::Widget<ui::Element>& area) {
    auto& hints = area.add<garage::enablebuyfinger>();
    // The hints made here share one spot and start hidden, so two shown at once would overlap.
    const auto hint = [&](std::string_view words) {
        return ui::chip(area, icons::hint, words, ui::style::gold).at(ui::at::top, {0, 150}).hidden();
    };
    hints.onefinger = hint("Pick a sticker below");
    // The tour begins with this hint, so it is the one switched on while building.
    hints.onefinger->setActive(true);
    const auto explain = ui::glassPanel(area, "Sticker hint", 380).at(ui::at::topLeft, {24, 110}).hidden();
    explain.padding(ui::Margins::all(ui::style::gap));
    ui::label(explain, "Stickers with a price are yours for coins, or for a short video.");
    // Made before the button below, whose `shows` needs the finished hint.
    hints.drag = hint("Touch the car where it should go");
    ui::button(explain, icons::check, "Got it").onClick(hints, &garage::enablebuyfinger::ok).shows(hints.drag);
    hints.panel = explain;
    hints.twofinger = hint("Buy it, or unlock it with a video");
    hints.threefinger = hint("Tap Apply to put it on");
}

} // namespace

void liveryPage(const ShopFrame& f, Paint_controller& paint) {
    // `shopPage` wants its handlers before it returns the page, but the painter is added to that
    // page afterwards. The handlers therefore share this initially empty reference, which is
    // filled once the painter exists; until then they skip it.
    const auto held = std::make_shared<Ref<TexturePainter>>();
    const Page page = shopPage(
        f, icons::brush, "Livery", showroomViews::side,
        [held, garage = Ref(f.showroom.garage), shop = Ref(paint)] {
            // The livery's keys follow the paint shop's car, which is the car on the stand from now on.
            shop->currentcar = garage->carnum;
            // The painter may exist without having woken, for instance before its page has first
            // been shown, and then it is not told of the car here.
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
    // The painter shares the garage's coin label, so that label has to be set before this page is
    // built.
    painter.coins = f.showroom.garage.coins;
    painter.AuSource = page.area.add<AudioSource>();
    painter.NotMoneySound = sounds::click();
    // Takes the painter's `Cursor` as it stands at this moment, so this line must stay below the
    // building of the canvas.
    f.showroom.cameraRig.pointer = painter.Cursor;
    auto& panels = page.area.add<garage::TexturePainterUI>();
    painter.UiManager = panels;
    const auto pointer =
        ui::shape(page.area, "Pointer", ui::style::Shape::Ring, ui::style::accent).size(36, 36).hidden();
    // The ring is drawn where the player points, so it must not catch the touches meant for what
    // lies under it.
    pointer->catchesPointer = false;
    pointer.element().floats = true;
    panels.Pointer = pointer;

    holdTabs(page, 298); // the brush
    // The bar is made first to stand above the contents in the panel, but its tabs are added last,
    // since each one needs the content it opens.
    const auto tabs = ui::tabBar(page.panel, "Livery tabs");
    const auto stickers = stickersTab(page.panel, painter);
    const auto words = wordsTab(page.panel, painter);
    const auto brush = brushTab(page.panel, painter);
    const auto colour = colourTab(page.panel, painter);
    const auto place = placeTab(page.panel, painter);
    const auto slots = slotsTab(page.panel, painter);
    ui::tab(tabs, icons::star, "Stickers", stickers);
    ui::tab(tabs, icons::edit, "Words", words);
    ui::tab(tabs, icons::brush, "Brush", brush);
    ui::tab(tabs, icons::palette, "Colour", colour);
    ui::tab(tabs, icons::place, "Place", place);
    ui::tab(tabs, icons::save, "Slots", slots);

    // Has to run before the `clearsticker` wiring below, which reads the "Saving your livery" chip
    // that this call stores in the painter.
    liveryMessages(page.area, painter, f);
    auto& clearing = page.area.add<garage::clearsticker>();
    clearing.decalscript = painter;
    clearing.decalpanel = stickers;
    clearing.processingpanel = painter.proccessing;

    liveryHints(page.area);
}

} // namespace korvanta::content::shops
