/*
 * Builds the surfaces of a figure and its clothes as sheets and lofts fitted to the forms of the
 * anatomy. A cut is turned into rows of points at the form's girths, and those rows become a
 * sheet; small motifs, locks and tubes make their own rows or rings. The region in force is noted
 * for vertices only when it next changes, so finishing a piece must first settle the last of them.
 * After that come the normals across seams, then the skinning, which reads one region per vertex.
 */
#include "content/models/people/tailor.h"

#include <map>

namespace korvanta::content {

namespace {

constexpr float creaseAngle = 75;

/// From the viewer's left to right, as a sheet wants them. A part of a turn keeps the columns of the whole.
std::vector<float> bearingsOf(Vec2 range, int columnsPerTurn) {
    // Both ends are added by hand and the test is strict, so no bearing occurs twice. With 12
    // columns, -100 to 100 gives 100, 90, 60 and so on to -90, -100, in line with a full turn.
    std::vector<float> bearings{range.y};
    for (int i = 1; i < columnsPerTurn; ++i)
        if (const float column = 180 - 360 * float(i) / float(columnsPerTurn); column > range.x && column < range.y)
            bearings.push_back(column);
    bearings.push_back(range.x);
    return bearings;
}

// Judged at the front alone. An edge exactly at the top girth does not count as reaching it.
bool reachesTop(const Form& form, const Cut& cut) { return cut.to.at(0) > form.girths.back().y; }

/// Shades parts that were made apart as one surface, where they meet without a crease.
void weldNormals(Mesh& mesh) {
    std::map<std::array<int, 3>, std::vector<std::size_t>> meeting;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        // Cells are a quarter of a millimetre wide. The shift keeps round coordinates off the
        // boundary between two cells: 0.001125 m would give 4.5, but becomes 4.637.
        const Vec3 cell = mesh.positions[i] * 4000.f + 0.137f;
        meeting[{roundToInt(cell.x), roundToInt(cell.y), roundToInt(cell.z)}].push_back(i);
    }
    // Sums read this copy, so that the result does not depend on the order in which vertices are
    // visited.
    const std::vector<Vec3> apart = mesh.normals;
    for (const auto& [cell, vertices] : meeting)
        for (const std::size_t vertex : vertices) {
            // A vertex always counts itself. Others join in when their normals are within about 57
            // degrees, so a sharper edge stays sharp.
            Vec3 sum{};
            for (const std::size_t other : vertices)
                if (dot(apart[vertex], apart[other]) > 0.55f) sum += apart[other];
            mesh.normals[vertex] = normalized(sum);
        }
}

Vec3 directionOf(SkullPoint point) { return fromEuler(-point.elevation, point.bearing, 0) * axis::forward; }

} // namespace

float Edge::at(float bearing) const {
    // With three heights, a bearing of 45 gives place 0.5, halfway from the front to the side. A
    // single height gives place 0, and at the very back `high` is held to the last entry.
    const float place = std::abs(deltaAngle(0, bearing)) / 180 * float(heights.size() - 1);
    const std::size_t low = std::size_t(place), high = std::min(low + 1, heights.size() - 1);
    return lerp(heights[low], heights[high], place - float(low));
}

Edge Edge::raised(float by) const {
    Edge moved = *this;
    for (float& height : moved.heights) height += by;
    return moved;
}

// The lift is added to the radii, so it is the exact distance from the skull only along the axes
// of the ellipsoid.
Vec3 onSkull(SkullPoint point) { return skullCenter + directionOf(point) * (skullRadii + point.lift); }

Tailor::Tailor(Sex sex, Detail detail) : anatomy(sex, detail) { smooth(creaseAngle); }

Tailor& Tailor::on(Region region) {
    // Labels what was built since the last call with the old region, before switching. Vertices
    // labelled earlier keep theirs.
    regions.resize(vertexCount(), current);
    current = region;
    return *this;
}

Tailor& Tailor::tint(Dye dye, Color color) {
    section(int(dye)).color(color);
    return *this;
}

