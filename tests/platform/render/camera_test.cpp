/*
 * Draws small scenes of flat coloured cards with one or more cameras and checks the colour at a
 * point of the scene or at a pixel. seenAt and drawFrame make a picture, while runFrames only lets
 * time pass, and some tests depend on that difference. Further cameras draw over the first one's
 * picture, into a texture or for a mirror.
 */
#include "picture_test.h"
#include "platform/render/overlay.h"

namespace korvanta {
namespace {

using namespace colors;
using Cameras = PictureTest;

TEST_F(Cameras, DrawByDepthAndShowOnlyTheirLayers) {
    card({0, 0, 1}, red);
    card({0, 0, 2}, green, 2);
    card({0, 0, 5}, blue).object().setLayer(8);
    camera.layers = ~layerBit(8);
    EXPECT_THAT(seenAt({}), Shows(red));

    Camera& second = addCamera();
    second.layers = layerBit(8);
    // Blue lies behind red, yet the second camera shows it on top: Keep holds on to the colours
    // already drawn but not to their depths. Beside the blue card the first camera's green
    // remains.
    second.backdrop = Backdrop::Keep;
    second.depth = 1;
    EXPECT_THAT(seenAt({}), Shows(blue));
    EXPECT_THAT(seenAt({0.8f, 0, 0}), Shows(green));
    second.depth = -1;
    EXPECT_THAT(seenAt({}), Shows(red));

    second.depth = 1;
    second.backdrop = Backdrop::Color;
    second.background = white;
    second.viewport = {{0.75f, 0.75f}, {1, 1}};
    EXPECT_THAT(seenAt({3.8f, 2.8f, 0}), Shows(white));
    EXPECT_THAT(seenAt({}), Shows(red));
}

TEST_F(Cameras, ConvertPointsAsTheyDrawThem) {
    camera.object().setPosition({3, 2, -6}).lookAt({});
    // The point lies to the right of and above the centre of the 320 by 240 picture, so an axis
    // the wrong way round would show.
    const Vec3 point{1.5f, 1, 0};
    card(point, red, 0.3f);
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        EXPECT_THAT(seenAt(point), Shows(red));
        const Vec3 onScreen = camera.worldToScreen(point);
        EXPECT_GT(onScreen.x, 160);
        EXPECT_GT(onScreen.y, 120);
        EXPECT_THAT(camera.screenToWorld(onScreen), IsNear(point, 1e-3f));
        const Ray ray = camera.screenRay(Vec2(onScreen));
        EXPECT_THAT(ray.at(distance(ray.origin, point)), IsNear(point, 1e-3f));
    }
}

TEST_F(Cameras, KnowWhatIsVisibleWithoutDrawing) {
    MeshRenderer& thing = card({}, red);
    EXPECT_TRUE(thing.isVisible());
    thing.drawDistance = 5;
    EXPECT_FALSE(thing.isVisible());
    thing.drawDistance = 50;
    thing.object().setPosition({20, 0, 0});
    EXPECT_FALSE(thing.isVisible());
    EXPECT_EQ(world.system<Graphics>().stats().drawCalls, 0);
}

TEST_F(Cameras, DrawIntoATextureThatAMeshShowsAndThatCanBeReadBack) {
    Camera& painter = addCamera();
    painter.object().setPosition({100, 0, -10});
    painter.target = makeRenderTexture({32, 32});
    painter.background = blue;
    MeshRenderer& sticker = card({98.5f, 1.5f, 0}, red, 3);
    runFrames(2);
    // No picture was drawn so far, yet the painter's view must be there to read. Rows count from
    // the bottom: (4, 28) is at the upper left, where the sticker is.
    const Bitmap undrawn = readBack(world, painter.target);
    EXPECT_THAT(toColor(undrawn.at(4, 28)), Shows(red));
    EXPECT_THAT(toColor(undrawn.at(4, 4)), Shows(blue));

    card({}, unlitMaterial(white, painter.target), 4);
    sticker.material().setColor(green);
    EXPECT_THAT(seenAt({-1, 1, 0}), Shows(green));
    EXPECT_THAT(seenAt({1, 1, 0}), Shows(blue));
}

TEST_F(Cameras, LetGoOfTheGraphicsCopiesOfGoneTexturesInFramesThatAreNotDrawn) {
    const Graphics& graphics = world.system<Graphics>();
    {
        // The texture is moved into the material, so nothing in this test holds it once the card
        // is destroyed and the block ends.
        auto picture = std::make_shared<Texture>(Texture{.bitmap = Bitmap({8, 8}, {200, 40, 40, 255})});
        Object& shown = card({}, unlitMaterial(white, std::move(picture))).object();
        drawFrame(world);
        shown.destroy();
    }
    const std::size_t held = graphics.heldTextures();
    runFrames(2); // As a minimised window runs.
    EXPECT_LT(graphics.heldTextures(), held);
}

TEST_F(Cameras, AMirrorShowsWhatIsInFrontOfItAndNothingBehind) {
    lookAtGround({0, 3, -6});
    card({0, 1, 0}, red);
    card({2, -1, 0}, green);
    MeshRenderer& mirror = ground(unlitMaterial());
    mirror.object().setLayer(4);
    mirror.material().shading = Shading::Mirror;
    Camera& reflected = addCamera();
    // A disabled camera draws only when render is called, here just before the mirror is drawn for
    // a viewer.
    reflected.setEnabled(false);
    // Keeps the mirror out of its own reflection.
    reflected.layers = ~layerBit(4);
    reflected.background = blue;
    // Reflecting turns the winding of triangles round, so front and back faces swap.
    reflected.invertCulling = true;
    reflected.target = makeRenderTexture({256, 256});
    mirror.beforeDraw.connect(mirror, [&](Camera& viewer) {
        const Vec4 plane{0, 1, 0, 0};
        reflected.customView = viewer.viewMatrix() * reflectionMatrix(plane);
        // The inverse transpose of the view carries the plane into the reflected eye space, so
        // customView must be set first. The projection then clips at the mirror, which keeps the
        // green card below it out of the reflection.
        reflected.customProjection = viewer.obliqueProjection(transpose(inverse(*reflected.customView)) * plane);
        reflected.render();
        mirror.material().setTexture(property::reflection, reflected.target);
    });
    EXPECT_THAT(seenAt({0, -1, 0}), Shows(red));
    EXPECT_THAT(seenAt({2, -1, 0}), Shows(blue));
    // The green card's mirror image would stand here if the reflection were not clipped.
    EXPECT_THAT(seenAt({2, 1, 0}), Shows(blue));
}

TEST_F(Cameras, AVignetteDarkensOnlyTheRim) {
    camera.background = white;
    camera.vignette = 0.5f;
    EXPECT_THAT(seenAt({}), Shows(white));
    EXPECT_NEAR(seenAt({3.95f, 2.95f, 0}).r, 0.5f, 0.05f);
}

TEST_F(Cameras, TheOverlayStaysSharpAndOnTopThroughEverySizeAndLevel) {
    card({}, red, 100);
    const Rgba8 ink{0, 0, 255, 255};
    const std::vector<OverlayBatch> batches{
        {nullptr, {{{11, 0}, {}, ink}, {{11, 90}, {}, ink}, {{90, 0}, {}, ink}}, {0, 1, 2}}};
    world.system<Overlay>().source = [&]() -> const auto& { return batches; };
    int level = 0;
    for (const Int2& size : {Int2{320, 240}, Int2{1, 1}, Int2{2400, 1080}, Int2{333, 777}, Int2{320, 240}}) {
        device.display().resize(size);
        // The scene is drawn at a quarter of the display's size, yet the overlay's left edge must
        // still fall exactly between pixels 10 and 11.
        device.display().setRenderSize(size / 4);
        world.system<Quality>().setLevel(level++);
        const Bitmap picture = drawFrame(world);
        ASSERT_EQ(picture.size(), size);
        EXPECT_THAT(toColor(picture.at(10, 5)), Shows(red));
        EXPECT_THAT(toColor(picture.at(11, 5)), Shows(size.x > 1 ? blue : red));
        // This lies one past the last column and row, and the test counts on at giving the nearest
        // pixel instead, as it does for the 1 by 1 picture.
        EXPECT_THAT(toColor(picture.at(size.x, size.y)), Shows(red));
    }
    // The five rounds ask for levels 0 to 4, and the request for 4 ends at 3.
    EXPECT_EQ(world.system<Quality>().level(), 3);
    camera.setEnabled(false);
    EXPECT_THAT(toColor(drawFrame(world).at(10, 5)), Shows(black));
}

} // namespace
} // namespace korvanta
