/*
 * Composes pages from the widget kit, draws them at several display sizes and plays on them
 * through a driver that finds controls by their text or name. The build functions add widgets
 * under a parent; a test then steps the player, so that layout and drawing happen, before it takes
 * a shot, counts draw calls or taps. The last test feeds deliberately bad widgets to the layout
 * check.
 */
#include "content/screens/parts.h"
#include "content/screens/theme.h"
#include "platform/render/graphics.h"
#include "platform/scene/scenes.h"
#include "platform/ui/screen.h"
#include "support/driver.h"
#include "support/layout_check.h"
#include "support/world_test.h"

#include <fmt/core.h>

namespace korvanta::ui {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The widgets stack inside the card in the order of the calls; the steering row holds its two
// choices side by side as one line of that stack.
void buildSettings(Parent page) {
    const auto card = panel(page, "Settings", 400).at(at::topLeft, {24, 116}).spacing(11);
    heading(card, "Settings").align(at::left);
    toggle(card, "Music", true);
    toggle(card, "Vibration");
    slider(card, "Volume", 0, 1, 0.65f);
    divider(card);
    const auto steering = row(card).align(at::left).spacing(32);
    choice(steering, "Buttons", true);
    choice(steering, "Tilt");
    inputField(card, "Name", "Your name");
    // Cyrillic and Arabic put two scripts besides Latin on the page, and Arabic runs from right to
    // left.
    note(card, "Привет, город! · مرحبا بكم");
    progressBar(card, "Progress", 0.6f);
    button(card, icons::save, "Save", Tone::Good);
}

void buildSampler(Parent page) {
    backdrop(page);
    titleBar(page, "Every widget");
    const auto purse = row(page).at(at::topRight, {24, 24});
    chip(purse, icons::coin, "12,450");
    chip(purse, icons::star, "Level 7");
    iconButton(purse, icons::settings, "Options");
    buildSettings(page);

    const auto shop = panel(page, "Shop", 400).at(at::top, {0, 116}).height(580);
    const auto tabs = tabBar(shop);
    const auto cars = list(shop, "Cars").grow();
    tab(tabs, icons::car, "Cars", cars);
    tab(tabs, icons::bike, "Bikes", gridList(shop, "Bikes", {150, 140}).grow());
    for (int number = 1; number <= 9; ++number)
        button(cars, icons::car, fmt::format("Roadster {}", number), Tone::Plain);

    const auto side = column(page).at(at::topRight, {24, 116}).width(400).stretching();
    const auto tiles = grid(side, 2, {192, 140});
    tile(tiles, icons::play, "Play", Tone::Accent);
    tile(tiles, icons::garage, "Garage");
    button(side, icons::erase, "Delete", Tone::Danger);
    button(side, icons::lock, "Locked").disabled();
    const auto status = glassPanel(side, "Status");
    label(status, "Reach the harbour before the ferry leaves.");
    label(progressRing(status, "Time", 0.7f, 84), "42");
    gauge(status, "Health")->setValue(0.8f);
}

void buildHud(Parent page) {
    veil(page, "Street", rgb(0x8fb4cf))->footTint = rgb(0x99906f);
    lookPad(page);
    roundButton(page, icons::pause, "Pause", 72).at(at::topRight, {24, 24}).key(Key::Escape);
    chip(page, icons::timer, "1:24").at(at::top, {0, 24});
    joystick(page).at(at::bottomLeft, {48, 48});
    roundButton(page, icons::horn, "Horn").at(at::bottom, {-120, 48}).key(Key::H).caption("Horn");
    roundButton(page, icons::flame, "Nitro").at(at::bottom, {0, 48}).key(Key::LeftShift).caption("Nitro");
    lever(page, "Gears", 3).at(at::right, {24, 30});
    // Measured from the right edge, the brake starts at 176 and the gas pedal at 32, which leaves
    // 144 for the gas pedal's width and the gap.
    pedal(page, icons::down, "Brake", {140, 112}).at(at::bottomRight, {176, 32}).key(Key::B);
    pedal(page, icons::up, "Gas").at(at::bottomRight, {32, 32}).key(Key::G);
}

class Theme : public WorldTest {
protected:
    Driver player{world};
    Widget<Canvas> canvas = screen(world.create("Screen"));
};

TEST_F(Theme, EveryWidgetHoldsAtEverySizeInAFewDrawCalls) {
    buildSampler(page(canvas, "Sampler"));
    // The page is built once and then resized, so one set of widgets has to fit both 2400 by 1080
    // and 320 by 240.
    for (const Int2& size : {Int2{1280, 720}, Int2{800, 480}, Int2{2400, 1080}, Int2{320, 240}}) {
        device.display().resize(size);
        player.step(2);
        player.shot(fmt::format("theme/widgets-{}", size.x));
        EXPECT_LE(world.system<Graphics>().stats().drawCalls, 4);
    }
}

TEST_F(Theme, AHudAndADialogOverIt) {
    buildHud(canvas);
    const auto offer = dialog(canvas, "Taxi run").hidden();
    label(offer, "Three fares are waiting downtown. Get each of them home before the meter runs out.");
    chip(offer, icons::coin, "1,500");
    const auto answers = row(offer);
    button(answers, icons::close, "Later", Tone::Plain).grow().hides(offer);
    button(answers, icons::play, "Start").grow().key(Key::Enter);
    player.step();
    player.shot("theme/hud");
    // Counted while the dialog is still hidden, so the limit covers the HUD alone.
    EXPECT_LE(world.system<Graphics>().stats().drawCalls, 2);

    offer.object().setActive(true);
    player.step();
    player.shot("theme/dialog");
    // The dialog blocks the HUD under it; tapping Later hides the dialog, and the pedal can be
    // tapped again.
    EXPECT_FALSE(player.canTap("Gas"));
    player.tap("Later");
    EXPECT_TRUE(player.canTap("Gas"));
}

TEST_F(Theme, AScreenBuiltWithItsSceneScrollsBothWaysAndTakesTyping) {
    // Filled in by the builder when the scene is loaded, so it has to live out here for the slide
    // check below.
    Ref<ScrollBar> gears;
    const auto build = [&](Scene& scene) {
        const auto shop = screen(scene, "Shop");
        backdrop(shop);
        const auto cars = strip(shop, "Cars").at(at::bottom, {0, 24}).size(1200, 180);
        for (int number = 1; number <= 12; ++number) tile(cars, icons::car, fmt::format("Car {}", number));
        const auto card = panel(shop, "Paints", 640).at(at::top, {0, 24}).height(460);
        inputField(card, "Plate", "Number plate");
        const auto paints = gridList(card, "Paints", {130, 130}).grow();
        for (int number = 1; number <= 14; ++number)
            tile(paints, icons::paint, fmt::format("Paint {}", number), Tone::Plain);
        gears = lever(shop, "Gears", 3).at(at::topRight, {24, 24});
    };
    world.scenes().define({.name = "shop", .build = build});
    world.scenes().load("shop");
    player.waitForScene("shop");
    for (const char* far : {"Car 12", "Paint 14"}) {
        // This must hold first, or the scroll would prove nothing: the last car lies off the
        // strip's side and the last paint below its grid's visible part.
        EXPECT_FALSE(player.canTap(far));
        player.scrollTo(far);
        player.tap(far);
    }
    player.slide("Gears", 0.6f);
    // Three gears rest at 0, 0.5 and 1, so a slide to 0.6 settles on the nearest, 0.5.
    EXPECT_EQ(gears->value(), 0.5f);
    player.hold("Car 11");
    player.step();
    // The tap gives the field the focus; typed text posted before it would not go there.
    player.tap("Plate");
    input.post(events::Text{"KV 2026"});
    player.step();
    player.waitUntil("the caret", [&] { return static_cast<bool>(world.findByName("Caret")); });
    showLabel(world, {10, 10}, "60 FPS");
    player.shot("theme/lists");
    EXPECT_TRUE(player.sees("KV 2026"));
}

TEST_F(Theme, TheLayoutCheckFindsWhatAPlayerWouldComplainOf) {
    label(canvas, "A line that is far too long").at(at::topLeft).size(80, 30);
    label(canvas, "Small print").at(at::top).textSize(12);
    label(canvas, "Over the edge").at(at::right, {-60, 0});
    button(canvas, icons::none, "Under").at(at::center);
    button(canvas, icons::none, "Over").at(at::center, {100, 0});
    iconButton(canvas, icons::close, "Tiny").at(at::bottom).size(40, 40);
    label(panel(canvas, "Card").at(at::bottomLeft).height(60), "One\nTwo\nThree");
    label(canvas, "Hidden words").at(at::left, {20, 120});
    // The label starts 20 from the left and the icon covers 60 to 100 at the same height, so it
    // lies on the words.
    icon(canvas, icons::star, 40).at(at::left, {60, 120});
    parts::keyCap(canvas, "Tab").at(at::bottomRight).object().child(0).template get<Text>()->size = 14;
    player.step();
    // One text for each mistake built above, in the same order. Several quote the widget's own
    // words, such as the end of "Small print", so that another widget's finding cannot stand in.
    for (const char* fault :
         {"does not fit", "print\" is too small", "edge\" is cut off", "overlaps the control \"Under", "only 40 by 40",
          "spills out of Card", "words\" lies under an icon", "hint \"Tab\" is too small"})
        EXPECT_THAT(layoutFaults(world), Contains(HasSubstr(fault)));
}

} // namespace
} // namespace korvanta::ui
