// The parts, flag and tuning pages.
#include "content/garage/car_parts.h"
#include "content/screens/garage/shop_kit.h"
#include "garage/colour_pickers.h"
#include "garage/parts_shop.h"
#include "garage/wheel_tuning.h"

namespace korvanta::content::shops {

using garage::Car_Parts_customization;
using garage::detailtunecar;
using garage::Texture_Controller;

namespace {

// Builds one kind of part in a tab: a grid of numbered buttons, then a row with the arrows, the
// button to win the part and the chip for a fitted one. That row does not exist until the grid is
// done, so step and win are functions that receive it. The marks, toWin and won are fields of the
// controller, filled in here by reference. The row is returned so that a caller can add to its
// end.
template <class Step, class Win>
ui::Widget<ui::Layout> partRow(ui::Parent tab, Car_Parts_customization& parts, std::string_view kind, int count,
                               int columns, const List<TexturePtr>& pictures,
                               void (Car_Parts_customization::*preview)(int), List<Ref<ui::Image>>& marks,
                               Ref<Object>& toWin, Ref<Object>& won, Step step, Win win) {
    const auto grid = ui::grid(tab, columns, {72, 64}, std::string(kind) + "s").spacing(ui::style::smallGap);
    for (int i = 0; i < count; ++i) {
        // Names count from 1, while preview gets the index from 0: "Tyre 1" calls showTyre with 0.
        const auto button = ui::iconButton(grid, icons::none, std::string(kind) + " " + std::to_string(i + 1))
                                .onClick(parts, preview, i);
        // The list of pictures may be shorter than count, or empty. A part without a picture shows
        // its number instead.
        if (pictures.hasIndex(i))
            ui::picture(button, "Picture", Sprite{pictures[i]}, {48, 48}).at(ui::at::center);
        else
            ui::label(button, std::to_string(i + 1)).at(ui::at::center);
        // The mark covers the whole button and starts clear. It is added after the picture or
        // number, so a ring put in it lies over them.
        const auto mark = ui::picture(button, "Mark", clearSprite(), {0, 0}).fill();
        // The button is 72 by 64 and the ring's picture is square, so the mark has to stretch to
        // reach the edges.
        mark->keepsAspect = false;
        // Marks are found by position, so mark i belongs to part i. They are appended, so building
        // the page twice for one controller would double the list.
        marks.push_back(mark);
    }
    const auto deal = ui::row(tab, std::string(kind) + " deal").spacing(ui::style::gap);
    // The row fills from left to right, so the order of these calls is the order on the screen:
    // arrows, win button, chip.
    step(deal);
    toWin = win(deal);
    won = ui::chip(deal, icons::check, "Fitted", ui::style::good);
    return deal;
}

/// A small colour wheel for a part, on a panel whose name says which part it colours.
void partWheel(ui::Parent deal, std::string_view panel, std::string_view name) {
    // The row carries the panel's name, and the picker gets this same row as its parentobj.
    // Renaming it would change which part the wheel stands for.
    const auto area = ui::row(deal, panel).spacing(ui::style::smallGap);
    colourWheelPicker(area, name, 64).parentobj = area.object();
    ui::note(area, "Colour");
}

} // namespace

void partsPage(const ShopFrame& f, Car_Parts_customization& parts) {
    // Nothing has to be prepared on opening beyond what shopPage does itself, so the first
    // function is empty.
    const Page page = shopPage(
        f, icons::wrench, "Parts", showroomViews::rearCorner, [] {},
        [&parts] {
            // All three run on the way out, whichever tab is open, since a player may have tried
            // tyres, rims and spoilers in one visit. They run before the page is hidden.
            parts.BackButton_Wheels();
            parts.BackButton_Rims();
            parts.BackButton_Spoiler();
        });
    // The controller gets the two pictures a mark can show. The marks made below start with the
    // same clear one.
    parts.spriteimage = ringSprite();
    parts.defaultimage = clearSprite();
    holdTabs(page, 314); // the spoilers
    const auto tabs = ui::tabBar(page.panel, "Parts tabs");
    // Makes a function for partRow to call later. The words and the two methods are copied into
    // it, because this call's parameters are gone by then. The words are only a view, so they must
    // be literals or otherwise last until partRow runs.
    const auto winButton = [&parts](std::string_view words, void (Car_Parts_customization::*intent)(),
                                    void (Car_Parts_customization::*ask)()) {
        return [&parts, words, intent, ask](ui::Parent deal) -> Ref<Object> {
            // Both handlers sit on one button, with intent added before ask. For tyres that means
            // Wheel_SelectBool_Enable, then SelectWheel.
            return ui::button(deal, icons::video, words, ui::Tone::Good).onClick(parts, intent).onClick(parts, ask);
        };
    };
    // The same scheme for the arrows: the methods are copied and the controller is held by
    // reference.
    const auto arrows = [&parts](void (Car_Parts_customization::*back)(), void (Car_Parts_customization::*on)(),
                                 std::string_view kind) {
        return [&parts, back, on, kind](ui::Parent deal) {
            ui::iconButton(deal, icons::previous, "Previous " + std::string(kind)).onClick(parts, back);
            ui::iconButton(deal, icons::next, "Next " + std::string(kind)).onClick(parts, on);
        };
    };
    const auto tyres = tabContent(page.panel, "Tyres");
    // The returned row is dropped here, as tyres have no colour wheel to add to it.
    partRow(tyres, parts, "Tyre", Car_Parts_customization::tyreCount, 11, carParts::tyres(),
            &Car_Parts_customization::showTyre, parts.wheelimages, parts.selectButton_Wheel, parts.selectWheel_Buyed,
            arrows(&Car_Parts_customization::previouspart, &Car_Parts_customization::nextpart, "tyre"),
            winButton("Win tyre", &Car_Parts_customization::Wheel_SelectBool_Enable,
                      &Car_Parts_customization::SelectWheel));
    const auto rims = tabContent(page.panel, "Rims").hidden();
    // The fields are not named alike from part to part: selectButton_Buyed is the chip of the
    // rims, beside selectWheel_Buyed and selectBuyed_Spoiler for the others.
    const auto rimDeal =
        partRow(rims, parts, "Rim", Car_Parts_customization::rimCount, 11, carParts::rims(),
                &Car_Parts_customization::showRim, parts.rimimages, parts.selectButton_Rim, parts.selectButton_Buyed,
                arrows(&Car_Parts_customization::previous_part_rims, &Car_Parts_customization::next_part_rims, "rim"),
                winButton("Win rim", &Car_Parts_customization::Rims_Bool_Enable, &Car_Parts_customization::SelectRim));
    // Added after partRow has finished, so the wheel stands at the end of the row, behind the
    // chip.
    partWheel(rimDeal, "Rims_panel", "Rim wheel");
    const auto spoilers = tabContent(page.panel, "Spoilers").hidden();
    // Spoilers have no pictures, so the empty list makes partRow number their buttons.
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
    // Each kit has two buttons with the same words, one that goes by way of a video and one that
    // does not. Both lists grow together, so place 0 in either is kit 1 and place 1 is kit 2.
    for (const auto& [kit, words] : {std::pair{1, "Street kit"}, {2, "Wide kit"}}) {
        // BodyKit_Bool_Enable is added first and bodykitactive second, which also gets the kit's
        // number, counted from 1.
        parts.Ads_BodyKits.push_back(ui::button(kitRow, icons::video, words, ui::Tone::Good)
                                         .onClick(parts, &Car_Parts_customization::BodyKit_Bool_Enable)
                                         .onClick(parts, &Car_Parts_customization::bodykitactive, kit));
        // The button without a video starts hidden, so a new page shows one button for each kit.
        parts.NoAds_BodyKits.push_back(ui::button(kitRow, icons::wrench, words, ui::Tone::Plain)
                                           .onClick(parts, &Car_Parts_customization::BodyKitActive_NoAds, kit)
                                           .hidden());
    }
    const auto extras = ui::row(kits, "Extras").spacing(ui::style::gap);
    // The same call as the fitting button on the neon tab of the paint page.
    ui::button(extras, icons::bolt, "Neon lights", ui::Tone::Plain)
        .onClick(parts, &Car_Parts_customization::activeneonlight);
    ui::button(extras, icons::up, "Spoiler on", ui::Tone::Plain)
        .onClick(parts, &Car_Parts_customization::spolieractive);

    // Tyres is the column left visible above, so its tab comes first.
    ui::tab(tabs, icons::refresh, "Tyres", tyres);
    ui::tab(tabs, icons::settings, "Rims", rims);
    ui::tab(tabs, icons::up, "Spoilers", spoilers);
    ui::tab(tabs, icons::car, "Kits", kits);
}

// Flags

void flagsPage(const ShopFrame& f, Texture_Controller& flags, Car_Parts_customization& parts) {
    // Two controllers share this page: parts is told when it opens, and both are told when it
    // closes, flags before parts.
    const Page page = shopPage(
        f, icons::flag, "Flags", showroomViews::rearCorner, [&parts] { parts.flagsactive(); },
        [&flags, &parts] {
            flags.backfromcolor();
            parts.backflag();
        });
    const auto grid = ui::grid(page.panel, 11, {84, 60}, "Flag list").spacing(ui::style::smallGap);
    // Unlike partRow, this loop does not check for a missing picture, so the list of flags must
    // hold at least flagCount of them.
    for (int i = 0; i < carParts::flagCount; ++i) {
        const auto button = ui::iconButton(grid, icons::none, "Flag " + std::to_string(i + 1))
                                .size(84, 60)
                                .onClick(flags, &Texture_Controller::Setflagtexture, i);
        ui::picture(button, "Flag picture", Sprite{carParts::flags()[i]}, {66, 44}).at(ui::at::center);
    }
    // The children stand in flag order, matching the index that Setflagtexture receives.
    flags.flagstexture_parent = grid.object();
    const auto deal = ui::row(page.panel, "Flag deal").spacing(ui::style::gap);
    flags.texture_priceObj = priceTag(deal, "Flag price", flags.flagprice);
    flags.Buy_btn =
        ui::button(deal, icons::video, "Unlock flag", ui::Tone::Good).onClick(flags, &Texture_Controller::Buy_Function);
    flags.Select_btn = ui::chip(deal, icons::check, "On your car", ui::style::good);
    // Pushes the coins button to the far end, away from the controls that come and go with the
    // chosen flag.
    ui::spacer(deal);
    ui::button(deal, icons::coin, "5000 coins", ui::Tone::Plain).onClick(flags, &Texture_Controller::watchreward);
    // The coins button is not in this list, so it stays on show before a flag is picked.
    for (const Ref<Object>& hidden : {flags.texture_priceObj, flags.Buy_btn, flags.Select_btn})
        hidden->setActive(false);
}

// Tuning

void tuningPage(const ShopFrame& f, detailtunecar& tuning, Ref<Object>& opener) {
    // The caller gets the button that opens this page through opener. Leaving calls backcamber
    // first, while the page is still showing.
    const Page page = shopPage(
        f, icons::settings, "Tuning", showroomViews::wheel, [] {}, [&tuning] { tuning.backcamber(); }, &opener);
    // At the foot on the left, clear of the front wheel that the view looks at.
    page.panel.width(560).at(ui::at::bottomLeft, {ui::style::margin, ui::style::margin});
    holdTabs(page, 298); // the camber, with its button
    const auto tabs = ui::tabBar(page.panel, "Tuning tabs");
    // A wider label than sliderLine's usual 160, the same on each line so that the sliders start
    // level.
    const auto line = [](ui::Parent tab, std::string_view name, float min, float max, float value) {
        return sliderLine(tab, name, min, max, value, 170);
    };
    using namespace garage::tuningRange;
    const auto camber = tabContent(page.panel, "Camber");
    line(camber, "Front camber", leastCamber, mostCamber, 0).onChanged(tuning, &detailtunecar::SetFrontCamber_btn);
    line(camber, "Rear camber", leastCamber, mostCamber, 0).onChanged(tuning, &detailtunecar::SetbackCamber_btn);
    ui::button(camber, icons::video, "Save camber", ui::Tone::Good).onClick(tuning, &detailtunecar::Back);

    const auto ride = tabContent(page.panel, "Suspension").hidden();
    line(ride, "Ride height", leastSuspension, mostSuspension, 0.2f).onChanged(tuning, &detailtunecar::suspension);
    ui::button(ride, icons::video, "Save suspension", ui::Tone::Good).onClick(tuning, &detailtunecar::Backsuspension);
    // While it is open, any video that pays in the garage also keeps the ride height set on it.
    tuning.suspensionsavepanel = ride;

    const auto wheels = tabContent(page.panel, "Wheels").hidden();
    line(wheels, "Wheel size", leastWheelSize, mostWheelSize, 1)
        .onChanged(tuning, &detailtunecar::OnSliderValueChanged);
    // The starting value is given to the slider before its handler is connected, so making the
    // slider does not call the controller. 2.2 lies a little below the middle of the range, 2.275.
    const auto offset = line(wheels, "Wheel offset", 2.1f, 2.45f, 2.2f);
    offset.onChanged(tuning, &detailtunecar::OnSliderValueChanged2);
    tuning.offsetslider = offset;
    // Half the span to the left of zero: a span of 0.4 would give -0.2.
    tuning.originalX = -offsetSpan / 2;

    // Leaving with a camber that was not saved asks first.
    const auto prompt = ui::dialog(f.menu.canvas, "Save your camber?").hidden();
    // The dialog hangs from the menu's canvas and not from the page. The title bar hides the page
    // right after backcamber runs, and a prompt inside it would vanish too.
    ui::label(prompt, "Watch a short video to keep this camber on your car.");
    const auto answers = ui::row(prompt);
    // This closes the prompt and calls nothing on the controller.
    ui::button(answers, icons::close, "Not now", ui::Tone::Plain).grow().hides(prompt);
    // Takes the same path as the save button on the camber tab, by calling Back, and then closes
    // the prompt.
    ui::button(answers, icons::video, "Save it", ui::Tone::Good)
        .grow()
        .onClick(tuning, &detailtunecar::Back)
        .hides(prompt);
    // Both fields refer to the one dialog, so switching either on or off does the same to the
    // other.
    tuning.camberpanel = prompt;
    tuning.cambersavechange = prompt;

    ui::tab(tabs, icons::settings, "Camber", camber);
    ui::tab(tabs, icons::up, "Suspension", ride);
    ui::tab(tabs, icons::refresh, "Wheels", wheels);
}

} // namespace korvanta::content::shops
