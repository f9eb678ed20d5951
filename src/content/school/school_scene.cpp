/*
 * Puts together the driving school's scene for the chosen level, along with the fly-over that
 * opens it. Each step feeds a later one: the HUD needs the rig's dashboard, the level layout needs
 * both the HUD and the car, and the fly-over takes over from the rig's camera, so it comes last.
 * The fly-over itself is two views worked out from the route, a camera of its own and a fade
 * through black, which its controller is given.
 */
#include "content/models/cars/fleet.h"
#include "content/school/school.h"
#include "content/school/school_parts.h"
#include "content/screens/driving/driving_screen.h"
#include "content/screens/layers.h"
#include "content/screens/theme.h"
#include "garage/chosen_car.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "school/signs.h"
#include "shell/menu/level_selection.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/companions/recorder.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/scene_kit/intro_flyover.h"

namespace korvanta::content {

namespace school {

namespace {

constexpr float introHeight = 38; ///< Metres above the road of the fly-over's two views.

Vec3 at(Vec2 p, float y = 0) { return {p.x, y, p.y}; }

/// The black that the fly-over fades through on its way to the car's camera.
Ref<Animator> introFade(Scene& scene) {
    // Built once and shared by later visits to the scene. The veil darkens for 0.9 seconds, stays
    // black until 1.1 and is clear again at 2.
    static const StateMachinePtr machine = [] {
        Clip fade{"Fade", 2};
        fade.drive({}, Curve::linear({{0, 0}, {0.9f, 1}, {1.1f, 1}, {2, 0}}), [](Object& veil, float a) {
            if (const auto group = veil.get<ui::CanvasGroup>()) group->alpha = a;
        });
        StateMachine graph;
        graph.layers = {{.states = {{.name = "Fade", .motion = share(std::move(fade))}}}};
        return share(std::move(graph));
    }();
    const auto canvas = ui::screen(scene, "Intro fade", layers::cutScenes);
    const auto veil = ui::veil(canvas, "Fade", colors::black);
    veil->catchesPointer = false;
    veil.object().add<ui::CanvasGroup>().alpha = 0;
    Animator& animator = veil.object().add<Animator>(machine);
    // Switched off here, so that the fade does not start with the scene; the fly-over's controller
    // holds it as its anim.
    animator.setEnabled(false);
    return animator;
}

} // namespace

void addIntroCamera(Scene& scene, const SchoolLevel& level, vehicles::Zelt_Camera& follow) {
    const std::vector<Vec2> way = laneRoute(level, false);
    const Vec2 &start = way.front(), &finish = way.back(), &second = way[1];
    // A unit vector, so the distances below are in metres. The route needs at least two points,
    // and its first two and last two must differ, or this and the division for the finish are by
    // zero.
    const Vec2 ahead = (second - start) / length(second - start);
    // Behind and above the start, looking along the route; then above the finish, looking back at the town.
    Object& first = scene.create("Intro view", at(start - ahead * 30.f, introHeight),
                                 lookRotation(at(start + ahead * 40.f) - at(start - ahead * 30.f, introHeight)));
    first.setTag("target");
    const Vec2 back = (way[way.size() - 2] - finish) / length(way[way.size() - 2] - finish);
    Object& last = scene.create("Intro view 2", at(finish - back * 20.f, introHeight + 10),
                                lookRotation(at(finish + back * 60.f) - at(finish - back * 20.f, introHeight + 10)));
    last.setTag("target2");

    Object& rig = scene.create("Intro camera", first.position(), first.rotation());
    auto& lens = rig.add<Camera>();
    lens.fieldOfView = 55;
    lens.farClip = 900;
    lens.depth = 1;
    const Ref<Camera> carLens = follow.thisCam;
    // The fly-over's camera draws in its place; the controller keeps the car's camera as cam.
    carLens->setEnabled(false);
    rig.addWith<vehicles::CameraController>([&](vehicles::CameraController& intro) {
        intro.transitionSpeed = 0.8f;
        intro.cam = carLens;
        intro.anim = introFade(scene);
    });
}

} // namespace school

void buildSchool(Scene& scene) {
    World& world = scene.world();
    const Preferences& prefs = world.host().prefs;
    const auto& levels = school::schoolLevels();
    // Counts from 0, and a number out of range plays the nearest level: 35 gives 29, the last one.
    const int number = clamp(static_cast<int>(shell::Levelselection::levelnum), 0, school::schoolLevelCount - 1);
    const school::SchoolLevel& level = levels[std::size_t(number)];
    const bool keepLeft = ::korvanta::school::keepsLeft(prefs);

    school::buildTown(scene);
    const DrivingRig rig = buildDrivingRig(scene);
    auto& car =
        vehicles::Zelt::SpawnZelt(world, fleetTemplate(garage::carForPlay(prefs, isCar)), {}, {}, false, true, true);
    const school::SchoolHud hud = school::buildSchoolHud(scene, level, number, rig.dashboard);
    school::layOutLevel(scene, level, number, hud, car, keepLeft);
    school::addIntroCamera(scene, level, rig.camera);
}

} // namespace korvanta::content
