/*
 * Poses a skinned mesh in two stages. The first applies the blend shapes and measures the vertices
 * of each bone, and is cached for the near mesh and one far mesh. The second blends the bones'
 * current matrices for every vertex, each time the mesh is submitted or its posed vertices are
 * asked for. Bounds need only the first stage and the matrices, so culling does not pose any
 * vertices.
 */
#include "platform/render/skinned_mesh_renderer.h"

#include "platform/render/draw_list.h"

namespace korvanta::inline render {

namespace {

void applyShape(const BlendShape& shape, float share, std::vector<Vertex>& vertices) {
    if (share == 0) return;
    for (const BlendShape::Offset& offset : shape.offsets) {
        Vertex& vertex = vertices.at(offset.vertex);
        vertex.position += offset.position * share;
        vertex.normal += offset.normal * share;
    }
}

BoneWeights weightsOf(const Mesh& mesh, std::size_t vertex) {
    return vertex < mesh.skin.size() ? mesh.skin[vertex] : BoneWeights{};
}

} // namespace

SkinnedMeshRenderer& SkinnedMeshRenderer::bindBones(Object& skeleton) {
    if (!mesh) fail("no mesh to bind on \"" + name() + '"');
    rootBone = skeleton;
    bones.clear();
    // Bones keep the order of the mesh's names, because the skin refers to them by index.
    for (const std::string& bone : mesh->boneNames)
        bones.push_back(skeleton.name() == bone ? Ref<Object>(skeleton) : skeleton.findBelow(bone));
    return *this;
}

int SkinnedMeshRenderer::blendShapeIndex(std::string_view shape) const {
    if (!mesh) return -1;
    const auto found = std::ranges::find(mesh->blendShapes, shape, &BlendShape::name);
    return found == mesh->blendShapes.end() ? -1 : static_cast<int>(found - mesh->blendShapes.begin());
}

void SkinnedMeshRenderer::setBlendShapeWeight(int index, float weight) {
    weights.resize(mesh ? mesh->blendShapes.size() : 0);
    // Only a real change empties both cached meshes, so setting the same weight every frame costs
    // no reshaping.
    if (std::exchange(weights[index], weight) != weight) *shapes = {};
}

const SkinnedMeshRenderer::Shaped& SkinnedMeshRenderer::shaped(const MeshPtr& shown) const {
    Shaped& kept = (*shapes)[shown == mesh ? 0 : 1];
    if (kept.mesh == shown && kept.revision == shown->revision) return kept;

    Shaped made{shown, shown->revision, verticesOf(*shown)};
    // Weights are kept in the order of the near mesh's shapes, so a far mesh finds its own by
    // name. A shape that the near mesh lacks gets index -1 and thus weight 0. A weight of 50
    // applies half of each offset.
    for (const BlendShape& shape : shown->blendShapes)
        applyShape(shape, blendShapeWeight(blendShapeIndex(shape.name)) / fullWeight, made.vertices);
    for (std::size_t i = 0; i < made.vertices.size(); ++i) {
        const BoneWeights skin = weightsOf(*shown, i);
        for (int k = 0; k < 4; ++k) {
            // The first bone counts even at weight 0, so every vertex lies in at least one bone's
            // bounds.
            if (k > 0 && skin.weights[k] == 0) continue;
            if (skin.bones[k] >= made.boneBounds.size()) made.boneBounds.resize(skin.bones[k] + 1u);
            made.boneBounds[skin.bones[k]].include(made.vertices[i].position);
        }
    }
    return kept = std::move(made);
}

Mat4 SkinnedMeshRenderer::boneMatrix(const Mesh& shown, std::size_t bone) const {
    const Object* joint = bone < bones.size() && bone < shown.bindPoses.size() ? bones.data()[bone].get() : nullptr;
    // The bind pose takes a vertex from the mesh's space into the bone's, and the joint's matrix
    // takes it on into the world. Without a joint or a bind pose the vertex follows this object.
    return joint ? joint->matrix() * shown.bindPoses[bone] : object().matrix();
}

Bounds SkinnedMeshRenderer::bounds() const {
    Bounds all;
    if (!mesh) return all;
    const std::vector<Bounds>& parts = shaped(mesh).boneBounds;
    // A vertex blended between bones lies between the places where each would put it, so the
    // joined boxes hold it as long as its weights are not negative and add up to 1.
    for (std::size_t bone = 0; bone < parts.size(); ++bone)
        if (!parts[bone].empty()) all.include(parts[bone].transformed(boneMatrix(*mesh, bone)));
    return all;
}

// On the processor: a software rasteriser is no faster at it, and this way there is no limit on bones.
std::vector<Vertex> SkinnedMeshRenderer::pose(const MeshPtr& shown) const {
    if (!shown) return {};
    const Shaped& rest = shaped(shown);
    // Shaping has made room for every bone with a weight, so the lookups below stay in range.
    std::vector<Mat4> matrices(rest.boneBounds.size());
    for (std::size_t bone = 0; bone < matrices.size(); ++bone) matrices[bone] = boneMatrix(*shown, bone);

    std::vector<Vertex> posed = rest.vertices;
    for (std::size_t i = 0; i < posed.size(); ++i) {
        const BoneWeights skin = weightsOf(*shown, i);
        Vec4 position, normal;
        for (int k = 0; k < 4; ++k) {
            if (skin.weights[k] == 0) continue;
            const Mat4& m = matrices[skin.bones[k]];
            const Vec3 p = posed[i].position, n = posed[i].normal;
            // Bones that would put a vertex at x = 2 and x = 6, with weights 0.75 and 0.25, leave
            // it at 3.
            position += (m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3]) * skin.weights[k];
            // A normal is a direction, so the matrix's translation is left out.
            normal += (m[0] * n.x + m[1] * n.y + m[2] * n.z) * skin.weights[k];
        }
        posed[i].position = Vec3(position);
        posed[i].normal = Vec3(normal);
    }
    return posed;
}

void SkinnedMeshRenderer::submit(DrawList& list, float distance) {
    const MeshPtr& shown = meshAt(distance, list.view);
    list.addMesh(*this, shown, pose(shown));
}

} // namespace korvanta::inline render
