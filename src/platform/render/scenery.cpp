/*
 * Merges the plain mesh renderers below a root into one static renderer for each group that can
 * share a draw. Each section of a part is looked up by its Kind, which finds or creates a block,
 * and its triangles are then appended there in the root's space. Far meshes are merged level by
 * level in the same way. Trimming comes last, once nothing more will be appended.
 */
#include "platform/render/scenery.h"

#include "platform/render/renderer.h"
#include "platform/render/vertex.h"

#include <map>

namespace korvanta::inline render {

namespace {

/// What renderers must share to become one.
struct Kind {
    int blockX, blockZ, material, layer, sortingOrder;
    bool castsShadow;
    float drawFrom, drawDistance;
    std::vector<float> detailDistances;

    // Orders the map of blocks, so a new field that must keep renderers apart only has to be added
    // above.
    auto operator<=>(const Kind&) const = default; // NOLINT(modernize-use-nullptr): it compares no pointer
};

/// Appends one section, with only the vertices that it uses.
void append(Mesh& merged, const Mesh& part, int section, const Mat4& placing) {
    constexpr std::uint32_t unused = ~0u;
    const std::vector<Vertex> vertices = verticesOf(part);
    const Mat3 turning = normalMatrixOf(placing);
    // A placing that mirrors, such as a scale of -1 on one axis, turns triangles inside out, so
    // their corners are then read backwards: 0, 1, 2 become 2, 1, 0.
    const bool mirrored = determinant(Mat3(placing)) < 0;
    std::vector<std::uint32_t> newIndex(vertices.size(), unused);
    const auto [first, count] = sectionOf(part, section);
    // Rounds down to whole triangles, so 8 indices give 6.
    for (std::uint32_t i = 0; i < count / 3 * 3; ++i) {
        const std::uint32_t old = part.indices[first + (mirrored ? i / 3 * 3 + 2 - i % 3 : i)];
        // A vertex is copied at its first use and found again through newIndex afterwards, so
        // corners that shared a vertex still do.
        if (newIndex[old] == unused) {
            newIndex[old] = static_cast<std::uint32_t>(merged.positions.size());
            merged.positions.emplace_back(placing * Vec4(vertices[old].position, 1));
            merged.normals.push_back(turning * vertices[old].normal);
            merged.uvs.push_back(vertices[old].uv);
            merged.colors.push_back(vertices[old].color);
        }
        merged.indices.push_back(newIndex[old]);
    }
}

/// Gives up the room that a merged mesh's lists kept for growing: most blocks wait long before they are drawn.
void trim(Mesh& merged) {
    merged.positions.shrink_to_fit();
    merged.normals.shrink_to_fit();
    merged.uvs.shrink_to_fit();
    merged.colors.shrink_to_fit();
    merged.indices.shrink_to_fit();
}

class Merger {
public:
    Merger(Object& top, float size) : root(top), toRoot(inverse(top.matrix())), blockSize(size) {}

    void take(MeshRenderer& part) {
        const Mat4 placing = toRoot * part.object().matrix();
        for (int section = 0; section < part.mesh->sectionCount(); ++section) {
            // Sections beyond the last material use the last one: with 3 sections and 2 materials,
            // sections 1 and 2 both take material 1. This needs at least one material, which
            // canMerge ensures.
            const MaterialPtr& material = part.materials[std::min(section, part.materials.count() - 1)];
            MeshRenderer& block = blockFor(part, material);
            append(*block.mesh, *part.mesh, section, placing);
            // The block has every level of this part, since the detail distances belong to its
            // Kind. A level without a mesh adds nothing, so the part is gone from the block at
            // that distance.
            for (int level = 0; level < part.farMeshes.count(); ++level)
                if (const MeshPtr& far = part.farMeshes[level].mesh)
                    append(*block.farMeshes[level].mesh, *far, section, placing);
        }
        part.setEnabled(false);
    }

    void trimBlocks() {
        for (const auto& [kind, block] : blocks) {
            trim(*block->mesh);
            for (const DetailLevel& level : block->farMeshes) trim(*level.mesh);
        }
    }

private:
    Kind kindOf(const MeshRenderer& part, const MaterialPtr& material) {
        if (!materials.contains(material)) materials.push_back(material);
        // Rounding down keeps blocks equal in size across zero: with blocks of 64, a centre at -10
        // falls in block -1 and one at 70 in block 1. The whole part's centre decides, so a part
        // may reach over the edge of its block.
        const Vec3 block = floor(part.bounds().center() / blockSize);
        Kind kind{roundToInt(block.x),   roundToInt(block.z), materials.indexOf(material),
                  part.object().layer(), part.sortingOrder,   part.castsShadow,
                  part.drawFrom,         part.drawDistance};
        for (const DetailLevel& level : part.farMeshes) kind.detailDistances.push_back(level.distance);
        return kind;
    }

    MeshRenderer& blockFor(const MeshRenderer& part, const MaterialPtr& material) {
        const Kind kind = kindOf(part, material);
        MeshRenderer*& block = blocks[kind];
        if (block) return *block;
        Object& holder = root.addChild("Merged scenery").setLayer(kind.layer);
        block = &holder.add<MeshRenderer>(std::make_shared<Mesh>(Mesh{.drawOnly = true}), material);
        block->sortingOrder = kind.sortingOrder;
        block->castsShadow = kind.castsShadow;
        block->drawFrom = kind.drawFrom;
        block->drawDistance = kind.drawDistance;
        for (const float distance : kind.detailDistances)
            block->farMeshes.push_back({distance, std::make_shared<Mesh>(Mesh{.drawOnly = true})});
        // The mesh is still empty here. That does no harm, as the stage measures static newcomers
        // only when it is next queried.
        block->setStatic();
        return *block;
    }

    Object& root;
    Mat4 toRoot;
    float blockSize;
    List<MaterialPtr> materials;
    std::map<Kind, MeshRenderer*> blocks;
};

bool canMerge(const MeshRenderer& part) {
    // The exact type is asked for, because a derived renderer may draw in a way that a merged mesh
    // cannot repeat. Overrides and beforeDraw belong to a single renderer and would be lost.
    return typeid(part) == typeid(MeshRenderer) && part.isEnabled() && part.mesh && !part.materials.empty() &&
           part.overrides.empty() && part.beforeDraw.empty();
}

} // namespace

void mergeScenery(Object& root, float blockSize) {
    Merger merger(root, blockSize);
    for (const Ref<MeshRenderer>& part : root.getAllInChildren<MeshRenderer>())
        if (canMerge(*part)) merger.take(*part);
    merger.trimBlocks();
}

} // namespace korvanta::inline render
