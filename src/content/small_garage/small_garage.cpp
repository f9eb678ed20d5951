// The three-car garage: a bright workshop with a brick back wall, a lift post, tool boards and a turntable, and what
// its shops sell: paint, body textures, flags, plate styles, engines and horns.
#include "content/small_garage/small_garage.h"

#include "content/garage/car_parts.h"
#include "content/garage/showroom.h"
#include "content/models/cars/fleet.h"
#include "content/models/mesh_builder.h"
#include "content/palette.h"
#include "content/screens/garage/shop_kit.h"
#include "content/sounds/menu_sounds.h"
#include "content/textures/painter.h"
#include "garage/car_loaders.h"
#include "garage/showroom.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/render/text_renderer.h"
#include "small_garage/paint_controller.h"
#include "small_garage/plate_controller.h"
#include "small_garage/texture_controller.h"
#include "small_garage/three_car_stand.h"

namespace korvanta::content {

namespace {

using namespace smallGarageStock;
using small_garage::carCount;

/// Where the workshop stands in the menu's world: well away from the main hall, out of its camera's reach.
constexpr Vec3 site{70, 0, 0};
// The cars are set down at standTop, and the top disc of the stand ends at the same height, so the
// wheels keep resting on it when this number changes.
constexpr float standTop = 0.2f, standRadius = 2.4f;
// The camera pivot sits here, 0.6 above the top of the stand. The view spots and the points they
// look at are offsets from it, not from the floor.
constexpr Vec3 carMiddle = site + Vec3{0, 0.8f, 0};
/// The cars stand turned this far, in degrees, so that the main view sees their front corner against the brick.
constexpr float standYaw = 58;
constexpr Color brickRed = rgb(0xb8553f), mortar = rgb(0xe7ddd0), floorGrey = rgb(0x8d949e);

// Prices, in coins

/// Speed, acceleration and handling of each car, from 0 to 1.
constexpr float carStats[carCount][3] = {{0.55f, 0.5f, 0.7f}, {0.72f, 0.66f, 0.62f}, {0.9f, 0.86f, 0.74f}};
// Flags and plates start from these and add a step by index: flags cost 300, 350, 400 or 450,
// plates 250 to 350, apart from plate style 0.
constexpr int colourPrice = 400, texturePrice = 900, flagPrice = 300, platePrice = 250, panelPrice = 1500;
// Listed in the order of engineName, so the stock engine is the free one. A list shorter than
// engineCount would still compile and leave the last engines at 0.
constexpr int enginePrices[engineCount] = {0, 1200, 1800, 2500, 3200, 4000, 5200, 6500};
constexpr int hornPrices[hornCount] = {150, 200, 300, 400, 500, 650};

// The stock

TexturePtr patterned(Color base, const std::function<void(Painter&)>& parts) {
    // Runs the drawing at once, before returning, so a caller's lambda may capture its locals by
    // reference.
    Painter p({256, 256}, base);
    parts(p);
    // The noise comes last so that its grain lies over the base and the drawn parts alike.
    return p.noise(0.03f, 2).texture();
}

} // namespace

namespace smallGarageStock {

// The names follow the order in which bodyTextures pushes its pictures; a picture added or moved
// there needs the same change here. The index must be from 0 to textureCount - 1.
std::string_view textureName(int index) {
    static constexpr std::string_view names[textureCount] = {"Clean",   "Carbon", "Camo",    "Urban camo",
                                                             "Stripes", "Flames", "Chequer", "Zebra",
                                                             "Tiger",   "Waves",  "Dots",    "Sunset"};
    return names[std::size_t(index)];
}

// Paints the pictures on the first call and hands out the same list from then on, so the shop's
// stock and each car's starting texture come from one set. The position in the list is the number
// that names and prices go by.
const List<TexturePtr>& bodyTextures() {
    using namespace palette::paint;
    static const List<TexturePtr> made = [] {
        List<TexturePtr> all;
        // The first leaves the paint as it is: the car's own finish.
        all.push_back(patterned(colors::white, [](Painter&) {}));
        // Carbon weave: each 16-pixel cell has an 8-pixel square in one corner, light or dark by
        // turns, and the base shows between them. Cell (1, 0) gives an odd sum, so its square at
        // (16, 0) is the lighter one.
        all.push_back(patterned(rgb(0x2a2d33), [](Painter& p) {
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    p.rect({x * 16.f, y * 16.f}, {8, 8}).fill((x + y) % 2 ? rgb(0x3b3f47) : rgb(0x1d1f24));
        }));
        // Blots of three shades, strewn by a generator of their own so that the pattern is the same every run.
        const auto blots = [](Painter& p, const std::array<Color, 3>& shades, std::uint64_t seed) {
            // Made afresh on each call, so one camouflage's blots don't depend on whether the
            // other was painted before it.
            Random strew(seed);
            // The shades take turns, 16 blots for the first and 15 for each of the others, and
            // later blots cover earlier ones.
            for (int i = 0; i < 46; ++i)
                p.ellipse({strew.range(0.f, 256.f), strew.range(0.f, 256.f)},
                          {strew.range(14.f, 40.f), strew.range(10.f, 28.f)})
                    .fill(shades[std::size_t(i % 3)]);
        };
        all.push_back(patterned(rgb(0x6b7d45), [&](Painter& p) {
            blots(p, {rgb(0x3f4a2a), rgb(0x8f8a5a), rgb(0x2d2a22)}, 7);
        }));
        all.push_back(patterned(rgb(0x9aa1ab), [&](Painter& p) {
            blots(p, {rgb(0x5d636d), rgb(0xd6dade), rgb(0x33373e)}, 11);
        }));
        all.push_back(patterned(white, [](Painter& p) {
            p.rect({0, 96}, {256, 24})
                .fill(blue)
                .rect({0, 136}, {256, 24})
                .fill(blue)
                .rect({0, 124}, {256, 8})
                .fill(red);
        }));
        all.push_back(patterned(black, [](Painter& p) {
            // Each flame is 52 wide and the next begins where it ends, so their feet form an
            // unbroken edge; the fifth runs to 260, just past the picture. The gradient is yellow
            // at 90, the height of the tallest tip.
            for (int i = 0; i < 5; ++i) {
                const float x = float(i) * 52;
                p.polygon({{x, 256}, {x + 10, 150}, {x + 30, 190}, {x + 26, 90}, {x + 50, 170}, {x + 52, 256}})
                    .fill(Brush::linear({0, 256}, {0, 90}, red, yellow));
            }
        }));
        // Eight squares of 32 fill the 256 pixels exactly. As eight is even, the first and last
        // columns differ in colour and the pattern carries on when the picture is repeated.
        all.push_back(patterned(white, [](Painter& p) {
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    if ((x + y) % 2) p.rect({x * 32.f, y * 32.f}, {32, 32}).fill(black);
        }));
        all.push_back(patterned(white, [](Painter& p) {
            // Each stripe bends sideways at half height. The first reaches x = -4 and the last x =
            // 264, so the pattern runs off both sides instead of stopping short.
            for (int i = 0; i < 9; ++i) {
                const float x = float(i) * 30;
                p.polygon({{x, 0}, {x + 14, 0}, {x + 24, 128}, {x + 8, 256}, {x - 4, 256}, {x + 10, 128}}).fill(black);
            }
        }));
        all.push_back(patterned(orange, [](Painter& p) {
            for (int i = 0; i < 8; ++i) {
                const float y = float(i) * 34;
                p.polygon({{0, y}, {120, y + 10}, {60, y + 18}, {256, y + 8}, {256, y + 16}, {40, y + 26}, {0, y + 14}})
                    .fill(black);
            }
        }));
        all.push_back(patterned(sky, [](Painter& p) {
            for (int i = 0; i < 6; ++i) {
                const float y = 20 + float(i) * 42;
                // Both ends lie at the same height and the curve has the same slope there, so a
                // wave joins itself without a kink where the left and right edges meet.
                p.moveTo({0, y}).curveTo({64, y - 24}, {192, y + 24}, {256, y}).stroke(white, 10);
            }
        }));
        all.push_back(patterned(purple, [](Painter& p) {
            // Odd rows shift by 16, half the spacing. Their last dot is centred at 16 + 224 + 16 =
            // 256, on the very edge, so only half of it is painted.
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) p.circle({16 + x * 32.f + (y % 2) * 16.f, 16 + y * 32.f}, 9).fill(pink);
        }));
        all.push_back(patterned(orange, [](Painter& p) {
            // The gradient covers the whole canvas, so the orange base doesn't show.
            p.rect({0, 0}, {256, 256}).fill(Brush::linear({0, 0}, {0, 256}, rgb(0xff3d6e), yellow));
        }));
        return all;
    }();
    return made;
}

// Builds the pictures once, like bodyTextures. The number of a style picks its ground, its band
// colour and, by its remainder modulo 4, its band shape.
const List<TexturePtr>& plateStyleTextures() {
    using namespace palette::paint;
    // Dark plates carry white letters (styles 5, 8, 11, 16, 17, 19 and 21), the others black.
    static constexpr Color grounds[plateStyles] = {
        rgb(0xf7f7f2), rgb(0xf7d046), rgb(0xdbeaf7), rgb(0xfde2e4), rgb(0xe3f4d7), rgb(0x1f2a44),
        rgb(0xf4e9d8), rgb(0xcde7f0), rgb(0x0d6b3a), rgb(0xfff3c4), rgb(0xe8e0f5), rgb(0x8f1d21),
        rgb(0xf2f2f2), rgb(0xffe0b2), rgb(0xd7f0ee), rgb(0xf9d5e5), rgb(0x222222), rgb(0x1e4fa3),
        rgb(0xeeeeee), rgb(0x5b2a86), rgb(0xfafad2), rgb(0x2e3b32), rgb(0xdfe6ee), rgb(0xfff8e7)};
    // Paired with grounds by index: style 6 has a cream ground and an orange band, and as 6 % 4 is
    // 2 the band stands on the right.
    static constexpr Color bands[plateStyles] = {blue,  blue,  red,    pink,          green, yellow, orange, sky,
                                                 white, red,   purple, yellow,        black, orange, teal,   pink,
                                                 red,   white, blue,   palette::gold, green, lime,   black,  red};
    static const List<TexturePtr> made = [] {
        List<TexturePtr> all;
        for (int i = 0; i < plateStyles; ++i) {
            Painter p({256, 64}, grounds[i]);
            // A band down the left, and a frame, in one of a few shapes.
            switch (i % 4) {
            case 0: p.rect({0, 0}, {34, 64}).fill(bands[i]); break;
            case 1: p.rect({0, 0}, {256, 9}).fill(bands[i]).rect({0, 55}, {256, 9}).fill(bands[i]); break;
            case 2: p.rect({222, 0}, {34, 64}).fill(bands[i]); break;
            default: p.polygon({{0, 0}, {60, 0}, {30, 64}, {0, 64}}).fill(bands[i]); break;
            }
            // Drawn after the band so that the frame stays whole where the two overlap; the darker
            // shade keeps it visible there.
            p.roundedRect({3, 3}, {250, 58}, 8).stroke(bands[i].shaded(0.8f), 4);
            // Clamped, because with a repeating picture the filtering at the edges would mix in
            // the opposite side, and a band on the left would tint the right edge.
            all.push_back(p.texture(TextureWrap::Clamp));
        }
        return all;
    }();
    return made;
}

// In the order of enginePrices; the index must be from 0 to engineCount - 1.
std::string_view engineName(int index) {
    static constexpr std::string_view names[engineCount] = {"Stock",      "Street",       "Sport", "Turbo",
                                                            "Twin turbo", "Supercharged", "Race",  "Hyper"};
    return names[std::size_t(index)];
}

// In the order of hornPrices, from Classic at 150 to Siren at 650; the index must be from 0 to
// hornCount - 1.
std::string_view hornName(int index) {
    static constexpr std::string_view names[hornCount] = {"Classic", "Beep", "Truck", "Duo", "Melody", "Siren"};
    return names[std::size_t(index)];
}

} // namespace smallGarageStock

