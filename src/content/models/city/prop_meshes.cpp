/*
 * Builds street furniture, trees, signs and harbour things out of simple solids. A recipe is
 * usually a lambda that `model` runs twice, for the near and the far mesh, and the pair stays in a
 * static, so the first call does the building and later ones get the same object. Things chosen by
 * an open-ended number go through `keptFor` and a map, while flag cloths and ramps are built anew
 * on each call. A builder's section, colour, frame and texture mapping last until changed, so the
 * order of calls within a recipe matters.
 */
#include "content/models/city/prop_meshes.h"

#include "content/models/city/city_materials.h"
#include "content/models/mesh_builder.h"
#include "content/palette.h"

#include <map>

namespace korvanta::content::city::props {

namespace {

namespace paint = palette::paint;

/// Builds a model once, near and far, from one function that is told which it makes. A far mesh with nothing in it
/// lets a small thing vanish at a distance.
template <class Parts> Model model(Parts parts) {
    // The recipe runs to its end twice, each time on a fresh builder, so nothing set for the near
    // mesh carries over to the far one.
    MeshBuilder near, far;
    parts(near, true);
    parts(far, false);
    return {near.build(), far.build()};
}

/// The model made for one value, made on first use.
template <class Key, class Make> const Model& keptFor(std::map<Key, Model>& made, Key key, Make make) {
    // One lookup both finds the entry and reserves it, empty, when the key is new. A std::map does
    // not move its entries when it grows, so references handed out earlier stay good.
    auto [found, isNew] = made.try_emplace(key);
    if (isNew) found->second = model([&](MeshBuilder& b, bool near) { make(b, near, key); });
    return found->second;
}

/// For things too small to see from afar.
template <class Parts> Model smallModel(Parts parts) {
    // The far run leaves its builder untouched, which gives the empty far mesh that `model` allows
    // for.
    return model([&](MeshBuilder& b, bool near) {
        if (near) parts(b, near);
    });
}

void post(MeshBuilder& b, float height, float radius = 0.06f, int sides = 6) {
    b.section(Plain).color(palette::iron).cylinder({}, {0, height, 0}, radius, sides);
}

// The rim's front is at z 0.04 and the face reaches from there to 0.06, so the face stands proud
// of the rim. Its back lies against the rim and needs no cap. What is laid on the sign has to be
// in front of 0.06.
void roundSign(MeshBuilder& b, float height, Color rim, Color face) {
    b.section(Plain).color(rim).cylinder({0, height, 0.04f}, {0, height, -0.02f}, 0.42f, 10);
    b.section(Lamp).color(face).cylinder({0, height, 0.06f}, {0, height, 0.04f}, 0.33f, 10, Caps::Start);
}

} // namespace

const Model& streetLamp() {
    static const Model lamp = model([](MeshBuilder& b, bool near) {
        b.section(Plain).color(palette::iron);
        if (near) b.cylinder({}, {0, 0.6f, 0}, 0.16f, 6);
        b.cylinder({0, 0.6f, 0}, {0, lampHeight + 0.3f, 0}, 0.08f, near ? 6 : 3, near ? Caps::Both : Caps::None);
        // The arm is centred at half its reach, so it runs from the pole at z 0 to `lampReach`.
        b.box({0, lampHeight + 0.3f, lampReach / 2}, {0.1f, 0.1f, lampReach});
        if (near) b.box({0, lampHeight + 0.2f, lampReach}, {0.45f, 0.18f, 0.8f});
        // The glass meets the housing without overlap: its top is at 7.28 + 0.03 = 7.31, where the
        // housing's underside is, 7.4 - 0.09. The far mesh keeps the glass, so lamps still glow at
        // a distance.
        b.section(Lamp).color(palette::lamplight).box({0, lampHeight + 0.08f, lampReach}, {0.35f, 0.06f, 0.65f});
    });
    return lamp;
}

const Model& tree(int variant) {
    // All the variants are made together on the first call, whichever one is asked for.
    static const std::array<Model, treeVariants> trees = [] {
        std::array<Model, treeVariants> made;
        for (int v = 0; v < treeVariants; ++v)
            made[v] = model([v](MeshBuilder& b, bool near) {
                // Trunks are 2.6, 3.2 and 3.8 m high, and the crowns are placed from this height,
                // so they rise with it.
                const float height = 2.6f + 0.6f * float(v);
                b.section(Plain).color(palette::bark).cylinder({}, {0, height, 0}, 0.18f, near ? 6 : 4);
                const Color leaf = palette::leaves[v % palette::leaves.size()];
                if (v == 2) {
                    // A conifer.
                    b.color(leaf.shaded(0.85f)).cone({0, 1.2f, 0}, {0, height + 3.5f, 0}, 1.9f, 0, near ? 8 : 5);
                    // Leaves the recipe for this one mesh only; the round crown below is for the
                    // other variants.
                    return;
                }
                const int sides = near ? 6 : 4;
                b.color(leaf).ellipsoid({0, height + 1, 0}, {1.9f, 1.6f, 1.9f}, sides);
                if (near) {
                    b.color(leaf.shaded(0.9f)).ellipsoid({0.8f, height + 0.4f, 0.5f}, {1.2f, 1, 1.2f}, sides);
                    b.color(leaf.shaded(1.08f)).ellipsoid({-0.6f, height + 1.9f, -0.3f}, {1.1f, 0.9f, 1.1f}, sides);
                }
            });
        return made;
    }();
    // A variant out of range gets the nearest one: -1 gives the first tree, 7 the last.
    return trees[std::clamp(variant, 0, treeVariants - 1)];
}

const Model& bench() {
    static const Model made = smallModel([](MeshBuilder& b, bool) {
        b.section(Plain).color(palette::iron);
        for (const float x : {-0.75f, 0.75f}) b.box({x, 0.22f, 0}, {0.08f, 0.44f, 0.5f});
        // The seat is placed before the frame changes. The back rest is then built round the
        // origin of a frame that is 0.75 up, 0.24 behind and tilted by 12 degrees.
        b.color(palette::wood).box({0, 0.46f, 0}, {1.8f, 0.06f, 0.5f}).at({0, 0.75f, -0.24f}, {-12, 0, 0});
        b.box({}, {1.8f, 0.36f, 0.05f});
    });
    return made;
}

const Model& bin() {
    static const Model made = smallModel([](MeshBuilder& b, bool) {
        b.section(Gloss).color(paint::green).cylinder({}, {0, 0.9f, 0}, 0.28f, 8);
        b.section(Plain).color(palette::iron).cylinder({0, 0.9f, 0}, {0, 0.98f, 0}, 0.31f, 8);
    });
    return made;
}

const Model& speedSign(int limit) {
    static std::map<int, Model> signs;
    // The limit itself is the key, so each different number gets a model of its own. The recipe
    // captures nothing and takes the limit as an argument.
    return keptFor(signs, limit, [](MeshBuilder& b, bool, int limit) {
        post(b, 2.6f);
        if (limit > 0) {
            roundSign(b, 2.4f, paint::red, colors::white);
            // The figures, as bold bars: a plain band reads as a number from the road.
            const float width = 0.08f * float(std::to_string(limit).size());
            // The band widens with the count of digits: 50 gives 2 * 0.08 * 2.4 = 0.384 m, 100
            // gives 0.576 m. It spans z 0.06 to 0.07, just in front of the sign's face.
            b.section(Plain).color(paint::black).box({0, 2.4f, 0.065f}, {width * 2.4f, 0.2f, 0.01f});
        } else {
            roundSign(b, 2.4f, colors::white, paint::blue);
            b.section(Plain).color(colors::white).box({0, 2.4f, 0.065f}, {0.36f, 0.1f, 0.01f});
        }
    });
}

const Model& streetNameSign() {
    static const Model made = model([](MeshBuilder& b, bool) {
        post(b, 3);
        // Thin along X and long along Z, so the plate is read from both X sides. The white bar is
        // 0.07 thick against the plate's 0.06 and so shows on both of them.
        b.section(Lamp).color(paint::green).box({0, 2.75f, 0}, {0.06f, 0.32f, 1.4f});
        b.color(colors::white).box({0, 2.75f, 0}, {0.07f, 0.1f, 1.1f});
    });
    return made;
}

const Model& trafficLight() {
    static const Model made = model([](MeshBuilder& b, bool near) {
        post(b, 5.6f, 0.11f, near ? 8 : 4);
        b.section(Plain).color(palette::iron).box({1.6f, 5.5f, 0}, {3.2f, 0.14f, 0.14f});
        // One head sits on the post at 3.2 m, the other under the arm at 4.9 m, where its top,
        // 5.425, comes just below the arm's underside at 5.43.
        for (const float x : {0.f, 2.8f}) {
            const float base = x > 0 ? 4.9f : 3.2f;
            b.color(paint::black).box({x, base, 0.12f}, {0.38f, 1.05f, 0.26f});
            if (!near) continue;
            // From the top down: the loop lowers each lens by 0.32. They lie at z 0.26, a
            // centimetre in front of the head, whose front is at 0.25.
            const Color lenses[] = {paint::red, paint::yellow, paint::green};
            for (int i = 0; i < 3; ++i)
                b.color(lenses[i].shaded(0.75f))
                    .panel({x, base + 0.32f - 0.32f * float(i), 0.26f}, Vec2{0.22f}, axis::forward);
        }
    });
    return made;
}

const Model& billboardFrame() {
    static const Model made = model([](MeshBuilder& b, bool near) {
        b.section(Plain).color(palette::steel);
        for (const float x : {-3.5f, 3.5f}) b.cylinder({x, 0, -0.3f}, {x, billboardLift, -0.3f}, 0.22f, near ? 8 : 4);
        b.section(Plain)
            .color(palette::iron)
            .box({0, billboardLift + billboardSize.y / 2, -0.18f},
                 {billboardSize.x + 0.4f, billboardSize.y + 0.4f, 0.25f});
        if (near) b.color(palette::iron).box({0, billboardLift - 0.2f, 0.3f}, {billboardSize.x, 0.08f, 1});
    });
    return made;
}

const Model& billboardPanel() {
    // Built without `model`, because a single panel has nothing to simplify for a far look.
    static const Model made = [] {
        MeshBuilder b;
        b.section(0)
            .color(colors::white)
            .panel({0, billboardLift + billboardSize.y / 2, -0.04f}, billboardSize, axis::forward);
        return Model{b.build(), {}};
    }();
    return made;
}

const Model& flagpole() {
    static const Model made = model([](MeshBuilder& b, bool near) {
        b.section(Gloss).color(palette::chrome).cylinder({}, {0, flagHeight, 0}, 0.07f, near ? 8 : 4);
        b.color(palette::gold).sphere({0, flagHeight + 0.1f, 0}, 0.14f, 6);
    });
    return made;
}

// Makes a new mesh on each call and keeps none, so a caller that wants to share a cloth has to
// hold on to it. The cloth hangs from its origin: y runs from -2 to 0 and z from the pole at 0 to
// 3.
MeshPtr flagCloth(Color first, Color second, Color third) {
    MeshBuilder b;
    b.section(Cloth);
    // Rows from the bottom up, points from the pole outwards, so that U runs to the free end.
    constexpr int columns = 6;
    // Reversed because the bands are built from the bottom up: band 0 covers y -2 to -1.33 in the
    // third colour, and band 2 ends at 0 in the first.
    const Color bands[] = {third, second, first};
    for (int band = 0; band < 3; ++band) {
        std::vector<Path> rows(2);
        for (int row = 0; row < 2; ++row)
            for (int c = 0; c <= columns; ++c)
                rows[row].push_back({0, -2 + (float(band) + float(row)) * 2 / 3.f, 3 * float(c) / columns});
        // Each band takes the whole 0 to 1 range, so U is equal on both sides of a seam and the
        // bands match along it.
        b.color(bands[band]).uvRect({{0, 0}, {1, 1}}).sheet(rows);
    }
    return b.build();
}

const Model& fountain() {
    static const Model made = model([](MeshBuilder& b, bool) {
        b.section(Plain).color(palette::concrete).cylinder({}, {0, 0.55f, 0}, 4, 16);
        // The water is a layer 1 cm thick on the basin, of which only the upper cap is wanted.
        b.section(Sea)
            .uvTiled({4, 4})
            .color(palette::water)
            .cylinder({0, 0.55f, 0}, {0, 0.56f, 0}, 3.6f, 16, Caps::End);
        // Ends the tiling set for the water, which would otherwise go on to the column and the
        // bowl.
        b.uvRect({{0, 0}, {1, 1}});
        b.section(Plain).color(palette::concrete).cylinder({0, 0.5f, 0}, {0, 1.8f, 0}, 0.5f, 8);
        b.cylinder({0, 1.8f, 0}, {0, 1.95f, 0}, 1.4f, 12);
        b.section(Sea).color(colors::white).cone({0, 1.95f, 0}, {0, 3.2f, 0}, 0.5f, 0.1f, 8);
    });
    return made;
}

const Model& bollard() {
    static const Model made = smallModel([](MeshBuilder& b, bool) {
        b.section(Gloss).color(palette::iron).cylinder({}, {0, 0.6f, 0}, 0.2f, 8);
        b.color(palette::iron).cylinder({0, 0.6f, 0}, {0, 0.7f, 0}, 0.3f, 8);
    });
    return made;
}

const Model& crane() {
    static const Model made = model([](MeshBuilder& b, bool near) {
        const Color body = paint::orange;
        b.section(Plain).color(body);
        // The far mesh keeps legs, beams, boom and mast, which make the outline; the bracing,
        // cables, cab and lamp after the early return are near only.
        for (const float x : {-7.f, 7.f})
            for (const float z : {-5.f, 5.f}) b.box({x, 15, z}, {1, 30, 1});
        b.box({0, 30.5f, 0}, {16, 1.4f, 1.4f})
            .box({0, 30.5f, -5}, {16, 1.4f, 1.4f})
            .box({0, 30.5f, 5}, {16, 1.4f, 1.4f});
        // The boom reaches out over the water, along -Z.
        b.box({0, 33, -14}, {1.6f, 1.6f, 48});
        b.box({0, 38, 0}, {1, 10, 1});
        if (!near) return;
        for (const float x : {-7.f, 7.f}) b.box({x, 12, 0}, {0.5f, 0.5f, 10});
        b.section(Plain).color(palette::iron).tube({{0, 43, 0}, {0, 34, -30}}, 0.08f, 4);
        b.tube({{0, 43, 0}, {0, 34, 10}}, 0.08f, 4);
        b.color(paint::white).box({0, 31.5f, -10}, {3, 2.5f, 3});
        b.section(Lamp).color(palette::tailLamp).sphere({0, 43.3f, 0}, 0.4f, 6);
    });
    return made;
}

const Model& hydrant() {
    static const Model made = smallModel([](MeshBuilder& b, bool) {
        // Smooth shading lasts over the body and the dome until `flat` is called for the nozzles.
        // Those are one cylinder straight through the body, 0.1 m out on either side.
        b.section(Gloss).color(paint::red).smooth().cylinder({}, {0, 0.6f, 0}, 0.14f, 8);
        b.sphere({0, 0.62f, 0}, 0.15f, 8).flat().cylinder({-0.24f, 0.42f, 0}, {0.24f, 0.42f, 0}, 0.06f, 6);
    });
    return made;
}

const Model& mailbox() {
    static const Model made = smallModel([](MeshBuilder& b, bool) {
        post(b, 0.6f, 0.05f);
        b.section(Gloss).color(paint::blue).bevelledBox({0, 0.95f, 0}, {0.5f, 0.7f, 0.5f}, 0.08f);
        b.section(Plain).color(colors::white).box({0, 1.05f, 0.26f}, {0.3f, 0.1f, 0.01f});
    });
    return made;
}

const Model& warningSign() {
    static const Model made = model([](MeshBuilder& b, bool) {
        post(b, 2.6f);
        // A quarter of a right angle's turn too many would show, so the square is turned by
        // exactly 45 degrees to stand on its corner. The frame is then reset, which keeps the
        // black bar upright.
        b.section(Lamp).color(paint::yellow).at({0, 2.3f, 0.05f}, {0, 0, 45}).box({}, {0.6f, 0.6f, 0.04f}).at({});
        b.section(Plain).color(paint::black).box({0, 2.3f, 0.08f}, {0.08f, 0.35f, 0.01f});
    });
    return made;
}

const Model& teaStall(int variant) {
    static const std::array<Model, 3> stalls = [] {
        std::array<Model, 3> made;
        const Color awnings[] = {paint::green, paint::orange, paint::pink};
        for (int v = 0; v < 3; ++v)
            made[v] = model([&, v](MeshBuilder& b, bool near) {
                b.section(Plain).color(palette::wood).box({0, 0.5f, 0}, {2.4f, 1, 1.2f});
                b.color(palette::walls[v + 2]).box({0, 1.05f, 0}, {2.5f, 0.1f, 1.3f});
                for (const float x : {-1.15f, 1.15f})
                    b.color(palette::wood.shaded(0.7f)).box({x, 1.3f, -0.5f}, {0.08f, 2.6f, 0.08f});
                b.color(awnings[v]).at({0, 2.55f, 0.1f}, {-14, 0, 0}).box({}, {2.8f, 0.08f, 1.9f}).at({});
                if (!near) return;
                // Five stripes, starting at -1.2, -0.6, 0, 0.6 and 1.2. The limit of 1.3 leaves
                // room for rounding in the running sum. They share the awning's tilt but lie a
                // little higher, so they show on top of it.
                for (float x = -1.2f; x < 1.3f; x += 0.6f)
                    b.color(colors::white).at({x + 0.15f, 2.6f, 0.1f}, {-14, 0, 0}).box({}, {0.3f, 0.09f, 1.9f}).at({});
                b.color(palette::chrome).cylinder({0.6f, 1.1f, 0}, {0.6f, 1.45f, 0}, 0.15f, 8);
                b.color(paint::red).box({-0.5f, 1.2f, 0.1f}, {0.6f, 0.2f, 0.4f});
            });
        return made;
    }();
    // The 2 goes with the array's size, the loop and the awning colours; another variant needs all
    // of them changed, and one more wall colour.
    return stalls[std::clamp(variant, 0, 2)];
}

const Model& planter() {
    static const Model made = smallModel([](MeshBuilder& b, bool) {
        b.section(Plain).color(palette::brick).bevelledBox({0, 0.35f, 0}, {1.2f, 0.7f, 1.2f}, 0.06f);
        b.color(palette::leaves[1]).ellipsoid({0, 0.9f, 0}, {0.6f, 0.45f, 0.6f}, 6);
        b.color(paint::pink)
            .sphere({0.2f, 1.2f, 0.2f}, 0.15f, 5)
            .color(paint::yellow)
            .sphere({-0.25f, 1.15f, 0}, 0.14f, 5);
    });
    return made;
}

const Model& stripedBarrier() {
    static const Model made = smallModel([](MeshBuilder& b, bool) {
        b.section(Plain);
        // Six blocks of 0.5 m with centres from -1.25 to 1.25, so they join into a barrier 3 m
        // long.
        for (int i = 0; i < 6; ++i)
            b.color(i % 2 ? paint::yellow : paint::black).box({-1.25f + 0.5f * float(i), 0.35f, 0}, {0.5f, 0.7f, 0.4f});
    });
    return made;
}

const Model& container(int colour) {
    static std::map<int, Model> made;
    return keptFor(made, colour, [](MeshBuilder& b, bool near, int colour) {
        // Takes a colour of 0 or more and wraps after nine, so 10 looks like 1 but is kept as its
        // own model. Within this recipe the name hides the `paint` namespace.
        const Color paint = palette::paints[colour % 9];
        const Vec3 size = containerSize;
        b.section(Sheet).uvTiled({1.2f, 1.2f}).color(paint).box({0, size.y / 2, 0}, size);
        b.uvRect({{0, 0}, {1, 1}});
        if (!near) return;
        b.section(Gloss).color(paint.shaded(0.8f));
        // The end frames stand out 0.06 m beyond the ends and 0.02 m round the sides, which keeps
        // them clear of the ribbed walls. The iron bars go on the +Z end only.
        for (const float z : {-size.z / 2, size.z / 2})
            b.box({0, size.y / 2, z}, {size.x + 0.04f, size.y + 0.04f, 0.12f});
        b.section(Plain).color(palette::iron);
        for (const float x : {-0.3f, 0.3f}) b.box({x, size.y / 2, size.z / 2 + 0.07f}, {0.05f, size.y - 0.3f, 0.03f});
    });
}

// Centred on the origin, so the ramp starts at z -length / 2. The side is a triangle drawn in Z
// and Y, set at the left edge and extruded across the width.
MeshPtr rampMesh(float width, float length, float height) {
    MeshBuilder b;
    const Outline side{{-length / 2, 0}, {length / 2, height}, {length / 2, 0}};
    b.section(Plain).color(palette::concrete).extrude(ringAtX(side, -width / 2), {width, 0, 0});
    // Stripes along the deck.
    const float slope = std::atan2(height, length), run = std::hypot(length, height);
    b.section(Markings).at({0, height / 2 + 0.03f, 0}, {-toDegrees(slope), 0, 0});
    // For a width of 4 the centres are -1.6, -0.8, 0, 0.8 and 1.6, and each stripe is 0.75 wide,
    // which leaves a 5 cm gap.
    for (int i = 0; i < 5; ++i)
        b.color(i % 2 ? paint::white : paint::red)
            .panel({-width / 2 + width * (float(i) + 0.5f) / 5, 0, 0}, {width / 5 - 0.05f, run - 0.2f}, axis::up);
    b.at({});
    return b.build();
}

const Model& cone() {
    static const Model made = smallModel([](MeshBuilder& b, bool) {
        b.section(Plain).color(paint::orange).box({0, 0.02f, 0}, {0.45f, 0.04f, 0.45f});
        b.cone({0, 0.04f, 0}, {0, 0.75f, 0}, 0.18f, 0.03f, 8);
        // An open sleeve round the cone, which is about 0.104 in radius at this height, so 0.11
        // just clears it.
        b.color(colors::white).cylinder({0, 0.4f, 0}, {0, 0.5f, 0}, 0.11f, 8, Caps::None);
    });
    return made;
}

const Model& tyreStack() {
    static const Model made = smallModel([](MeshBuilder& b, bool) {
        b.section(Plain);
        // Each ring starts where the last one ends; four of 0.25 make a stack 1 m high.
        for (int i = 0; i < 4; ++i)
            b.color(i % 2 ? palette::rubber : paint::red)
                .cylinder({0, 0.25f * float(i), 0}, {0, 0.25f * float(i + 1), 0}, 0.4f, 10);
    });
    return made;
}

} // namespace korvanta::content::city::props
