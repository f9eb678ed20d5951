/*
 * Builds the yard, the hero, his camera and his controls for the tests that derive from this
 * fixture, and gives them ways to place him and measure him. The constructor works in order of
 * need: resources, then the yard, then the game control, camera and hero, and last the screen
 * controls, which take the control and the hero's body. The yard's pieces are worked out from the
 * constants in the class, so tests can use the same constants to find an edge or a surface.
 */
#include "hero/proving_ground.h"

#include "avatar/keys.h"
#include "content/catalogue.h"
#include "content/models/mesh_builder.h"
#include "content/palette.h"
#include "content/templates/hero.h"
#include "openworld/open_world_manager.h"
#include "platform/audio/mixer.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/lighting.h"
#include "platform/render/quality.h"
#include "platform/render/renderer.h"

namespace korvanta::hero {

namespace palette = content::palette;

namespace {

/// A solid box that shows, with bevelled edges.
Object& addSlab(World& world, std::string_view name, Vec3 center, Vec3 size, Color color, Quat rotation = {}) {
    content::MeshBuilder shape;
    // The bevel is held to a quarter of the height so that thin slabs keep their shape: paving 0.1
    // m thick gets 0.025 m, a 3 m wall the full 0.04 m. The collider stays a plain box.
    shape.color(color).bevelledBox({}, size, std::min(0.04f, size.y / 4));
    Object& slab = world.create(name, center, rotation);
    slab.add<BoxCollider>(size);
    slab.add<MeshRenderer>(shape.build(), litMaterial());
    return slab;
}

/// A tower block with rows of windows on every side and a lit lobby, its base at `at`.
void addTower(World& world, Vec3 at, Vec2 footprint, float height) {
    // Slabs are placed by their centre, so half the height is added to stand the tower on its
    // base.
    Object& tower =
        addSlab(world, "Tower", at + Vec3{0, height / 2, 0}, {footprint.x, height, footprint.y}, palette::walls[5]);
    content::MeshBuilder windows;
    windows.flat();
    // Every side is laid out as the one facing -Z and then turned by a multiple of 90 degrees.
    for (int side = 0; side < 4; ++side) {
        const Quat turn = fromEuler(0, 90.f * float(side), 0);
        // Odd sides swap the measures: a footprint of 10 by 6 gives side 0 a width of 10 at depth
        // 3, and side 1 a width of 6 at depth 5.
        const float across = side % 2 ? footprint.y : footprint.x, depth = (side % 2 ? footprint.x : footprint.y) / 2;
        // Heights count from the base and are shifted to the tower's centre below. A 20 m tower
        // gets six rows, from 3.2 to 18.2 m, and a side 8 m wide gets four windows in each. The
        // panels stand 0.02 m proud so that they do not flicker against the wall.
        for (float floor = 3.2f; floor < height - 1; floor += 3)
            for (float x = -across / 2 + 1.3f; x < across / 2 - 1; x += 1.8f)
                windows.color(palette::glass)
                    .panel(turn * Vec3{x + 0.55f, floor - height / 2, -depth - 0.02f}, {1.1f, 1.6f}, turn * axis::back);
        windows.color(palette::windowLit)
            .panel(turn * Vec3{0, 1.3f - height / 2, -depth - 0.02f}, {across - 2, 2.2f}, turn * axis::back);
    }
    // The windows need a material of their own, so they hang on a child that shares the tower's
    // centre.
    tower.addChild("Windows").add<MeshRenderer>(windows.build(), glossyMaterial(colors::white, 0.8f));
}

void addTree(World& world, Vec3 at) {
    content::MeshBuilder tree;
    tree.color(palette::bark).cylinder({0, 0, 0}, {0, 2.2f, 0}, 0.16f, 8);
    tree.color(palette::leaves[0]).sphere({0, 3, 0}, 1.5f, 10);
    tree.color(palette::leaves[1]).sphere({0.6f, 3.7f, 0.3f}, 1, 9);
    Object& made = world.create("Tree", at);
    // Only the trunk is solid; the crown has no collider.
    made.add<BoxCollider>(Vec3{0.35f, 2.2f, 0.35f}, Vec3{0, 1.1f, 0});
    made.add<MeshRenderer>(tree.build(), litMaterial());
}

} // namespace

ProvingGround::ProvingGround(DeviceProfile profile, Sound sound) : WorldTest(std::move(profile)) {
    // The speakers stay null for a silent fixture, so loudest may be called only on one made with
    // Heard.
    if (sound == Sound::Heard) speakers = world.addSystem<Mixer>(Speakers::openLoopback()).speakers();
    prefs.setInt(avatar::keys::gender, avatar::maleCode);
    content::defineResources(world.resources());
    buildYard();
    control = world.create("Game control").add<vehicles::GameControl>();
    control->controlMode = vehicles::ControlMode::touch;
    Object& cameraRig = world.instantiate(content::heroCameraTemplate(),
                                          {.position = Vec3{0, 2.2f, -2.6f}, .rotation = fromEuler(12, 0, 0)});
    camera = cameraRig.get<PlayerCamera>();
    hero = world.instantiate(content::heroTemplate());
    body = hero->get<ThirdPersonCharacter>();
    animator = hero->get<Animator>();
    hud = content::buildOnFootHud(world.create("On-foot HUD"), *control, *body);
    world.create("Open world").add<openworld::openWorldManager>().hudbtns = hud.buttons;
    attach(&world);
    step(10);
    // The lower ankle is taken after he has had ten frames to settle: ankles at 0.09 and 0.11 m
    // over his position give 0.09.
    ankleHeight = std::min(feet().first.y, feet().second.y) - heroAt().y;
}

void ProvingGround::buildYard() {
    world.system<Quality>().setLevel(3);
    lightingOf(world).sky = skyMaterial({.cloudCover = 0.35f});
    lightingOf(world).fog = {true, palette::skyHorizon, 30, 160};
    world.create("Sun", {}, fromEuler(42, 140, 0)).add<Light>(LightKind::Sun, palette::sunlight);

    content::MeshBuilder lawn;
    lawn.color(palette::grass).panel({0, 0, 0}, {400, 400}, axis::up);
    // A little below the paving, so that the two never fight over a pixel.
    Object& ground = world.create("Ground", {0, -1.02f, 0});
    ground.add<BoxCollider>(Vec3{400, 2, 400});
    // The ground's collider is 2 m thick, so 1 m above its centre is its top, at y = -0.02, and
    // the grass is drawn exactly there.
    ground.addChild("Lawn", {0, 1, 0}).add<MeshRenderer>(lawn.build(), litMaterial());
    addSlab(world, "Paving", {-2, -0.05f, 6}, {40, 0.1f, 30}, palette::pavement);

    // A rise of 1.6 over a run of 7 gives a slab about 7.18 m long, tilted by about 12.9 degrees.
    const float rampLength = std::hypot(rampRise, rampRun), slope = toDegrees(std::atan2(rampRise, rampRun));
    // The centre is lowered by half the slab's thickness so that its upper face, not its middle,
    // runs from the foot to the deck.
    addSlab(world, "Ramp", rampFoot + Vec3{rampRun / 2, rampRise / 2 - 0.1f, 0}, {rampLength, 0.2f, 4},
            palette::concrete, fromEuler(0, 0, slope));
    // The deck begins where the ramp ends, at x = 11, and its top is level with the ramp's upper
    // end at 1.6 m.
    addSlab(world, "Deck", rampFoot + Vec3{rampRun + 3, rampRise / 2, 0}, {6, rampRise, 4}, palette::concreteDark);
    addSlab(world, "Kerb", kerbFront + Vec3{0, kerbHeight / 2, 2.5f}, {6, kerbHeight, 5}, palette::kerb);
    // Adding half the thickness makes wallZ the near face, the one he walks into.
    addSlab(world, "Wall", {0, 1.5f, wallZ + 0.25f}, {12, 3, 0.5f}, palette::brick);
    addSlab(world, "Coping", {0, 3.05f, wallZ + 0.25f}, {12.3f, 0.12f, 0.7f}, palette::trim);
    addSlab(world, "Canopy", canopyCenter + Vec3{0, canopyHeight + 0.1f, 0}, {4, 0.2f, 4}, palette::roofs[2]);
    // The posts are 0.2 m wide and centred 2.1 m out, so they stand just outside the 4 m square
    // and leave the whole width under the canopy free.
    for (const float side : {-1.f, 1.f})
        addSlab(world, "Post", canopyCenter + Vec3{2.1f * side, canopyHeight / 2, 0}, {0.2f, canopyHeight, 0.2f},
                palette::steel);
    for (const Vec3& spot : {Vec3{13, 0, 21}, Vec3{-9, 0, 22}, Vec3{14, 0, 24}, Vec3{-24, 0, 18}, Vec3{6, 0, 30}})
        addTree(world, spot);
    addTower(world, towerCenter, {8, 8}, towerHeight);
    // The slab lies on top of the tower, so the surface to stand on is at 20.2 m and juts out 0.2
    // m on each side.
    addSlab(world, "Tower roof", towerCenter + Vec3{0, towerHeight + 0.1f, 0}, {8.4f, 0.2f, 8.4f}, palette::trim);
}

void ProvingGround::place(Vec3 position, float heading) {
    hero->setPose({position, fromEuler(0, heading, 0)});
    // Without this he would carry the speed of his last movement into the new place.
    body->m_Rigidbody->setVelocity({});
    // The smoothed angles are set along with the wanted ones; otherwise the camera would still be
    // swinging round from its old heading.
    camera->x = camera->xSmooth = heading;
    camera->y = camera->ySmooth = 12;
    step(20);
}

// Each pass plays one frame and listens to one frame's worth of sound, so the two keep step. At 60
// frames a second, 0.5 s would be 30 passes; a length of zero gives 0.
float ProvingGround::loudest(float seconds) {
    float peak = 0;
    for (int frame = 0; frame < roundToInt(seconds / frameSeconds); ++frame) {
        step();
        for (const Vec2& sample : speakers->listen(frameSeconds))
            peak = std::max({peak, std::abs(sample.x), std::abs(sample.y)});
    }
    return peak;
}

std::pair<Vec3, Vec3> ProvingGround::feet() const {
    return {animator->bone("LeftFoot")->position(), animator->bone("RightFoot")->position()};
}

} // namespace korvanta::hero
