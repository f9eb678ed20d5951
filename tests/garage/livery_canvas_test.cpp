/*
 * Drives the livery painter on a canvas built for a test page and checks the decals it places:
 * merging when the list is full, mirroring, word size and undo. The fixture picks the left zone
 * and the first decal, so a test can apply decals at once.
 */
#include "content/garage/livery_canvas.h"
#include "content/models/cars/car_builder.h"
#include "garage/livery_painter.h"
#include "platform/render/picture_test.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

namespace korvanta::garage {
namespace {

class LiveryCanvasTest : public PictureTest {
protected:
    LiveryCanvasTest() {
        Object& page = world.create("Livery page");
        // The page stays inactive until the painter has its limit and its canvas; activating it
        // earlier would start it without them.
        page.setActive(false);
        painter = page.addWith<TexturePainter>([](TexturePainter& made) { made.MAX_BRUSH_COUNT = 2; });
        content::buildLiveryCanvas(world.create("Garage"), *painter);
        page.setActive(true);
        runFrames(2);
        painter->BrushZone("Left");
        painter->SetBrushDecal(0);
    }

    /// The colour of the merged canvas at the middle of a side of the car.
    Color mergedAt(content::BodyRegion side) const {
        const TexturePtr merged = painter->baseMaterial->texture();
        // The region's centre is a fraction of the canvas, so it is scaled by the size in pixels:
        // 0.5 of 1024 is pixel 512.
        const Vec2 at = content::bodyRegions[side].center() * Vec2(merged->size());
        return toColor(merged->bitmap.at(int(at.x), int(at.y)));
    }

    Ref<TexturePainter> painter;
};

TEST_F(LiveryCanvasTest, APlacementPastTheEndOfTheListMergesTheCanvasFirstAndKeepsEveryDecal) {
    painter->ApplyDecals();
    painter->ApplyDecals();
    EXPECT_EQ(painter->brushCounter, 2);
    // With a mirror a placement takes two entries: the two held are merged, the count returns to
    // 0, and the pair brings it to 2.
    painter->SetMirrorType(1);
    painter->ApplyDecals();
    EXPECT_EQ(painter->brushCounter, 2) << "the canvas was merged, then the decal and its mirror placed";
    ASSERT_TRUE(painter->baseMaterial->texture());
    EXPECT_GT(mergedAt(content::bodyLeft).r, 0.8f) << "the merged decals are in the canvas's background";
    EXPECT_LT(mergedAt(content::bodyLeft).b, 0.5f) << "as the first sticker's yellow";
}

TEST_F(LiveryCanvasTest, TheMirrorLandsOnTheOtherSideOfTheCarAndAWordIsATenthOfASticker) {
    painter->SetMirrorType(2);
    painter->SetBrushRotation(30);
    const Vec3 at = painter->Cursor->localPosition(), mirrored = painter->MirrorCursor->localPosition();
    EXPECT_NEAR(mirrored.x, -at.x, 1e-4f);
    EXPECT_NEAR(mirrored.y, at.y, 1e-4f);
    // The mirror turns the other way: 30 becomes -30, read as 330.
    EXPECT_NEAR(painter->MirrorCursor->localEuler().z, 330, 0.01f);
    EXPECT_LT(painter->MirrorCursor->localScale().y, 0) << "flipped: mirrored both ways";
    painter->SetMirrorType(0);
    painter->ApplyDecals();
    painter->SetTextFont(1);
    painter->ApplyDecals();
    const Object& sticker = *painter->DecalsList[0];
    const Object& word = *painter->DecalsList[1];
    EXPECT_TRUE(word.get<TextRenderer>());
    EXPECT_NEAR(word.localScale().z * 10, sticker.localScale().z, 1e-5f);
    painter->Undo();
    painter->Undo();
    // Two decals were placed, so the third undo meets an empty list.
    painter->Undo();
    EXPECT_EQ(painter->brushCounter, 0) << "an undo with nothing placed does nothing";
}

} // namespace
} // namespace korvanta::garage
