/*
 * Fills part of the harbour's yard with rows of container stacks, then merges them as scenery. One
 * random sequence with a fixed seed decides which places stay empty, how high each stack is and
 * how its boxes sit, so an extra draw anywhere changes every choice after it.
 */
#include "content/models/city/city_materials.h"
#include "content/models/city/prop_meshes.h"
#include "content/scenes/city.h"
#include "content/tables/street_plan.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/render/scenery.h"

namespace korvanta::content {

using namespace city;

void buildContainers(Scene& scene) {
    Object& root = scene.create(cityNames::containers);
    const StreetPlan& plan = cityPlan();
    const auto harbour = std::ranges::find(plan.blocks, Use::Harbour, &Block::use);
    // A plan with no harbour leaves the root object in the scene, but empty.
    if (harbour == plan.blocks.end()) return;
    // Rows of stacks in the yard's south half, between the painted lanes, with room to drive between rows.
    const Rect& lot = harbour->lot;
    Random random(33);
    const Vec3 size = props::containerSize;
    for (float x = lot.min.x + 17; x + 10 < lot.max.x; x += 14) {
        for (float z = lot.min.y + 10; z < lot.min.y + 40; z += size.z + 1.2f) {
            if (random.chance(0.25f)) continue;
            const int high = random.range(1, 4);
            Object& stack = root.addChild("Containers", {x, plan.kerbHeight, z}).setLayer(cityLayers::props);
            for (int level = 0; level < high; ++level) {
                Object& box = stack.addChild("Container", {random.range(-0.1f, 0.1f), size.y * float(level), 0},
                                             fromEuler(0, random.range(-1.5f, 1.5f), 0));
                const props::Model& model = props::container(random.range(0, 9));
                auto& renderer = box.add<MeshRenderer>(model.near, cityMaterials());
                renderer.drawDistance = 400;
                renderer.farMeshes.push_back({60, model.far});
            }
            // One collider serves the whole stack and ignores the boxes' small shifts and turns.
            // Its centre is half way up: three boxes 2.5 high would give a height of 7.5 and a
            // centre at 3.75.
            stack.add<BoxCollider>(Vec3{size.x, size.y * float(high), size.z}, Vec3{0, size.y * float(high) / 2, 0});
        }
    }
    mergeScenery(root, 128);
}

} // namespace korvanta::content
