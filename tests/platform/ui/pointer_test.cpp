/*
 * Plays simulated fingers, keys and mouse against on-screen controls and checks which of them
 * react. Tests build widgets on one canvas and act through a Driver or by posting raw events;
 * where clicks matter, the controls write into a shared diary whose lines are then compared. The
 * driver refuses a tap that a finger could not make, so a blocked control is tried both through
 * the driver, for the reason, and with raw input. Steps of the world stand between an input and
 * its check, because widgets and axes answer frame by frame.
 */
#include "content/screens/theme.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/screen.h"
#include "support/driver.h"
#include "support/world_test.h"

#include <fmt/core.h>

namespace korvanta::ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Writes down what it is told.
class Diary final : public Behaviour, public ColliderPointerHandler {
public:
    std::vector<std::string> lines;

    // A line equal to the last one is dropped, so a drag reported over several frames reads as a
    // single "drag".
    void write(std::string line) {
        if (lines.empty() || lines.back() != line) lines.push_back(line);
    }
    void onMouseDown() override { write("down"); }
    void onMouseDrag() override { write("drag"); }
    void onMouseUp() override { write("up"); }
    void onMouseExit() override { write("exit"); }
};

class Pointer : public WorldTest {
protected:
    // The button writes its own name, so the names in the diary stand in the order in which the
    // clicks arrived. The widget is returned so that a test can chain a place, a size or a key.
    Widget<Button> noting(Parent parent, const std::string& name) {
        return button(parent, icons::none, name).onClick(diary, &Diary::write, name);
    }
    // A refused tap throws PlayFailure. The message is matched in part, so callers pass just the
    // telling words.
    void expectRefusal(const char* control, const char* reason) {
        EXPECT_THAT([&] { player.tap(control); }, ThrowsMessage<PlayFailure>(HasSubstr(reason)));
    }

    Driver player{world};
    Widget<Canvas> canvas = screen(world.create("Screen"));
    Diary& diary = world.create("Diary").add<Diary>();
};

// The three buttons share one corner and overlap: measured from the right edge, Front spans 20 to
// 120, Upper 20 to 220 and Lower 20 to 320. Taps at 70, 170 and 270 therefore each find a
// different one on top, and the tap at 330 finds none. Upper beats Lower by being added later.
TEST_F(Pointer, ATapLandsOnTheTopmostControlAtAnySize) {
    noting(screen(world.create("Front"), 1), "Front").at(at::bottomRight, {20, 20}).size(100, 100);
    noting(canvas, "Lower").at(at::bottomRight, {20, 20}).size(300, 100);
    noting(canvas, "Upper").at(at::bottomRight, {20, 20}).size(200, 100);
    // Each scale is the smaller of width / 1280 and height / 720: 800 / 1280 = 0.625 and 1080 /
    // 720 = 1.5. On the small display inset 70 becomes x = 800 - 43.75 = 756.25.
    for (const auto& [size, scale] : {std::pair{Int2{800, 480}, 0.625f}, {{2400, 1080}, 1.5f}}) {
        device.display().resize(size);
        player.step();
        for (const float inset : {70.f, 170.f, 270.f, 330.f}) player.tapAt({size.x - inset * scale, 70 * scale});
        EXPECT_THAT(std::exchange(diary.lines, {}), ElementsAre("Front", "Upper", "Lower"));
    }
}

TEST_F(Pointer, SeveralFingersWorkAtOnce) {
    // The look pad goes in first, so the controls added after it lie above it and keep their own
    // touches.
    lookPad(canvas);
    joystick(canvas).at(at::bottomLeft, {40, 40});
    const auto gas = pedal(canvas, icons::up, "Gas").at(at::bottomRight);
    noting(canvas, "Horn").at(at::top);
    player.hold("Gas");
    player.moveStick({0.5f, 0});
    player.tap("Horn");
    EXPECT_TRUE(gas->isPressed());
    EXPECT_TRUE(*Joystick::dragfinger);
    EXPECT_NEAR(input.axis(axes::horizontalJoystick), 0.5f, 0.001f);
    EXPECT_THAT(diary.lines, ElementsAre("Horn"));

    // This finger is never lifted. Its move of 30 pixels reads as 3, and the axis falls back to 0
    // once it rests, so the axis tells movement and not distance from the first touch.
    input.post(events::Finger{99, {600, 400}, TouchPhase::Began});
    input.post(events::Finger{99, {630, 400}, TouchPhase::Moved});
    player.step(2);
    EXPECT_FLOAT_EQ(input.axis(axes::cameraX), 3);
    player.release("Joystick");
    player.step();
    EXPECT_EQ(input.axis(axes::cameraX), 0) << "the finger rests";
    EXPECT_EQ(input.axis(axes::horizontalJoystick), 0);
    EXPECT_TRUE(gas->isPressed());
}

TEST_F(Pointer, WhatAFingerCannotWorkNoKeyCan) {
    const auto group = fadingPage(canvas, "Group");
    const auto go = noting(group, "Go").key(Key::G);
    const auto cover = veil(canvas, "Cover").hidden();
    // The diary is not emptied between calls, so one click that slips through fails this check and
    // those after it.
    const auto tryBoth = [&](const char* reason) {
        expectRefusal("Go", reason);
        player.tapAt({640, 360});
        player.press(Key::G);
        EXPECT_THAT(diary.lines, ElementsAre()) << reason;
    };
    group->alpha = 0;
    tryBoth("hidden");
    EXPECT_FALSE(isPointerOverUi(world));
    EXPECT_FALSE(player.sees("Go"));
    group->alpha = 1;
    group->interactable = false;
    tryBoth("disabled");
    group->interactable = true;
    cover.object().setActive(true);
    tryBoth("covered by \"Cover\"");
    cover.object().setActive(false);
    go->interactable = false;
    tryBoth("disabled");

    // With every obstacle lifted the key works, which shows that the empty diary above was not due
    // to an unbound key.
    go->interactable = true;
    player.press(Key::G);
    EXPECT_THAT(diary.lines, ElementsAre("Go"));
}

