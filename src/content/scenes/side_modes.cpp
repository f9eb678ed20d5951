// The two side modes that stand apart from the city: rooftop courses for the car, and the endless road.
#include "content/scenes/side_modes.h"

#include "content/models/cars/fleet.h"
#include "content/models/city/city_materials.h"
#include "content/models/mesh_builder.h"
#include "content/palette.h"
#include "content/scenes/city.h"
#include "content/screens/driving/driving_screen.h"
#include "content/screens/icons.h"
#include "content/screens/layers.h"
#include "content/screens/theme.h"
#include "content/sounds/car_sounds.h"
#include "garage/chosen_car.h"
#include "openworld/side_modes/rooftop.h"
#include "openworld/side_modes/runner.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/lighting.h"
#include "platform/render/renderer.h"
#include "platform/storage/preferences.h"
#include "vehicles/companions/recorder.h"
#include "vehicles/controller/car_controller.h"

#include <array>
#include <cmath>
#include <fmt/format.h>

namespace korvanta::content {

using openworld::Gamemanager_rooftop;
using openworld::Runner;
namespace style = ui::style;

namespace {

/// A course of roofs in a row, each a building's flat top, with a ramp to leap each gap.
struct RoofCourse {
    int roofs;
    float gap;  ///< Metres between roofs.
    float rise; ///< Metres that each roof stands above the last; down where negative.
    // Metres across, along Z. The ramps keep a metre clear at each side, so the narrowest roofs, 8
    // m, carry ramps of 6 m.
    float width;
};

// One row for each level, in the order of the picker's numbers. The size comes from levelCount, so
// a missing row would still compile and become all zeros: a course with no roofs, whose start is
// never set.
constexpr std::array<RoofCourse, Gamemanager_rooftop::levelCount> roofCourses{{
    {3, 0, 0, 14},
    {3, 4, 0, 14},
    {4, 6, 0, 12},
    {4, 8, 1, 12},
    {4, 8, -1, 12},
    {5, 10, 0, 12},
    {5, 10, 1, 11},
    {5, 12, 0, 10},
    {6, 12, 1, 10},
    {6, 12, -2, 10},
    {6, 14, 0, 10},
    {6, 14, 1, 9},
    {7, 14, 0, 9},
    {7, 15, 1, 9},
    {7, 16, 0, 8},
    {8, 16, 1, 8},
}};
// Each building is a box from the ground up to its roof, so every roof must stay above 0. The
// steepest descent, six roofs falling 2 m each, ends at 24 - 5 * 2 = 14 m.
constexpr float roofLength = 40, baseHeight = 24, courseSpacing = 120;
constexpr float rampLength = 10, rampHeight = 2;

void addSky(Scene& scene) {
    Lighting& lighting = lightingOf(scene.world());
    lighting.sky = skyMaterial({.zenith = palette::skyZenith, .horizon = palette::skyHorizon, .cloudCover = 0.35f});
    lighting.ambient = rgb(0x8f9db4);
    lighting.fog = {true, palette::skyHorizon, 250, 1400};
    scene.create("Sun", {}, fromEuler(42, 150, 0)).add<Light>(LightKind::Sun, palette::sunlight);
}

/// The ground far below, which catches a car that falls.
void addGround(Scene& scene) {
    MeshBuilder b;
    b.section(city::Lawn).uvTiled({8, 8}).color(palette::grass).panel({0, 0, 0}, {4000, 4000}, axis::up);
    Object& ground = scene.create("Ground");
    ground.setLayer(cityLayers::ground);
    ground.add<MeshRenderer>(b.build(), city::cityMaterials());
    // The box is 1 m thick and its centre lies half a metre down, so its top is at height 0, level
    // with the panel that is drawn.
    ground.add<BoxCollider>(Vec3{4000, 1, 4000}, Vec3{0, -0.5f, 0});
}

/// One course along +X: its buildings, their roofs and ramps, the start and the finish.
Object& addCourse(Object& parent, int number, const RoofCourse& course, Ref<Object>& start) {
    // Courses lie side by side, the first at 0 and the sixteenth at 15 * 120 = 1800 m. The ground
    // reaches 2000 m from the origin, so more courses or a wider spacing would need more of it.
    const float z = float(number) * courseSpacing;
    Object& root = parent.addChild(fmt::format("Course {}", number + 1), {0, 0, z});
    MeshBuilder walls, roofs;
    walls.section(city::Windows).uvTiled({12, 12}).color(number % 2 ? palette::brick : palette::concrete);
    roofs.section(city::Paving).uvTiled({4, 4}).color(palette::concreteDark);
    float x = 0, height = baseHeight;
    for (int k = 0; k < course.roofs; ++k) {
        const Vec3 middle{x + roofLength / 2, height / 2, 0};
        // The walls stop 0.1 m short of the top and the roof slab fills the rest: at a height of
        // 24 the walls run from 0 to 23.9 and the slab from there to 24, so the two never share a
        // top face.
        walls.box(middle - Vec3{0, 0.05f, 0}, {roofLength, height - 0.1f, course.width});
        roofs.box({middle.x, height - 0.05f, 0}, {roofLength, 0.1f, course.width});
        root.addChild("Roof", middle)
            .setLayer(cityLayers::ground)
            .add<BoxCollider>(Vec3{roofLength, height, course.width});
        const bool last = k + 1 == course.roofs;
        if (!last && course.gap > 0) {
            // A wedge at the end of the roof, from nothing up to the lip.
            const float from = x + roofLength - rampLength;
            // The wedge's side is a triangle a metre in from one edge of the roof, extruded across
            // to a metre from the other: on a 14 m roof, from z = 6 to z = -6.
            roofs.extrude({{from, height, course.width / 2 - 1},
                           {from + rampLength, height, course.width / 2 - 1},
                           {from + rampLength, height + rampHeight, course.width / 2 - 1}},
                          {0, 0, -(course.width - 2)});
            // The wedge that is seen belongs to the roofs' mesh; this object only carries its
            // collider, a thin box laid along the slope. It is centred on the slope's midpoint,
            // hypot(10, 2) = 10.2 m long and tilted by atan(2 / 10) = 11.3 degrees. The yaw of 90
            // turns the box's length, its Z, to run along the course.
            Object& ramp = root.addChild("Ramp", {from + rampLength / 2, height + rampHeight / 2, 0},
                                         fromEuler(toDegrees(-std::atan2(rampHeight, rampLength)), 90, 0));
            ramp.setLayer(cityLayers::ground);
            ramp.add<BoxCollider>(Vec3{course.width - 2, 0.2f, std::hypot(rampLength, rampHeight)});
        }
        // Handed back through the reference for the manager's list of starts. It is at {6, 24.6,
        // 0} within every course, since the first roof has the same place and height in all of
        // them.
        if (k == 0) start = root.addChild("Start", {x + 6, height + 0.6f, 0});
        if (last) {
            // The trigger is 3 m high with its centre 1.5 m up, so it stands on the roof, and it
            // spans the full width, which leaves no way round it.
            Object& finish = root.addChild("Finish", {x + roofLength - 6, height + 1.5f, 0});
            finish.add<BoxCollider>(Vec3{4, 3, course.width}).setTrigger();
            finish.add<openworld::RooftopFinish>();
            MeshBuilder flag;
            flag.section(city::Plain).color(palette::paint::yellow).box({0, 2, 0}, {0.3f, 4, course.width});
            finish.addChild("Banner").add<MeshRenderer>(flag.build(), city::cityMaterials());
        }
        // With a gap of 8 and a rise of 1, four roofs begin at x = 0, 48, 96 and 144, and their
        // tops stand at 24, 25, 26 and 27 m.
        x += roofLength + course.gap;
        height += course.rise;
    }
    // Towers round about, some above the course and some below it, so that it stands among the city's roofs.
    MeshBuilder towers;
    towers.section(city::Glass).uvTiled({12, 14});
    for (float along = -20; along < x + 20; along += 26)
        for (const float side : {-1.f, 1.f}) {
            // Between 10 and 38 m, by a sine and not a random number, so that a course looks the
            // same in each run. The side and the course's number shift the wave.
            const float tall = baseHeight + 14 * std::sin(along * 0.37f + side * 1.3f + float(number));
            towers.color(side > 0 ? palette::glass : palette::glassDark)
                .box({along, tall / 2, side * (course.width / 2 + 16)}, {20, tall, 18});
        }
    root.add<MeshRenderer>(walls.build(), city::cityMaterials());
    root.addChild("Roofs").add<MeshRenderer>(roofs.build(), city::cityMaterials());
    root.addChild("Towers").add<MeshRenderer>(towers.build(), city::cityMaterials());
    root.setActive(false);
    return root;
}

/// The car that the player chose in the garage.
int chosenCar(const World& world) { return garage::carForPlay(world.host().prefs, isCar); }

// Three dialogs share one canvas: the picker, open from the start, and the pause and completion
// panels, both hidden. The buttons tell the manager what to do with the words "pause", "rest" and
// "resume", so a word changed here must change in setfunc too.
void rooftopScreen(Scene& scene, Gamemanager_rooftop& manager) {
    const auto canvas = ui::screen(scene, "Rooftop screen", layers::cityHud);
    // Before the panels, whose shades then lie over it: the back key answers the pause panel's Resume, and the
    // courses are chosen before anything is paused.
    const auto pause = ui::roundButton(canvas, icons::pause, "Pause", 80)
                           .at(ui::at::topLeft, {style::margin, style::margin})
                           .key(Key::Escape)
                           .onClick(manager, &Gamemanager_rooftop::setfunc, std::string_view("pause"));
    // The courses to choose from, before any is shown.
    const auto picker = ui::dialog(canvas, "Rooftop courses", 820);
    const auto grid = ui::grid(picker, 8, {88, 64}, "Courses");
    for (int number = 0; number < Gamemanager_rooftop::levelCount; ++number)
        ui::button(grid, {}, std::to_string(number + 1), ui::Tone::Plain)
            .named(fmt::format("Course {}", number + 1))
            .onClick(manager, &Gamemanager_rooftop::playCourse, number)
            .hides(picker);
    ui::button(picker, icons::home, "Home", ui::Tone::Plain).onClick(manager, &Gamemanager_rooftop::home);

    const auto paused = ui::dialog(canvas, "Paused", 560).hidden();
    pause.shows(paused);
    const auto pauseAnswers = ui::row(paused, "Pause answers").spacing(style::gap);
    ui::button(pauseAnswers, icons::home, "Home", ui::Tone::Plain).grow().onClick(manager, &Gamemanager_rooftop::home);
    ui::button(pauseAnswers, icons::replay, "Restart", ui::Tone::Plain)
        .grow()
        .onClick(manager, &Gamemanager_rooftop::setfunc, std::string_view("rest"));
    ui::button(pauseAnswers, icons::play, "Resume")
        .grow()
        .key(Key::Escape)
        .onClick(manager, &Gamemanager_rooftop::setfunc, std::string_view("resume"))
        .hides(paused);

    const auto done = ui::dialog(canvas, "Course complete!", 560).hidden();
    // Nothing on this screen opens this panel, so the manager is given a reference to it.
    manager.levelcomplete_panel = done.object();
    const auto doneAnswers = ui::row(done, "Complete answers").spacing(style::gap);
    ui::button(doneAnswers, icons::home, "Home", ui::Tone::Plain).grow().onClick(manager, &Gamemanager_rooftop::home);
    ui::button(doneAnswers, icons::replay, "Again")
        .grow()
        .key(Key::Enter)
        .onClick(manager, &Gamemanager_rooftop::setfunc, std::string_view("rest"));
}

} // namespace

void buildRooftop(Scene& scene) {
    World& world = scene.world();
    addSky(scene);
    addGround(scene);
    buildDrivingRig(scene);
    Object& courses = scene.create("Rooftops");
    // Set down a metre above the height of the first roofs and turned by 90 degrees to face +X,
    // the way the courses run.
    auto& car = vehicles::Zelt::SpawnZelt(world, fleetTemplate(chosenCar(world)), {0, baseHeight + 1, 0},
                                          fromEuler(0, 90, 0), true, true, true);
    Object& managerObject = scene.create("Rooftop manager");
    managerObject.setActive(false);
    auto& manager = managerObject.addWith<Gamemanager_rooftop>([&](Gamemanager_rooftop& rooftop) {
        rooftop.currentplayer = car.object();
        // Both lists grow in the same round, so levels[n] and spawnpositons[n] belong to one
        // course, and n is the number that the picker passes to playCourse.
        for (int number = 0; number < Gamemanager_rooftop::levelCount; ++number) {
            Ref<Object> start;
            rooftop.levels.push_back(addCourse(courses, number, roofCourses[std::size_t(number)], start));
            rooftop.spawnpositons.push_back(start);
        }
    });
    rooftopScreen(scene, manager);
}

// The endless road ---------------------------------------------------------------------------------------------------

namespace {

constexpr float roadWidth = 14;

/// A 50 m stretch of road with pavements and what stands beside it: towers, houses or trees.
Template roadTile(int kind) {
    // The tile starts at its origin and runs along +Z for tileLength, so tiles set that far apart
    // join. The kind is captured by value, since the function outlives this call.
    return {fmt::format("Road tile {}", kind + 1), [kind](Object& root) {
                const float length = Runner::tileLength;
                MeshBuilder road, sides;
                road.section(city::Asphalt).uvTiled({6, 6}).color(palette::asphalt);
                // Just above the ground that reaches to the horizon.
                road.panel({0, 0.03f, length / 2}, {roadWidth, length}, axis::up);
                road.section(city::Markings).color(palette::roadWhite);
                // Dashes of 5 m, one every 10 m from z = 2. On a 50 m tile the last ends at 47 and
                // the next tile's first starts 5 m later, so the rhythm holds across the joint.
                // They lie a centimetre above the asphalt, which keeps the two surfaces from
                // flickering.
                for (float z = 2; z < length; z += 10) road.panel({0, 0.04f, z + 2.5f}, {0.2f, 5}, axis::up);
                sides.section(city::Paving).uvTiled({4, 4}).color(palette::pavement);
                for (const float side : {-1.f, 1.f})
                    sides.box({side * (roadWidth / 2 + 3), 0.08f, length / 2}, {6, 0.16f, length});
                sides.section(kind == 2 ? city::Lawn : city::Plain).uvTiled({8, 8}).color(palette::grass);
                for (const float side : {-1.f, 1.f})
                    sides.panel({side * (roadWidth / 2 + 56), 0.03f, length / 2}, {100, length}, axis::up);
                // On a 50 m tile this gives two towers a side, from z = 6 and 28, or three houses
                // or trees, from 6, 22 and 38. The last house ends at 42 + 5 = 47 m, so nothing
                // juts into the next tile.
                for (const float side : {-1.f, 1.f})
                    for (float z = 6; z < length; z += kind == 0 ? 22 : 16) {
                        const float x = side * (roadWidth / 2 + 14);
                        if (kind == 0) {
                            sides.section(city::Glass).uvTiled({12, 14}).color(palette::glass);
                            sides.box({x, 20, z + 5}, {16, 40, 16});
                        } else if (kind == 1) {
                            sides.section(city::Windows).uvTiled({12, 12}).color(palette::brick);
                            sides.box({x, 5, z + 4}, {12, 10, 10});
                        } else {
                            sides.section(city::Plain).color(palette::bark);
                            sides.cylinder({x, 0, z + 4}, {x, 3, z + 4}, 0.3f);
                            sides.color(palette::grassDark).sphere({x, 4.5f, z + 4}, 2.4f, 8);
                        }
                    }
                root.add<MeshRenderer>(road.build(), city::cityMaterials());
                root.addChild("Sides").add<MeshRenderer>(sides.build(), city::cityMaterials());
            }};
}

} // namespace

void buildRunner(Scene& scene) {
    World& world = scene.world();
    addSky(scene);
    addGround(scene);
    Object& pools = scene.create("Pools");
    pools.add<openworld::PoolManager>();

    // A tile's length along the first, so that the road runs on behind the camera too.
    Object& runnerObject = scene.create("Runner", {0, 0, Runner::tileLength / 2});
    // The car that the player chose, parked on the runner and carried along by it.
    Object& car = world.instantiate(fleetTemplate(chosenCar(world)));
    car.setParent(runnerObject, Keep::LocalPose);
    car.setLocalPose({});
    // The car moves as the runner's child, so neither its controller nor the physics may drive it
    // as well. Each part is looked up first, and a car without it is left as it is.
    if (const auto controller = car.get<vehicles::Zelt_CarControllerV3>()) controller->setEnabled(false);
    if (const auto body = car.get<Body>()) body->kinematic = true;
    auto& engine = runnerObject.add<AudioSource>();
    engine.clip = sounds::engineVoice(38, 2).medium;
    engine.loop = true;
    engine.playOnEnable = true;
    auto& runner = runnerObject.addWith<Runner>([](Runner& road) {
        for (int kind = 0; kind < 3; ++kind) road.Tiles.push_back(roadTile(kind));
    });

    // A child of the runner, so it follows with no code of its own. From 3.2 m up and tilted 12
    // degrees down, it looks at the road 3.2 / tan 12 = 15 m ahead of itself, about 7.5 m beyond
    // the car's origin.
    Object& eye = runnerObject.addChild("Camera", {0, 3.2f, -7.5f}, fromEuler(12, 0, 0));
    eye.setTag(Camera::mainTag);
    auto& lens = eye.add<Camera>();
    lens.fieldOfView = 60;
    lens.farClip = 1200;

    const auto canvas = ui::screen(scene, "Runner screen", layers::cityHud);
    ui::roundButton(canvas, icons::home, "Home", 80)
        .at(ui::at::topLeft, {style::margin, style::margin})
        .caption("Home")
        .onClick(runner, &Runner::home);
    const auto hint = ui::heading(canvas, "Hold anywhere to speed up").named("Hint").at(ui::at::bottom, {0, 24});
    hint->shadow = style::textShadow;
}

} // namespace korvanta::content
