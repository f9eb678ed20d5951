/*
 * Turns a Look into meshes on a skeleton in two ways. A Figure merges the worn things and the body
 * into one mesh for near and one for far, with shapes and colours fixed in the vertices.
 * addDressedBody keeps a mesh for each piece, with colours in materials and shapes as weights that
 * can still change. Either way the skeleton is built first, because addSkin binds each mesh to the
 * Hips it finds below the model.
 */
#include "content/models/people/person.h"

#include "platform/core/per_run.h"

namespace korvanta::content {

namespace {

constexpr float farFrom = 18; ///< Metres.

// One colour for each section in order. The white at the end leaves a fourth section in its own
// colours.
std::array<Color, dyeCount> colorsOf(const Dyes& dyes) { return {dyes.main, dyes.trim, dyes.extra, colors::white}; }

Dyes bodyDyes(const Look& look) { return {look.skin, look.hair, look.eyes}; }

Dyes dyesOf(const Look::Worn& worn, const Look& look) {
    Dyes dyes = worn.dyes;
    // Only Main is replaced, so the tie of a ponytail keeps the trim from the look.
    if (worn.slot == Slot::Hair || worn.slot == Slot::Beard) dyes.main = look.hair;
    return dyes;
}

/// Adds a piece for good in its colours and the look's shape.
void bakeInto(Mesh& whole, Mesh piece, const Dyes& dyes, const Look& look) {
    for (const Look::Shape& wanted : look.shapes) {
        const auto shape = std::ranges::find(piece.blendShapes, wanted.name, &BlendShape::name);
        // Each piece must have each shape that the look names, even hair and shoes.
        if (shape == piece.blendShapes.end()) fail("no blend shape \"" + wanted.name + '"');
        for (const BlendShape::Offset& offset : shape->offsets)
            piece.positions[offset.vertex] += offset.position * wanted.weight;
    }
    // Taken before anything is appended, because the piece's indices count from its own first
    // vertex.
    const auto first = std::uint32_t(whole.positions.size());
    const auto append = [](auto& to, const auto& from) { to.insert(to.end(), from.begin(), from.end()); };
    append(whole.positions, piece.positions);
    append(whole.normals, piece.normals);
    append(whole.skin, piece.skin);
    whole.colors.resize(whole.positions.size());
    for (std::uint32_t i = 0; i < piece.indices.size(); ++i) {
        // Counts the starts at or before this index, so the list must leave out the first section.
        // With starts of 300 and 420, index 299 gives 0, Main, and 300 gives 1, Trim. A vertex
        // shared by two sections would keep the colour of the later one.
        const std::size_t section = std::ranges::upper_bound(piece.sectionStarts, i) - piece.sectionStarts.begin();
        const std::uint32_t vertex = piece.indices[i];
        whole.colors[first + vertex] = toRgba8(toColor(piece.colors[vertex]) * colorsOf(dyes)[section]);
        whole.indices.push_back(first + vertex);
    }
    // The last piece's bones stand for the whole mesh, which is right only if the pieces list the
    // same bones in the same order.
    whole.boneNames = std::move(piece.boneNames);
    whole.bindPoses = std::move(piece.bindPoses);
}

MeshPtr baked(const Look& look, Detail detail) {
    auto whole = std::make_shared<Mesh>();
    Cover cover;
    for (const Look::Worn& worn : look.worn) {
        const Wearable& item = wearable(worn.slot, worn.name);
        // Skipped before its cover is added, so that the body does not count the socks as hiding
        // anything.
        if (worn.slot == Slot::Socks && detail == Detail::Far) continue;
        cover = cover.with(item.cover);
        bakeInto(*whole, std::move(*item.mesh(look.sex, detail)), dyesOf(worn, look), look);
    }
    // The body comes last because it needs the cover of the whole outfit.
    bakeInto(*whole, std::move(*bodyMesh(look.sex, detail, cover)), bodyDyes(look), look);
    return whole;
}

SkinnedMeshRenderer& addSkin(Object& model, std::string_view name, MeshPtr mesh, List<MaterialPtr> materials) {
    auto& skin = model.addChild(name).add<SkinnedMeshRenderer>(std::move(mesh), std::move(materials));
    return skin.bindBones(*model.findBelow(bone::name(bone::Hips)));
}

} // namespace

Figure::Figure(const Look& look) : sex(look.sex), near(baked(look, Detail::Near)), far(baked(look, Detail::Far)) {}

SkinnedMeshRenderer& addFigure(Object& model, const Figure& figure) {
    // One material serves these figures, since their colours are in the vertices.
    static PerRun<MaterialPtr> plain(+[] { return litMaterial(); });
    humanSkeleton(figure.sex)->build(model);
    SkinnedMeshRenderer& skin = addSkin(model, "Figure", figure.near, {*plain});
    skin.farMeshes = {{farFrom, figure.far}};
    return skin;
}

BlobShadow& addPersonShadow(Object& person) {
    BlobShadow& shadow = person.add<BlobShadow>(Vec2{0.75f});
    shadow.strength = 0.45f;
    return shadow;
}

SkinnedMeshRenderer& addPiece(Object& model, std::string_view name, MeshPtr mesh, const Dyes& dyes) {
    List<MaterialPtr> materials;
    // New materials for each piece, so that a change of tint does not reach other people.
    for (const Color& color : colorsOf(dyes)) materials.emplace_back(litMaterial())->setColor(property::tint, color);
    return addSkin(model, name, std::move(mesh), std::move(materials));
}

SkinnedMeshRenderer& addDressedBody(Object& model, const Look& look) {
    const auto add = [&](std::string_view name, MeshPtr mesh, const Dyes& dyes) -> SkinnedMeshRenderer& {
        SkinnedMeshRenderer& piece = addPiece(model, name, std::move(mesh), dyes);
        for (const auto& [shape, weight] : look.shapes)
            piece.setBlendShapeWeight(piece.blendShapeIndex(shape), weight * SkinnedMeshRenderer::fullWeight);
        return piece;
    };
    humanSkeleton(look.sex)->build(model);
    SkinnedMeshRenderer& body = add("Body", bodyMesh(look.sex), bodyDyes(look));
    for (const Look::Worn& worn : look.worn)
        add(worn.name, wearable(worn.slot, worn.name).mesh(look.sex), dyesOf(worn, look));
    return body;
}

} // namespace korvanta::content
