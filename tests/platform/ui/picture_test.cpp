/*
 * Draws small screens into bitmaps and checks single pixels or whole pictures, and in some tests
 * the places of elements. Each ScreenPicture test starts from a black veil over a screen of 1280 x
 * 720, with y counted upwards, and adds its widgets on top. draw() runs a frame before it draws,
 * so that changes to the widgets take effect. The last test makes a phone of its own, with a
 * cut-out at the left.
 */
#include "content/screens/theme.h"
#include "platform/render/camera.h"
#include "platform/ui/screen.h"
#include "support/shots.h"
#include "support/world_test.h"

namespace korvanta::ui {
namespace {

constexpr Rgba8 red{255, 0, 0, 255}, black{0, 0, 0, 255};

class ScreenPicture : public WorldTest {
protected:
    // Covers the screen in black, so a pixel no widget reaches has a known colour. It comes first,
    // so that later widgets lie over it.
    ScreenPicture() { veil(canvas, "Night", colors::black); }

    Widget<Image> redBox(Parent parent, Vec2 size) { return picture(parent, "Box", {}, size).color(colors::red); }
    Bitmap draw() {
        runFrames(1);
        return drawFrame(world);
    }

    Widget<Canvas> canvas = screen(world.create("Screen"));
};

TEST_F(ScreenPicture, AFilledImageShowsItsShare) {
    using enum Image::Fill;
    // Centred, the box covers x 540 to 740 and y 260 to 460; the points tested lie 50 to the side
    // and 40 up or down from its middle.
    const auto box = redBox(canvas, {200, 200});
    // The quarters that show: top right, bottom right, bottom left, top left.
    for (const auto& [fill, amount, expected] : {std::tuple{FromLeft, 0.5f, "--##"},
                                                 {FromTop, 0.5f, "#--#"},
                                                 {FromBottom, 0.f, "----"},
                                                 {Clockwise, 0.75f, "###-"},
                                                 {Anticlockwise, 0.25f, "---#"}}) {
        box->fill = fill;
        box->fillAmount = amount;
        const Bitmap seen = draw();
        std::string quarters;
        for (const Int2& point : {Int2{690, 400}, Int2{690, 320}, Int2{590, 320}, Int2{590, 400}})
            quarters += seen.at(point.x, point.y) == red ? '#' : '-';
        EXPECT_EQ(quarters, expected);
    }
}

TEST_F(ScreenPicture, ANeedleTurnsAboutItsPivotAndIsClipped) {
    const auto dial = area(canvas, "Dial").size(200, 200);
    dial.add<Clip>();
    const auto needle = redBox(dial, {10, 300});
    // The pivot moves to the needle's foot, in the middle of the dial. Turned by -90 degrees it
    // reaches from x 640 to 940, and the dial cuts it off at 740: red at 730, black at 750. At
    // (640, 420) it would stand if it had not turned.
    needle.element().setPivot(at::bottom);
    needle.object().setLocalEuler({0, 0, -90});
    const Bitmap seen = draw();
    EXPECT_EQ(seen.at(730, 360), red);
    EXPECT_EQ(seen.at(750, 360), black);
    EXPECT_EQ(seen.at(640, 420), black);
}

TEST_F(ScreenPicture, AnObjectsPositionIsAScreenPointThatItsAnchorsThenKeep) {
    const auto box = redBox(canvas, {100, 100}).at(at::topRight, {20, 20});
    EXPECT_THAT(box.object().position(), IsNear(Vec3(1260, 700, 0), 0.01f));
    box.object().setPosition({1000, 600, 0});
    runFrames(1);
    // Counted from the top right corner: 1000 - 1280 and 600 - 720.
    EXPECT_EQ(box.element().anchoredPosition(), Vec2(-280, -120));
    device.display().resize({2400, 1080});
    runFrames(1);
    // The screen is 1.5 times as high, and the layout grows with it: 280 and 120 units become 420
    // and 180 pixels from the same corner.
    EXPECT_THAT(box.object().position(), IsNear(Vec3(2400 - 420, 1080 - 180, 0), 0.01f));
}

TEST_F(ScreenPicture, ARenderTextureAndACursorShow) {
    Camera& camera = world.create("Map camera").add<Camera>();
    camera.backdrop = Backdrop::Color;
    camera.background = colors::red;
    // The texture is set before the image takes it from the camera, as both must share the same
    // one.
    camera.target = makeRenderTexture({64, 64});
    picture(canvas, "Map", {camera.target}, {64, 64});
    setCursor(world, std::make_shared<Texture>(Texture{Bitmap({16, 16}, red)}));
    input.post(events::MouseMove{{100, 100}});
    const Bitmap seen = draw();
    EXPECT_EQ(seen.at(640, 360), red);
    // The cursor hangs to the right of and below the mouse, so 8 pixels each way from (100, 100)
    // is the middle of its 16 x 16 picture.
    EXPECT_EQ(seen.at(108, 92), red);
    EXPECT_FALSE(device.display().showsCursor());
}

TEST_F(ScreenPicture, TextSurvivesAFullAtlas) {
    const auto words = label(canvas, "Finish").textSize(300);
    const Bitmap first = draw();
    // Large, differing words, meant to use up the room for glyphs. "Finish" must afterwards look
    // exactly as it did, even if its letters had to be made again.
    for (const char* other : {"Winner", "Second", "Third", "Wasted", "Busted", "Record"}) {
        words->text = other;
        EXPECT_NE(draw(), first);
    }
    words->text = "Finish";
    EXPECT_TRUE(draw() == first);
}

TEST(SafeArea, PinnedControlsKeepClearOfACutOut) {
    TestWorld phone({.screen = {2400, 1080}, .insets = {.left = 120}});
    const auto canvas = screen(phone.world.create("Screen"));
    // On the canvas and on a page alike, the cut-out counts once: 120 pixels plus 20 units at
    // scale 1.5 make 150. Counted twice it would be 270. The veil ignores it and reaches the
    // screen's edge.
    for (const Parent parent : {Parent(canvas), Parent(page(canvas, "Page"))}) {
        EXPECT_NEAR(roundButton(parent, icons::pause, "Pause").at(at::left, {20, 0}).element().screenRect().min.x, 150,
                    0.1f);
        EXPECT_LE(veil(parent, "Veil").element().screenRect().min.x, 0);
    }
}

} // namespace
} // namespace korvanta::ui