std::vector<Path> Tailor::rowsOf(const Form& form, const Cut& cut, const std::vector<float>& bearings) const {
    const float bottom = form.girths.front().y, top = form.girths.back().y;
    // Rows lie at the form's own girths, so that all layers bend alike. Those beyond an edge collapse onto it.
    const auto row = [&](float height, bool tucked) {
        Path points;
        for (const float bearing : bearings) {
            // The cut's edges are applied first and the form's ends last, so an edge may lie far
            // outside the form.
            const float y = clamp(clamp(height, cut.from.at(bearing), cut.to.at(bearing)), bottom, top);
            points.push_back(
                form.point(bearing, y, tucked ? -0.002f : cut.ease + (cut.bulk ? cut.bulk(bearing, y) : 0)));
        }
        return points;
    };
    const bool hemmed = cut.hemmed && cut.ease > 0 && (isNear() || current == Region::Head);
    std::vector<Path> rows;
    // The tucked row lies 2 mm under the skin, at the same height as the edge, and closes the gap
    // between layer and body.
    if (hemmed && cut.from.at(0) > bottom) rows.push_back(row(bottom, true));
    // Skips a row only when all its points repeat the last one. For a level edge at 0.9, girths at
    // 0.8 and 0.85 both land on 0.9 and give one row; a slanting edge may keep both.
    for (const Form::Girth& girth : form.girths)
        if (Path next = row(girth.y, false); rows.empty() || next != rows.back()) rows.push_back(std::move(next));
    if (hemmed && cut.to.at(0) < top) rows.push_back(row(top, true));
    return rows;
}

// Leaves the region as it is; the callers for head and trunk set it beforehand.
Tailor& Tailor::wrap(const Form& form, const Cut& cut, int columns) {
    sheet(rowsOf(form, cut, bearingsOf(cut.bearings, columns)));
    return *this;
}

Tailor& Tailor::arms(const Cut& cut) {
    const Form& arm = anatomy.arm;
    const std::vector<float> bearings = bearingsOf(cut.bearings, isNear() ? 10 : 6);
    std::vector<Path> rows = rowsOf(arm, cut, bearings);
    // The rings tip over the shoulder and widen into the trunk: (inwards, height, tilt, depth).
    constexpr Vec4 shoulder[]{{0.004f, 1.35f, 22, 1.02f}, {0.024f, 1.367f, 50, 1.06f}, {0.08f, 1.38f, 80, 1.08f}};
    if (reachesTop(arm, cut))
        for (const Vec4& ring : shoulder) {
            // Far figures go straight to the second ring.
            if (!isNear() && &ring == shoulder) continue;
            const float y = arm.girths.back().y;
            Path& row = rows.emplace_back();
            for (const float bearing : bearings)
                row.push_back(Vec3{arm.x - ring.x, ring.y, -0.003f} +
                              Vec3{1, 1, ring.w} *
                                  (fromEuler(0, 0, ring.z) * (arm.point(bearing, y, cut.ease) - Vec3{arm.x, y, 0})));
        }
    on(Region::Arm).mirrored([&] { sheet(rows); });
    return *this;
}

Tailor& Tailor::legs(const Cut& cut) {
    // A leg has a point for each of the trunk's on its side, and one more that leads to the crotch.
    const int half = trunkColumns() / 2;
    // 270 and -90 are the same direction, on the inside of the leg, where the sheet closes. The
    // steps between run from 220 down to -40.
    std::vector<float> bearings{270};
    Path hips{{0, Anatomy::crotch - 2 * cut.ease, -0.005f}};
    for (int i = half; i >= 0; --i) {
        const float share = float(i) / float(half);
        bearings.push_back(lerp(-40, 220, share));
        // Walks the trunk's own bearings from back to front, 180, 150 and so on to 0 when near, so
        // the points coincide and their normals can be welded. Both this row and the leg's have
        // half + 3 points.
        hips.push_back(anatomy.trunk.point(180 * share, Anatomy::hipLine, cut.ease));
    }
    bearings.push_back(-90);
    hips.push_back(hips.front());
    std::vector<Path> rows = rowsOf(anatomy.leg, cut, bearings);
    if (reachesTop(anatomy.leg, cut)) rows.push_back(hips);
    on(Region::Body).mirrored([&] { sheet(rows); });
    return *this;
}

Tailor& Tailor::feet(float ease, float sole) {
    // From heel to toe: (z, half width, height).
    const Path near{{-0.056f, 0.017f, 0.07f}, {-0.036f, 0.033f, 0.1f}, {0.03f, 0.036f, 0.098f},
                    {0.115f, 0.043f, 0.045f}, {0.16f, 0.036f, 0.034f}, {0.18f, 0.018f, 0.024f}};
    // A thicker layer brings the underside down from 12 mm until it meets the ground.
    const float size = isFemale() ? 0.9f : 1, band = std::max(sole, 0.012f), floor = std::max(0.012f - ease, 0.f);
    std::vector<Path> rings;
    for (const Vec3& station : isNear() ? near : Path{near[1], near[2], near[4]}) {
        const float width = station.y * size + ease, top = station.z + ease,
                    z = station.x * size + signOf(station.x) * ease;
        Outline half{{width * 0.94f, floor},
                     {width, std::min(band, top * 0.7f)},
                     {width * 0.88f, lerp(band, top, 0.65f)},
                     {width * 0.42f, top}};
        if (!isNear()) half = {half[0], {width * 0.7f, top}};
        rings.push_back(ringAtZ(symmetric(half), z));
    }
    // The ends are pinched shut, so that the sole runs right round.
    const auto pinched = [](Path ring) {
        for (Vec3& point : ring) point.x = 0;
        return ring;
    };
    rings.insert(rings.begin(), pinched(rings.front()));
    rings.push_back(pinched(rings.back()));
    const auto paintSole = [&](int, int point) {
        if (sole > 0 && isNear() && (point == 0 || point >= 6)) dye(Dye::Trim);
    };
    on(Region::Body).mirrored([&] { at({anatomy.leg.x, 0, 0}).loft(rings, Caps::None, paintSole); });
    return *this;
}

