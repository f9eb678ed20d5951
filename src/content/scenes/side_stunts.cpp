#include "common/tags.h"
#include "content/missions/mission_props.h"
#include "content/models/city/city_materials.h"
#include "content/models/city/prop_meshes.h"
#include "content/scenes/city.h"
#include "content/tables/side_stunt_ramps.h"
#include "missions/mission_end.h"
#include "openworld/environment/scene_switches.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/render/scenery.h"

namespace korvanta::content {

using namespace city;

namespace {

const auto& ramps = sideStuntRamps;

Vec3 at(Vec2 point, float height = 0) { return {point.x, height, point.y}; }

/// Metres above the ground, and beyond the ramp's lip, of the volume that a jump flies through.
constexpr float finishLow = 2.6f, finishHigh = 9, finishFrom = 3, finishTo = 16;

void addRoadsideFinish(Object& root, const RampPlace& place) {
    const Quat facing = fromEuler(0, place.yaw, 0);
    const float middle = place.length / 2 + (finishFrom + finishTo) / 2;
    Object& finish =
        root.addChild("Roadside stunt", at(place.at) + facing * Vec3{0, (finishLow + finishHigh) / 2, middle}, facing);
    finish.setLayer(cityLayers::props);
    finish.add<BoxCollider>(Vec3{place.width + 4, finishHigh - finishLow, finishTo - finishFrom}).setTrigger();
    finish.add<missions::roadsidestuntcomplete>();
    addRoadsideHoop(finish, place.width);
}

} // namespace

void buildSideStunts(Scene& scene) {
    Object& root = scene.create(cityNames::stunts);
    for (const RampPlace& place : ramps) {
        Object& ramp = root.addChild("Ramp", at(place.at), fromEuler(0, place.yaw, 0)).setLayer(cityLayers::props);
        const MeshPtr mesh = props::rampMesh(place.width, place.length, place.height);
        ramp.add<MeshRenderer>(mesh, cityMaterials()).drawDistance = 300;
        ramp.add<MeshCollider>(mesh);
        // Cones lead up to it and tyres stand at its sides.
        for (const float side : {-1.f, 1.f}) {
            for (int i = 1; i <= 3; ++i) {
                Object& cone = root.addChild("Cone", ramp.pointToWorld({side * (place.width / 2 + 0.6f), 0,
                                                                        -place.length / 2 - 3.f * float(i)}));
                cone.setLayer(cityLayers::props).add<MeshRenderer>(props::cone().near, cityMaterials()).drawDistance =
                    90;
                cone.add<BoxCollider>(Vec3{0.45f, 0.75f, 0.45f}, Vec3{0, 0.37f, 0});
                cone.setTag(tags::obstacle);
            }
            Object& tyres = root.addChild(
                "Tyres", ramp.pointToWorld({side * (place.width / 2 + 0.8f), 0, place.length / 2 - 0.5f}));
            tyres.setLayer(cityLayers::props).add<MeshRenderer>(props::tyreStack().near, cityMaterials()).drawDistance =
                120;
            tyres.add<BoxCollider>(Vec3{0.8f, 1, 0.8f}, Vec3{0, 0.5f, 0});
        }
    }
    mergeScenery(root, 128);
    // Three of them are stunts that pay: a hoop over the landing, which a car only flies through from the ramp.
    for (const std::size_t k : {0, 3, 5}) addRoadsideFinish(root, ramps[k]);
    // Off while a race, a time challenge or a spider mission runs, so that none of them ends in a roadside stunt.
    scene.create("Stunt switch").add<openworld::activeon>().stunts.push_back(root);
}

} // namespace korvanta::content
