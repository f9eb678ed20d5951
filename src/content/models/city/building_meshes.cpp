/*
 * Builds the meshes of a city building, one detailed and one simple, and reports the overhangs on
 * its front. A Frame turns the building's footprint, height and facing into box centres and sizes,
 * and build() passes it to the function for that kind of building, which adds its parts to a
 * MeshBuilder from the ground up. The builder carries section, colour and texture settings from
 * one part to the next, so the order of the calls matters. The porch roof and the awning each come
 * from one helper, used both for drawing and for overhangsOf(), so the two agree.
 */
#include "content/models/city/building_meshes.h"

#include "content/models/city/city_materials.h"
#include "content/models/mesh_builder.h"
#include "content/palette.h"

namespace korvanta::content::city {

namespace {

namespace paint = palette::paint;

// The shop front and the fascia together put the foot of a detailed shop's upper walls at 4.5 +
// 1.5 = 6.
constexpr float windowTile = 12, shopFloor = 4.5f, fascia = 1.5f;

// The path is taken by value, so the caller's own points stay as they were.
Path moved(Path path, Vec3 by) {
    for (Vec3& point : path) point += by;
    return path;
}

/// What every kind of building needs to know of its footprint.
struct Frame {
    // The footprint lies flat: its x stays x and its y becomes z, while the building stands from y
    // = 0 up to its height.
    explicit Frame(const Building& building)
        : plan(building), low(building.footprint.min.x, 0, building.footprint.min.y),
          high(building.footprint.max.x, building.height, building.footprint.max.y) {}

    // The second half of a box whose centre is middle(); give both the same from and to. The
    // growth applies to each side in x and z but not to the height, so 0.4 makes a box 0.8 wider,
    // and a negative value draws it in.
    Vec3 size(float from, float to, float grow = 0) const {
        return {high.x - low.x + 2 * grow, to - from, high.z - low.z + 2 * grow};
    }
    Vec3 middle(float from, float to) const { return {(low.x + high.x) / 2, (from + to) / 2, (low.z + high.z) / 2}; }
    /// Out of the front, along the ground.
    Vec3 out() const { return Vec3{headingVectors[plan.facing].x, 0, headingVectors[plan.facing].y}; }
    /// Along the front, left to right for someone facing it.
    Vec3 along() const { return {out().z, 0, -out().x}; }
    /// The middle of the front wall at a height.
    Vec3 front(float height) const {
        // Half the footprint, with no height, projected on the facing gives the distance from the
        // centre to the front wall. The absolute value keeps it positive for headings that point
        // the negative way: facing (0, 0, -1) with a depth of 10, the dot product is -5, and the
        // point lies 5 out along -z.
        const Vec3 half = size(0, 0) / 2.f;
        return middle(height, height) + out() * std::abs(dot(out(), half));
    }
    // The height of 1 passed here has no effect, because along() has no y part.
    float frontWidth() const { return std::abs(dot(along(), size(0, 1))); }
    /// A box on the front, `width` along it and `depth` out of it.
    Vec3 frontBox(float width, float height, float depth) const {
        // Sizes must be positive whichever way the front faces, hence the absolute values. A front
        // facing along z gives {width, height, depth}; one facing along x swaps width and depth.
        const Vec3 a = glm::abs(along()) * width, o = glm::abs(out()) * depth;
        return a + o + Vec3{0, height, 0};
    }

