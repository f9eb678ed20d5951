// The fences, bins and stalls of the pavements, and what they break into.
#include "content/props/street_props.h"

#include "common/tags.h"
#include "content/models/city/city_materials.h"
#include "content/models/mesh_builder.h"
#include "content/palette.h"
#include "content/scenes/city.h"
#include "content/sounds/prop_sounds.h"
#include "content/tables/street_plan.h"
#include "openworld/props/breakable_props.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"

namespace korvanta::content {

namespace {

using namespace city;
using openworld::BreakableObject1;
using openworld::destruction;

/// Beyond this they are not drawn.
constexpr float propDistance = 90;
// picketGap is the step from the middle of one picket to the middle of the next, not the clear
// space: with pickets 0.11 wide, 0.09 of air is left between two.
constexpr float fenceLength = 2.4f, fenceHeight = 0.9f, picketWidth = 0.11f, picketGap = 0.2f;
// Twelve steps of 0.2 fill the 2.4 of fenceLength, so a change to the count, the gap or the length
// has to be matched in the others.
constexpr int pickets = 12;
/// How much further than the fence the car is felt coming, so that it gives way before the car meets it.
constexpr float fenceReach = 0.35f;
constexpr float binWidth = 0.6f, binHeight = 1.05f;
constexpr float stallWidth = 2.2f, stallDepth = 1.2f, stallHeight = 2.3f, counterHeight = 0.95f;
/// The share of the free places behind the kerbs that hold a prop.
constexpr float propShare = 0.5f;
/// Metres from the kerb's edge to a prop's middle.
constexpr float kerbSetBack = 0.55f, stallSetBack = 0.75f;
// The mesh functions below build three looks and wrap the index with % 3, so a fourth paint here
// would not be used until those counts change too. The same holds for the awnings.
const std::array binPaints{rgb(0x3a9a5b), rgb(0x2f6fd6), rgb(0x5a6170)};
const std::array awningPaints{palette::paint::red, palette::paint::teal, palette::paint::orange};

// Whole props and loose pieces alike get their renderer here, so they share one set of materials
// and disappear at the same distance.
MeshRenderer& draw(Object& holder, MeshPtr mesh) {
    auto& renderer = holder.add<MeshRenderer>(std::move(mesh), cityMaterials());
    renderer.drawDistance = propDistance;
    return renderer;
}

/// One picket, standing on the ground, with a pointed top.
void addPicket(MeshBuilder& b, float x) {
    // The shoulders are at h = 0.8 and the point at 0.9. The box is centred at h / 2, which puts
    // its foot at y = 0; w and t are half the width and half the thickness.
    const float h = fenceHeight - 0.1f, w = picketWidth / 2, t = 0.025f;
    b.box({x, h / 2, 0}, {picketWidth, h, 2 * t});
    for (const float z : {-t, t}) b.triangle({x - w, h, z}, {x, fenceHeight, z}, {x + w, h, z});
    // The left and right slopes of the point, closing the gap between the front and back
    // triangles.
    b.quad({x - w, h, -t}, {x, fenceHeight, -t}, {x, fenceHeight, t}, {x - w, h, t});
    b.quad({x, fenceHeight, -t}, {x + w, h, -t}, {x + w, h, t}, {x, fenceHeight, t});
}

// Built on the first call and kept for the whole run, so every fence draws the same mesh and the
// returned reference stays valid.
const MeshPtr& fenceMesh() {
    static const MeshPtr mesh = [] {
        MeshBuilder b;
        b.section(Plain).color(palette::trim);
        // Centres the row on x = 0: picket 0 lands at (0 - 5.5) * 0.2 = -1.1 and picket 11 at 1.1.
        // The fragments use the same sum, so keep the two alike.
        for (int i = 0; i < pickets; ++i) addPicket(b, (float(i) - (pickets - 1) / 2.f) * picketGap);
        // The rails are 0.05 thick about z = -0.05, so their front touches the pickets' back at
        // -0.025.
        for (const float y : {0.25f, 0.62f}) b.box({0, y, -0.05f}, {fenceLength, 0.08f, 0.05f});
        b.color(palette::wood.shaded(0.8f));
        // The end posts stand at x = -1.2 and 1.2 and reach y = 1, a little above the pickets'
        // points.
        for (const float x : {-1.f, 1.f}) b.box({x * fenceLength / 2, 0.5f, -0.03f}, {0.1f, 1, 0.1f});
        return b.build();
    }();
    return mesh;
}

const MeshPtr& picketMesh() {
    static const MeshPtr mesh = [] {
        MeshBuilder b;
        b.section(Plain).color(palette::trim);
        // Lowers the picket by half its height so that its middle is at the origin, where addPiece
        // puts the collider's middle. Without this the box would sit half a picket too low.
        b.at({0, -fenceHeight / 2, 0});
        addPicket(b, 0);
        return b.build();
    }();
    return mesh;
}

/// A loose piece: a body that tumbles, drawn with `mesh`.
Object& addPiece(Object& holder, std::string_view name, Vec3 at, Vec3 size, MeshPtr mesh, float mass) {
    // `at` is where the piece's origin goes under the holder. The box has no offset, so `mesh`
    // should be centred on its own origin, or the caller must move the box afterwards.
    Object& piece = holder.addChild(std::string(name), at);
    piece.setLayer(cityLayers::props);
    draw(piece, std::move(mesh));
    piece.add<BoxCollider>(size);
    piece.add<Body>().mass = mass;
    return piece;
}

/// The pickets and the rails of a fence, where they stood.
Template fenceFragments() {
    return {"Fence fragments", [](Object& root) {
                Object& holder = root.addChild("fragments");
                const Vec3 picket{picketWidth, fenceHeight, 0.05f};
                // Same places along the fence as in fenceMesh, but raised by half the height
                // because picketMesh is centred, so that the loose pickets start where the
                // standing ones were drawn.
                for (int i = 0; i < pickets; ++i)
                    addPiece(holder, "Picket", {(float(i) - (pickets - 1) / 2.f) * picketGap, fenceHeight / 2, 0},
                             picket, picketMesh(), 2);
                // Half a rail long: each rail comes apart as two pieces, 1.2 each. The static is
                // shared by every broken fence.
                static const MeshPtr rail = [] {
                    MeshBuilder b;
                    b.section(Plain).color(palette::trim).box({}, {fenceLength / 2, 0.08f, 0.05f});
                    return b.build();
                }();
                // Pieces of 1.2 centred at -0.6 and 0.6 cover -1.2 to 1.2, the full length, at the
                // two heights the rails have in fenceMesh.
                for (const float x : {-0.6f, 0.6f})
                    for (const float y : {0.25f, 0.62f})
                        addPiece(holder, "Rail", {x, y, -0.05f}, {fenceLength / 2, 0.08f, 0.05f}, rail, 3);
            }};
}

const MeshPtr& binBodyMesh(int look) {
    // The first call builds all three paints, whichever look it asks for; later calls only pick
    // one.
    static const std::array<MeshPtr, 3> meshes = [] {
        std::array<MeshPtr, 3> made;
        for (int i = 0; i < 3; ++i) {
            MeshBuilder b;
            // With h = 0.95 and the base lifted by 0.05, the body runs from 0.05 to 1.0 above the
            // mesh's origin, which is at ground level and not at the body's middle.
            const float h = binHeight - 0.1f;
            b.section(Gloss)
                .color(binPaints[std::size_t(i)])
                .bevelledBox({0, 0.05f + h / 2, 0}, {binWidth, h, binWidth}, 0.04f);
            b.section(Plain).color(binPaints[std::size_t(i)].shaded(0.75f));
            b.box({0, h * 0.82f, binWidth / 2 + 0.02f}, {binWidth - 0.1f, 0.05f, 0.05f});            // the handle's rim
            b.color(palette::trim).box({0, h * 0.5f, binWidth / 2 + 0.005f}, {0.22f, 0.22f, 0.01f}); // its label
            made[std::size_t(i)] = b.build();
        }
        return made;
    }();
    // A look past the last paint wraps round, so 4 gives paint 1. It must not be negative: the
    // remainder would be negative too and index outside the array.
    return meshes[std::size_t(look % 3)];
}

const MeshPtr& binLidMesh(int look) {
    static const std::array<MeshPtr, 3> meshes = [] {
        std::array<MeshPtr, 3> made;
        for (int i = 0; i < 3; ++i) {
            MeshBuilder b;
            b.section(Gloss).color(binPaints[std::size_t(i)].shaded(0.85f));
            // Centred on its own origin, so the same mesh can be set by its middle both on the
            // whole bin and as a loose chunk. It overhangs the body by 0.03 on each side.
            b.bevelledBox({}, {binWidth + 0.06f, 0.07f, binWidth + 0.06f}, 0.02f);
            made[std::size_t(i)] = b.build();
        }
        return made;
    }();
    return meshes[std::size_t(look % 3)];
}

const MeshPtr& wheelMesh() {
    static const MeshPtr mesh = [] {
        MeshBuilder b;
        b.section(Plain).color(palette::rubber).cylinder({-0.03f, 0, 0}, {0.03f, 0, 0}, 0.09f, 10);
        // The steel hub is 0.005 longer than the tyre at each end, so it shows instead of being
        // buried in the rubber.
        b.color(palette::steel).cylinder({-0.035f, 0, 0}, {0.035f, 0, 0}, 0.04f, 8);
        return b.build();
    }();
    return mesh;
}

/// The bin as it stands: its body, lid and wheels in one.
const MeshPtr& wholeBinMesh(int look) {
    // Merged from the very meshes the chunks use, so a change to the body, lid or wheel shows on
    // the standing bin and on its pieces.
    static const std::array<MeshPtr, 3> meshes = [] {
        std::array<MeshPtr, 3> made;
        for (int i = 0; i < 3; ++i) {
            MeshBuilder b;
            b.merge(*binBodyMesh(i));
            // The lid's middle is at 1.03 and its underside at 0.995, just below the body's top at
            // 1.0, so no gap shows between them.
            b.at({0, binHeight - 0.02f, 0}).merge(*binLidMesh(i));
            for (const float x : {-1.f, 1.f}) b.at({x * binWidth / 2, 0.09f, -binWidth / 2}).merge(*wheelMesh());
            made[std::size_t(i)] = b.build();
        }
        return made;
    }();
    return meshes[std::size_t(look % 3)];
}

/// Makes `chunk` a piece that waits, hidden, for the break.
Object& hidden(Object& chunk) {
    // Hands the chunk back so that the call can wrap addPiece inside a push_back.
    chunk.setActive(false);
    return chunk;
}

/// A prop that stands until it is struck hard, then lets its chunks fly.
destruction& breaksOnImpact(Object& prop, const MeshPtr& whole, Vec3 size, float mass) {
    // Sets up all but the chunks: the caller fills them in through the returned component. The
    // props' meshes stand on y = 0, which is why the box is raised by half its height.
    prop.setLayer(cityLayers::props);
    draw(prop, whole);
    prop.add<BoxCollider>(size, Vec3{0, size.y / 2, 0});
    prop.add<Body>().mass = mass;
    auto& breaks = prop.add<destruction>();
    breaks.AutoDestroy = false; // It waits for a knock.
    auto& sound = prop.add<AudioSource>();
    sound.clip = sounds::crateBreak();
    // Fully positional: the crash is heard from where the prop stands.
    sound.spatialBlend = 1;
    return breaks;
}

const MeshPtr& stallMesh(int look) {
    static const std::array<MeshPtr, 3> meshes = [] {
        std::array<MeshPtr, 3> made;
        for (int i = 0; i < 3; ++i) {
            MeshBuilder b;
            const float w = stallWidth / 2, d = stallDepth / 2;
            b.section(Plain).color(palette::wood);
            b.box({0, counterHeight / 2, 0}, {stallWidth, counterHeight, stallDepth}); // the counter
            b.color(palette::wood.shaded(0.75f))
                .box({0, counterHeight + 0.02f, 0}, {stallWidth + 0.06f, 0.04f, stallDepth + 0.06f});
            for (const float x : {-w, w}) b.box({x, stallHeight / 2, -d + 0.05f}, {0.07f, stallHeight, 0.07f});
            // The front poles rise from the counter and not from the ground: 1.35 tall about y =
            // 1.625, they span 0.95 to 2.3.
            for (const float x : {-w, w})
                b.box({x, (stallHeight + counterHeight) / 2, d - 0.05f}, {0.07f, stallHeight - counterHeight, 0.07f});
            // The awning, in stripes, sloping down toward the customer.
            const int stripes = 8;
            for (int s = 0; s < stripes; ++s) {
                // The awning overhangs the stall by 0.1 at each end, so it is 2.4 wide and each of
                // the eight stripes 0.3: stripe 0 runs from x = -1.2 to -0.9.
                const float x0 = -w - 0.1f + (stallWidth + 0.2f) * float(s) / stripes;
                const float x1 = x0 + (stallWidth + 0.2f) / stripes;
                b.section(Plain).color(s % 2 ? palette::trim : awningPaints[std::size_t(i)]);
                const Vec3 back0{x0, stallHeight + 0.1f, -d - 0.1f}, back1{x1, stallHeight + 0.1f, -d - 0.1f};
                const Vec3 front0{x0, stallHeight - 0.3f, d + 0.35f}, front1{x1, stallHeight - 0.3f, d + 0.35f};
                // The same four corners are drawn in both windings, so the awning is seen from
                // below as well as from above.
                b.quad(front0, back0, back1, front1);
                b.quad(front1, back1, back0, front0);
                // The flap that hangs 0.25 down from the awning's front edge.
                b.quad({x0, stallHeight - 0.55f, d + 0.35f}, front0, front1, {x1, stallHeight - 0.55f, d + 0.35f});
            }
            // Fruit on the counter.
            const std::array fruit{palette::paint::orange, palette::paint::lime, palette::paint::red,
                                   palette::paint::yellow};
            // Eight pieces in a zigzag, 0.25 apart from x = -0.9 to 0.85. At 0.12 above
            // counterHeight, balls of radius 0.1 sink slightly into the counter's top and so do
            // not seem to float.
            for (int f = 0; f < 8; ++f)
                b.color(fruit[std::size_t(f % 4)])
                    .sphere({-w + 0.2f + 0.25f * float(f), counterHeight + 0.12f, 0.15f * float(f % 2)}, 0.1f, 8);
            made[std::size_t(i)] = b.build();
        }
        return made;
    }();
    return meshes[std::size_t(look % 3)];
}

// Centred on the origin, as addPiece's box expects. Nothing is kept here: each call builds a new
// mesh.
MeshPtr plankMesh(Vec3 size, Color color) {
    MeshBuilder b;
    b.section(Plain).color(color).box({}, size);
    return b.build();
}

void addBreakSound(Object& prop, const AudioClipPtr& clip) {
    auto& sound = prop.add<AudioSource>();
    sound.clip = clip;
    sound.spatialBlend = 1;
}

} // namespace

Template picketFenceTemplate() {
    return {"Picket fence", [](Object& fence) {
                fence.setLayer(cityLayers::props);
                // What is seen and what is solid hang together under this child, while the
                // trigger, the breaking and the sound are on the root.
                Object& whole = fence.addChild("object");
                draw(whole, fenceMesh());
                Object& solid = whole.addChild("Solid");
                solid.setLayer(cityLayers::props);
                solid.add<BoxCollider>(Vec3{fenceLength, fenceHeight, 0.12f}, Vec3{0, fenceHeight / 2, 0});
                // The trigger reaches 0.35 past the fence on each side, making it 3.1 by 0.82
                // against the solid box's 2.4 by 0.12, so a car enters it before it touches the
                // solid one.
                fence
                    .add<BoxCollider>(Vec3{fenceLength + 2 * fenceReach, fenceHeight, 0.12f + 2 * fenceReach},
                                      Vec3{0, fenceHeight / 2, 0})
                    .setTrigger();
                auto& breaks = fence.add<BreakableObject1>();
                // The fence carries a template of its pieces, whereas the bin and the stall make
                // their chunks at once and hide them.
                breaks.fragments = fenceFragments();
                addBreakSound(fence, sounds::crateBreak());
            }};
}

Template wheelieBinTemplate(int look) {
    // `look` is captured by value, because the template is used after this call has returned.
    return {"Wheelie bin", [look](Object& bin) {
                auto& breaks = breaksOnImpact(bin, wholeBinMesh(look), {binWidth, binHeight, binWidth}, 25);
                const float h = binHeight - 0.1f;
                breaks.Chunks.push_back(
                    hidden(addPiece(bin, "Bin body", {0, 0.05f, 0}, {binWidth, h, binWidth}, binBodyMesh(look), 12)));
                // back() is the body only until the next chunk is pushed. Its mesh stands on its
                // base, so the centred box that addPiece made is raised by half the height.
                breaks.Chunks.back()->get<BoxCollider>()->setCenter({0, h / 2, 0});
                // The same offset and size as the lid in wholeBinMesh, so it comes loose from
                // where it was seen. The wheels below follow the same rule.
                breaks.Chunks.push_back(
                    hidden(addPiece(bin, "Bin lid", {0, binHeight - 0.02f, 0},
                                    {binWidth + 0.06f, 0.07f, binWidth + 0.06f}, binLidMesh(look), 3)));
                for (const float x : {-1.f, 1.f})
                    breaks.Chunks.push_back(hidden(addPiece(bin, "Bin wheel", {x * binWidth / 2, 0.09f, -binWidth / 2},
                                                            Vec3{0.06f, 0.18f, 0.18f}, wheelMesh(), 1)));
            }};
}

Template marketStallTemplate(int look) {
    return {
        "Market stall", [look](Object& stall) {
            auto& breaks = breaksOnImpact(stall, stallMesh(look), {stallWidth, stallHeight, stallDepth}, 60);
            // Wrapped as in stallMesh, so that the loose awning has the colour of the standing
            // one.
            const Color awning = awningPaints[std::size_t(look % 3)];
            const struct {
                std::string_view name;
                Vec3 at, size;
                Color color;
                float mass;
            } parts[] = {
                {"Counter front",
                 {0, counterHeight / 2, stallDepth / 2},
                 {stallWidth, counterHeight, 0.06f},
                 palette::wood,
                 8},
                {"Counter back",
                 {0, counterHeight / 2, -stallDepth / 2},
                 {stallWidth, counterHeight, 0.06f},
                 palette::wood,
                 8},
                {"Counter top", {0, counterHeight, 0}, {stallWidth, 0.05f, stallDepth}, palette::wood.shaded(0.75f), 6},
                {"Awning left",
                 {-stallWidth / 4, stallHeight - 0.1f, 0.1f},
                 {stallWidth / 2, 0.04f, stallDepth + 0.4f},
                 awning,
                 3},
                {"Awning right",
                 {stallWidth / 4, stallHeight - 0.1f, 0.1f},
                 {stallWidth / 2, 0.04f, stallDepth + 0.4f},
                 palette::trim,
                 3},
                {"Pole",
                 {-stallWidth / 2, stallHeight / 2, 0},
                 {0.07f, stallHeight, 0.07f},
                 palette::wood.shaded(0.75f),
                 2},
                {"Pole",
                 {stallWidth / 2, stallHeight / 2, 0},
                 {0.07f, stallHeight, 0.07f},
                 palette::wood.shaded(0.75f),
                 2},
            };
            // One size makes both the plank's mesh and its collider, so the two agree.
            for (const auto& part : parts)
                breaks.Chunks.push_back(hidden(
                    addPiece(stall, part.name, part.at, part.size, plankMesh(part.size, part.color), part.mass)));
        }};
}

void addPavementProps(Object& city) {
    Object& props = city.addChild("Street props");
    const StreetPlan& plan = cityPlan();
    // The fixed seed gives the same street on every run. An added, removed or reordered draw below
    // changes the props that come after it.
    Random random(83);
    // The use of the first block whose lot holds the point, or nothing where no lot does, as over
    // a road.
    const auto useAt = [&](Vec2 point) -> std::optional<Use> {
        for (const Block& block : plan.blocks)
            if (block.lot.contains(point)) return block.use;
        return std::nullopt;
    };
    for (const Segment& segment : plan.segments) {
        if (segment.kind == RoadKind::Ring) continue;
        const RoadSpec& spec = specOf(segment.kind);
        const Vec2 u = segment.direction(), r = segment.right();
        for (const float side : {-1.f, 1.f}) {
            const Vec2 out = r * side;
            // Half the road's width: the distance from the segment's middle line to the kerb.
            const float kerb = spec.width() / 2;
            // Between a lamp and the tree that follows it, just behind the kerb, where a car that hits the kerb
            // reaches them.
            for (float t = 22; t < segment.length() - 12; t += 34) {
                // A probe 2 m beyond the pavement, inside whatever block lies behind this place.
                // The places are 34 m apart from 22 m on and end 12 m short of the segment's end:
                // a segment of 100 m has them at 22 and 56.
                const Vec2 lot = segment.start + u * t + out * (kerb + spec.pavement + 2);
                const std::optional<Use> use = useAt(lot);
                // The order matters: `use` is tested before it is read, and the dice are thrown
                // only for places before houses or shops, so other places use up no random
                // numbers.
                if (!use || (*use != Use::Houses && *use != Use::Shops) || !random.chance(propShare)) continue;
                // Houses get a fence without a throw; before shops a second throw decides between
                // a stall and a bin.
                const bool fence = *use == Use::Houses, stall = !fence && random.chance(0.5f);
                // The stall is 1.2 deep and needs the larger set-back: at 0.75 its counter begins
                // 0.15 behind the kerb.
                const Vec2 spot = segment.start + u * t + out * (kerb + (stall ? stallSetBack : kerbSetBack));
                const Vec3 at{spot.x, plan.kerbHeight, spot.y};
                // For out = (1, 0) this gives -90 degrees, which turns the prop's front from +z to
                // -x, back over the road.
                const float yaw = toDegrees(std::atan2(-out.x, -out.y)); // facing the road
                // Drawn for a fence as well, which ignores it, so the later draws do not depend on
                // which prop was chosen.
                const int look = random.range(0, 3);
                const Template made = fence   ? picketFenceTemplate()
                                      : stall ? marketStallTemplate(look)
                                              : wheelieBinTemplate(look);
                props.world().instantiate(made, {.position = at, .rotation = fromEuler(0, yaw, 0), .parent = props});
            }
        }
    }
}

} // namespace korvanta::content