namespace {

/// The factory plate: white with a thin blue frame.
TexturePtr factoryPlate() {
    // Painted once and given to every car. It shares the ground colour of plate style 0 but has no
    // band, and it isn't in the list that the plate shop sells.
    static const TexturePtr made = [] {
        Painter p({256, 64}, rgb(0xf7f7f2));
        p.roundedRect({3, 3}, {250, 58}, 8).stroke(palette::paint::blue, 4);
        return p.texture(TextureWrap::Clamp);
    }();
    return made;
}

/// A car as it stands in the workshop: parked and held, its plates dressed in a style picture.
Template workshopCar(int number) {
    // The number is captured by value, since the builder runs after this function has returned.
    return {std::to_string(number), [number](Object& root) {
                buildParkedCar(root, number);
                // Nothing touches a car on the stand: it keeps out of the physics of the menu altogether.
                for (const std::string_view boxes : {"Colliders", "Handles"})
                    if (const auto held = root.find(boxes)) held->setActive(false);
                // The plate shop shows its styles on the plates, the factory plate among them.
                if (const auto looks = root.get<garage::Loadcolor>())
                    for (const Ref<Object>& style : looks->platestyles) style->setActive(true);
            }};
}

// Gathers the room into a few meshes, one for each material, with the colours held in the mesh
// itself. Positions are relative to the room at site: the floor spans -8 to 8 both ways and the
// ceiling is at 5.4.
void buildWorkshop(Scene& scene) {
    Object& room = scene.create("Workshop", site);
    MeshBuilder floor;
    floor.color(floorGrey).panel({0, 0, 0}, {16, 16}, axis::up);
    // Yellow bay lines round the stand.
    for (const float x : {-3.6f, 3.6f}) floor.color(palette::roadYellow).box({x, 0.005f, 0}, {0.12f, 0.01f, 7});
    room.addChild("Floor").add<MeshRenderer>(floor.build(), glossyMaterial(colors::white, 0.35f));

    MeshBuilder walls;
    walls.flat();
    // The back wall, in brick, facing the main view; the others plain.
    for (int row = 0; row < 24; ++row)
        for (int brick = 0; brick < 20; ++brick) {
            // Odd rows move by half a brick, 0.4, for a running bond: row 1 starts at x = -7.6, y
            // = 0.32. Bricks of 0.74 by 0.18 on a grid of 0.8 by 0.22 leave joints of 0.06 and
            // 0.04.
            const float x = -8 + (float(brick) + (row % 2 ? 0.5f : 0)) * 0.8f, y = 0.1f + float(row) * 0.22f;
            if (x > 7.7f) continue;
            // A fixed rule instead of chance: one brick in five is darker, and the dark ones move
            // along by one with each row, at bricks 0, 5, 10 and 15 in row 0 and at 1, 6, 11 and
            // 16 in row 1.
            const Color shade = (row * 7 + brick * 3) % 5 == 0 ? brickRed.shaded(0.85f) : brickRed;
            walls.color(shade).box({x + 0.39f, y + 0.1f, -7.95f}, {0.74f, 0.18f, 0.08f});
        }
    // The mortar is a single panel behind the bricks, whose backs stop 0.01 in front of it, so it
    // shows through the joints and the two surfaces don't flicker.
    walls.color(mortar).panel({0, 2.7f, -8}, {16, 5.4f}, {0, 0, 1});
    for (const auto& [center, facing] : {std::pair{Vec3{8, 2.7f, 0}, Vec3{-1, 0, 0}},
                                         {Vec3{-8, 2.7f, 0}, Vec3{1, 0, 0}},
                                         {Vec3{0, 2.7f, 8}, Vec3{0, 0, -1}}})
        walls.color(rgb(0xe9ecf1)).panel(center, {16, 5.4f}, facing);
    walls.color(rgb(0x2f343c)).panel({0, 5.4f, 0}, {16, 16}, axis::down);
    room.addChild("Walls").add<MeshRenderer>(walls.build(), litMaterial());

    MeshBuilder kit;
    // A tool board with spanners, a red cabinet and a lift post in the corner.
    kit.color(rgb(0x3c6e9e)).box({-4.6f, 1.9f, -7.85f}, {3.2f, 1.6f, 0.06f});
    // Seven tools 0.4 apart, from x = -5.8 to -3.4, keep within the board's span of -6.2 to -3.
    // Their lengths cycle through 0.9, 0.84 and 0.78.
    for (int tool = 0; tool < 7; ++tool)
        kit.color(palette::chrome)
            .box({-5.8f + 0.4f * float(tool), 1.9f, -7.8f}, {0.06f, 0.9f - 0.06f * float(tool % 3), 0.04f});
    kit.color(palette::paint::red).bevelledBox({4.8f, 0.5f, -7.5f}, {2, 1, 0.7f}, 0.04f);
    // The strips begin at z = -7.15, the cabinet's front face, so they stand out from it.
    for (int drawer = 0; drawer < 3; ++drawer)
        kit.color(rgb(0xd9dde4)).box({4.8f, 0.22f + 0.28f * float(drawer), -7.14f}, {1.7f, 0.03f, 0.02f});
    kit.color(palette::paint::yellow).cylinder({6.6f, 0, -5.8f}, {6.6f, 3.2f, -5.8f}, 0.16f, 14);
    kit.color(palette::iron).box({6.6f, 1.1f, -5.2f}, {0.2f, 0.1f, 1.2f});
    for (int tyre = 0; tyre < 3; ++tyre) {
        // Tyres 0.24 thick are stacked 0.26 apart: the lowest lies from 0.01 to 0.25, and a thin
        // gap parts it from the next.
        const Vec3 at{-6.6f, 0.13f + 0.26f * float(tyre), -6.6f};
        kit.color(palette::rubber).smooth().cylinder(at - Vec3{0, 0.12f, 0}, at + Vec3{0, 0.12f, 0}, 0.42f, 16);
        // The hub is 0.005 longer than the tyre at each end; with equal lengths its faces would
        // lie in the tyre's faces and flicker.
        kit.color(palette::steel).cylinder(at - Vec3{0, 0.125f, 0}, at + Vec3{0, 0.125f, 0}, 0.24f, 12).flat();
    }
    room.addChild("Kit").add<MeshRenderer>(kit.build(), glossyMaterial(colors::white, 0.3f));

    MeshBuilder lamps;
    for (const float x : {-3.f, 3.f}) lamps.box({x, 5.3f, 0}, {0.3f, 0.08f, 6});
    auto& glow = room.addChild("Lamps").add<MeshRenderer>(lamps.build(), unlitMaterial(rgb(0xfdf6e3)));
    glow.material().setColor(property::emission, rgb(0xfdf6e3));
    for (const Vec3& at : {Vec3{-2.5f, 4.4f, 2.5f}, Vec3{2.5f, 4.4f, -1.5f}})
        room.addChild("Lamp", at).add<Light>(LightKind::Point, rgb(0xfff1dc), 1.3f).range = 9;

    MeshBuilder stand;
    // The stand is three discs, each narrower than the one below: radius 2.52 up to 0.16, 2.48 up
    // to 0.18 and 2.4 up to 0.2. The teal one shows as a thin ring round the top.
    stand.color(rgb(0x40454f)).smooth().cylinder({0, 0, 0}, {0, standTop - 0.04f, 0}, standRadius + 0.12f, 48);
    stand.color(palette::paint::teal)
        .cylinder({0, standTop - 0.05f, 0}, {0, standTop - 0.02f, 0}, standRadius + 0.08f, 48);
    stand.color(rgb(0xa4abb6)).cylinder({0, standTop - 0.04f, 0}, {0, standTop, 0}, standRadius, 48);
    Object& turntable = room.addChild("Stand");
    turntable.add<MeshRenderer>(stand.build(), glossyMaterial(colors::white, 0.7f, 0.3f));
}

/// The views round the car on the stand, by the rig's numbers; those that it never takes look from the front.
garage::CameraController1& addCamera(Scene& scene, Ref<Camera>& made) {
    // Offsets in the pivot's space, which is turned by standYaw like the cars, so +z is towards a
    // car's front. A new standYaw keeps each view of the car and changes only the wall behind it.
    // The walls are 8 from the middle, and a spot must stay nearer than that; main, the farthest,
    // is about 5.5 away.
    static constexpr std::pair<int, Vec3> spots[] = {{smallGarageViews::plate, {0, 0.35f, -4.9f}},
                                                     {smallGarageViews::front, {3.0f, 0.4f, 3.6f}},
                                                     {smallGarageViews::main, {-3.6f, 0.7f, 4.2f}},
                                                     {smallGarageViews::rear, {3.2f, 0.5f, -3.8f}},
                                                     {smallGarageViews::wheel, {2.3f, -0.3f, 1.9f}}};
    Object& pivot = scene.create("Workshop camera pivot", carMiddle, fromEuler(0, standYaw, 0));
    Object& views = pivot.addChild("Views");
    List<Ref<Object>> list;
    // Makes a view for every number the rig has, so that its list can be indexed by any of them.
    for (int i = 0; i < garage::CameraController1::viewCount; ++i) {
        // The same place as the main entry above; a number without an entry of its own keeps it.
        Vec3 spot{-3.6f, 0.7f, 4.2f};
        for (const auto& [number, at] : spots)
            if (number == i) spot = at;
        // The spot is local to the pivot, but lookAt takes a world point, hence the conversion.
        // The usual aim is 0.35 above the floor; the plate view aims at 0.05, and looking lower
        // moves the plate up the screen.
        Object& view = views.addChild("View " + std::to_string(i), spot);
        // The plate view looks down on the rear plate, which sits high on the screen above the shop's panel.
        view.lookAt(pivot.pointToWorld(i == smallGarageViews::plate ? Vec3{0, -0.75f, 0} : Vec3{0, -0.45f, 0}));
        list.push_back(view);
    }
    // Starts with the place and aim of the main view, which is also the rig's current view, so
    // there is no glide at the start. The views have to exist before this.
    Object& eye = pivot.addChild("Camera", list[smallGarageViews::main]->localPosition());
    eye.lookAt(pivot.pointToWorld({0, -0.45f, 0}));
    auto& camera = eye.add<Camera>();
    camera.fieldOfView = 44;
    camera.nearClip = 0.1f;
    // The camera stays within about 6 of x = 70, so a far clip of 60 leaves out whatever stands at
    // the world's origin.
    camera.farClip = 60;
    // Starts switched off, so building the workshop doesn't change what is on the screen; the
    // caller gets the camera through made.
    camera.setEnabled(false);
    made = camera;
    return eye.addWith<garage::CameraController1>([&](garage::CameraController1& rig) {
        rig.views = list;
        rig.currentView = smallGarageViews::main;
        rig.transitionSpeed = 3.5f;
        rig.deactivatelookat = true;
    });
}

} // namespace

