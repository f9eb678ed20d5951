// Crates and oil drums that break when they are struck, and the pieces that they break into.
#include "content/templates/breakable_props.h"

#include "common/tags.h"
#include "content/models/city/city_materials.h"
#include "content/models/mesh_builder.h"
#include "content/palette.h"
#include "content/scenes/city.h"
#include "content/sounds/prop_sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/physics/breakable.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

namespace korvanta::content {

namespace {

using namespace city;

constexpr float drumRadius = 0.3f, drumHeight = 0.9f;
/// Beyond this they are not drawn.
constexpr float propDistance = 90;
/// How much further than its sides a crate feels a car coming, so that it gives way before the car meets it.
constexpr float crateReach = 0.35f;
constexpr Color plank = rgb(0xc8955a), frame = rgb(0x8a5a32);

MeshRenderer& draw(Object& holder, const MeshPtr& mesh) {
    auto& renderer = holder.add<MeshRenderer>(mesh, cityMaterials());
    renderer.drawDistance = propDistance;
    return renderer;
}

/// A slatted crate standing on the ground, its frame darker than its boards.
const MeshPtr& crateMesh() {
    static const MeshPtr mesh = [] {
        MeshBuilder b;
        const float s = crateSide, h = s / 2, beam = 0.08f;
        b.section(Plain).color(plank).box({0, h, 0}, Vec3{s - 0.02f});
        b.color(frame);
        for (const float x : {-1.f, 1.f})
            for (const float z : {-1.f, 1.f}) {
                const float at = h - beam / 2;
                b.box({x * at, h, z * at}, {beam, s, beam});       // the uprights
                b.box({x * at, beam / 2, 0}, {beam, beam, s});     // along the foot
                b.box({x * at, s - beam / 2, 0}, {beam, beam, s}); // and the top
                b.box({0, z < 0 ? beam / 2 : s - beam / 2, x * at}, {s, beam, beam});
            }
        // A board across the middle of each side.
        for (int side = 0; side < 4; ++side) {
            const float yaw = 90.f * float(side);
            b.at({0, 0, 0}, {0, yaw, 0}).box({0, h, h + 0.01f}, {s - 2 * beam, 0.12f, 0.03f}).at({});
        }
        return b.build();
    }();
    return mesh;
}

/// An oil drum, ribbed round its middle, in one of a few paints.
const MeshPtr& drumMesh(int look) {
    static const std::array<MeshPtr, 3> meshes = [] {
        std::array<MeshPtr, 3> made;
        const Color paints[] = {rgb(0xd64541), rgb(0x2f6fd6), rgb(0x3a9a5b)};
        for (int i = 0; i < 3; ++i) {
            MeshBuilder b;
            b.section(Gloss).color(paints[i]).cylinder({}, {0, drumHeight, 0}, drumRadius, 14);
            for (const float y : {drumHeight / 3, 2 * drumHeight / 3})
                b.cylinder({0, y - 0.02f, 0}, {0, y + 0.02f, 0}, drumRadius + 0.015f, 14);
            b.section(Plain)
                .color(palette::steel)
                .cylinder({0, drumHeight, 0}, {0, drumHeight + 0.01f, 0}, drumRadius - 0.03f, 14);
            b.color(palette::rubber).cylinder({0.14f, drumHeight, 0}, {0.14f, drumHeight + 0.03f, 0}, 0.04f, 8);
            made[std::size_t(i)] = b.build();
        }
        return made;
    }();
    return meshes[std::size_t(look % 3)];
}

/// A piece of what broke: a loose body that tumbles and is cleared away with the rest.
void addPiece(Object& pieces, Vec3 at, Vec3 euler, Vec3 size, const MeshPtr& mesh, float mass) {
    Object& piece = pieces.addChild("Piece", at, fromEuler(euler));
    piece.setLayer(cityLayers::props);
    draw(piece, mesh);
    piece.add<BoxCollider>(size);
    piece.add<Body>().mass = mass;
}

MeshPtr boardMesh(Vec3 size, Color color, int section) {
    MeshBuilder b;
    b.section(section).color(color).box({}, size);
    return b.build();
}

/// The crate's boards, where its sides stood.
Template crateBoards() {
    return {"Crate boards", [](Object& root) {
                const Vec3 board{crateSide - 0.1f, 0.28f, 0.05f};
                static const MeshPtr light = boardMesh(board, plank, Plain), dark = boardMesh(board, frame, Plain);
                const float h = crateSide / 2;
                for (int side = 0; side < 4; ++side)
                    for (int row = 0; row < 2; ++row) {
                        const float yaw = 90.f * float(side);
                        const Vec3 out = fromEuler(0, yaw, 0) * Vec3{0, 0, h};
                        addPiece(root, out + Vec3{0, 0.25f + 0.4f * float(row), 0}, {0, yaw, 0}, board,
                                 row ? light : dark, 3);
                    }
                addPiece(root, {0, crateSide, 0}, {90, 0, 0}, board, light, 3);
            }};
}

/// A burst drum: its lid and its sides in staves.
Template drumPieces(int look) {
    return {
        "Drum pieces", [look](Object& root) {
            static const MeshPtr lid = [] {
                MeshBuilder b;
                b.section(Plain).color(palette::steel).cylinder({0, -0.01f, 0}, {0, 0.01f, 0}, drumRadius, 12);
                return b.build();
            }();
            const Color paints[] = {rgb(0xd64541), rgb(0x2f6fd6), rgb(0x3a9a5b)};
            const Vec3 stave{0.36f, drumHeight * 0.9f, 0.03f};
            const MeshPtr side = boardMesh(stave, paints[look % 3], Gloss);
            for (int i = 0; i < 5; ++i) {
                const float yaw = 72.f * float(i);
                addPiece(root, fromEuler(0, yaw, 0) * Vec3{0, drumHeight / 2, drumRadius}, {0, yaw, 0}, stave, side, 2);
            }
            addPiece(root, {0, drumHeight, 0}, {}, {drumRadius * 2, 0.02f, drumRadius * 2}, lid, 2);
        }};
}

/// The sound of its break, played where it stood.
void addBreakSound(Object& prop, Breakable& breakable, const AudioClipPtr& clip) {
    auto& sound = prop.add<AudioSource>();
    sound.clip = clip;
    sound.spatialBlend = 1;
    breakable.broken.connect(sound, &AudioSource::play);
}

} // namespace

Template crateTemplate() {
    return {"Crate", [](Object& crate) {
                crate.setTag(tags::crate).setLayer(cityLayers::props);
                Object& whole = crate.addChild("Whole");
                draw(whole, crateMesh());
                Object& solid = whole.addChild("Solid").setTag(tags::crate);
                solid.setLayer(cityLayers::props);
                solid.add<BoxCollider>(Vec3{crateSide}, Vec3{0, crateSide / 2, 0});
                crate.add<BoxCollider>(Vec3{crateSide + 2 * crateReach}, Vec3{0, crateSide / 2, 0}).setTrigger();
                auto& breakable = crate.add<Breakable>();
                breakable.whole = whole;
                breakable.pieces = crateBoards();
                addBreakSound(crate, breakable, sounds::crateBreak());
            }};
}

Template drumTemplate(int look) {
    return {"Drum", [look](Object& drum) {
                drum.setTag(tags::drum).setLayer(cityLayers::props);
                Object& whole = drum.addChild("Whole");
                draw(whole, drumMesh(look));
                // Flat at its ends, as a drum is: a round foot rocks for ever and keeps the physics awake.
                drum.add<BoxCollider>(Vec3{2 * drumRadius, drumHeight, 2 * drumRadius}, Vec3{0, drumHeight / 2, 0});
                drum.add<Body>().mass = 40;
                auto& breakable = drum.add<Breakable>();
                breakable.whole = whole;
                breakable.pieces = drumPieces(look);
                addBreakSound(drum, breakable, sounds::drumBurst());
            }};
}

} // namespace korvanta::content