Tailor& Tailor::patch(const Form& form, const Outline& outline, float ease) {
    Path rim;
    Vec2 middle{};
    for (const Vec2& place : outline) {
        rim.push_back(form.onFront(place, ease));
        middle += place / float(outline.size());
    }
    // Makes the motif face forwards whichever way round its outline was given.
    if (areaNormal(rim).z < 0) std::ranges::reverse(rim);
    if (rim.size() <= 4) {
        polygon(rim);
        return *this;
    }
    rim.push_back(rim.front());
    // A fan: the first row is the middle repeated, and the rim ends on its first point again. The
    // mean of the points must therefore see the whole outline.
    sheet({Path(rim.size(), form.onFront(middle, ease)), rim});
    return *this;
}

Tailor& Tailor::stripe(const Form& form, const Outline& line, const std::vector<float>& widths, float ease) {
    std::vector<Path> rows;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Taken from the neighbours on both sides, or from one at the ends, so these must not
        // coincide. `widths` needs at least one entry.
        const Vec2 along = normalize(line[std::min(i + 1, line.size() - 1)] - line[i > 0 ? i - 1 : 0]);
        const Vec2 across = Vec2{along.y, -along.x} * widths[std::min(i, widths.size() - 1)] / 2.f;
        rows.push_back({form.onFront(line[i] + across, ease), form.onFront(line[i] - across, ease)});
    }
    sheet(rows);
    return *this;
}

Tailor& Tailor::lock(SkullPoint root, SkullPoint bend, SkullPoint tip, float width) {
    if (!isNear()) return *this;
    const auto pointAt = [&](float t) {
        // The parabola through the three, taken apart as a direction and a lift so that it hugs the skull.
        const Vec3 weights{(1 - t) * (1 - 2 * t), 4 * t * (1 - t), t * (2 * t - 1)};
        const Vec3 direction = normalize(Mat3(directionOf(root), directionOf(bend), directionOf(tip)) * weights);
        return skullCenter + direction * (skullRadii + dot(weights, Vec3{root.lift, bend.lift, tip.lift}));
    };
    std::vector<Path> rings;
    for (const Vec2& stop : {Vec2{0, 0}, {0.15f, 0.7f}, {0.38f, 1}, {0.6f, 0.95f}, {0.8f, 0.65f}, {1, 0}}) {
        const Vec3 center = pointAt(stop.x), along = normalize(pointAt(stop.x + 0.02f) - center);
        const Vec3 across = normalize(cross(along, center - skullCenter)) * (width * stop.y / 2);
        // Points away from the skull, at 45% of the half width: a lock 0.04 wide is 0.018 thick at
        // its fullest.
        const Vec3 out = cross(across, along) * 0.45f;
        rings.push_back({center + across, center + out, center - across, center - out});
    }
    on(Region::Head).smooth(110).loft(rings, Caps::None).smooth(creaseAngle);
    return *this;
}

Tailor& Tailor::taper(const Path& path, const std::vector<float>& radii, int sideCount) {
    std::vector<Path> rings;
    Quat facing;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 along = path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0];
        // Each ring turns on from the last by the least rotation, so the tube does not twist. Only
        // the first is set afresh, and there the path must not run along x.
        facing = i == 0 ? lookRotation(along, axis::right) : rotationBetween(facing * axis::forward, along) * facing;
        Path& ring = rings.emplace_back();
        for (const Vec2& point : ellipseOutline(Vec2{radii.at(i)}, sideCount))
            ring.push_back(path[i] + facing * Vec3(point, 0));
    }
    smooth(100).loft(rings, Caps::None).smooth(creaseAngle);
    return *this;
}

MeshPtr Tailor::finishPiece() {
    on(current);
    MeshPtr mesh = build();
    // Holds the starts of the sections after the first. Dyes beyond the last one used start at the
    // end of the indices and are empty, so that all pieces have four sections.
    mesh->sectionStarts.resize(dyeCount - 1, std::uint32_t(mesh->indices.size()));
    weldNormals(*mesh);
    skinToFigure(*mesh, regions, anatomy);
    return mesh;
}

} // namespace korvanta::content
