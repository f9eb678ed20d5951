/*
 * Builds a fixed street scene in code, by day or by night. buildStreet makes one set of three
 * materials and nine random house lots, places them along both sides of each avenue and merges
 * them, then adds traffic, lighting, a camera and a hud. The meshes are cut into numbered
 * sections, and the material lists must follow the same order. The random numbers start from a
 * fixed seed, so two builds with the same arguments choose the same houses.
 */
#include "support/street.h"

#include "content/models/mesh_builder.h"
#include "content/screens/theme.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/light_effects.h"
#include "platform/render/lighting.h"
#include "platform/render/particles.h"
#include "platform/render/scenery.h"
#include "platform/scene/scenes.h"

namespace korvanta::inline support {

namespace {

using content::MeshBuilder;

// Fog and the camera's far clip both end at 450, half the spacing, so from the first avenue the
// next one is out of sight.
constexpr float lotLength = 16, avenueSpacing = 900;
constexpr int lotCount = 24;
const List<Color> paints{rgb(0xe8452c), rgb(0x2a74d8), rgb(0xf5c02e), rgb(0xf0f0f0), rgb(0x2fb58a)};
const List<Color> plasters{rgb(0xf2d9b1), rgb(0xe69a7b), rgb(0xbfd8e8), rgb(0xf4f0e6), rgb(0xc9d8a8)};

/// Four by four windows; for the emission map, only those that are lit.
TexturePtr windows(bool lit) {
    Bitmap bitmap(Int2{256});
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // Signed distance from the edge of a window of about 28 by 38 pixels in the middle of
            // a 64-pixel cell: below 0 is glass, 0 to 2 its white frame, more is wall. At x = 32,
            // y = 32 it is max(-14, -19) = -14, so glass.
            const int rim = std::max(std::abs(x % 64 - 32) - 14, std::abs(y % 64 - 32) - 19);
            // Picks the lit windows by column and row: column 1, row 0 gives 7 % 3 = 1 and is lit,
            // column 1, row 1 gives 12 % 3 = 0 and stays dark. Ten of the sixteen come out lit.
            const bool home = (x / 64 * 7 + y / 64 * 5) % 3 != 0;
            const Color day =
                rim < 0 ? lerp(rgb(0x35557a), rgb(0x79a8d4), float(y % 64) / 64) : rgb(rim < 3 ? 0xffffff : 0xe6e6e6);
            bitmap.at(x, y) = toRgba8(!lit ? day : rim < 0 && home ? rgb(0xffc870) : colors::black);
        }
    return std::make_shared<Texture>(Texture{std::move(bitmap)});
}

/// One house with its pavement, trees and lamp, on the +X side. Sections: plain, house front, lamp glass.
MeshPtr lotMesh(Random& random) {
    MeshBuilder b;
    const float height = 3.f * static_cast<float>(random.range(3, 9));
    // The road reaches from x = 0, the middle of the avenue, out to 7, so a lot and its mirror
    // image together make the full width. At lotLength each, neighbours meet without a gap.
    b.color(rgb(0x565b63)).panel({3.5f, 0, 0}, {7, lotLength}, axis::up);
    b.color(rgb(0xc9c6bd)).box({9.5f, 0, 0}, {5, 0.3f, lotLength});
    for (const float z : {-4.f, 4.f}) {
        b.color(colors::white).panel({3.3f, 0.01f, z}, {0.15f, 3}, axis::up);
        // The first at() moves and tilts this one slab; the closing at({}) puts the builder back
        // for the parts that follow.
        b.color(random.pick(paints)).at({11.4f, 2.9f, z}, {0, 0, 20}).bevelledBox({}, {1.6f, 0.12f, 5}, 0.04f).at({});
        b.color(rgb(0x7a5637)).cylinder({8.4f, 0, z}, {8.4f, 3, z}, 0.16f, 8);
        for (int puff = 0; puff < 5; ++puff)
            b.color(rgb(0x58ad45).shaded(random.range(0.85f, 1.1f)))
                .sphere(Vec3{8.4f, 3.8f, z} + random.inUnitSphere(), random.range(0.8f, 1.2f), 12);
    }
    b.color(rgb(0x39424c)).tube({{7.4f, 0, 0}, {7.4f, 5.6f, 0}, {7, 6.1f, 0}, {5.8f, 6.2f, 0}}, 0.07f);
    const Color plaster = random.pick(plasters);
    b.color(plaster.shaded(0.85f)).bevelledBox({19, height, 0}, {14.8f, 0.7f, lotLength}, 0.15f);
    // From here on shapes go to another section, so anything meant for the plain material has to
    // come before this.
    b.section(1).uvTiled({12, 12}).color(plaster).box({19, height / 2, 0}, {14, height, lotLength - 0.6f});
    b.section(2).color(rgb(0xfff0c8)).bevelledBox({5.8f, 6.1f, 0}, {0.7f, 0.16f, 0.3f}, 0.05f);
    return b.build();
}

/// Sections: paint, glass, the rest.
MeshPtr carMesh() {
    MeshBuilder b;
    b.smooth()
        .bevelledBox({0, 0.6f, 0}, {1.8f, 0.6f, 4.3f}, 0.16f)
        .bevelledBox({0, 1.4f, -0.3f}, {1.4f, 0.1f, 1.7f}, 0.04f);
    b.section(1).color(rgb(0x1c2a38)).bevelledBox({0, 1.05f, -0.3f}, {1.6f, 0.7f, 2.3f}, 0.24f);
    b.section(2).mirrored([&] {
        for (const float z : {-1.35f, 1.35f})
            b.color(rgb(0x202226)).cylinder({0.7f, 0.34f, z}, {0.95f, 0.34f, z}, 0.34f, 20);
        b.color(rgb(0xff3020)).box({0.55f, 0.68f, -2.14f}, {0.4f, 0.12f, 0.05f});
    });
    return b.build();
}

void addCarLamps(Object& car, bool headlamps) {
    for (const float x : {-0.55f, 0.55f}) {
        auto& flare = car.addChild("Tail lamp", {x, 0.68f, -2.2f}).add<LensFlare>();
        flare.color = rgb(0xff3020);
        // Fades with the squared distance from the world's origin, near which the camera stands:
        // the first car gets 10 / 66.9 = 0.149, just under the cap, and the last, at z = 128,
        // about 0.0006.
        flare.brightness = std::min(0.15f, 10 / lengthSquared(car.position()));
        if (!headlamps) continue;
        auto& beam = car.addChild("Headlamp", {x, 0.7f, 2.2f}, fromEuler(10, 0, 0))
                         .add<Light>(LightKind::Spot, rgb(0xfff2d8), 0.5f);
        beam.range = 50;
        beam.spotAngle = 90;
    }
}

void addTraffic(World& world, bool night) {
    const MeshPtr mesh = carMesh();
    const MaterialPtr glass = glossyMaterial(colors::white, 1, 0.3f), plain = litMaterial();
    constexpr float lanes[] = {1.7f, 5, -1.7f, -5};
    for (int i = 0; i < 16; ++i) {
        Object& car = world.create("Car", {lanes[i % 4], 0, 8 + 8.f * static_cast<float>(i)});
        // Sections 0, 1 and 2 of carMesh take these in order. Lanes repeat after 4 cars and paints
        // after 5, so no pair of the two comes twice among 16.
        car.add<MeshRenderer>(mesh, List<MaterialPtr>{glossyMaterial(paints[i % 5], 0.8f, 0.2f), glass, plain});
        car.add<BlobShadow>(Vec2{1.9f, 4.3f});
        // The first car alone gets headlamps, which keeps the spot lights in the traffic to two.
        if (night) addCarLamps(car, i == 0);
        if (i > 0) continue;
        auto& smoke = car.addChild("Exhaust", {0.5f, 0.3f, -2.2f}, fromEuler(-20, 150, 0)).add<ParticleSystem>();
        smoke.startColor = rgb(0xd0d0d0, 0.3f);
        smoke.sizeOverLife = Curve::linear({{0, 0.4f}, {1, 2}});
    }
}

void light(World& world, bool night) {
    const SkyLook nightSky{rgb(0x060b22), rgb(0x27365e), rgb(0x10131c), rgb(0x37446b), 0.3f, 1, rgb(0xdfe8ff), 3};
    const SkyLook sky = night ? nightSky : SkyLook{};
    Lighting& lighting = lightingOf(world);
    lighting.sky = skyMaterial(sky);
    // Fog takes the colour of the horizon, so distant houses fade into the sky before the camera's
    // far clip cuts them off.
    lighting.fog = {true, sky.horizon, 40, 450};
    if (night) lighting.ambient = rgb(0x3f4a6e);
    world.create("Sun", {}, night ? fromEuler(22, 175, 0) : fromEuler(52, 35, 0))
        .add<Light>(LightKind::Sun, night ? rgb(0x8fa6e8) : rgb(0xfff3dc), night ? 0.3f : 1);
}

// Figures and labels are fixed and no handler is attached: the controls are there to be drawn.
void addControls(World& world) {
    const auto hud = ui::screen(world.scenes().active(), "Hud");
    const auto mission = ui::glassPanel(hud, "Mission").at(ui::at::topLeft, {24, 24});
    ui::heading(mission, "Taxi run");
    ui::label(mission, "Take the fare to the harbour.");
    ui::progressBar(mission, "Time", 0.7f);
    const auto top = ui::row(hud).at(ui::at::topRight, {24, 24});
    ui::chip(top, icons::speed, "64 km/h");
    ui::chip(top, icons::coin, "12,500");
    for (const icons::Icon icon : {icons::camera, icons::map, icons::pause}) ui::roundButton(top, icon, "Menu");
    const auto switches = ui::row(hud).at(ui::at::bottomRight, {24, 200});
    for (const icons::Icon icon : {icons::horn, icons::headlight, icons::flame})
        ui::roundButton(switches, icon, "Switch");
    const auto pedals = ui::row(hud).at(ui::at::bottomRight, {24, 24});
    ui::pedal(pedals, icons::down, "Brake").key(Key::S);
    ui::pedal(pedals, icons::up, "Gas").key(Key::W);
    ui::joystick(hud).at(ui::at::bottomLeft, {40, 40});
}

} // namespace

