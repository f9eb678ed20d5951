// The menu's garage: a lit hall with tiled floor, panelled walls and strip lights, and a turntable for the car.
#include "content/garage/showroom.h"

#include "content/garage/livery_canvas.h"
#include "content/models/cars/fleet.h"
#include "content/models/mesh_builder.h"
#include "content/palette.h"
#include "content/sounds/menu_sounds.h"
#include "content/textures/painter.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/light.h"
#include "platform/render/lighting.h"
#include "platform/render/renderer.h"
#include "vehicles/controller/car_controller.h"

namespace korvanta::content {

namespace {

using garage::car_selection;

constexpr float standTop = 0.25f, standRadius = 2.5f;
/// Where the camera's views turn about: the middle of the car on the stand.
constexpr Vec3 carMiddle{0, 0.85f, 0};
/// The camera glides this much of the way to its view each second, near enough.
constexpr float glide = 3.5f;
constexpr Color hallWall = rgb(0xdfe3ea), hallTrim = rgb(0x2c313b), floorTile = rgb(0x555b66);

/// The ten views, from the middle of the car on the stand, with the car facing +Z.
const Vec3 viewSpots[garage::CameraController1::viewCount] = {
    {0, -0.3f, -3.1f},    // the rear plate
    {0, 2.8f, -5.6f},     // high behind
    {3.1f, 0.45f, 3.7f},  // front corner
    {4.8f, 0.3f, 0},      // the right side
    {-3.5f, 0.55f, 3.9f}, // the main view
    {0, 1.8f, 9.5f},      // away, on leaving
    {3.3f, 0.5f, -3.9f},  // rear corner
    {-4.8f, 0.3f, 0},     // the left side
    {2.3f, -0.3f, 1.9f},  // the front wheel
    {-0.3f, 4.8f, 0.01f}, // from above, the car across the screen
};
/// Where each view looks, from the same point: below the middle of the car, so that it stands clear of the panel at
/// the foot of the screen.
const Vec3 viewTargets[garage::CameraController1::viewCount] = {
    {0, -0.45f, 0}, {0, -1.1f, 0}, {0, -0.5f, 0}, {0, -0.5f, 0},     {0, -0.5f, 0},
    {0, -0.5f, 0},  {0, -0.5f, 0}, {0, -0.5f, 0}, {0, -0.45f, 0.3f}, {-0.3f, -0.85f, 0},
};

TexturePtr tiles() {
    Painter p({128, 128}, floorTile);
    p.rect({0, 0}, {128, 3}).fill(rgb(0x3b4049)).rect({0, 0}, {3, 128}).fill(rgb(0x3b4049));
    return p.noise(0.05f, 3).texture();
}

TexturePtr sign() {
    Painter p({1024, 192}, hallTrim);
    p.roundedRect({8, 8}, {1008, 176}, 18).stroke(palette::paint::orange, 8);
    p.text("KORVANTA  GARAGE", {512, 96}, {.size = 104, .face = Typeface::BlackItalic}).fill(colors::white);
    return p.texture(TextureWrap::Clamp);
}

void buildHall(Scene& scene) {
    Object& hall = scene.create("Garage hall");
    MeshBuilder floor;
    floor.uvTiled({1.5f, 1.5f}).panel({0, 0, 0}, {30, 30}, axis::up);
    MaterialPtr tiled = glossyMaterial(colors::white, 0.45f);
    tiled->setTexture(property::texture, tiles());
    hall.addChild("Floor").add<MeshRenderer>(floor.build(), tiled);

    MeshBuilder walls;
    walls.flat();
    // Two walls meet behind the stand, as the main view sees it, with a dark skirting and a band of trim.
    for (const auto& [center, facing, length] :
         {std::tuple{Vec3{0, 0, 9}, Vec3{0, 0, -1}, 24.f}, std::tuple{Vec3{9, 0, 0}, Vec3{-1, 0, 0}, 24.f},
          std::tuple{Vec3{0, 0, -9}, Vec3{0, 0, 1}, 24.f}, std::tuple{Vec3{-9, 0, 0}, Vec3{1, 0, 0}, 24.f}}) {
        const Vec3 across{facing.z, 0, -facing.x};
        walls.color(hallWall).panel(center + Vec3{0, 3, 0}, {length, 6}, facing);
        walls.color(hallTrim).box(center + facing * 0.05f + Vec3{0, 0.15f, 0},
                                  abs(across) * length + Vec3{0.1f, 0.3f, 0.1f});
        walls.color(palette::paint::orange)
            .box(center + facing * 0.04f + Vec3{0, 2.2f, 0}, abs(across) * length + Vec3{0.08f, 0.08f, 0.08f});
        // Panels of the wall, every three metres.
        for (float along = -length / 2 + 3; along < length / 2; along += 3)
            walls.color(rgb(0xc7ccd6))
                .box(center + across * along + Vec3{0, 3, 0} + facing * 0.03f,
                     abs(across) * 0.06f + Vec3{0.06f, 6, 0.06f});
    }
    walls.color(rgb(0x30343d)).panel({0, 6, 0}, {24, 24}, axis::down);
    hall.addChild("Walls").add<MeshRenderer>(walls.build(), litMaterial());

    MeshBuilder strips;
    for (const float z : {-4.f, 0.f, 4.f}) strips.box({0, 5.6f, z}, {9, 0.08f, 0.3f});
    auto& glow = hall.addChild("Strip lights").add<MeshRenderer>(strips.build(), unlitMaterial(rgb(0xf4f7ff)));
    glow.material().setColor(property::emission, rgb(0xf4f7ff));

    MeshBuilder board;
    // Low enough on the wall that the main view shows it below the row of view buttons.
    board.panel({0, 0, 0}, {5, 0.93f}, {0, 0, -1});
    Object& signboard = hall.addChild("Sign", {-3.5f, 1.55f, -8.9f}, fromEuler(0, 180, 0));
    signboard.add<MeshRenderer>(board.build(), unlitMaterial(colors::white, sign()));

    // A cabinet of tools and a stack of tyres in the corner.
    MeshBuilder props;
    props.color(palette::paint::red).bevelledBox({-6.6f, 0.55f, 7.8f}, {2.2f, 1.1f, 0.7f}, 0.04f);
    for (int drawer = 0; drawer < 4; ++drawer)
        props.color(rgb(0xd9dde4)).box({-6.6f, 0.2f + 0.24f * float(drawer), 7.43f}, {1.9f, 0.03f, 0.02f});
    for (int stack = 0; stack < 2; ++stack)
        for (int tyre = 0; tyre < 4; ++tyre) {
            const Vec3 at{6.8f - 1.0f * float(stack), 0.13f + 0.26f * float(tyre), 7.6f};
            props.color(palette::rubber).smooth().cylinder(at - Vec3{0, 0.12f, 0}, at + Vec3{0, 0.12f, 0}, 0.42f, 16);
            props.color(palette::steel).cylinder(at - Vec3{0, 0.125f, 0}, at + Vec3{0, 0.125f, 0}, 0.24f, 12).flat();
        }
    hall.addChild("Props").add<MeshRenderer>(props.build(), glossyMaterial(colors::white, 0.3f));
}

void buildStand(Scene& scene) {
    Object& stand = scene.create("Turntable");
    MeshBuilder b;
    b.color(rgb(0x3a3f49)).smooth().cylinder({0, 0, 0}, {0, standTop - 0.04f, 0}, standRadius + 0.15f, 48);
    b.color(palette::paint::orange)
        .cylinder({0, standTop - 0.06f, 0}, {0, standTop - 0.02f, 0}, standRadius + 0.1f, 48);
    b.color(rgb(0x9aa1ad)).cylinder({0, standTop - 0.04f, 0}, {0, standTop, 0}, standRadius, 48);
    stand.add<MeshRenderer>(b.build(), glossyMaterial(colors::white, 0.7f, 0.3f));
    stand.add<BoxCollider>(Vec3{standRadius * 1.6f, standTop, standRadius * 1.6f}, Vec3{0, standTop / 2, 0});
}

void addLights(Scene& scene) {
    Lighting& light = lightingOf(scene.world());
    light.ambient = rgb(0x9aa2b2);
    light.probed = SkyLook{
        .zenith = rgb(0xf2f4f8), .horizon = rgb(0x8b93a3), .ground = rgb(0x3c414b), .cloudCover = 0, .sunSize = 0};
    scene.create("Ceiling light", {}, fromEuler(62, 200, 0)).add<Light>(LightKind::Sun, rgb(0xfff4e6), 0.85f);
    for (const Vec3& at : {Vec3{-3, 4.5f, 3}, Vec3{3, 4.5f, -2}}) {
        auto& lamp = scene.create("Lamp", at).add<Light>(LightKind::Point, rgb(0xeaf0ff), 1.2f);
        lamp.range = 9;
    }
}

/// A car as it stands on the turntable.
Template standingCar(int number) {
    return {std::to_string(number), [number](Object& root) {
                buildParkedCar(root, number);
                // The livery painter finds where a finger touches the body by the body's own triangles, which the
                // boxes of the car's physics and its door triggers would hide from it.
                for (const std::string_view hidden : {"Colliders", "Handles"})
                    if (const auto boxes = root.find(hidden)) boxes->setLayerOfTree(ignoreCastsLayer);
                for (const std::string_view part :
                     {"Body Kits/Body", "Body Kits/Body/Door Left", "Body Kits/Body/Door Right"})
                    if (const auto panel = root.find(part))
                        if (const auto shown = panel->get<MeshRenderer>()) panel->add<MeshCollider>(shown->mesh);
            }};
}

car_selection& addGarage(Scene& scene) {
    Object& holder = scene.create("Garage");
    Object& models = holder.addChild("Cars");
    Object& rest = holder.addChild("Car point", {0, standTop, 0});
    return holder.addWith<car_selection>([&](car_selection& garage) {
        garage.parent = models;
        garage.carpointrest = rest;
        for (int number = 0; number < garageCars; ++number) {
            garage.Cars.push_back(standingCar(number));
            const CarSpec& spec = fleetSpec(number);
            garage.vehicleSetting.push_back({.price = spec.price, .Unlocked = number == 0, .title = spec.title});
        }
        garage.AuSource = holder.add<AudioSource>();
        garage.BuySound = sounds::coins();
        garage.Buynextcar = sounds::click();
    });
}

} // namespace

void buildParkedCar(Object& root, int number) {
    fleetTemplate(number).build(root);
    if (const auto car = root.get<vehicles::Zelt_CarControllerV3>()) car->setEnabled(false);
    if (const auto body = root.get<Body>()) body->kinematic = true;
    if (const auto exhaust = root.find("Exhaust")) exhaust->setActive(false);
}

Showroom buildShowroom(Scene& scene) {
    addLights(scene);
    buildHall(scene);
    buildStand(scene);
    car_selection& garage = addGarage(scene);

    Object& pivot = scene.create("Camera pivot", carMiddle, fromEuler(0, toDegrees(car_selection::modelYaw), 0));
    Object& views = pivot.addChild("Views");
    List<Ref<Object>> spots;
    for (int i = 0; i < garage::CameraController1::viewCount; ++i) {
        Object& view = views.addChild("View " + std::to_string(i), viewSpots[i]);
        view.lookAt(pivot.pointToWorld(viewTargets[i]), i == showroomViews::top ? pivot.right() : axis::up);
        spots.push_back(view);
    }
    Object& eye = pivot.addChild("Camera", viewSpots[showroomViews::main]);
    eye.lookAt(pivot.position());
    eye.setTag(Camera::mainTag);
    auto& camera = eye.add<Camera>();
    camera.fieldOfView = 42;
    camera.nearClip = 0.1f;
    camera.farClip = 80;
    camera.layers = allLayers & ~layerBit(livery::canvasLayer);
    camera.setEnabled(false);
    auto& rig = eye.addWith<garage::CameraController1>([&](garage::CameraController1& controller) {
        controller.views = spots;
        controller.currentView = showroomViews::main;
        controller.transitionSpeed = glide;
        // The livery cursor goes to the middle of each side as the car's body is unwrapped, from the picture's middle.
        for (int number = 0; number < fleetSize; ++number) {
            garage::CameraController1::Zones sides;
            for (int side = 0; side < garage::CameraController1::zoneCount; ++side)
                sides[std::size_t(side)] = bodyRegions[side].center() - Vec2{0.5f};
            controller.zones.push_back(sides);
        }
    });
    return {garage, rig, camera, pivot};
}

} // namespace korvanta::content
