/*
 * Builds the garage page and connects its widgets to the car selection, the camera rig and the
 * plate text. The helpers lay out the stand, the views and the plate editor, and store in the
 * controllers the widgets that these need to reach. The opener and the back button carry chains of
 * handlers that swap the home backdrop for the showroom's camera and back again. Some widgets are
 * found by name after they are made, so the names are part of the wiring, and the shop pages can
 * be built only once those widgets exist.
 */
#include "content/screens/garage/garage_screen.h"

#include "content/screens/garage/shop_pages.h"
#include "content/screens/theme.h"
#include "garage/keys.h"
#include "platform/input/keys.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"

namespace korvanta::content {

namespace {

using garage::CameraController1;
using garage::car_selection;

/// The camera's views that the player picks from, down the right of the screen.
struct ViewChoice {
    // Passed unchanged to the camera rig's `delay1`.
    int view;
    icons::Icon icon;
    std::string_view name;
};
constexpr ViewChoice viewChoices[] = {
    {showroomViews::main, icons::car, "Main"},        {showroomViews::frontCorner, icons::forward, "Front"},
    {showroomViews::side, icons::compass, "Side"},    {showroomViews::rearCorner, icons::back, "Rear"},
    {showroomViews::wheel, icons::settings, "Wheel"}, {showroomViews::top, icons::down, "Top"},
    {showroomViews::high, icons::camera, "High"},
};

/// The name, the price, and the ways to own and choose the car on the stand.
void addStandPanel(ui::Widget<ui::Element> page, car_selection& garage) {
    const auto bar = ui::row(page, "Stand").spacing(ui::style::gap).at(ui::at::bottom, {0, 20});
    ui::roundButton(bar, icons::previous, "Previous car", 72)
        .key(Key::Left)
        .onClick(garage, &car_selection::previouscar);
    const auto card = ui::glassPanel(bar, "Car", 560);
    garage.CarName = ui::title(card, "").named("Car name");
    const auto price = ui::row(card, "Price").spacing(8);
    ui::icon(price, icons::lock, 30).color(colors::white);
    ui::icon(price, icons::coin, 30).color(ui::style::gold);
    garage.CarPrice = ui::heading(price, "0").named("Car price").color(colors::white);
    // The controller gets the whole row, so hiding it takes the lock, the coin and the number away
    // together, while `CarPrice` is the number alone.
    garage.Car_price_Object = price;
    const auto actions = ui::row(card, "Actions").spacing(ui::style::smallGap).stretching();
    // Buy, Unlock, Choose and the "Your car" mark are all built visible; the garage holds a
    // reference to each, so it can show the ones that suit the car on the stand.
    garage.Buy_carbtn = ui::button(actions, icons::cart, "Buy").grow().onClick(garage, &car_selection::Buy_Function);
    garage.rewadedvideobtn =
        ui::button(actions, icons::video, "Unlock", ui::Tone::Good).grow().onClick(garage, &car_selection::watchreward);
    // It chooses the car that the city gives the player; driving is the menu's "Open world".
    garage.Select_carbtn = ui::button(actions, icons::check, "Choose this car", ui::Tone::Good)
                               .grow()
                               .onClick(garage, &car_selection::selectcar);
    garage.Selected_mark = ui::chip(card, icons::check, "Your car", ui::style::good).named("Your car");
    ui::roundButton(bar, icons::next, "Next car", 72).key(Key::Right).onClick(garage, &car_selection::nextcar);
}

void addViews(ui::Widget<ui::Element> page, CameraController1& camera) {
    const auto row = ui::row(page, "Views").spacing(ui::style::smallGap).at(ui::at::top, {0, 20});
    for (const ViewChoice& choice : viewChoices)
        ui::roundButton(row, choice.icon, std::string(choice.name) + " view", 64)
            .caption(choice.name)
            .onClick(camera, &CameraController1::delay1, choice.view);
}

/// The plate editor: a field for the letters, and a button that puts them on every plate.
void addPlateEditor(ui::Widget<ui::Element> page, const Showroom& showroom) {
    // The controller sits on the page rather than on the editor, which starts hidden.
    auto& plates = page.object().add<garage::TextController>();
    const auto editor = ui::glassPanel(page, "Plate editor", 460).at(ui::at::left, {ui::style::margin, 0}).hidden();
    ui::heading(editor, "Number plate").color(colors::white);
    // The limit comes from the controller, so the field and the code that uses the text agree on
    // the length.
    const auto field =
        ui::inputField(editor, "Plate text", "Letters for your plates", garage::TextController::longestText);
    ui::button(editor, icons::check, "Done")
        .onClick(plates, &garage::TextController::done)
        .onClick(showroom.cameraRig, &CameraController1::delay1, showroomViews::main);
    // Two fields with similar names: `inputfield` is the whole editor panel, `input` is the text
    // field inside it.
    plates.inputfield = editor;
    plates.input = *field;
    // The label also serves as the button's name, by which the page later finds "Plate".
    ui::button(page, icons::edit, "Plate", ui::Tone::Plain)
        .at(ui::at::bottomLeft, {ui::style::margin, 28})
        .shows(editor)
        .onClick(showroom.cameraRig, &CameraController1::delay1, showroomViews::plate)
        .onClick(plates, &garage::TextController::edit);
}

} // namespace

void buildGaragePage(const MenuScreen& menu, const ui::Widget<ui::Button>& opener, const Showroom& showroom,
                     Ref<Object> backdrop, Ref<ui::Text> homeCoins) {
    car_selection& garage = showroom.garage;
    garage.MenuManager = menu.manager;
    const auto page = menu.page("Garage", opener);
    // Under everything else on the page, so that a drag anywhere else turns the camera.
    const auto look = ui::veil(page, "Look around", colors::clear);
    // Leaving the safe area lets the veil reach the screen's edges, so a drag that starts there
    // counts too.
    look.element().inSafeArea = false;
    look.object().setSiblingIndex(0);
    // The field takes the pivot, not the camera itself, so a drag swings the view round the stand.
    look.add<garage::DragCamera>().camera = showroom.pivot;
    look.object().get<garage::DragCamera>()->sensitivity = 0.25f;

    garage.coins = ui::chip(page, icons::coin, "0").named("Garage coins").at(ui::at::topRight, {24, 24});
    addStandPanel(page, garage);
    addViews(page, showroom.cameraRig);
    addPlateEditor(page, showroom);
    // The shops, for a car that the player owns, down the right of the screen.
    const auto shops = ui::column(page, "Shops")
                           .spacing(ui::style::smallGap)
                           .stretching()
                           .width(200)
                           .at(ui::at::right, {ui::style::margin, 40});
    // One reference to the column covers all the shop buttons, including those that are added to
    // it later.
    garage.customizationbtn = shops;

    // The dialog and the fade hang on the menu's canvas, not on the page, so they are not part of
    // the page's layout.
    const auto broke = ui::dialog(menu.canvas, "Not enough coins").hidden();
    ui::label(broke, "Win races and missions in the city to earn more, or pick a car you can unlock.");
    ui::button(broke, icons::check, "OK").hides(broke);
    garage.NotMoney = broke;
    const auto fade = ui::veil(menu.canvas, "Fade", ui::style::scrim.withAlpha(0.3f)).hidden();
    fade->catchesPointer = false; // A flash between views, which the player may tap through.
    showroom.cameraRig.fadescreen = fade;

    // The click handlers outlive this call, so they hold copies of the references rather than the
    // function's parameters.
    const Ref<Camera> camera = showroom.camera;
    // The garage opens on the car that the player drives, which the other garage may have chosen.
    opener.onClick(garage, &car_selection::backtohome)
        .onClick(garage, &car_selection::garagebtn)
        .onClick(garage, &car_selection::updatecash)
        .onClick([backdrop, camera] {
            backdrop->setActive(false);
            camera->setEnabled(true);
        })
        .onClick(showroom.cameraRig, &CameraController1::enableboolcam)
        .onClick(showroom.cameraRig, &CameraController1::delay1, showroomViews::main);
    // The back button is not made here: it comes with `menu.page` and is found by its name.
    const Ref<Object> back = page.object().findBelow("Back");
    List<Ref<Object>> stand;
    // These must match the names given above. Renaming the "Views" row, for one, would leave the
    // list without it.
    for (const std::string_view name : {"Stand", "Views", "Plate", "Shops"})
        stand.push_back(page.object().findBelow(name));
    // The parent goes in, so that whatever shares the bar with the back button is treated along
    // with it.
    stand.push_back(back->parent());
    buildShopPages({menu, showroom, page, stand, ui::Widget<ui::Layout>(*shops.object().get<ui::Layout>())});
    ui::Widget<ui::Button>(*back->get<ui::Button>())
        .onClick(garage, &car_selection::backtohome)
        .onClick(showroom.cameraRig, &CameraController1::delay1, showroomViews::away)
        .onClick([backdrop, camera, homeCoins, garageCoins = garage.coins] {
            // The mirror image of the opener: the backdrop returns and the showroom's camera
            // stops. The coins are copied as text, so a garage chip that reads "350" makes the
            // home page read "350" without a new count.
            backdrop->setActive(true);
            camera->setEnabled(false);
            homeCoins->text = garageCoins->text;
        });
}

} // namespace korvanta::content
