/*
 * Turns the street plan into the meshes of the ground: roads and their paint, blocks, park paths,
 * the city's rim and what lies beyond it. Plan points are two-dimensional, and the small helpers
 * at the top lift them into the world, with the plan's y as the world's z. Each mesh function
 * makes a new mesh and keeps nothing. They depend on one another through heights: flat layers that
 * overlap are set millimetres or centimetres apart, so changing one height means checking the
 * layers above and below it.
 */
#include "content/models/city/street_meshes.h"

#include "content/models/city/city_materials.h"
#include "content/models/mesh_builder.h"
#include "content/palette.h"

namespace korvanta::content::city {

namespace {

namespace paint = palette::paint;

// Paint lies 12 mm above the asphalt, which is at height 0; at the same height the two would
// flicker.
constexpr float kerbWidth = 0.3f, paintLift = 0.012f, lineWidth = 0.15f;

Vec3 at(Vec2 point, float height = 0) { return {point.x, height, point.y}; }
// The angle from +Z towards +X: {0, 1} gives 0 and {1, 0} gives 90.
float yawOf(Vec2 direction) { return toDegrees(std::atan2(direction.x, direction.y)); }

/// A box between two corners on the ground, from one height to another.
void slab(MeshBuilder& b, Vec2 a, Vec2 c, float from, float to) {
    // Sorting the coordinates lets callers give opposite corners in either order. The result
    // always lies square to the axes, so a strip between two points has to run along one.
    const Vec2 low = glm::min(a, c), high = glm::max(a, c);
    b.box(at((low + high) / 2.f, (from + to) / 2), {high.x - low.x, to - from, high.y - low.y});
}

/// A painted line along `direction`, `length` long, centred on `middle`.
void stroke(MeshBuilder& b, Vec2 middle, Vec2 direction, float length, float width, float height) {
    // Resets the frame to the world's afterwards, so a frame set by the caller does not outlast
    // this call.
    b.at(at(middle, height), {0, yawOf(direction), 0}).panel({}, {width, length}, axis::up).at({});
}

void dashes(MeshBuilder& b, Vec2 from, Vec2 to, float on, float off, float width, float height) {
    // The two ends must differ, as a zero vector has no direction.
    const Vec2 direction = normalize(to - from);
    const float total = distance(from, to);
    // Starts half a gap in and draws whole dashes only. Over 20 m, with 3 on and 4 off, they cover
    // 2 to 5, 9 to 12 and 16 to 19.
    for (float t = off / 2; t + on <= total; t += on + off)
        stroke(b, from + direction * (t + on / 2), direction, on, width, height);
}

} // namespace

MeshPtr asphaltMesh(Rect area) {
    MeshBuilder b;
    b.section(Asphalt).uvTiled({6, 6}).color(palette::asphalt).panel(at(area.center()), area.size(), axis::up);
    return b.build();
}

std::vector<Rect> hedgesOf(const Block& block) {
    // The empty list lets `blockMesh` run its hedge loop for parks too, where it then does
    // nothing.
    if (block.use != Use::Houses) return {};
    // Low hedges round the lawns of the houses.
    const Rect& lot = block.lot;
    constexpr float thick = 0.6f;
    return {{lot.min, {lot.max.x, lot.min.y + thick}},
            {{lot.min.x, lot.max.y - thick}, lot.max},
            {lot.min, {lot.min.x + thick, lot.max.y}},
            {{lot.max.x - thick, lot.min.y}, lot.max}};
}

MeshPtr blockMesh(const StreetPlan& plan, const Block& block) {
    MeshBuilder b;
    const float h = plan.kerbHeight;
    const Rect& k = block.kerb;
    // Kerb stones show the joints of the paving too.
    b.section(Paving).uvTiled({4, 4}).color(palette::kerb);
    slab(b, k.min, {k.max.x, k.min.y + kerbWidth}, 0, h);
    slab(b, {k.min.x, k.max.y - kerbWidth}, k.max, 0, h);
    // The two side kerbs start and stop a kerb's width short, because the first two already fill
    // the corners.
    slab(b, {k.min.x, k.min.y + kerbWidth}, {k.min.x + kerbWidth, k.max.y - kerbWidth}, 0, h);
    slab(b, {k.max.x - kerbWidth, k.min.y + kerbWidth}, {k.max.x, k.max.y - kerbWidth}, 0, h);
    b.color(palette::pavement);
    // The pavement is 5 mm lower than the kerb, which makes the kerb's edge show. The lots' ground
    // goes in at h + 0.01, above both.
    slab(b, k.min + Vec2{kerbWidth}, k.max - Vec2{kerbWidth}, 0, h - 0.005f);
    const Rect& lot = block.lot;
    switch (block.use) {
    case Use::Park:
    case Use::Houses:
        b.section(Lawn).uvTiled({8, 8}).color(block.use == Use::Park ? palette::grass : palette::grass.shaded(0.95f));
        b.panel(at(lot.center(), h + 0.01f), lot.size(), axis::up);
        b.color(palette::leaves[2]);
        for (const Rect& hedge : hedgesOf(block)) slab(b, hedge.min, hedge.max, h, h + hedgeHeight);
        break;
    case Use::Harbour:
        b.section(Paving)
            .uvTiled({4, 4})
            .color(palette::concrete)
            .panel(at(lot.center(), h + 0.01f), lot.size(), axis::up);
        b.section(Markings).color(paint::yellow);
        for (float x = lot.min.x + 10; x < lot.max.x - 10; x += 14)
            stroke(b, {x, lot.min.y + 45}, {0, 1}, 70, 0.2f, h + 0.02f);
        break;
    case Use::Towers:
    case Use::Shops: break;
    }
    return b.build();
}

MeshPtr markingsMesh(const StreetPlan& plan, int index) {
    MeshBuilder b;
    const Segment& segment = plan.segments[index];
    const RoadSpec& spec = specOf(segment.kind);
    const Vec2 u = segment.direction(), r = segment.right();
    const Vec2 from = segment.start, to = segment.end;
    const float length = segment.length(), half = spec.width() / 2;
    b.section(Markings);
    switch (segment.kind) {
    case RoadKind::Street:
        b.color(paint::white);
        dashes(b, from, to, 3, 4, lineWidth, paintLift);
        break;
    case RoadKind::Avenue:
        b.color(palette::roadYellow);
        // A double line: two strokes 0.12 wide, 0.15 to either side of the middle, with 0.18 of
        // asphalt between them.
        for (const float side : {-0.15f, 0.15f}) stroke(b, (from + to) / 2.f + r * side, u, length, 0.12f, paintLift);
        break;
    case RoadKind::Ring:
        // A raised median with yellow edges.
        b.section(Plain).color(palette::kerb);
        // The corners are taken diagonally across the segment, which works because `slab` sorts
        // them and as long as the segment runs along an axis. The kerb stops 0.1 inside the
        // median's edge and the yellow lines lie 0.15 outside it.
        slab(b, from - r * (spec.median / 2 - 0.1f), to + r * (spec.median / 2 - 0.1f), 0, 0.2f);
        b.section(Markings).color(palette::roadYellow);
        for (const float side : {-1.f, 1.f})
            stroke(b, (from + to) / 2.f + r * (side * (spec.median / 2 + 0.15f)), u, length, 0.12f, paintLift);
        break;
    }
    b.color(paint::white);
    // Lines between lanes of the same direction, so a road with one lane each way gets none. With
    // a median of 2 and three lanes of 3.5, they lie 4.5 and 8 m from the middle on each side.
    for (int lane = 1; lane < spec.lanesEachWay; ++lane)
        for (const float side : {-1.f, 1.f}) {
            const Vec2 offset = r * (side * (spec.median / 2 + spec.laneWidth * float(lane)));
            dashes(b, from + offset, to + offset, 3, 6, lineWidth, paintLift);
        }
    if (segment.kind != RoadKind::Street)
        for (const float side : {-1.f, 1.f})
            stroke(b, (from + to) / 2.f + r * (side * (half - 0.35f)), u, length, lineWidth, paintLift);
    // Stop lines across the lanes that come into a junction with lights, behind its crossing.
    const float lanesWidth = spec.laneWidth * float(spec.lanesEachWay);
    for (const bool atEnd : {true, false}) {
        if (!plan.junctions[atEnd ? segment.to : segment.from].lights) continue;
        // The way traffic drives into this junction, and that driver's right. Both flip at the
        // segment's start, so the line falls on the incoming lanes at either end.
        const Vec2 inward = atEnd ? u : -u, right{inward.y, -inward.x};
        const Vec2 mouth = atEnd ? to : from;
        // Six metres back from the end and centred on the incoming lanes only. A median of 2 and
        // two lanes of 3.5 put the middle 4.5 m to the right, and the line covers 1 to 8.
        const Vec2 middle = mouth - inward * 6.f + right * (spec.median / 2 + lanesWidth / 2);
        stroke(b, middle, right, lanesWidth, 0.45f, paintLift);
    }
    return b.build();
}

MeshPtr crossingMesh(const Crossing& crossing) {
    MeshBuilder b;
    b.section(Markings).color(paint::white);
    const Vec2 along{-crossing.across.y, crossing.across.x};
    // Bars of 0.55 with equal gaps, laid out evenly about the centre when the length suits: 10 m
    // gives nine bars, from -4.4 to 4.4.
    for (float t = -crossing.length / 2 + 0.6f; t <= crossing.length / 2 - 0.5f; t += 1.1f)
        stroke(b, crossing.center + crossing.across * t, along, crossing.width, 0.55f, paintLift);
    return b.build();
}

MeshPtr parkPathsMesh(const Block& park) {
    MeshBuilder b;
    const Rect& lot = park.lot;
    const Vec2 middle = lot.center(), size = lot.size();
    // A fixed height, as no plan is passed in. It has to stay above the park's lawn, which
    // `blockMesh` puts at the kerb's height plus 0.01, so a higher kerb needs a higher value here.
    const float y = 0.17f;
    b.section(Paving).uvTiled({4, 4}).color(palette::sand);
    b.panel(at(middle, y), {5, size.y}, axis::up).panel(at(middle, y), {size.x, 5}, axis::up);
    for (const float inset : {18.f}) {
        const Rect ring{lot.min + Vec2{inset}, lot.max - Vec2{inset}};
        // The ring lies 2 mm over the cross paths, and the square below 2 mm over the ring, so
        // that crossing layers do not share a height. The extra 4 m is half a path's width at each
        // end, which fills the corners.
        b.panel(at({middle.x, ring.min.y}, y + 0.002f), {ring.size().x + 4, 4}, axis::up);
        b.panel(at({middle.x, ring.max.y}, y + 0.002f), {ring.size().x + 4, 4}, axis::up);
        b.panel(at({ring.min.x, middle.y}, y + 0.002f), {4, ring.size().y + 4}, axis::up);
        b.panel(at({ring.max.x, middle.y}, y + 0.002f), {4, ring.size().y + 4}, axis::up);
    }
    b.panel(at(middle, y + 0.004f), {16, 16}, axis::up);
    // Flower beds round the fountain's square.
    b.section(Plain);
    for (int i = 0; i < 4; ++i) {
        // The low bit of `i` picks the side in x and the next one the side in y, so 0 to 3 visit
        // the four corners.
        const Vec2 corner = middle + Vec2{i % 2 ? 12.f : -12.f, i / 2 ? 12.f : -12.f};
        b.color(palette::soil).cylinder(at(corner, y), at(corner, y + 0.25f), 2.4f, 10);
        const Color flowers[] = {paint::pink, paint::yellow, paint::red, paint::purple};
        for (int f = 0; f < 6; ++f) {
            // Six flowers 60 degrees apart. Each bed is turned 15 degrees further and starts one
            // colour later, so no two look the same.
            const float angle = float(f) * 60 + 15 * float(i);
            b.color(flowers[(f + i) % 4])
                .sphere(at(corner + Vec2{std::cos(toRadians(angle)), std::sin(toRadians(angle))} * 1.5f, y + 0.35f),
                        0.3f, 5);
        }
    }
    return b.build();
}

// Builds the piece of one edge between two fractions of its length, 0 to 1, so an edge can be made
// in several meshes.
MeshPtr rimMesh(const StreetPlan& plan, const Edge& edge, float from, float to) {
    MeshBuilder b;
    // The city has to lie to this side of the edge's direction: an edge that runs towards +x has
    // it towards -y.
    const Vec2 u = normalize(edge.to - edge.from), inward{u.y, -u.x};
    const float total = distance(edge.from, edge.to);
    // Strips along the north and south edges run their whole length; those along the sides stop short of them.
    const bool side = std::abs(u.x) < 0.5f;
    const float ring = plan.ringKerb(), edgeLine = plan.bounds.max.x;
    // Distances inward from the edge. With bounds at 300, the ring's kerb at 270 and a pavement of
    // 4, these are 26 and 30. One bound serves all the edges, so the plan has to be square and
    // centred on the origin.
    const float pavementFrom = edgeLine - ring - specOf(RoadKind::Ring).pavement, pavementTo = edgeLine - ring;
    const float inset = side ? pavementTo : 0;
    const float t0 = std::max(from * total, inset), t1 = std::min(to * total, total - inset);
    // `t` runs along the edge and `d` inward from it; a negative `d` is outside the city.
    const auto point = [&](float t, float d) { return edge.from + u * t + inward * d; };
    const float h = plan.kerbHeight;
    // The ring's outer pavement and its kerb.
    b.section(Paving).uvTiled({4, 4}).color(palette::pavement);
    slab(b, point(t0, pavementFrom), point(t1, pavementTo - kerbWidth), 0, h - 0.005f);
    b.section(Plain).color(palette::kerb);
    slab(b, point(t0, pavementTo - kerbWidth), point(t1, pavementTo), 0, h);
    if (edge.railing) {
        // The quay: concrete, a yellow line, bollards' places, a railing and the quay wall down to the sea.
        b.section(Plain).color(palette::concrete);
        slab(b, point(t0, 0), point(t1, pavementFrom), 0, 0.01f);
        b.color(palette::concreteDark);
        // Reaches 3 m below the water level, so the wall's foot stays hidden under the sea.
        slab(b, point(t0, -0.6f), point(t1, 0), plan.waterLevel - 3, 0.01f);
        b.section(Markings).color(palette::roadYellow);
        stroke(b, point((t0 + t1) / 2, 2.5f), u, t1 - t0, 0.25f, 0.02f);
        b.section(Gloss).color(palette::paint::white);
        slab(b, point(t0, 0.25f), point(t1, 0.35f), 1.05f, 1.15f);
        slab(b, point(t0, 0.27f), point(t1, 0.33f), 0.55f, 0.6f);
        // Posts stand at multiples of 2.5 m from the edge's start, not from `t0`, so the spacing
        // runs on from piece to piece. A `t0` of 31 puts the first at 32.5.
        for (float t = std::ceil(t0 / 2.5f) * 2.5f; t <= t1; t += 2.5f)
            slab(b, point(t - 0.04f, 0.26f), point(t + 0.04f, 0.34f), 0, 1.1f);
    } else {
        b.section(Lawn).uvTiled({8, 8}).color(palette::grass);
        slab(b, point(t0, 0.6f), point(t1, pavementFrom), 0, 0.01f);
        // A rendered wall with a cap and piers.
        b.section(Plain).color(palette::walls[0]);
        slab(b, point(t0, 0), point(t1, 0.6f), 0, edge.height);
        b.color(palette::trim);
        slab(b, point(t0, -0.1f), point(t1, 0.7f), edge.height, edge.height + 0.2f);
        // Piers keep to a 12 m grid from the edge's start in the same way. They are wider than the
        // cap and 0.2 higher, so they stand out from it.
        for (float t = std::ceil(t0 / 12) * 12; t <= t1; t += 12) {
            b.color(palette::walls[1]);
            slab(b, point(t - 0.5f, -0.2f), point(t + 0.5f, 0.8f), 0, edge.height + 0.4f);
        }
    }
    return b.build();
}

MeshPtr seaMesh(const StreetPlan& plan) {
    MeshBuilder b;
    b.section(Sea).uvTiled({12, 12}).color(palette::water);
    // Only the size is taken from the plan: the sheet lies round the origin at height 0, without
    // the water's place or level.
    b.panel({}, plan.water.size(), axis::up);
    return b.build();
}

MeshPtr surroundingsMesh(const StreetPlan& plan) {
    MeshBuilder b;
    const float e = plan.bounds.max.x, far = 1500;
    b.section(Lawn).uvTiled({16, 16}).color(palette::grassDark);
    // Ground from the city's edge out to 1500 m. The first panel takes the full width and the
    // other two only the city's depth, so they do not overlap; the side towards -Z gets none.
    b.panel(at({0, (e + far) / 2}), {2 * far, far - e}, axis::up);
    b.panel(at({(e + far) / 2, 0}), {far - e, 2 * e}, axis::up);
    b.panel(at({-(e + far) / 2, 0}), {far - e, 2 * e}, axis::up);
    // Hills beyond the walls, and a lighthouse on the breakwater.
    b.section(Plain);
    for (int i = 0; i < 14; ++i) {
        // Dividing by 13 puts the first of the 14 hills at -20 degrees and the last at 200, which
        // leaves the -Z side open. The remainders vary distance and height: 760, 900 or 1040 m
        // out, and 60 to 135 m high.
        const float angle = toRadians(-20 + 220.f * float(i) / 13), reach = 760 + 140 * float(i % 3);
        const Vec2 place{std::cos(angle) * reach, std::sin(angle) * reach};
        b.color(i % 2 ? palette::grassDark : palette::leaves[2])
            .cone(at(place), at(place, 60 + 25 * float(i % 4)), 170, 30, 9);
    }
    // Runs from x -330 to -70 and from 1 m below the water to 3 m above it. The lighthouse stands
    // at its far end, and its top is in the Lamp section, so `lightCity` brightens it too.
    b.color(palette::rock).box(at({-200, -640}, plan.waterLevel + 1), {260, 4, 14});
    b.color(palette::paint::white).cylinder(at({-330, -640}), at({-330, -640}, 16), 2.2f, 10);
    b.color(palette::paint::red).cylinder(at({-330, -640}, 16), at({-330, -640}, 19), 2.4f, 10);
    b.section(Lamp).color(palette::lamplight).cylinder(at({-330, -640}, 19), at({-330, -640}, 21), 1.4f, 10);
    return b.build();
}

} // namespace korvanta::content::city
