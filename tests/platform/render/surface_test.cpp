/*
 * Checks how materials, textures, blending and meshes reach the picture, and that edits made
 * between frames take effect. Tests place cards in front of the shared camera, change a material,
 * texture or mesh, and probe the colour again. Edits to the contents of a texture or mesh are
 * followed by a raised revision, which tells the renderer to take them up.
 */
#include "picture_test.h"
#include "platform/render/scenery.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace korvanta {
namespace {

using namespace colors;
using Surfaces = PictureTest;
using Meshes = PictureTest;

// The middle of each texel when a two-texel texture covers a card of side 1.
constexpr Vec3 leftHalf{-0.25f, 0, 0}, rightHalf{0.25f, 0, 0};

TEST_F(Surfaces, AMaterialIsSharedUnlessCopiedOrOverridden) {
    const MaterialPtr shared = unlitMaterial(red);
    card({-2, 0, 0}, shared);
    MeshRenderer& own = card({}, shared);
    // The first call makes the copy and later calls return the same one. As it is made before the
    // shared material turns green, this card stays red.
    const Material* copy = &own.ownMaterial();
    EXPECT_EQ(&own.ownMaterial(), copy);
    card({2, 0, 0}, shared).overrides.setColor(property::emission, blue);
    shared->setColor(green);
    EXPECT_THAT(seenAt({-2, 0, 0}), Shows(green));
    EXPECT_THAT(seenAt({}), Shows(red));
    // The override adds blue emission to the shared green without touching the other cards.
    EXPECT_THAT(seenAt({2, 0, 0}), Shows(Color{0, 1, 1}));

    // A copied object must not share its source's own material, or painting the copy blue would
    // change the source as well.
    world.copy(own.object(), {.position = Vec3{0, 2, 0}}).get<MeshRenderer>()->ownMaterial().setColor(blue);
    EXPECT_THAT(seenAt({0, 2, 0}), Shows(blue));
    EXPECT_THAT(seenAt({}), Shows(red));
}

TEST_F(Surfaces, TexturesShiftGlowCutOutAndFollowEdits) {
    card({0, 0, 1}, white);
    Material& material = card({}, unlitMaterial(white, halves(red, blue.withAlpha(0)))).material();
    // An opaque blend ignores alpha, so the texel of zero alpha still shows blue; Cutout then
    // opens it to the white card behind.
    EXPECT_THAT(seenAt(rightHalf), Shows(blue));
    material.blend = Blend::Cutout;
    EXPECT_THAT(seenAt(rightHalf), Shows(white));
    // The probe's 0.75 across the texture becomes 1.25 and wraps to 0.25, the left texel.
    material.setTextureOffset(property::texture, {0.5f, 0});
    EXPECT_THAT(seenAt(rightHalf), Shows(red));
    material.texture()->bitmap.at(0, 0) = toRgba8(black);
    ++material.texture()->revision;
    material.setColor(property::emission, green);
    material.setTexture(property::emissionMap, halves(Color{0.5f, 0.5f, 0.5f}, white));
    // The emission map follows the main texture's offset, so the probe reads its grey left texel:
    // black plus half of green. Without the shift it would read white and show full green.
    EXPECT_THAT(seenAt(rightHalf), Shows(green.shaded(0.5f)));
}

TEST_F(Surfaces, AShrunkTextureShowsTheMeanOfItsTexelsAndFollowsEdits) {
    // Odd sides, so that the smaller copies round down on the way to one texel.
    Bitmap checks({60, 36});
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 60; ++x) checks.at(x, y) = toRgba8((x + y) % 2 ? red : blue);
    const auto texture = std::make_shared<Texture>(Texture{checks});
    // At 40 pixels to the unit the card is 8 pixels wide for 60 texels, so single texels cannot
    // show and the mean of red and blue must.
    card({}, unlitMaterial(white, texture), 0.2f);
    EXPECT_THAT(seenAt({}), Shows(Color{0.5f, 0, 0.5f}));
    std::ranges::fill(texture->bitmap.pixels(), toRgba8(green));
    // The smaller copies have to be made again too, or the card would keep the old mean.
    ++texture->revision;
    EXPECT_THAT(seenAt({}), Shows(green));
}

