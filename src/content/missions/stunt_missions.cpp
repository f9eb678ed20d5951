#include "content/missions/mission_props.h"
#include "content/missions/stunt_courses.h"
#include "content/models/mesh_builder.h"
#include "content/tables/street_plan.h"
#include "content/tables/stunt_courses.h"
#include "missions/mission_marker.h"
#include "openworld/open_world_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/stunts/ramp_flight.h"
#include "vehicles/stunts/slow_motion.h"

namespace korvanta::content {

using openworld::openWorldManager;

namespace {

constexpr Color stuntColor = rgb(0xff7a14);
/// The spiral road's width, in metres.
constexpr float spiralWidth = 11;
using city::spiralPoint;
using city::spiralTurn;

/// The road that winds down from where every course ends into the park, with glowing rails, and what waits at its
/// foot: the city's traffic back and the course gone.
Object& addSpiral(Scene& scene) {
    Object& spiral = scene.create("Stunt spiral");
    Path way;
    for (float angle = 0; angle < spiralTurn; angle += 0.04f) way.push_back(spiralPoint(angle));
    // Down to its foot, and straight out onto the lawn, level: the way no longer winds on past the foot, whose rails
    // then lay across the way out.
    const Vec3 foot = spiralPoint(spiralTurn);
    way.push_back(foot);
    way.push_back(foot + Vec3{0, 0, 14});
    MeshBuilder road;
    const float half = spiralWidth / 2;
    road.sweep({{-half, 0.05f}, {half, 0.05f}, {half, -0.6f}, {-half, -0.6f}}, way, Caps::None);
    const MeshPtr surface = road.build();
    static const MaterialPtr asphalt = glossyMaterial(rgb(0x2b3145), 0.35f);
    spiral.add<MeshRenderer>(surface, asphalt).drawDistance = 1200;
    spiral.add<MeshCollider>(surface);
    MeshBuilder rails;
    for (const float side : {-1.f, 1.f})
        rails.sweep(
            {{side * half - 0.2f, 0}, {side * half + 0.2f, 0}, {side * half + 0.2f, 0.8f}, {side * half - 0.2f, 0.8f}},
            way, Caps::Both);
    const MeshPtr edges = rails.build();
    static const MaterialPtr glow = [] {
        MaterialPtr material = unlitMaterial(rgb(0xff7a14));
        material->setColor(property::emission, rgb(0xff7a14));
        return material;
    }();
    Object& railing = spiral.addChild("Rails");
    railing.add<MeshRenderer>(edges, glow).drawDistance = 1200;
    railing.add<MeshCollider>(edges);
    return spiral;
}

void addStuntCamera(openWorldManager& manager) {
    Object& pivot = manager.camer_zelt->object().child(0);
    while (pivot.childCount() < 2) pivot.addChild("Spare view");
    // Low at the side and ahead of the car, which the rig holds some 9 m in front and 3 m below it, looking back at it
    // as it flies.
    const Vec3 low{6, -1.5f, 15};
    Object& view = pivot.addChild("Stunt view", low, fromEuler(7, -135, 0));
    Camera& lens = view.add<Camera>();
    lens.fieldOfView = 62;
    lens.farClip = 1200;
    // It glides between its own spot and two others, at the far side and higher up, while a ramp slows time or
    // films the car.
    view.addWith<vehicles::slowlerb>([&](vehicles::slowlerb& rig) {
        rig.cam = view;
        rig.lerb = {pivot.addChild("Stunt view spot", low, view.localRotation()),
                    pivot.addChild("Stunt view far side", {-low.x, low.y, low.z}, fromEuler(7, 135, 0)),
                    pivot.addChild("Stunt view high", {4, 5, 16}, fromEuler(40, -150, 0))};
    });
    view.setActive(false);
}

} // namespace

void addStuntMissions(Scene& scene, openWorldManager& manager, const Ref<Object>& offer,
                      const Ref<ui::Text>& objective) {
    manager.spiral = addSpiral(scene);
    addStuntCamera(manager);
    Object& places = scene.create("Stunt courses");
    int level = 0;
    for (const city::MarkerSpot& spot : city::cityPlan().markerSpots) {
        if (spot.kind != city::MissionKind::Stunt || level >= int(city::stuntCourses().size())) continue;
        Object& marker =
            manager.openworldcheck->addChild(std::to_string(level), spot.spot.position, fromEuler(0, spot.spot.yaw, 0));
        marker.add<BoxCollider>(Vec3{8, 4, 8}, Vec3{0, 2, 0}).setTrigger();
        marker.addWith<missions::stuntmode_trigger>([&](missions::stuntmode_trigger& trigger) {
            trigger.stuntmode = true;
            trigger.stunt_mode_canvas = offer;
            trigger.objective = objective;
        });
        addMarkerLook(marker, icons::flame, stuntColor, "Mega Ramp Stunt");
        const Vec3 start = city::spiralTop - Vec3{0, 0, stuntCourseLength(level)};
        manager.Stunt_levels.push_back(stuntCourse(level));
        manager.level_spawnpoints.push_back(places.addChild("Course " + std::to_string(level), start));
        manager.spawnpositons.push_back(places.addChild("Start " + std::to_string(level), start + Vec3{0, 0.6f, 8}));
        ++level;
    }
    // At the spiral's foot, the way back: the city's traffic returns, and the course goes.
    const Vec3 foot = spiralPoint(spiralTurn) + Vec3{0, 2, 8};
    Object& back = scene.create("Back from the sky", foot);
    back.add<BoxCollider>(Vec3{spiralWidth + 2, 4, 3}).setTrigger();
    back.setTag("crossed");
    back.add<vehicles::distroy_prefeb>();
}

} // namespace korvanta::content