void buildStreet(World& world, StreetTime time, int avenues) {
    const bool night = time == StreetTime::Night;
    const List<MaterialPtr> materials{litMaterial(), litMaterial(colors::white, windows(false)), unlitMaterial()};
    materials[1]->setTexture(property::emissionMap, windows(true));
    // The lit windows are in the map by day too; a black emission colour multiplies them away.
    materials[1]->setColor(property::emission, night ? colors::white : colors::black);
    Random random(3);
    List<MeshPtr> lots;
    for (int i = 0; i < 9; ++i) lots.push_back(lotMesh(random));

    Object& city = world.create("City");
    // Lots are counted in pairs, one for each side. With i = 51, i / 2 = 25, which is avenue 1,
    // place 1 along it, at (900, 0, 16), and the odd i mirrors it.
    for (int i = 0; i < 2 * lotCount * avenues; ++i) {
        const int avenue = i / 2 / lotCount, along = i / 2 % lotCount;
        const Vec3 place{avenueSpacing * static_cast<float>(avenue), 0, lotLength * static_cast<float>(along)};
        Object& lot = city.addChild("Lot", place).setLocalScale({i % 2 ? -1 : 1, 1, 1});
        // The pick comes before the night check, so day and night draw the same random numbers and
        // have the same houses.
        lot.add<MeshRenderer>(random.pick(lots), materials);
        if (!night) continue;
        // A projector pointing straight down from just under the lamp glass paints the pool of
        // light, in place of a Light for each lamp.
        auto& pool = lot.addChild("Lamp", {5.8f, 6, 0}, fromEuler(90, 0, 0)).add<Projector>();
        pool.setMaterial(projectorMaterial(rgb(0x8a7448)));
        pool.fieldOfView = 80;
        pool.farClip = 20;
        pool.drawDistance = 100;
    }
    // Merges once the lots and their lamps are in place. The cars are created outside city and so
    // stay objects of their own.
    mergeScenery(city);
    addTraffic(world, night);
    light(world, night);
    world.create("Camera", {2.4f, 2.8f, 0}, fromEuler(4, -3, 0)).add<Camera>().farClip = 450;
    addControls(world);
}

} // namespace korvanta::inline support