TEST_F(Surfaces, DyesAndLayersTakeTheirNamedProperties) {
    MeshRenderer& shirt = card({}, white);
    // Vertex colours choose the dye: where they are green, the cloth takes the colour set as
    // dyeGreen.
    std::ranges::fill(shirt.mesh->colors, toRgba8(green));
    Material& cloth = shirt.material();
    cloth.dyed = true;
    cloth.setColor(property::dyeGreen, red);
    cloth.layers = {{"_Print", MaterialLayer::Mode::Over, "_PrintColor"}, {"_Mask", MaterialLayer::Mode::Hide}};
    // The clear left half lets the dyed cloth through, and the white right half takes the print
    // colour.
    cloth.setTexture("_Print", halves(clear, white));
    cloth.setColor("_PrintColor", blue);
    EXPECT_THAT(seenAt(leftHalf), Shows(red));
    EXPECT_THAT(seenAt(rightHalf), Shows(blue));
    // Black in the mask hides the cloth and shows the camera's black background; white keeps it.
    cloth.setTexture("_Mask", halves(black, white));
    EXPECT_THAT(seenAt(leftHalf), Shows(black));
    EXPECT_THAT(seenAt(rightHalf), Shows(blue));
}

TEST_F(Surfaces, BlendFromFarToNearUnlessOrdered) {
    card({0, 0, 1}, red.withAlpha(0.5f));
    MeshRenderer& far = card({0, 0, 2}, blue.withAlpha(0.5f));
    // Blue goes first and leaves 0.5 blue; red over it halves that to 0.25. The near card is made
    // first, so drawing in order of creation would fail here.
    EXPECT_THAT(seenAt({}), Shows(Color{0.5f, 0, 0.25f}));
    far.sortingOrder = 1;
    EXPECT_THAT(seenAt({}), Shows(Color{0.25f, 0, 0.5f}));
}

TEST_F(Meshes, AnEditShowsAndIsCulledWhereItNowIs) {
    MeshRenderer& dented = card({20, 0, 0}, red);
    const MeshPtr original = dented.mesh;
    // The view reaches only 4 units to each side, so the card at x = 20 is culled.
    EXPECT_EQ(cost().triangles, 0);
    // The shifts add up on the same own mesh: x = 20 - 20 = 0, then 2. Culling by the old bounds
    // would keep the card out of the picture.
    for (const float shift : {-20.f, 2.f}) {
        for (Vec3& position : dented.ownMesh().positions) position.x += shift;
        ++dented.mesh->revision;
        EXPECT_THAT(seenAt({std::max(shift, 0.f), 0, 0}), Shows(red));
    }
    // The edits went to a copy, so the mesh it came from is still centred.
    EXPECT_EQ(original->computeBounds().center(), Vec3{});
}

TEST_F(Meshes, ABrokenOneIsAStopAndTheRestIsDrawn) {
    // The mesh has nowhere near that many vertices, so the renderer must refuse it before reading
    // through the index.
    card({2, 0, 0}, red).mesh->indices[0] = 1'000'000;
    card({}, green);
    EXPECT_THAT(seenAt({}), Shows(green));
    expectStop("index beyond");
}