// The room and the camera rig are built at once, and the shops are put together on one sleeping
// object. The order matters: the plate shop needs the rig, and the texture shop and the garage
// need the paint shop.
SmallGarage buildSmallGarage(Scene& scene) {
    buildWorkshop(scene);
    Ref<Camera> camera;
    garage::CameraController1& rig = addCamera(scene, camera);

    // Asleep until the player first opens it: its cars are made, and its first visit counted, only then.
    Object& holder = scene.create("Three-car garage");
    // Comes before the components are added, so that they are filled in while the object is
    // asleep.
    holder.setActive(false);
    auto& garage = holder.addWith<small_garage::carselection>([&](small_garage::carselection& g) {
        g.vehicle = {"Workshop cars", [](Object& root) {
                         root.setPosition(site + Vec3{0, standTop, 0});
                         root.setRotation(fromEuler(0, standYaw, 0));
                         // Hidden until the garage shows the car on the stand, which then becomes the current car.
                         for (int number = 0; number < carCount; ++number) {
                             // Named and ordered by car number. The same number indexes the price,
                             // stats, paint, texture and plate entries below, so these loops must
                             // all run from 0 to carCount.
                             Object& model = root.addChild(std::to_string(number));
                             workshopCar(number).build(model);
                             model.setActive(false);
                         }
                     }};
        for (int number = 0; number < carCount; ++number)
            // A car costs what it costs in the main garage: one price, wherever it is bought.
            g.vehicleSetting.push_back({.price = fleetSpec(number).price,
                                        .statsvalue = {carStats[number][0], carStats[number][1], carStats[number][2]}});
    });
    auto& paint = holder.addWith<small_garage::paintcontroller>([&](small_garage::paintcontroller& shop) {
        // Colour and price are pushed together, so one index serves both lists.
        for (int i = 0; i < paletteSize; ++i) {
            shop.color.push_back(shops::swatch(i));
            shop.price.push_back(colourPrice);
        }
        for (int number = 0; number < carCount; ++number) {
            const CarLooks& looks = carLooksOf(number);
            // A copy for each car, since its first shade is replaced by that car's own factory
            // paint; factoryShades must therefore hold at least one colour.
            List<Color> factory(std::vector<Color>(factoryShades.begin(), factoryShades.end()));
            factory[0] = looks.factoryPaint;
            shop.vehicleSetting.push_back({.color_car1 = factory, .bodymat = looks.paint});
        }
        shop.sparymat = glossyMaterial(colors::white, 0.6f);
    });
    auto& textures = holder.addWith<small_garage::textureController>([&](small_garage::textureController& shop) {
        shop.texturecar = bodyTextures();
        // Texture 0 is the plain finish, so going back to it costs nothing.
        for (int i = 0; i < textureCount; ++i) shop.price.push_back(i == 0 ? 0 : texturePrice);
        for (int i = 0; i < flagCount; ++i) {
            shop.flagstexture.push_back(carParts::flags()[i]);
            // The price cycles by fours: flag 0 costs 300, flag 3 costs 450 and flag 4 costs 300
            // again.
            shop.flagprice.push_back(flagPrice + 50 * (i % 4));
        }
        shop.color = {colors::white};
        for (int number = 0; number < carCount; ++number) {
            const CarLooks& looks = carLooksOf(number);
            // Each car starts with the plain texture and the first flag. The body material is the
            // one the paint shop was given, so colour and texture meet on the same surface.
            shop.vehicleSetting.push_back({.Texture_car1 = {bodyTextures()[0]},
                                           .flag = {carParts::flags()[0]},
                                           .bodymat = looks.paint,
                                           .flagmat = looks.flag});
        }
        shop.paintscript = paint;
    });
    auto& plates = holder.addWith<small_garage::platecontroller>([&](small_garage::platecontroller& shop) {
        shop.textureplate = plateStyleTextures();
        // Style 0 has a price of its own, 100. The others cycle by fives: style 4 costs 350, style
        // 5 costs 250 and style 7 costs 300.
        for (int i = 0; i < plateStyles; ++i) shop.price.push_back(i == 0 ? 100 : platePrice + 25 * (i % 5));
        for (int number = 0; number < carCount; ++number)
            shop.vehicleSetting.push_back({.Texture_car1 = {factoryPlate()}, .bodymat = carLooksOf(number).plate});
        shop.cam = rig;
    });
    auto& upgrades = holder.addWith<small_garage::upgradestore>([&](small_garage::upgradestore& store) {
        store.price = {panelPrice, panelPrice};
        // Copied in order, so an engine's place in the store is also its index in engineName; the
        // horns below follow hornName in the same way.
        store.EnginePrice = std::vector<int>(std::begin(enginePrices), std::end(enginePrices));
        store.horanprice = std::vector<int>(std::begin(hornPrices), std::end(hornPrices));
    });
    // Set here because the paint shop didn't exist yet when the garage was filled in; the holder
    // is still asleep, so the link is there before the garage first wakes.
    garage.carcolormanage = paint;
    // One source for the shops' sounds, which each finds on its object.
    holder.add<AudioSource>();
    // The camera can be dereferenced because addCamera has filled the reference in by now.
    return {holder, garage, paint, textures, plates, upgrades, rig, *camera};
}

} // namespace korvanta::content
