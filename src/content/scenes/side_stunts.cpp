#include "content/models/city/city_materials.h"
#include "content/models/city/prop_meshes.h"
#include "content/scenes/city.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/render/scenery.h"

namespace korvanta::content {

using namespace city;

namespace {

/// A ramp, where it stands and which way it rises.
struct RampPlace {
    Vec2 at;
    float yaw;
    float width, length, height;
};

/// On the verge beyond the ring road and on the quay, where a car can leave the road and land back on it.
constexpr RampPlace ramps[] = {
    {{-300, 458}, 90, 6, 14, 2.6f}, {{250, 458}, -90, 6, 14, 2.6f},  {{458, 120}, 180, 6, 16, 3.2f},
    {{-458, -150}, 0, 6, 16, 3.2f}, {{-300, -461}, 90, 8, 18, 3.6f}, {{-120, -461}, -90, 8, 18, 3.6f},
};

Vec3 at(Vec2 point, float height = 0) { return {point.x, height, point.y}; }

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
            }
            Object& tyres = root.addChild(
                "Tyres", ramp.pointToWorld({side * (place.width / 2 + 0.8f), 0, place.length / 2 - 0.5f}));
            tyres.setLayer(cityLayers::props).add<MeshRenderer>(props::tyreStack().near, cityMaterials()).drawDistance =
                120;
            tyres.add<BoxCollider>(Vec3{0.8f, 1, 0.8f}, Vec3{0, 0.5f, 0});
        }
    }
    mergeScenery(root, 128);
}

} // namespace korvanta::content