TEST_F(Meshes, FollowTheirBonesAndBlendShapes) {
    const MeshPtr mesh = square();
    // Ties every vertex to bone 1, the hand.
    mesh->skin.assign(mesh->positions.size(), {{1}});
    mesh->boneNames = {"Hips", "Hand"};
    // The hand rests at y = 1, so its bind pose is the inverse, a shift of -1.
    mesh->bindPoses = {Mat4{}, composeMatrix({0, -1, 0}, {})};
    mesh->blendShapes = {{"Raised"}};
    for (std::uint32_t i = 0; i < mesh->positions.size(); ++i) mesh->blendShapes[0].offsets.push_back({i, {0, 2, 0}});
    Object& person = world.create("person", {50, 0, 0});
    person.addChild("Hips").addChild("Hand", {0, 1, 0});
    person.add<SkinnedMeshRenderer>(mesh, unlitMaterial(red)).bindBones(person.child(0));

    Object& twin = world.copy(person);
    // The twin's root stays out of view at x = 50. A vertex at the origin becomes y = -1 in the
    // hand's space and lands at (2, 0, 0), so the copy must follow its own bones and be culled by
    // where they are.
    twin.findBelow("Hand")->setPosition({2, 1, 0});
    EXPECT_THAT(seenAt({2, 0, 0}), Shows(red));
    SkinnedMeshRenderer& skin = *twin.get<SkinnedMeshRenderer>();
    // Weights are in percent: 50 raises the square by half of 2, so it spans y from 0.5 to 1.5.
    skin.setBlendShapeWeight(skin.blendShapeIndex("Raised"), 50);
    EXPECT_THAT(seenAt({2, 0, 0}), Shows(black));
    EXPECT_THAT(seenAt({2, 1, 0}), Shows(red));
}

TEST_F(Meshes, LoseDetailWithDistanceAndSoonerAtLowQuality) {
    MeshRenderer& tree = card({}, white);
    // The red mesh takes over from a distance of 15. The tree stands 10 away, and at z = 6 it is
    // 16 away.
    tree.farMeshes = {{15, content::MeshBuilder().color(red).panel({}, Vec2{1}, axis::back).build()}};
    EXPECT_THAT(seenAt({}), Shows(white));
    world.system<Quality>().lower();
    EXPECT_THAT(seenAt({}), Shows(red));
    world.system<Quality>().raise();
    tree.object().setPosition({0, 0, 6});
    EXPECT_THAT(seenAt({}), Shows(red));
}

TEST_F(Meshes, MergedSceneryLooksTheSameInFewerCallsAndCanStillBeMoved) {
    world.create("sun", {}, fromEuler(30, 40, 0)).add<Light>(LightKind::Sun).castsShadows = false;
    const MeshPtr crate = content::MeshBuilder().box({}, Vec3{0.6f}).section(1).box({0, 0.5f, 0}, Vec3{0.3f}).build();
    const List<MaterialPtr> materials{litMaterial(red), litMaterial(green)};
    Object& yard = world.create("yard", {0.5f, 0, 5});
    for (int i = 0; i < 3; ++i)
        yard.addChild("crate", {i, 0, 0}, fromEuler(20, 30, 0))
            .setLocalScale({i == 1 ? -1 : 1, 2, 1})
            .add<MeshRenderer>(crate, materials);
    const Bitmap apart = drawFrame(world);
    // Three crates of two sections each; merging leaves one call per material.
    EXPECT_EQ(cost().drawCalls, 6);
    mergeScenery(yard);
    EXPECT_EQ(cost().drawCalls, 2);
    const Bitmap merged = drawFrame(world);
    int changed = 0;
    for (std::size_t i = 0; i < apart.pixels().size(); ++i)
        changed += !testing::Value(toColor(merged.pixels()[i]), Shows(toColor(apart.pixels()[i])));
    // A few pixels may differ, as merged corners are rounded differently at the edges.
    EXPECT_LT(changed, 5);

    // Merged meshes must still follow the yard, for culling as well as for drawing.
    yard.translate({1000, 0, 0});
    EXPECT_EQ(cost().drawCalls, 0);
    camera.object().translate({1000, 0, 0});
    EXPECT_EQ(cost().drawCalls, 2);
}

} // namespace
} // namespace korvanta
