// The three-car garage's page: a welcome card, the stand with its stat bars, price and ways to own the car, and the
// four shops along the right, each opening a panel at the foot of the screen.
#include "content/screens/small_garage/small_garage_page.h"

#include "content/garage/car_parts.h"
#include "content/screens/garage/shop_kit.h"
#include "content/sounds/menu_sounds.h"
#include "garage/showroom.h"
#include "garage/wheel_tuning.h"
#include "platform/input/keys.h"
#include "platform/ui/controls.h"
#include "small_garage/paint_controller.h"
#include "small_garage/plate_controller.h"
#include "small_garage/texture_controller.h"
#include "small_garage/three_car_stand.h"

namespace korvanta::content {

namespace {

using namespace smallGarageStock;
using garage::CameraController1;
using small_garage::carselection;
using small_garage::paintcontroller;
using small_garage::platecontroller;
using small_garage::SmallShop;
using small_garage::textureController;
using small_garage::upgradestore;

// The lists and tuning bodies inside a panel are fixed at 1100, which leaves 80 for the padding of
// both sides together.
constexpr float shopPanelWidth = 1180;
/// Two slider lines and a button, one under another.
constexpr float tuningPanelHeight = 208;

/// What the pages are built into.
struct Frame {
    // References to the arguments of buildSmallGaragePage, good only while the page is being
    // built. Click handlers live longer, so they capture copies of the handles they need and never
    // the frame itself.
    const MenuScreen& menu;
    const SmallGarage& workshop;
    ui::Widget<ui::Element> page;
    ui::Widget<ui::Layout> shopButtons;
    List<Ref<Object>> stand; ///< Hidden while a shop is open.
    // One dialog for all the shops and the car stand, so it is made once, before any of them.
    Ref<Object> notMoney;
};

/// A Buy button whose label lights only once the coins pay for the item on show.
ui::Widget<ui::Button> buyButton(ui::Parent parent, std::string_view name) {
    const auto buy = ui::button(parent, icons::cart, name).named(name);
    const Object& face = buy.object();
    // The label is taken to be the last child of the button, after its icon. If that child holds
    // no Text, the button is left as it is.
    if (const auto label = face.child(face.childCount() - 1).get<ui::Text>()) label->setEnabled(false);
    return buy;
}

/// The price tag, Buy, the advert and the owned mark of a shop, in one row.
ui::Widget<ui::Layout> dealRow(ui::Parent parent, SmallShop& shop, std::string_view item, Ref<Object>& advert) {
    // Fills the shop's own fields with the widgets it makes, so a caller can connect clicks to
    // shop.Buy and the advert only after this returns. The advert comes back through the
    // reference, and the callers pass the shop's reward_btn for it.
    const auto deal = ui::row(parent, std::string(item) + " deal").spacing(ui::style::gap);
    shop.paintpriceObj = shops::priceTag(deal, std::string(item) + " price", shop.CarPrice);
    shop.Locked = ui::icon(deal, icons::lock, 30).color(colors::white).named(std::string(item) + " lock");
    shop.Buy = buyButton(deal, "Buy " + std::string(item));
    advert = ui::button(deal, icons::video, "Unlock " + std::string(item), ui::Tone::Good);
    shop.Select = ui::chip(deal, icons::check, "Yours", ui::style::good).named(std::string(item) + " owned");
    // All five parts start hidden, since no item is on show yet. The loop has to follow the
    // assignments above, as it copies the handles when it starts.
    for (const Ref<Object>& hidden : {shop.paintpriceObj, shop.Locked, shop.Buy, advert, shop.Select})
        hidden->setActive(false);
    return deal;
}

/// A received-item card: "New in your garage", the picture of the item, and OK.
Ref<Object> receivedCard(const MenuScreen& menu, std::string_view name) {
    // OK hides this cover and the card goes with it, so showing the card again takes no more than
    // setting the returned object active.
    const auto cover = ui::veil(menu.canvas, name, ui::style::scrim).hidden();
    const auto card = ui::glassPanel(cover, "Card", 480).at(ui::at::center);
    card.spacing(ui::style::gap).padding(ui::Margins::all(ui::style::gap));
    ui::heading(card, "New in your garage").color(colors::white);
    const auto frame = ui::area(card, "Frame").size(200, 100);
    ui::picture(frame, "Item", shops::clearSprite(), {200, 100}).at(ui::at::center);
    ui::button(card, icons::check, "Great").hides(cover);
    return cover;
}

/// A button that opens a shop page, and what else it does.
struct Opener {
    ui::Icon glyph;
    std::string_view name;
    // Connected last on the button, so it is called after the stand is hidden and the camera has
    // been sent to the shop's view.
    std::function<void()> opened;
};

// Declared ahead because the single-button overload below calls this one before its body appears.
ui::Widget<ui::Image> shopPage(const Frame& f, const std::vector<Opener>& openers, std::string_view name, int view,
                               std::function<void()> left);

/// A shop page over the garage: its button among the shops, a way back, and a panel at the foot.
ui::Widget<ui::Image> shopPage(const Frame& f, ui::Icon glyph, std::string_view name, int view,
                               std::function<void()> opened, std::function<void()> left) {
    return shopPage(f, {{glyph, name, std::move(opened)}}, name, view, std::move(left));
}

/// The same, with a button for each way in: one page can sell two kinds of thing.
ui::Widget<ui::Image> shopPage(const Frame& f, const std::vector<Opener>& openers, std::string_view name, int view,
                               std::function<void()> left) {
    CameraController1& camera = f.workshop.cameraRig;
    const auto area = ui::area(f.page, std::string(name) + " shop").fill().hidden();
    const auto panel = ui::glassPanel(area, std::string(name) + " panel", shopPanelWidth).at(ui::at::bottom, {0, 16});
    panel.padding(ui::Margins::all(ui::style::gap)).spacing(ui::style::smallGap);
    // Copied out of the frame for the handlers. The list must therefore be complete before a shop
    // is built: a control added to the frame later would stay on screen over the open shop.
    const List<Ref<Object>> stand = f.stand;
    const Ref<Object> shown = area;
    carselection& garage = f.workshop.garage;
    // Every way in shares the same page and view and differs only in its last callback. The garage
    // is put back to the player's car first, so the shop's callback already finds the right car on
    // the stand.
    for (const Opener& way : openers)
        ui::button(f.shopButtons, way.glyph, way.name, ui::Tone::Plain)
            // The shops work on the car that the player drives, which comes back onto the stand.
            .onClick(garage, &carselection::BackFunc)
            .onClick(garage, &carselection::updatecars)
            .onClick([stand, shown] {
                // The list holds the shop buttons and the page's own title bar too, so while one
                // shop is open no other can be opened and the only way back is the shop's bar.
                for (const Ref<Object>& control : stand) control->setActive(false);
                shown->setActive(true);
            })
            .onClick(camera, &CameraController1::delay1, view)
            .onClick(way.opened);
    // The shop's own leaving step is connected first, while its page is still showing; then the
    // stand returns and the camera goes back to the main view. The callback can be moved here as
    // this is its only use, whereas the openers are const and theirs are copied.
    ui::titleBar(area, name)
        .onClick(std::move(left))
        .onClick([stand, shown] {
            shown->setActive(false);
            for (const Ref<Object>& control : stand) control->setActive(true);
        })
        .onClick(camera, &CameraController1::delay1, smallGarageViews::main);
    return panel;
}

// The dialog and the sound are common to the shops, but the received card is each shop's own. The
// upgrades do not come through here, because their store keeps the dialog in a field of another
// name and has a card with several pictures.
void shareShopParts(const Frame& f, SmallShop& shop, Ref<Object> received) {
    shop.NotMoney = f.notMoney;
    shop.rewardpenl = received;
    shop.NotMoneySound = sounds::tap();
}

// The stand

void addStand(const Frame& f, carselection& garage) {
    // Previous, the car card and next are laid out in the order they are made, so the arrow
    // buttons stand on either side of the card.
    const auto bar = ui::row(f.page, "Stand").spacing(ui::style::gap).at(ui::at::bottom, {0, 20});
    ui::roundButton(bar, icons::previous, "Previous car", 72).key(Key::Left).onClick(garage, &carselection::prev);
    const auto card = ui::glassPanel(bar, "Car", 600);
    const auto price = ui::row(card, "Car price").spacing(8);
    garage.Locked = ui::icon(price, icons::lock, 30).color(colors::white).named("Car lock");
    ui::icon(price, icons::coin, 30).color(ui::style::gold);
    garage.CarPrice = ui::heading(price, "0").named("Price of the car").color(colors::white);
    // The whole row is handed over, so hiding it takes the lock, the coin and the number together.
    // The lock is also kept by itself, and it can be seen only while this row is showing.
    garage.carpriceObj = price;
    price.object().setActive(false);
    const auto actions = ui::row(card, "Actions").spacing(ui::style::smallGap).stretching();
    // Buy, the advert and Choose lie in one row. They are all made here and handed to the garage,
    // which decides from the car on show which of them apply.
    garage.Buy = buyButton(actions, "Buy car").grow().onClick(garage, &carselection::BuyFunc);
    garage.rewadedvideobtn = ui::button(actions, icons::video, "Unlock car", ui::Tone::Good)
                                 .grow()
                                 .onClick(garage, &carselection::unlockcars);
    garage.Select = ui::button(actions, icons::check, "Choose this car", ui::Tone::Good)
                        .grow()
                        .onClick(garage, &carselection::selectcar);
    garage.Selected_mark = ui::chip(card, icons::check, "Your car", ui::style::good).named("Your car").hidden();
    ui::roundButton(bar, icons::next, "Next car", 72).key(Key::Right).onClick(garage, &carselection::next);

    const auto stats = ui::glassPanel(f.page, "Car stats", 340).at(ui::at::topLeft, {ui::style::margin, 96});
    stats.padding(ui::Margins::all(ui::style::gap)).spacing(ui::style::smallGap);
    for (const std::string_view stat : statNames) {
        const auto cell = ui::column(stats, stat).spacing(4).stretching();
        ui::progressBar(cell, std::string(stat) + " bar");
        ui::note(cell, stat);
    }
    // The garage gets the panel and not the single bars. Beneath it the cells follow the order of
    // statNames, each with its bar before its caption, so a change to that order or nesting has to
    // be matched where the bars are read.
    garage.stats = stats;
}

/// The first page: a welcome, the road style of the city, and the way into the showroom.
void addWelcome(const Frame& f, carselection& garage) {
    const auto cover = ui::veil(f.page, "Welcome", ui::style::scrim.withAlpha(0.35f));
    const auto card = ui::glassPanel(cover, "Welcome card", 560).at(ui::at::center);
    card.padding(ui::Margins::all(ui::style::gap)).spacing(ui::style::gap);
    ui::title(card, "Three cars, one workshop").color(colors::white);
    ui::label(card, "Buy, paint and tune them here. Which side of the road do you drive on?").color(colors::white);
    const auto roads = ui::row(card, "Roads").spacing(ui::style::smallGap).stretching();
    // The string is the key that driving_select takes, not text for the player: the right side
    // sends "american" and the left side "pakistan". Neither button closes the card, so the choice
    // can be changed until the player enters the workshop.
    ui::button(roads, icons::traffic, "Right side", ui::Tone::Plain)
        .grow()
        .onClick(garage, &carselection::driving_select, std::string("american"));
    ui::button(roads, icons::traffic, "Left side", ui::Tone::Plain)
        .grow()
        .onClick(garage, &carselection::driving_select, std::string("pakistan"));
    ui::button(card, icons::garage, "Enter the workshop").hides(cover).onClick(garage, &carselection::garagebtn, 1);
    garage.menu = cover;
}

// The shops

void paintShop(const Frame& f, paintcontroller& paint, textureController& textures) {
    // Nothing extra happens on opening. On leaving, the paint goes back first and the textures are
    // checked after it; the texture shop does the same the other way round, because both dress the
    // same body and a change in one can affect what the other shows.
    const auto panel = shopPage(
        f, icons::paint, "Paint", smallGarageViews::front, [] {},
        [&paint, &textures] {
            paint.back();
            textures.checktexture();
        });
    const auto swatches = ui::grid(panel, 12, {72, 64}, "Palette").spacing(ui::style::smallGap);
    // The first colour of the palette is never kept as a colour; the factory colours stand in for it.
    for (int i = 1; i < paletteSize; ++i)
        shops::colourButton(swatches, "Colour " + std::to_string(i), shops::swatch(i))
            .onClick(paint, &paintcontroller::ActiveCurrentColor, i);
    const auto row = ui::row(panel, "Paint line").spacing(ui::style::gap);
    // The car's own colour, then the three that every car was also made in.
    ui::iconButton(row, icons::car, "Own colour").onClick(paint, &paintcontroller::activedefaultcolor, 0);
    // Entry 0 is the car's own colour, which has the icon button above, so the swatches start at
    // 1. The index passed on is the place in factoryShades: the first swatch sends 1.
    for (int i = 1; i < int(factoryShades.size()); ++i)
        shops::colourButton(row, "Factory " + std::to_string(i), factoryShades[std::size_t(i)])
            .onClick(paint, &paintcontroller::activedefaultcolor, i);
    // Sets paint.Buy and paint.reward_btn, which the next two lines read, so it has to come before
    // them.
    dealRow(row, paint, "colour", paint.reward_btn);
    paint.Buy->get<ui::Button>()->onClick.connect(paint, [&paint] { paint.BuyFunc(); });
    paint.reward_btn->get<ui::Button>()->onClick.connect(paint, [&paint] { paint.unlockpaint(); });
    shareShopParts(f, paint, receivedCard(f.menu, "Colour received"));
}

void textureShop(const Frame& f, textureController& textures, paintcontroller& paint) {
    // Filled in below: the two lists and the flags' own button, which each way in shows or hides.
    auto shown = std::make_shared<std::array<Ref<Object>, 3>>();
    // The handlers that use this are made before the lists exist, because the lists need the panel
    // that shopPage returns. The array is shared and empty until the end of the build, and a click
    // finds it filled. With flags false, the textures show and the flag list and No flag are
    // hidden.
    const auto showKind = [shown](bool flags) {
        (*shown)[0]->setActive(!flags);
        (*shown)[1]->setActive(flags);
        (*shown)[2]->setActive(flags);
    };
    const auto panel = shopPage(f,
                                {{icons::brush, "Textures",
                                  [&textures, showKind] {
                                      // Both ways in take the same three steps with opposite
                                      // flags: tell the controller which kind is being sold, call
                                      // closecustome, then swap the lists. The controller is the
                                      // same for both kinds, so leaving out the first step would
                                      // let it treat flags as textures or the reverse.
                                      textures.setboolvalue(false);
                                      textures.closecustome();
                                      showKind(false);
                                  }},
                                 {icons::flag, "Flags",
                                  [&textures, showKind] {
                                      textures.setboolvalue(true);
                                      textures.closecustome();
                                      showKind(true);
                                  }}},
                                "Textures and flags", smallGarageViews::front, [&textures, &paint] {
                                    textures.back();
                                    paint.checktexture();
                                });
    // Both lists lie in this one area, so only one may show at a time. Eleven cells of 88 take 968
    // of the 1100, and two rows of 64 take 128 of the 144, which leaves 16 for the gap between
    // them; a third row would not fit.
    const auto lists = ui::area(panel, "Looks lists").size(1100, 144);
    // Here count is where the index ends, not how many buttons are made: from 1 to textureCount
    // gives textureCount - 1 of them. The lambda captures by reference, which holds because it is
    // called only within this function.
    const auto grid = [&](std::string_view name, int first, int count, bool flags) {
        const auto made = ui::grid(lists, 11, {88, 64}, name).spacing(ui::style::smallGap).at(ui::at::top);
        for (int i = first; i < count; ++i) {
            const TexturePtr& picture = flags ? carParts::flags()[i] : bodyTextures()[i];
            const std::string label = flags ? "Flag " + std::to_string(i + 1) : std::string(textureName(i));
            const auto button = ui::iconButton(made, icons::none, label);
            const auto image = ui::picture(button, "Picture", Sprite{picture}, {66, 44}).at(ui::at::center);
            // Connected ahead of the call that picks the item, so the controller has the tapped
            // picture before it is told the index.
            button.onClick(textures, &textureController::spriteget, Ref<Object>(image.object()));
            // The index sent is the place in the table, while the label counts from one: the
            // button "Flag 1" sends 0.
            if (flags)
                button.onClick(textures, &textureController::Activeflag, i);
            else
                button.onClick(textures, &textureController::ActiveCurrentColor, i);
        }
        return made;
    };
    // The first texture is the car's own finish, which the paint shop gives back.
    const Ref<Object> skins = grid("Texture list", 1, textureCount, false);
    // Taking a flag off has a button of its own, so this list needs no empty entry and starts at
    // 0.
    const Ref<Object> flags = grid("Flag list", 0, flagCount, true);
    flags->setActive(false);
    const auto line = ui::row(panel, "Looks line").spacing(ui::style::gap);
    const auto noFlag = ui::button(line, icons::close, "No flag", ui::Tone::Plain)
                            .onClick(textures, &textureController::nullflag)
                            .hidden();
    *shown = {skins, flags, noFlag.object()};
    dealRow(line, textures, "look", textures.reward_btn);
    // The flags have an advert button of their own, beside the texture's.
    textures.reward_btn_2 = ui::button(line, icons::video, "Unlock flag", ui::Tone::Good).hidden();
    // Both advert buttons lead to the same method, which learns the kind on sale from
    // setboolvalue, called when the page was opened.
    textures.reward_btn->get<ui::Button>()->onClick.connect(textures, [&textures] { textures.skinunlock(); });
    textures.reward_btn_2->get<ui::Button>()->onClick.connect(textures, [&textures] { textures.skinunlock(); });
    textures.Buy->get<ui::Button>()->onClick.connect(textures, [&textures] { textures.BuyFunc(); });
}

void plateShop(const Frame& f, platecontroller& plates) {
    // Leaving calls only plates.back(): the plates share no surface with the paint or the
    // textures, so no other shop has to check its look.
    const auto panel = shopPage(
        f, icons::edit, "Plates", smallGarageViews::plate, [] {}, [&plates] { plates.back(); });
    const auto grid = ui::grid(panel, 8, {132, 64}, "Plate styles").spacing(ui::style::smallGap);
    for (int i = 0; i < plateStyles; ++i) {
        const auto button = ui::iconButton(grid, icons::none, "Style " + std::to_string(i + 1));
        const auto image =
            ui::picture(button, "Picture", Sprite{plateStyleTextures()[i]}, {112, 28}).at(ui::at::center);
        // As in the texture shop, the picture is handed over before the style is picked. The style
        // number sent counts from zero: "Style 1" sends 0.
        button.onClick(plates, &platecontroller::spriteget, Ref<Object>(image.object()))
            .onClick(plates, &platecontroller::ActiveCurrentColor, i);
    }
    const auto row = ui::row(panel, "Plate line").spacing(ui::style::gap);
    dealRow(row, plates, "style", plates.reward_btn);
    plates.Buy->get<ui::Button>()->onClick.connect(plates, [&plates] { plates.BuyFunc(); });
    plates.reward_btn->get<ui::Button>()->onClick.connect(plates, [&plates] { plates.plateunlock(); });
    shareShopParts(f, plates, receivedCard(f.menu, "Style received"));
}

/// A tuning panel: its controls at child 0, and a cover over them, at `coverAt`, until it is bought.
Ref<Object> tuningPanel(ui::Parent parent, std::string_view name, int coverAt,
                        const std::function<void(ui::Parent)>& controls) {
    // As tall as its controls, so that the cover lies over every one of them.
    const auto panel = ui::area(parent, name).size(1100, tuningPanelHeight).hidden();
    // The controls and the cover share this column, which is the panel's only child made here, so
    // the store can reach both from the panel by their places.
    const auto inner = ui::column(panel, "Controls").spacing(ui::style::smallGap).stretching().fill();
    // Runs at once, so the callers' lambdas may capture their locals by reference. The loop after
    // it adds empty areas until the cover's place is reached: with three children and coverAt 4,
    // one filler takes place 3 and the cover becomes child 4. There must be no more than coverAt
    // children, or the cover would land further down.
    controls(inner);
    while (inner.object().childCount() < coverAt) ui::area(inner, "Room").size(0, 0);
    // Over the controls alone: the kinds, the price and the buy buttons above them stay in reach.
    const auto cover = ui::veil(inner, "Cover", ui::style::scrim.withAlpha(0.8f)).fill();
    // Takes the cover out of the column's stacking, so that it lies over the controls and does not
    // become one more line beneath them.
    cover.element().floats = true;
    const auto words = ui::row(cover, "Cover words").spacing(ui::style::smallGap).at(ui::at::center);
    ui::icon(words, icons::lock, 30).color(colors::white);
    ui::label(words, "Buy this panel to tune").color(colors::white);
    cover.object().setActive(false);
    return panel;
}

/// The engines, in two rows, and the horns: each hidden until its kind is picked.
std::pair<Ref<Object>, Ref<Object>> addEnginesAndHorns(ui::Parent body, upgradestore& store) {
    const auto engines = ui::column(body, "Engines").spacing(ui::style::smallGap).hidden();
    for (int set = 0; set < 2; ++set) {
        const auto row = ui::row(engines, "Engine set " + std::to_string(set + 1)).spacing(ui::style::smallGap);
        for (int k = 0; k < upgradestore::engineCount / 2; ++k) {
            // The engines are numbered on through both rows. If engineCount were 8, the third
            // button of the second row would be 1 * 8 / 2 + 2 = 6. The count has to be even, since
            // halving an odd one would leave the last engine without a button.
            const int engine = set * upgradestore::engineCount / 2 + k;
            const auto button = ui::button(row, icons::speed, engineName(engine), ui::Tone::Plain)
                                    .width(250)
                                    .onClick(store, &upgradestore::Enginenumber, engine);
            const auto glow = ui::shape(button, "Highlight", ui::style::Shape::Ring, ui::style::accent);
            glow.element().floats = true;
            // The ring covers the whole button, so it must let the pointer through or the button
            // could not be pressed.
            glow->catchesPointer = false;
            // Only the stock engine starts lit, in step with the Enginenumber call for engine 0
            // that opening the engines makes.
            glow.fill().object().setActive(engine == 0);
            // The ring was added last, so the last child is the ring. Moving it to place 0 puts it
            // before the icon and the label and gives it the same place in each button.
            button.object().child(button.object().childCount() - 1).setSiblingIndex(0);
        }
        (set == 0 ? store.engineset1 : store.engineset2) = row;
    }
    ui::note(engines, "Engines are kept in your garage; they do not change how a car drives.");
    const auto horns = ui::row(body, "Horns").spacing(ui::style::smallGap).hidden();
    for (int horn = 0; horn < hornCount; ++horn)
        ui::button(horns, icons::horn, hornName(horn), ui::Tone::Plain).onClick(store, &upgradestore::hornnumber, horn);

    return {engines, horns};
}

/// The card that shows the picture of the kind bought: an engine, a horn, camber or suspension.
void addUpgradeCard(const Frame& f, upgradestore& store) {
    const auto cover = ui::veil(f.menu.canvas, "Upgrade received", ui::style::scrim).hidden();
    const auto card = ui::glassPanel(cover, "Card", 480).at(ui::at::center);
    card.spacing(ui::style::gap).padding(ui::Margins::all(ui::style::gap));
    ui::heading(card, "New in your garage").color(colors::white);
    // The four chips start hidden and nothing here shows them. The store is handed only the cover
    // and has to find the right chip below it, so their order and their place after the heading
    // should stay as they are.
    for (const auto& [glyph, words] : {std::pair{icons::speed, "A new engine"},
                                       {icons::horn, "A new horn"},
                                       {icons::settings, "The camber panel"},
                                       {icons::down, "The suspension panel"}})
        ui::chip(card, glyph, words, ui::style::gold).hidden();
    ui::button(card, icons::check, "Great").hides(cover);
    store.rewardpenl = cover;
}

void upgradeShop(const Frame& f, upgradestore& store, carselection& garage) {
    using namespace garage::tuningRange;
    const auto panel = shopPage(
        f, icons::wrench, "Upgrades", smallGarageViews::wheel, [] {}, [&store] { store.back(); });
    const auto modes = ui::row(panel, "Upgrade kinds").spacing(ui::style::smallGap);
    // A line of its own: beside the four kinds the price and its buttons would squeeze their words.
    const auto deal = ui::row(panel, "Upgrade deal line").spacing(ui::style::smallGap);
    // The four bodies lie over one another in this area, and the kind buttons show one at a time.
    // It is as tall as a tuning panel, so the page keeps its height when the kind changes.
    const auto body = ui::area(panel, "Upgrade body").size(1100, tuningPanelHeight);

    // The place of the cover comes from a constant of the store, so the builder and the store
    // agree on which child it is.
    store.CamberPanel = tuningPanel(body, "Camber panel", upgradestore::camberCover, [&](ui::Parent controls) {
        // The sliders act on the car through the garage and not through the store, which deals
        // only with buying the panel. Each starts at 0, so the camber range has to include it.
        shops::sliderLine(controls, "Front camber", leastCamber, mostCamber, 0)
            .onChanged(garage, &carselection::SetFrontCamber);
        shops::sliderLine(controls, "Rear camber", leastCamber, mostCamber, 0)
            .onChanged(garage, &carselection::SetBackCamber);
        ui::button(controls, icons::save, "Keep camber", ui::Tone::Plain).onClick(garage, &carselection::backupgrade);
    });
    store.suspensionpanel =
        tuningPanel(body, "Suspension panel", upgradestore::suspensionCover, [&](ui::Parent controls) {
            shops::sliderLine(controls, "Ride height", carselection::leastSuspension, mostSuspension, 0.3f)
                .onChanged(garage, &carselection::suspension);
            // The new value is dropped, because move() takes none; the slider itself is handed to
            // the garage as slidersusp, where its value can be read.
            garage.slidersusp =
                shops::sliderLine(controls, "Spring travel", carselection::leastSuspension, mostSuspension, 0.3f)
                    .onChanged([&garage](float) { garage.move(); });
            ui::button(controls, icons::save, "Keep suspension", ui::Tone::Plain)
                .onClick(garage, &carselection::backupgrade);
        });
    const auto [engines, horns] = addEnginesAndHorns(body, store);
    // Each kind button keeps its own copy of this list, so it can hide the other bodies. A new
    // kind has to be added here too, or its body would stay on under the next one picked.
    const List<Ref<Object>> areas{store.CamberPanel, store.suspensionpanel, engines, horns};
    const auto mode = [&](ui::Icon glyph, std::string_view name, Ref<Object> shown) {
        // One pass turns the chosen body on and the other three off. This handler is connected
        // before the store's own, so the store is called with the right body already showing.
        return ui::button(modes, glyph, name, ui::Tone::Plain).onClick([areas, shown] {
            for (const Ref<Object>& area : areas) area->setActive(area == shown);
        });
    };
    mode(icons::settings, "Camber", store.CamberPanel).onClick(store, &upgradestore::openCamberPanel, 0);
    mode(icons::down, "Suspension", store.suspensionpanel).onClick(store, &upgradestore::opensuspenion, 1);
    // Each row opens on nothing for sale: the stock engine, which is every car's, and no horn picked yet.
    mode(icons::speed, "Engines", engines)
        .onClick(store, &upgradestore::setenginebool)
        .onClick(store, &upgradestore::Enginenumber, 0);
    // The store is captured by reference and its fields are read at the click, since the deal row
    // that sets them is built only further down. Hiding all five parts clears away the price and
    // buttons of the kind shown before.
    mode(icons::horn, "Horns", horns).onClick(store, &upgradestore::sethornbool).onClick([&store] {
        for (const Ref<Object>& hidden : {store.paintpriceObj, store.Locked, store.Buy, store.reward_btn, store.Select})
            hidden->setActive(false);
    });
    dealRow(deal, store, "upgrade", store.reward_btn);
    store.Buy->get<ui::Button>()->onClick.connect(store, [&store] { store.BuyFunc(); });
    store.reward_btn->get<ui::Button>()->onClick.connect(store, [&store] { store.upgrade_unlock(); });

    addUpgradeCard(f, store);
    // This store keeps the dialog in NotMoneyupgrade, so it is set here and not by shareShopParts.
    store.NotMoneyupgrade = f.notMoney;
    store.NotMoneySound = sounds::tap();
}

} // namespace

// Builds the page hidden and connects the way in and out. The order matters: the coins and the
// dialog come first because the frame needs the dialog, then the stand, then the shops that hide
// the stand, and last the handlers that swap this page with the home page.
void buildSmallGaragePage(const MenuScreen& menu, const ui::Widget<ui::Button>& opener, const SmallGarage& workshop,
                          Ref<Object> backdrop, Ref<ui::Text> homeCoins) {
    carselection& garage = workshop.garage;
    const auto page = ui::page(menu.canvas, "Three-car garage page").hidden();
    // Under everything else on the page, so that a drag anywhere else turns the camera.
    const auto look = ui::veil(page, "Look around", colors::clear);
    look.element().inSafeArea = false;
    auto& drag = look.add<garage::DragCamera>();
    // A drag acts on the parent of the rig, while the shops send their views to the rig itself, so
    // the rig must have a parent.
    drag.camera = workshop.cameraRig.object().parent();
    drag.sensitivity = 0.25f;

    // Before the shops, whose own bars lie over it.
    const auto pageBar = ui::titleBar(page, "Three-car garage");
    const auto corner = ui::row(page, "Workshop coins").spacing(ui::style::smallGap).at(ui::at::topRight, {24, 24});
    ui::button(corner, icons::video, "+200", ui::Tone::Good)
        .named("Free coins")
        .onClick(garage, &carselection::givecoins);
    // Set before the leaving handler at the end is connected, as that handler takes its copy of
    // this handle when it is made.
    garage.MoneyText = ui::chip(corner, icons::coin, "0").named("Workshop balance");

    const auto broke = ui::dialog(menu.canvas, "Not enough coins").hidden();
    ui::label(broke, "Earn coins in the city, or watch a video for 200 more.");
    ui::button(broke, icons::check, "OK").hides(broke);
    garage.NotMoney = broke;

    const auto shopsColumn = ui::column(page, "Workshop shops")
                                 .spacing(ui::style::smallGap)
                                 .stretching()
                                 .width(210)
                                 .at(ui::at::right, {ui::style::margin, 20});
    const Frame frame{menu, workshop, page, shopsColumn, {}, broke};
    addStand(frame, garage);
    // The shops get a copy of the frame whose stand list is full. The column of shop buttons is
    // still empty at this point, but its object exists, and hiding it later hides the buttons
    // added since.
    Frame withStand = frame;
    // These names must match the ones given to the widgets when they were made. A name changed in
    // only one place would no longer be found.
    for (const std::string_view name : {"Stand", "Car stats", "Workshop shops"})
        withStand.stand.push_back(page.object().findBelow(name));
    withStand.stand.push_back(pageBar.object());
    // The buttons go into the column in the order the shops are built: Paint, Textures, Flags,
    // Plates, Upgrades.
    paintShop(withStand, workshop.paint, workshop.textures);
    textureShop(withStand, workshop.textures, workshop.paint);
    shareShopParts(withStand, workshop.textures, receivedCard(menu, "Texture received"));
    plateShop(withStand, workshop.plates);
    upgradeShop(withStand, workshop.upgrades, garage);
    // Built after the stand and the shops, so that its veil lies over them. It opens no shop and
    // needs no stand list, so the plain frame is enough.
    addWelcome(frame, garage);

    // Shares its left edge with the stat bars. They start at 96 and this starts at 380, which
    // leaves 284 for their height.
    const auto tutorial = ui::glassPanel(page, "Workshop tips", 420).at(ui::at::topLeft, {ui::style::margin, 380});
    tutorial.padding(ui::Margins::all(ui::style::gap));
    ui::label(tutorial, "Turn the stand with the arrows, then choose a shop on the right.").color(colors::white);
    tutorial.object().setActive(false);
    garage.gametutorialpanel = tutorial;

    const Ref<Camera> camera = workshop.camera;
    const Ref<Object> home = menu.home, shown = page, holder = workshop.holder;
    opener
        .onClick([home, shown, backdrop, camera, holder] {
            // The workshop's objects are switched on first, and this handler is connected ahead of
            // BackFunc and delay1, so both are called with the workshop and its page already on.
            holder->setActive(true);
            home->setActive(false);
            shown->setActive(true);
            backdrop->setActive(false);
            camera->setEnabled(true);
        })
        .onClick(garage, &carselection::BackFunc)
        .onClick(workshop.cameraRig, &CameraController1::delay1, smallGarageViews::main);
    // The garage's own two calls are connected first, so the balance text has its last value when
    // it is copied.
    pageBar.onClick(garage, &carselection::back)
        .onClick(garage, &carselection::menu_home)
        .onClick([home, shown, backdrop, camera, homeCoins, balance = garage.MoneyText] {
            shown->setActive(false);
            home->setActive(true);
            backdrop->setActive(true);
            camera->setEnabled(false);
            // The home page shows the text of the workshop's chip as it stands, so both read the
            // same after leaving.
            homeCoins->text = balance->text;
        });
}

} // namespace korvanta::content
