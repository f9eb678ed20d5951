/*
 * Checks text from bytes to picture: decoding UTF-8, splitting lines into runs, ordering Arabic,
 * painting glyphs and showing signs in a world. The font tests look at the set lines without a
 * world, while the world tests draw frames and read pixels or compare textures.
 */
#include "platform/core/utf8.h"
#include "platform/render/camera.h"
#include "platform/render/text_renderer.h"
#include "support/shots.h"
#include "support/world_test.h"

namespace korvanta {
namespace {

using testing::ElementsAre;

std::vector<std::string> runsOf(const TextLine& line) {
    std::vector<std::string> texts;
    for (const TextRun& run : line.runs) texts.push_back(run.text);
    return texts;
}

TEST(Fonts, BrokenUtf8BecomesReplacementMarks) {
    // The literal is split because b and c are hex digits and would be read as part of the escape
    // before them. Each broken sequence gives one mark: a stray byte, a cut-off sequence, an
    // overlong form and a surrogate.
    EXPECT_TRUE(decodeUtf8("a\xff"
                           "b\xe2\x82"
                           "c\xc0\xaf\xed\xa0\x80") == U"a\ufffdb\ufffdc\ufffd\ufffd");
    EXPECT_EQ(encodeUtf8(decodeUtf8("aЖ€😀")), "aЖ€😀");
    // The replacement mark itself must have a glyph to paint.
    EXPECT_FALSE(paintRun(setText("\xff", Font::Regular).lines[0].runs[0], 24).bitmap.empty());
}

TEST(Fonts, LinesBreakAtSpacesAndLineEnds) {
    const TextBlock block = setText("one two three\n\nfour", Font::Regular, 4);
    // The blank line counts, so the lines are "one two", "three", an empty one and "four".
    ASSERT_EQ(block.lines.size(), 4);
    EXPECT_THAT(runsOf(block.lines[0]), ElementsAre("one", "two"));
    EXPECT_THAT(runsOf(block.lines[1]), ElementsAre("three"));
    EXPECT_LE(block.width, 4);
}

TEST(Fonts, ArabicIsJoinedAndRunsFromTheRight) {
    // Runs are listed from left to right, so the last Arabic word comes first, while the digits
    // keep their own order.
    EXPECT_THAT(runsOf(setText("مرحبا 12 بكم", Font::Bold).lines[0]), ElementsAre("بكم", "1", "2", "مرحبا"));
    // A line that opens with Latin runs from the left, and only the Arabic words within it swap.
    EXPECT_THAT(runsOf(setText("Hi مرحبا بكم", Font::Bold).lines[0]), ElementsAre("Hi", "بكم", "مرحبا"));
    EXPECT_LT(setText("ببب", Font::Bold).width, 0.7f * 3 * setText("ب", Font::Bold).width) << "joined forms are narrow";
}

TEST(Fonts, AMissingFontNamesItsPackage) {
    EXPECT_THAT([] { requireFonts("/nowhere"); },
                testing::ThrowsMessage<LaunchError>(testing::HasSubstr("fonts-roboto-unhinted")));
}

using WorldText = WorldTest;

TEST_F(WorldText, ReadsFromTheFrontAndFollowsItsFields) {
    Camera& camera = world.create("Camera", {0, 0, -5}).add<Camera>();
    camera.backdrop = Backdrop::Color;
    TextRenderer& sign = world.create("Sign").add<TextRenderer>();
    sign.size = 2;
    sign.color = colors::red;
    const auto inkedSides = [&](const char* text) {
        sign.text = text;
        const Bitmap seen = drawFrame(world);
        Int2 inked;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x) inked[x / 640] += seen.at(x, y) == Rgba8{255, 0, 0, 255};
        return inked;
    };
    // An M has far more ink than a full stop, so text seen from behind would swap the heavy side.
    const Int2 heavyLeft = inkedSides("M   ."), heavyRight = inkedSides(".   M");
    EXPECT_GT(heavyLeft.x, 5 * heavyLeft.y);
    EXPECT_GT(heavyRight.y, 5 * heavyRight.x);
    EXPECT_EQ(inkedSides(""), Int2(0));
}

TEST_F(WorldText, SignsWithTheSameWordsShareOnePictureAndKeepTheirOwnWhenOneChanges) {
    Camera& camera = world.create("Camera", {0, 0, -5}).add<Camera>();
    camera.backdrop = Backdrop::Color;
    std::array<Ref<TextRenderer>, 3> signs;
    for (std::size_t i = 0; i < signs.size(); ++i) {
        signs[i] = world.create("Sign", {float(i) * 3 - 3, 0, 0}).add<TextRenderer>();
        signs[i]->text = i < 2 ? "Go" : "Stop";
    }
    const auto picture = [&](std::size_t i) { return signs[i]->overrides.texture(); };
    // The signs take their textures while a frame is drawn, so a new text needs a draw before
    // pictures are compared.
    drawFrame(world);
    EXPECT_EQ(picture(0), picture(1));
    EXPECT_NE(picture(0), picture(2));
    signs[0]->text = "Stop";
    drawFrame(world);
    EXPECT_EQ(picture(0), picture(2));
    // The picture is shared, so it must be swapped on the changed sign and not repainted in place.
    EXPECT_NE(picture(1), picture(0)) << "the other keeps its words";
    EXPECT_EQ(signs[1]->text, "Go");
}

} // namespace
} // namespace korvanta
