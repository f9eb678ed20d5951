#include "platform/render/lighting.h"
#include "platform/render/overlay.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "support/shots.h"
#include "support/street.h"
#include "support/world_test.h"

namespace korvanta {
namespace {

using Street = WorldTest;

TEST_F(Street, IsDrawn) {
    world.create("camera", {0, 2, -6}).add<Camera>();
    world.create("sun", {}, fromEuler(45, 60, 0)).add<Light>(LightKind::Sun);
    lightingOf(world).sky = skyMaterial();
    auto box = std::make_shared<Mesh>(), ground = std::make_shared<Mesh>();
    addBox(*box, {0, 0.5f, 0}, Vec3{1});
    addBox(*ground, {0, -0.5f, 0}, {50, 1, 50}, rgb(0x70b050));
    world.create("ground").add<MeshRenderer>(ground, litMaterial()).setStatic();
    world.create("box", {-2, 0, 0}).add<MeshRenderer>(box, glossyMaterial(colors::red, 0.8f)).setStatic();
    world.create("skin", {2, 0, 0}).add<SkinnedMeshRenderer>(box, litMaterial(colors::white, softDot()));
    const std::vector<OverlayBatch> batches{
        {{}, {{{10, 10}, {}, {255, 0, 0, 200}}, {{90, 10}, {}, {255, 0, 0, 200}}, {{10, 90}, {}, {0, 0, 0, 0}}}, {0, 1, 2}}};
    world.system<Overlay>().source = [&]() -> auto& { return batches; };
    EXPECT_GT(saveShot(world, "render/street").at(15, 15).r, 150);
}

} // namespace
} // namespace korvanta