    // A reference, not a copy, so the Building must outlive the Frame. Copies of a Frame share it,
    // even when their low and high are changed.
    const Building& plan;
    Vec3 low, high;
};

/// The roof over a house's door.
Overhang porchRoof(const Frame& f) {
    // Centred 0.5 out with a depth of 1, it starts right at the wall, at a height of 1.2 + 1.35 =
    // 2.55.
    return {f.front(1.2f) + Vec3{0, 1.35f, 0} + f.out() * 0.5f, f.frontBox(2, 0.12f, 1)};
}

/// A shop's awning over its front.
Overhang awning(const Frame& f) {
    // The depth of 1.8 is twice the 0.9 offset, so the back edge meets the wall. Taking 1 off the
    // width leaves half a unit bare at each end.
    return {f.front(shopFloor - 0.4f) + f.out() * 0.9f, f.frontBox(f.frontWidth() - 1, 0.12f, 1.8f)};
}

// Positions follow the size of the roof but the objects keep theirs. Each is lifted by half its
// height, such as 0.7 for the box of 1.4, so that it stands on top, which must therefore be the
// upper face of the roof.
void roofClutter(MeshBuilder& b, const Frame& f, float top, int look) {
    const Vec3 middle = f.middle(top, top);
    const Vec3 size = f.size(0, 0);
    b.section(Plain).color(palette::steel);
    b.box(middle + Vec3{size.x * 0.2f, 0.7f, -size.z * 0.15f}, {2.4f, 1.4f, 1.8f});
    if (look % 2 == 0)
        b.color(palette::concreteDark)
            .cylinder(middle + Vec3{-size.x * 0.2f, 0, size.z * 0.2f},
                      middle + Vec3{-size.x * 0.2f, 2.4f, size.z * 0.2f}, 1.2f, 8);
    else
        b.color(palette::concrete).box(middle + Vec3{-size.x * 0.15f, 1.3f, size.z * 0.1f}, {3.5f, 2.6f, 3});
}

/// A flat roof over a cornice: the roof line.
void flatRoof(MeshBuilder& b, const Frame& f, float top, Color trim, Color roof, bool detailed) {
    b.section(Plain).color(trim);
    if (detailed) b.box(f.middle(top - 0.3f, top + 0.1f), f.size(top - 0.3f, top + 0.1f, 0.4f));
    // The slab starts where the cornice ends, at top + 0.1, and reaches out 0.2 against the
    // cornice's 0.4, leaving a ledge. Its upper face is at top + roofThickness, where callers put
    // whatever stands on the roof.
    b.color(roof).box(f.middle(top + 0.1f, top + roofThickness), f.size(top + 0.1f, top + roofThickness, 0.2f));
}

void house(MeshBuilder& b, const Frame& f, bool detailed) {
    const int look = f.plan.look;
    const Color wall = palette::walls[look % palette::walls.size()];
    const Color roof = palette::roofs[look % palette::roofs.size()];
    const float h = f.plan.height;
    if (detailed) b.section(Plain).color(palette::concreteDark).box(f.middle(0, 0.6f), f.size(0, 0.6f, 0.15f));
    b.section(Windows).uvTiled({windowTile, windowTile}).color(wall).box(f.middle(0.6f, h), f.size(0.6f, h));
    // Returns the texture coordinates to the full 0 to 1 range, so that the parts that follow
    // don't take on the window tiling.
    b.uvRect({{0, 0}, {1, 1}});
    if (detailed) b.section(Plain).color(palette::trim).box(f.middle(h - 0.25f, h), f.size(h - 0.25f, h, 0.2f));
    b.section(Plain);
    // A pitched roof along the longer side, with eaves.
    const Vec3 size = f.size(0, 0);
    // On a square footprint the ridge runs along x.
    const bool alongX = size.x >= size.z;
    // The extra 1.2 gives eaves of 0.6 on each side. A house of 10 by 8 gets a span of 9.2, a run
    // of 11.2 and a rise of about 3.5.
    const float span = (alongX ? size.z : size.x) + 1.2f, run = (alongX ? size.x : size.z) + 1.2f;
    const float rise = span * 0.38f;
    // The triangle's base is at y = 0 and centred, so moved() below has to lift it to the wall top
    // and shift it to the middle of the house.
    const Outline gable{{-span / 2, 0}, {0, rise}, {span / 2, 0}};
    const Vec3 middle = f.middle(h, h);
    b.color(roof).flat();
    if (alongX)
        b.extrude(moved(ringAtX(gable, middle.x - run / 2), {0, h, middle.z}), {run, 0, 0});
    else
        b.extrude(moved(ringAtZ(gable, middle.z - run / 2), {middle.x, h, 0}), {0, 0, run});
    if (!detailed) return;
    const Vec3 door = f.front(1.2f);
    b.color(palette::wood.shaded(0.8f)).box(door + f.out() * 0.05f, f.frontBox(1.2f, 2.2f, 0.12f));
    const Overhang porch = porchRoof(f);
    b.color(palette::trim).box(porch.center, porch.size);
    b.color(palette::concrete).box(door + Vec3{0, -1.05f, 0} + f.out() * 0.9f, f.frontBox(2, 0.2f, 1.6f));
    // The chimney reaches from 0.1 to 1.3 times the rise above the wall top, so it starts inside
    // the roof and ends above the ridge.
    b.color(palette::brick).box(middle + Vec3{size.x * 0.25f, rise * 0.7f, size.z * 0.15f}, {0.8f, rise * 1.2f, 0.8f});
}

void shop(MeshBuilder& b, const Frame& f, bool detailed) {
    const int look = f.plan.look;
    // Dividing by 3 changes the wall colour only on every third look, while the sign changes with
    // each one, so the two don't move in step.
    const Color wall = palette::walls[(look / 3) % palette::walls.size()];
    const Color sign = palette::paints[look % 10]; // Not the greys.
    const float h = f.plan.height, upper = shopFloor + fascia;
    b.section(ShopFront)
        .uvTiled({6, shopFloor})
        .color(lerp(sign, colors::white, 0.45f))
        .box(f.middle(0, shopFloor), f.size(0, shopFloor));
    if (detailed)
        b.section(Plain).color(palette::trim).box(f.middle(shopFloor, upper), f.size(shopFloor, upper, 0.15f));
    // The simple mesh has no fascia, so its window walls start at shopFloor to cover that band as
    // well.
    b.section(Windows)
        .uvTiled({windowTile, windowTile})
        .color(wall)
        .box(f.middle(detailed ? upper : shopFloor, h), f.size(detailed ? upper : shopFloor, h));
    b.uvRect({{0, 0}, {1, 1}});
    // One look in three gets a coloured roof, chosen from the first five.
    flatRoof(b, f, h, palette::trim, look % 3 ? palette::concreteDark : palette::roofs[look % 5], detailed);
    if (!detailed) return;
    // An awning over the front, with a white edge.
    const Overhang shade = awning(f);
    b.section(Plain).color(sign).box(shade.center, shade.size);
    // The 0.9 is half the awning's depth and puts the edging at its outer rim; keep it in step
    // with awning(). It spans heights 3.85 to 4.15, so it hangs below the awning.
    b.color(colors::white)
        .box(shade.center + f.out() * 0.9f + Vec3{0, -0.1f, 0}, f.frontBox(f.frontWidth() - 1, 0.3f, 0.06f));
    roofClutter(b, f, h + roofThickness, look);
}

void tower(MeshBuilder& b, const Frame& f, bool detailed) {
    const int look = f.plan.look;
    static constexpr std::array tints{colors::white, rgb(0xCFE6F5), rgb(0xC4EDE4), rgb(0xF5E6D0), rgb(0xDCD6F0)};
    const Color tint = tints[look % tints.size()];
    const float h = f.plan.height, podium = 6;
    b.section(ShopFront).uvTiled({6, podium}).color(colors::white).box(f.middle(0, podium), f.size(0, podium, 0.8f));
    if (detailed)
        b.section(Plain).color(palette::trim).box(f.middle(podium, podium + 0.8f), f.size(podium, podium + 0.8f, 1.2f));
    // A setback two thirds of the way up on the taller towers.
    const bool setback = h > 70;
    // The step is rounded to a multiple of 3.5, a quarter of the 14 used for tiling the glass. A
    // height of 100 gives 66 / 3.5, about 18.9, rounded to 19, so the step is at 66.5. Without a
    // setback the lower glass runs the full height.
    const float step = setback ? std::round(h * 0.66f / 3.5f) * 3.5f : h;
    b.section(Glass)
        .uvTiled({windowTile, 14})
        .color(tint)
        .box(f.middle(podium + 0.8f, step), f.size(podium + 0.8f, step));
    if (setback) {
        b.section(Plain).color(palette::trim).box(f.middle(step, step + 0.6f), f.size(step, step + 0.6f, 0.3f));
        b.section(Glass)
            .uvTiled({windowTile, 14})
            .color(tint)
            .box(f.middle(step + 0.6f, h), f.size(step + 0.6f, h, -3));
    }
    b.uvRect({{0, 0}, {1, 1}});
    Frame top = f;
    // Matches the -3 growth of the upper glass, so that the roof and what stands on it fit the
    // narrower part. The comma puts both changes under the if.
    if (setback) top.low += Vec3{3, 0, 3}, top.high -= Vec3{3, 0, 3};
    flatRoof(b, top, h, palette::trim, palette::concreteDark, detailed);
    if (!detailed) return;
    const Vec3 middle = top.middle(h + roofThickness, h + roofThickness);
    if (look % 3 == 0) {
        // A helipad.
        b.color(palette::iron).cylinder(middle, middle + Vec3{0, 0.1f, 0}, 6, 10, Caps::End);
        // The markings float slightly above the pad, whose upper face is at 0.1, and the crossbar
        // lies higher still at 0.13, so no two faces share a plane and flicker.
        b.section(Markings).color(paint::yellow).panel(middle + Vec3{0, 0.12f, 0}, {1, 5}, axis::up);
        b.panel(middle + Vec3{-1.5f, 0.12f, 0}, {1, 5}, axis::up)
            .panel(middle + Vec3{1.5f, 0.12f, 0}, {1, 5}, axis::up);
        b.panel(middle + Vec3{0, 0.13f, 0}, {3, 0.8f}, axis::up);
    } else {
        b.section(Plain).color(palette::steel).box(middle + Vec3{0, 1.6f, 0}, {5, 3.2f, 4});
        b.color(palette::chrome).cylinder(middle + Vec3{0, 3.2f, 0}, middle + Vec3{0, 12, 0}, 0.15f, 6);
        // The lamp spans 11.95 to 12.45, so it overlaps the tip of the mast at 12 and leaves no
        // gap.
        b.section(Lamp).color(palette::tailLamp).box(middle + Vec3{0, 12.2f, 0}, Vec3{0.5f});
    }
    // A lobby canopy over the entrance.
    b.section(Plain).color(palette::iron).box(f.front(4.2f) + f.out() * 2.2f, f.frontBox(8, 0.3f, 3.6f));
}

void shed(MeshBuilder& b, const Frame& f, bool detailed) {
    // Looks pick the paints at 1, 5 and 9 in turn.
    const Color wall = palette::paints[(f.plan.look % 3) * 4 + 1];
    const float h = f.plan.height;
    b.section(Plain).color(palette::concreteDark).box(f.middle(0, 1), f.size(0, 1, 0.1f));
    b.section(Sheet).uvTiled({2, 2}).color(wall.shaded(1.1f)).box(f.middle(1, h), f.size(1, h));
    b.uvRect({{0, 0}, {1, 1}});
    const Vec3 size = f.size(0, 0), middle = f.middle(h, h);
    // The ridge runs along x whatever the proportions, unlike the house's, and rises 2.5 at any
    // width. The eaves stand out 0.5 on every side.
    const Outline gable{{-size.z / 2 - 0.5f, 0}, {0, 2.5f}, {size.z / 2 + 0.5f, 0}};
    b.section(Plain)
        .color(palette::steel)
        .extrude(moved(ringAtX(gable, middle.x - size.x / 2 - 0.5f), {0, h, middle.z}), {size.x + 1, 0, 0});
    if (!detailed) return;
    // Centred at height 3 and 6 tall, the doors start at the ground.
    for (const float x : {-0.3f, 0.f, 0.3f})
        b.color(palette::iron).box(f.front(3) + f.along() * (x * size.x) + f.out() * 0.05f, f.frontBox(8, 6, 0.1f));
}

MeshPtr build(const Building& building, bool detailed) {
    MeshBuilder b;
    const Frame frame(building);
    // A new BuildingKind needs a case here, or nothing is added to its mesh.
    switch (building.kind) {
    case BuildingKind::House: house(b, frame, detailed); break;
    case BuildingKind::Shop: shop(b, frame, detailed); break;
    case BuildingKind::Tower: tower(b, frame, detailed); break;
    case BuildingKind::Shed: shed(b, frame, detailed); break;
    }
    return b.build();
}

} // namespace

// The detailed mesh comes first, and the order must match the members of BuildingMeshes.
BuildingMeshes buildingMeshes(const Building& building) { return {build(building, true), build(building, false)}; }

// The result doesn't depend on the level of detail, although the porch roof and awning are drawn
// only in the detailed mesh. Kinds other than house and shop give an empty list.
std::vector<Overhang> overhangsOf(const Building& building) {
    const Frame frame(building);
    switch (building.kind) {
    case BuildingKind::House: return {porchRoof(frame)};
    case BuildingKind::Shop: return {awning(frame)};
    default: return {};
    }
}

} // namespace korvanta::content::city