TEST_F(Pointer, APressEndsWithoutAClickWhenItsControlOrTheFocusGoes) {
    const auto nitro = noting(canvas, "Nitro").key(Key::N).onRelease(diary, &Diary::write, "released");
    player.hold("Nitro");
    player.step();
    // The button goes while still held: its release handler must run, but its click, which would
    // write "Nitro", must not.
    nitro.object().setActive(false);
    player.step();
    EXPECT_THAT(std::exchange(diary.lines, {}), ElementsAre("released"));

    nitro.object().setActive(true);
    player.setHeld(Key::N, true);
    player.step();
    device.setFocused(false);
    input.post(events::ReleaseAll{});
    player.step();
    EXPECT_THAT(diary.lines, ElementsAre("released"));
}

TEST_F(Pointer, KeysPushTheStick) {
    joystick(canvas);
    player.setHeld(Key::W, true);
    player.setHeld(Key::A, true);
    player.step();
    // Two keys at right angles give a direction of length 1, so each axis gets 1 / sqrt(2) = 0.707
    // instead of 1.
    EXPECT_NEAR(input.axis(axes::horizontalJoystick), -0.707f, 0.001f);
    player.setHeld(Key::A, false);
    player.step();
    EXPECT_NEAR(input.axis(axes::verticalJoystick), 1, 0.001f);
    player.setHeld(Key::W, false);
    player.step();
    EXPECT_EQ(input.axis(axes::verticalJoystick), 0);
}

TEST_F(Pointer, DraggingAListScrollsItInsteadOfTappingWhatIsInIt) {
    const auto rows = list(canvas, "Rows");
    for (int number = 1; number <= 20; ++number) noting(rows, fmt::format("Row {}", number));
    player.step();
    expectRefusal("Row 20", "hidden");
    // The drag starts on a button, yet Row 3 must not appear in the diary at the end.
    player.drag("Row 3", {0, 120});
    EXPECT_GT(rows->scrolled(), 100);
    player.scrollTo("Row 20");
    player.tap("Rows/Row 20");
    EXPECT_THAT(diary.lines, ElementsAre("Row 20"));

    input.post(events::MouseMove{{640, 360}});
    input.post(events::Scroll{100});
    player.step();
    EXPECT_EQ(rows->scrolled(), 0);
    // The bar runs against the offset: value 0 is the end of the list, where the offset equals the
    // range.
    player.slide("Scroll bar", 0);
    EXPECT_NEAR(rows->scrolled(), rows->range(), 0.1f);
}

TEST_F(Pointer, SlidersTabsAndFieldsTakeTheirValues) {
    int clicks = 0;
    setClickSound(world, [&] { ++clicks; });
    const auto form = panel(canvas, "Form");
    const auto tabs = tabBar(form);
    tab(tabs, icons::none, "One", label(form, "First page"));
    tab(tabs, icons::none, "Two", label(form, "Second page"));
    float heard = 0;
    slider(form, "Size", 10, 20, 10).onChanged([&](float value) { heard = value; })->wholeNumbers = true;
    const auto field = inputField(form, "Name", "Your name", 5);
    noting(form, "Go").key(Key::Backspace);
    player.step();

    player.tap("Two");
    player.tap("Two");
    EXPECT_THAT(player.texts(), ElementsAre("One", "Two", "Second page", "Your name", "Go"));
    EXPECT_EQ(clicks, 2);
    // 0.68 of the way from 10 to 20 is 16.8, which whole numbers round to 17.
    player.slide("Size", 0.68f);
    EXPECT_EQ(heard, 17);
    field->setText("Ёж");
    // Typing replaces the old text and is cut at 5 characters, not bytes: these Cyrillic letters
    // take two bytes each in UTF-8.
    player.type("Name", "Жанна-Мария");
    EXPECT_EQ(field->text(), "Жанна");
    EXPECT_THAT(diary.lines, ElementsAre()) << "keys press nothing while a field has the keyboard";
}

// A copy must refer to the "On" part below itself; if it kept the original's, the tap would light
// the wrong toggle.
TEST_F(Pointer, ACopiedControlWorksItsOwnParts) {
    const auto holder = column(canvas);
    const auto original = toggle(holder, "Music");
    Object& copy = world.copy(original.object(), {.parent = holder, .name = "Copy"});
    player.step();
    player.tap(copy);
    EXPECT_TRUE(copy.findBelow("On")->isActive());
    EXPECT_FALSE(original->whenOn->isActive());
}

TEST_F(Pointer, CollidersHearOfThePointerUnlessAControlIsInTheWay) {
    world.create("Camera", {0, 0, -5}).setTag(Camera::mainTag).add<Camera>();
    diary.object().add<BoxCollider>();
    // The drag leaves the box within one frame, so "exit" comes before "drag". The collider that
    // took the press still hears the drag and the release.
    player.dragAt({640, 360}, {100, 360}, frameSeconds);
    EXPECT_THAT(std::exchange(diary.lines, {}), ElementsAre("down", "exit", "drag", "up"));
    noting(canvas, "Button");
    player.tapAt({640, 360});
    EXPECT_THAT(diary.lines, ElementsAre("Button"));
}

} // namespace
} // namespace korvanta::ui
