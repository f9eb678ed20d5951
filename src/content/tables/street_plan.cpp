/*
 * Lays out a whole city from a few small tables (grid lines, street names, a letter for each block
 * and the corners of race courses) and answers questions about the result. `Builder` derives
 * junctions, segments, lanes, blocks, buildings, crossings, spots and routes in that order, each
 * step reading the lists that earlier ones filled. The lists refer to each other by index, so
 * their order matters as much as their content. `cityPlan` builds the plan once and shares it, and
 * the methods of `StreetPlan` only read it. The seed is fixed, so a changed number of random draws
 * alters the buildings laid out after it.
 */
#include "content/tables/street_plan.h"

#include "platform/core/fault.h"
#include "platform/core/random.h"

#include <algorithm>
#include <functional>
#include <map>

namespace korvanta::content::city {

namespace {

// The grid: the centre lines of the streets that run north to south (x) and east to west (z), from west and south.
// The first and the last of each are the ring road, the middle one an avenue.
constexpr std::array<float, 9> gridLines{-440, -330, -220, -110, 0, 110, 220, 330, 440};
// Nine lines enclose eight blocks a side; block i lies between lines i and i + 1.
constexpr int lineCount = int(gridLines.size()), blockCount = lineCount - 1;

// Indexed by line, like `gridLines`. A list that is too short still compiles and ends in a null
// pointer, from which `join` would make a `std::string`, so keep one name for each line.
constexpr std::array<const char*, lineCount> northSouthNames{"West Ring",  "Cedar Street",   "Mill Street",
                                                             "Elm Street", "Central Avenue", "Oak Street",
                                                             "Bay Street", "Dock Street",    "East Ring"};
constexpr std::array<const char*, lineCount> eastWestNames{"South Ring",     "Harbour Road", "Market Street",
                                                           "Station Street", "Grand Avenue", "Park Street",
                                                           "Garden Street",  "Hill Street",  "North Ring"};

/// What each block holds, the northern row first: Towers, Shops, Houses, Park, Yard (harbour).
constexpr std::array<const char*, blockCount> blockUses{
    "HHSSSSHH", //
    "HPPSSSHH", //
    "HPPSTSSH", //
    "HSSTTTSH", //
    "HSTTTTSH", //
    "HSSTTSSH", //
    "HHSSSSHH", //
    "HHHHHYYY", //
};

/// Beyond the ring: its outer pavement, then grass (or the quay, in the south) up to the edge.
constexpr float edgeLine = 470, wallHeight = 3, railingHeight = 1.2f;

/// Race courses by their corners on the grid, (line along x, line along z); the streets between are followed.
struct RaceCorners {
    const char* name;
    // Neighbouring corners, the last and the first included, must share a line, because
    // `addRaceRoutes` steps along both axes at once and would otherwise cut diagonally across
    // blocks.
    std::array<std::array<int, 2>, 4> corners;
};
// The order of the corners sets the driving direction: east along the southern side first, then
// north, west and south, which is anticlockwise on a map with north at the top.
constexpr RaceCorners raceCorners[] = {
    {"Ring road", {{{0, 0}, {8, 0}, {8, 8}, {0, 8}}}},   {"Downtown", {{{3, 2}, {6, 2}, {6, 5}, {3, 5}}}},
    {"Harbour run", {{{4, 0}, {8, 0}, {8, 2}, {4, 2}}}}, {"Park loop", {{{0, 4}, {4, 4}, {4, 8}, {0, 8}}}},
    {"Cross town", {{{1, 1}, {7, 1}, {7, 7}, {1, 7}}}},  {"Avenues", {{{3, 1}, {5, 1}, {5, 7}, {3, 7}}}},
};

Use useAt(int i, int j) {
    // Block (0, 0) is the south-western one, but the table starts with the northern row, so j is
    // flipped: useAt(5, 0) reads row 7, column 5, a 'Y'. Both indices must lie within 0 to 7;
    // `joined` checks them before it calls this.
    switch (blockUses[blockCount - 1 - j][i]) {
    case 'T': return Use::Towers;
    case 'S': return Use::Shops;
    case 'P': return Use::Park;
    case 'Y': return Use::Harbour;
    // Takes 'H' and also any letter without a case of its own, so a mistyped letter becomes
    // houses.
    default: return Use::Houses;
    }
}

bool mergesWithNeighbours(Use use) { return use == Use::Park || use == Use::Harbour; }

RoadKind kindOfLine(int line) {
    if (line == 0 || line == lineCount - 1) return RoadKind::Ring;
    return line == lineCount / 2 ? RoadKind::Avenue : RoadKind::Street;
}

// From the centre line to the kerb: 7.5 m for the ring, 7 m for an avenue, 4 m for a street.
float halfWidthOfLine(int line) { return specOf(kindOfLine(line)).width() / 2; }
float pavementOfLine(int line) { return specOf(kindOfLine(line)).pavement; }

/// Whether the road between two blocks is left out, because they are one park or one harbour.
bool joined(int i, int j, int otherI, int otherJ) {
    // A place outside the grid joins nothing. This keeps the ring road whole, as its lines have
    // blocks on one side only, and it stops the searches in `addBlocks` at the last block.
    if (otherI < 0 || otherJ < 0 || otherI >= blockCount || otherJ >= blockCount || i < 0 || j < 0 || i >= blockCount ||
        j >= blockCount)
        return false;
    return useAt(i, j) == useAt(otherI, otherJ) && mergesWithNeighbours(useAt(i, j));
}

// Moves each side inwards by its own margin, because the roads round a block can have pavements of
// different widths.
Rect shrunk(Rect rect, float left, float bottom, float right, float top) {
    return {{rect.min.x + left, rect.min.y + bottom}, {rect.max.x - right, rect.max.y - top}};
}

// A plan point's second coordinate is the world's z; height goes in between as y.
Vec3 ground(Vec2 point, float height = 0) { return {point.x, height, point.y}; }
// The arguments are swapped from the usual atan2(y, x) so that 0 degrees is north (+Z) and 90 is
// east (+X), as `Spot::yaw` requires; west gives -90.
float yawOf(Vec2 direction) { return toDegrees(std::atan2(direction.x, direction.y)); }

// Fills one `StreetPlan` step by step. It is meant for a single `build`, which moves the plan out
// and leaves the builder without it.
class Builder {
public:
    StreetPlan build() {
        plan.bounds = {{-edgeLine, -edgeLine}, {edgeLine, edgeLine}};
        plan.ring = gridLines.back();
        plan.water = {{-1500, -1500}, {1500, -edgeLine}};
        // The order of these calls is a rule. Segments need junction indices, lanes need segments,
        // buildings need blocks, crossings need the lights set in `addSegments`, and the markers
        // need both lanes and finished buildings.
        addJunctions();
        addSegments();
        addLanes();
        addBlocks();
        addBuildings();
        addCrossings();
        addStartsAndMarkers();
        addRaceRoutes();
        addEdges();
        // `plan` is a member, so without the move it would be copied.
        return std::move(plan);
    }

private:
    // Returns -1 for a place off the grid. Callers that pass this on to `segmentBetween` end in an
    // out-of-range exception from `at`.
    int junctionAt(int i, int j) const {
        const auto found = grid.find({i, j});
        return found == grid.end() ? -1 : found->second;
    }

    void addJunctions() {
        for (int i = 0; i < lineCount; ++i)
            for (int j = 0; j < lineCount; ++j) {
                // Taken before the push, so the size is the index of the junction about to be
                // added: i * 9 + j, for example 24 for (2, 6). Junctions are made even where no
                // road remains; that one lies in the middle of the park and keeps all its ways at
                // -1.
                grid[{i, j}] = int(plan.junctions.size());
                Junction junction;
                junction.at = {gridLines[i], gridLines[j]};
                // The road along x = `gridLines[i]` sets the reach in x and the road across it the
                // reach in z, so a junction of an avenue running north and a plain street is 14 m
                // by 8 m.
                junction.halfSize = {halfWidthOfLine(i), halfWidthOfLine(j)};
                plan.junctions.push_back(junction);
            }
    }

    // Adds the segment and enters its index at both ends. `second` must lie from `first` in the
    // direction of `heading`, because the start is moved forwards and the end backwards along it.
    // From the central junction north to the next one, the centres are 110 m apart and the reaches
    // 7 and 4 m, so the road runs from z = 7 to z = 106.
    void join(int first, int second, RoadKind kind, const std::string& street, Heading heading) {
        Junction &a = plan.junctions[first], &b = plan.junctions[second];
        const Vec2& along = headingVectors[heading];
        const float reachA = dot(a.halfSize, glm::abs(along)), reachB = dot(b.halfSize, glm::abs(along));
        // The opposite heading is two further round the four: north (0) pairs with south (2), east
        // (1) with west (3). The index must be read before the push below.
        a.ways[heading] = b.ways[(heading + 2) % 4] = int(plan.segments.size());
        plan.segments.push_back({street, kind, first, second, a.at + along * reachA, b.at - along * reachB});
    }

    void addSegments() {
        for (int i = 0; i < lineCount; ++i)
            for (int j = 0; j + 1 < lineCount; ++j) {
                // Along the line x = gridLines[i], between the blocks west (i - 1) and east (i) of it.
                if (!joined(i - 1, j, i, j))
                    join(junctionAt(i, j), junctionAt(i, j + 1), kindOfLine(i), northSouthNames[i], North);
                // Along z = gridLines[i], between the blocks south (i - 1) and north (i) of it.
                if (!joined(j, i - 1, j, i))
                    join(junctionAt(j, i), junctionAt(j + 1, i), kindOfLine(i), eastWestNames[i], East);
            }
        // Needs the finished `ways`, hence a loop of its own. Crossings of two plain streets stay
        // unlit, and so do the ring's corners, which have two ways. Junction (6, 0) is also unlit:
        // the harbour takes away its northern road and leaves only the ring's two.
        for (Junction& junction : plan.junctions) junction.lights = junction.wayCount() >= 3 && anyWide(junction);
    }

    bool anyWide(const Junction& junction) const {
        return std::ranges::any_of(junction.ways,
                                   [&](int way) { return way >= 0 && plan.segments[way].kind != RoadKind::Street; });
    }

    void addLanes() {
        for (int s = 0; s < int(plan.segments.size()); ++s) {
            const Segment& segment = plan.segments[s];
            const RoadSpec& spec = specOf(segment.kind);
            for (const bool forward : {true, false})
                for (int lane = 0; lane < spec.lanesEachWay; ++lane) {
                    const Vec2 from = forward ? segment.start : segment.end, to = forward ? segment.end : segment.start;
                    // The direction is that of driving, so `right` falls on opposite sides of the
                    // centre line for the two directions, and traffic keeps to the right.
                    const Vec2 direction = normalize(to - from), right{direction.y, -direction.x};
                    // Half the median, then whole lanes and half of this one. On the ring that
                    // gives 2.25 m and 5.75 m from the centre line, on a plain street 2 m.
                    const Vec2 offset = right * (spec.median / 2 + (float(lane) + 0.5f) * spec.laneWidth);
                    plan.lanes.push_back({s, forward, lane, from + offset, to + offset, spec.laneWidth});
                }
        }
    }

    /// The kerb line of the block west or south of a grid line, or east or north of it.
    static float kerbAfter(int line) { return gridLines[line] + halfWidthOfLine(line); }
    static float kerbBefore(int line) { return gridLines[line] - halfWidthOfLine(line); }

    // Scans from the south-west, row by row, so the first block met of a merged area is its
    // south-western corner. The park is found at (1, 5) and reaches to (2, 6); the harbour runs
    // from (5, 0) to (7, 0).
    void addBlocks() {
        std::map<std::array<int, 2>, bool> taken;
        for (int j = 0; j < blockCount; ++j)
            for (int i = 0; i < blockCount; ++i) {
                if (taken[{i, j}]) continue;
                // A park or a harbour reaches over its neighbours of the same use.
                int lastI = i, lastJ = j;
                while (joined(lastI, j, lastI + 1, j)) ++lastI;
                while (joined(i, lastJ, i, lastJ + 1)) ++lastJ;
                // The whole rectangle is marked, though only its first row and first column were
                // compared. Merged areas in `blockUses` must therefore be rectangular.
                for (int a = i; a <= lastI; ++a)
                    for (int b = j; b <= lastJ; ++b) taken[{a, b}] = true;
                Block block;
                block.use = useAt(i, j);
                // Merged blocks skip the lines between them and use the kerb beyond their last
                // block. The block north-east of the centre has its kerb from 7 to 106 on both
                // axes, and its lot from 12 to 102.5.
                block.kerb = {{kerbAfter(i), kerbAfter(j)}, {kerbBefore(lastI + 1), kerbBefore(lastJ + 1)}};
                block.lot = shrunk(block.kerb, pavementOfLine(i), pavementOfLine(j), pavementOfLine(lastI + 1),
                                   pavementOfLine(lastJ + 1));
                plan.blocks.push_back(block);
            }
    }

    void addBuilding(BuildingKind kind, Rect footprint, float height, int facing) {
        // Draws one number for `look` after the caller has drawn its sizes and height. An extra
        // draw or building shifts the sequence for those that follow.
        plan.buildings.push_back({kind, footprint, height, facing, random.range(0, 1000)});
    }

    /// Buildings side by side along each edge of a lot, fronts to the street, set back by `setback`.
    void addRows(const Rect& lot, BuildingKind kind, float depth, float setback, float least, float most, float gap,
                 const std::function<float(Vec2)>& heightAt) {
        const Vec2 size = lot.size();
        // North and south rows run the whole width; east and west rows fill the rest.
        for (const int facing : {North, South, East, West}) {
            const bool lengthwise = facing == North || facing == South;
            // East and west rows leave out a depth, setback and gap at both ends, so they don't
            // run into the corners of the other two rows. For houses that is 20 m an end: a lot 95
            // m long leaves them 55 m.
            const float span = lengthwise ? size.x : size.y - 2 * (depth + setback + gap);
            float along = lengthwise ? 0 : depth + setback + gap;
            const float end = along + span;
            // A side shorter than `least` gets no building.
            while (end - along >= least) {
                float width = std::min(random.range(least, most), end - along);
                // A remainder too narrow for another building goes to this one, so the row ends
                // flush and a width can exceed `most`. With shops of 14 to 24 m and 30 m left, a
                // draw of 20 would leave 10, so the shop takes all 30.
                if (end - along - width < least) width = end - along;
                Rect footprint;
                if (lengthwise) {
                    const float z = facing == North ? lot.max.y - setback - depth : lot.min.y + setback;
                    // The gap is cut from the plot's width, so house plots of 15 to 19 m hold
                    // houses of 11 to 15 m.
                    footprint = {{lot.min.x + along, z}, {lot.min.x + along + width - gap, z + depth}};
                } else {
                    const float x = facing == East ? lot.max.x - setback - depth : lot.min.x + setback;
                    footprint = {{x, lot.min.y + along}, {x + depth, lot.min.y + along + width - gap}};
                }
                addBuilding(kind, footprint, heightAt(footprint.center()), facing);
                along += width;
            }
        }
    }

    void addBuildings() {
        for (const Block& block : plan.blocks) {
            const Rect& lot = block.lot;
            const float fromMiddle = length(lot.center());
            switch (block.use) {
            case Use::Towers: {
                // Two by two towers round a plaza; the nearer the middle of the city, the taller.
                const Vec2 half = lot.size() / 2.f;
                // Counts south-west, south-east, north-west, north-east. The margin of 5 m round
                // each quarter keeps towers at least 10 m apart, even when the inset is 0.
                for (int corner = 0; corner < 4; ++corner) {
                    const int column = corner % 2, row = corner / 2;
                    const Vec2 low = lot.min + Vec2{float(column), float(row)} * half;
                    const Rect cell{low + Vec2{5}, low + half - Vec2{5}};
                    const float inset = random.range(0.f, 6.f);
                    // The bonus shrinks from 22 floors at the centre to none at 300 m and would be
                    // negative beyond. The lots beside the centre lie about 81 m out, which adds
                    // 16 floors and gives 28 to 36, or 98 to 126 m.
                    const float floors = std::round(random.range(12.f, 20.f) + 22 * (1 - fromMiddle / 300));
                    addBuilding(BuildingKind::Tower, shrunk(cell, inset, inset, inset, inset), 3.5f * floors,
                                corner / 2 == 0 ? South : North);
                }
                break;
            }
            case Use::Shops:
                addRows(lot, BuildingKind::Shop, 18, 0, 14, 24, 0,
                        [&](Vec2) { return 4.5f + 3.2f * float(random.range(2, 6)); });
                break;
            case Use::Houses:
                addRows(lot, BuildingKind::House, 11, 5, 15, 19, 4,
                        [&](Vec2) { return 3.f * float(random.range(2, 4)); });
                break;
            case Use::Harbour: {
                // Sheds along the north of the yard; the south holds the containers.
                const float depth = 26;
                // Sheds 44 m long start every 52 m, leaving 8 m between them. With the lot running
                // from x = 117.5 to 428.5, they start at 123.5 and so on to 331.5, five in all.
                for (float x = lot.min.x + 6; x + 40 <= lot.max.x - 6; x += 52)
                    addBuilding(BuildingKind::Shed, {{x, lot.max.y - depth - 6}, {x + 44, lot.max.y - 6}}, 11, North);
                break;
            }
            case Use::Park: break;
            }
        }
    }

    void addCrossings() {
        for (int j = 0; j < int(plan.junctions.size()); ++j) {
            const Junction& junction = plan.junctions[j];
            if (!junction.lights) continue;
            for (int heading = 0; heading < 4; ++heading) {
                const int s = junction.ways[heading];
                if (s < 0) continue;
                const Segment& segment = plan.segments[s];
                const Vec2& out = headingVectors[heading];
                // A segment is listed at both of its junctions, so the end that touches this one
                // has to be chosen.
                const Vec2 mouth = segment.from == j ? segment.start : segment.end;
                constexpr float width = 4;
                plan.crossings.push_back(
                    {j, s, mouth + out * (width / 2 + 0.5f), {out.y, -out.x}, specOf(segment.kind).width(), width});
            }
        }
    }

    /// The middle of the right-hand lane nearest the kerb of the segment from one junction to the next.
    Spot onLane(const std::string& name, std::array<int, 2> from, std::array<int, 2> to, float share = 0.5f,
                bool kerbSide = false) const {
        // The two places must be neighbours with a road left between them, as the result is used
        // directly; their order gives the driving direction, and `share` is measured along it.
        const int s = *plan.segmentBetween(junctionAt(from[0], from[1]), junctionAt(to[0], to[1]));
        const bool forward = plan.segments[s].from == junctionAt(from[0], from[1]);
        const int lanes = specOf(plan.segments[s].kind).lanesEachWay;
        // Without `kerbSide` this picks lane 0, next to the centre line. On a plain street, with
        // one lane each way, both choices are the same.
        for (const Lane& lane : plan.lanes)
            if (lane.segment == s && lane.forward == forward && lane.index == (kerbSide ? lanes - 1 : 0))
                return {name, ground(lane.start + (lane.end - lane.start) * share), yawOf(lane.direction())};
        fail("a spot on a lane that does not exist");
    }

    void addStartsAndMarkers() {
        plan.startPoints = {
            onLane("Grand Avenue", {2, 4}, {3, 4}, 0.4f), onLane("Central Avenue", {4, 1}, {4, 2}, 0.6f),
            onLane("North Ring", {5, 8}, {4, 8}, 0.5f),   onLane("Market Street", {5, 2}, {6, 2}, 0.5f),
            onLane("East Ring", {8, 3}, {8, 4}, 0.5f),    onLane("Harbour Road", {3, 1}, {4, 1}, 0.5f),
        };
        for (const Spot& car : plan.startPoints) {
            // The inverse of `yawOf`: sine for x and cosine for z, so the bike stands 9 m further
            // on in the same lane.
            const Vec3 ahead{std::sin(toRadians(car.yaw)), 0, std::cos(toRadians(car.yaw))};
            plan.bikeStartPoints.push_back({car.name, car.position + ahead * 9.f, car.yaw});
        }
        const auto marker = [&](MissionKind kind, Spot spot) { plan.markerSpots.push_back({kind, std::move(spot)}); };
        marker(MissionKind::Stunt, onLane("Stunt: West Ring", {0, 2}, {0, 3}, 0.5f, true));
        marker(MissionKind::Stunt, onLane("Stunt: North Ring", {7, 8}, {6, 8}, 0.5f, true));
        marker(MissionKind::Stunt, onLane("Stunt: Harbour", {6, 1}, {5, 1}, 0.5f, true));
        marker(MissionKind::Race, onLane("Race: Grand Avenue", {5, 4}, {6, 4}, 0.5f, true));
        marker(MissionKind::Race, onLane("Race: Central Avenue", {4, 6}, {4, 7}, 0.5f, true));
        marker(MissionKind::Race, onLane("Race: South Ring", {2, 0}, {3, 0}, 0.5f, true));
        marker(MissionKind::Race, onLane("Race: Dock Street", {7, 4}, {7, 5}, 0.5f, true));
        marker(MissionKind::Race, onLane("Race: Hill Street", {5, 7}, {6, 7}, 0.5f, true));
        marker(MissionKind::Race, onLane("Race: Cedar Street", {1, 2}, {1, 3}, 0.5f, true));
        marker(MissionKind::TimeChallenge, onLane("Time: Elm Street", {3, 6}, {3, 5}, 0.5f, true));
        marker(MissionKind::TimeChallenge, onLane("Time: Oak Street", {5, 2}, {5, 3}, 0.5f, true));
        marker(MissionKind::TimeChallenge, onLane("Time: Station Street", {1, 3}, {2, 3}, 0.5f, true));
        // On foot: the plazas between the towers, and the park's lawns.
        for (const Block& block : plan.blocks) {
            // The limit counts all markers so far. Twelve are in the list by now, so the first two
            // tower blocks from the south get a plaza marker; another marker added above would
            // cost one of them.
            if (block.use == Use::Towers && plan.markerSpots.size() < 14)
                marker(MissionKind::Spider, {"Spider: plaza", ground(block.lot.center(), plan.kerbHeight), 0});
            if (block.use == Use::Park) {
                const Vec2 middle = block.lot.center();
                // The spot lies south-west of the middle, and a yaw of 45 degrees faces
                // north-east, back across the lawn.
                marker(MissionKind::Archery, {"Archery: park", ground(middle + Vec2{-30, -30}, plan.kerbHeight), 45});
            }
        }
        // And the roofs of the three tallest towers, for those who climb.
        std::vector<const Building*> towers;
        // These pointers stay valid only while `plan.buildings` does not grow, and this function
        // adds nothing but markers from here on.
        for (const Building& building : plan.buildings)
            if (building.kind == BuildingKind::Tower) towers.push_back(&building);
        std::ranges::sort(towers, std::greater{}, &Building::height);
        for (std::size_t i = 0; i < std::min<std::size_t>(3, towers.size()); ++i)
            marker(MissionKind::Spider,
                   {"Spider: roof", ground(towers[i]->footprint.center(), towers[i]->height + roofThickness), 0});
        // Added last, so that the spots before it keep their places in the list.
        marker(MissionKind::TimeChallenge, onLane("Time: Garden Street", {6, 6}, {7, 6}, 0.5f, true));
        marker(MissionKind::Stunt, onLane("Stunt: East Ring", {8, 5}, {8, 6}, 0.5f, true));
        marker(MissionKind::Stunt, onLane("Stunt: South Ring", {6, 0}, {7, 0}, 0.5f, true));
        marker(MissionKind::Stunt, onLane("Stunt: West Ring north", {0, 6}, {0, 7}, 0.5f, true));
        marker(MissionKind::Stunt, onLane("Stunt: North Ring west", {3, 8}, {2, 8}, 0.5f, true));
        marker(MissionKind::Stunt, onLane("Stunt: East Ring south", {8, 1}, {8, 2}, 0.5f, true));
    }

    // Each leg lists its starting corner and the junctions on its way but not its end, which opens
    // the next leg. No junction is doubled at a corner, and the first is not repeated at the
    // close. Downtown, three blocks a side, gives 12 junctions.
    void addRaceRoutes() {
        for (const auto& [name, corners] : raceCorners) {
            RaceRoute route{name, {}};
            for (std::size_t c = 0; c < corners.size(); ++c) {
                std::array<int, 2> at = corners[c];
                const std::array<int, 2> next = corners[(c + 1) % corners.size()];
                while (at != next) {
                    route.junctions.push_back(junctionAt(at[0], at[1]));
                    for (int axis = 0; axis < 2; ++axis) at[axis] += (next[axis] > at[axis]) - (next[axis] < at[axis]);
                }
            }
            plan.raceRoutes.push_back(std::move(route));
        }
    }

    // Walls close the north, east and west; the south gets the lower railing, as the water begins
    // there.
    void addEdges() {
        const float e = edgeLine;
        plan.edges = {{{-e, e}, {e, e}, wallHeight, false},
                      {{e, e}, {e, -e}, wallHeight, false},
                      {{-e, -e}, {-e, e}, wallHeight, false},
                      {{e, -e}, {-e, -e}, railingHeight, true}};
    }

    StreetPlan plan;
    std::map<std::array<int, 2>, int> grid;
    Random random{9};
};

} // namespace

// The rows must keep the order of `RoadKind`, whose value is the index. The table is static, so
// the returned reference stays valid.
const RoadSpec& specOf(RoadKind kind) {
    static const std::array<RoadSpec, 3> specs{
        RoadSpec{2, 3.5f, 1, 4, 80},   // Ring
        RoadSpec{2, 3.5f, 0, 5, 60},   // Avenue
        RoadSpec{1, 4.f, 0, 3.5f, 40}, // Street
    };
    return specs[int(kind)];
}

int Junction::wayCount() const {
    return int(std::ranges::count_if(ways, [](int way) { return way >= 0; }));
}

// The first match wins, so the order counts. Water is tested before the bounds because it lies
// outside them, and a building before the lot that it stands on.
Surface StreetPlan::surfaceAt(Vec2 point) const {
    if (water.contains(point)) return Surface::Water;
    if (!bounds.contains(point)) return Surface::Outside;
    for (const Block& block : blocks) {
        if (!block.kerb.contains(point)) continue;
        for (const Building& building : buildings)
            if (building.footprint.contains(point)) return Surface::Building;
        if (!block.lot.contains(point)) return Surface::Pavement;
        switch (block.use) {
        case Use::Park:
        case Use::Houses: return Surface::Grass;
        case Use::Harbour: return Surface::Quay;
        default: return Surface::Pavement;
        }
    }
    for (const Segment& segment : segments) {
        const Vec2 a = junctions[segment.from].at, b = junctions[segment.to].at;
        // Built from the junctions' centres and widened on every side, so the road also covers the
        // junction squares, which the segments' own start and end leave out.
        const Rect road{glm::min(a, b) - Vec2{specOf(segment.kind).width() / 2},
                        glm::max(a, b) + Vec2{specOf(segment.kind).width() / 2}};
        if (road.contains(point)) return Surface::Road;
    }
    // Beyond the ring: its outer pavement, then the verge, or the quay in the south.
    const float ring = this->ring + specOf(RoadKind::Ring).reach();
    // The ring's pavement ends 451.5 m from the middle. A point at (460, 0) is grass and one at
    // (0, -460) quay.
    if (std::max(std::abs(point.x), std::abs(point.y)) < ring) return Surface::Pavement;
    return point.y < -ring ? Surface::Quay : Surface::Grass;
}

// Lanes start and end at the junctions' mouths, so a point inside a junction has no lane, nor has
// one on the ring's median. On the line between two lanes the lower index wins.
std::optional<int> StreetPlan::laneAt(Vec2 point) const {
    for (int l = 0; l < int(lanes.size()); ++l) {
        const Lane& lane = lanes[l];
        const Vec2 along = lane.direction(), right{along.y, -along.x};
        const float t = dot(point - lane.start, along), side = dot(point - lane.start, right);
        if (t >= 0 && t <= distance(lane.start, lane.end) && std::abs(side) <= lane.width / 2) return l;
    }
    return std::nullopt;
}

std::vector<Vec2> StreetPlan::lanePoints(int lane, float spacing) const {
    const Lane& chosen = lanes.at(lane);
    // Rounding up keeps the steps within `spacing`, which must be above zero: 99 m at 25 gives 4
    // pieces of 24.75 m and 5 points. At least one piece keeps both ends of a short lane.
    const int pieces = std::max(1, int(std::ceil(distance(chosen.start, chosen.end) / spacing)));
    std::vector<Vec2> points;
    for (int i = 0; i <= pieces; ++i) points.push_back(lerp(chosen.start, chosen.end, float(i) / float(pieces)));
    return points;
}

std::vector<Vec2> StreetPlan::pavementLoop(int block) const {
    const Block& chosen = blocks.at(block);
    // Halfway between kerb and lot, which also holds where the pavements of the four sides differ
    // in width.
    const Rect middle{(chosen.kerb.min + chosen.lot.min) / 2.f, (chosen.kerb.max + chosen.lot.max) / 2.f};
    const std::array<Vec2, 4> corners{middle.min, Vec2{middle.min.x, middle.max.y}, middle.max,
                                      Vec2{middle.max.x, middle.min.y}};
    std::vector<Vec2> points;
    for (int c = 0; c < 4; ++c) {
        const Vec2 &from = corners[c], &to = corners[(c + 1) % 4];
        const int pieces = std::max(1, int(std::ceil(distance(from, to) / 25)));
        // Leaves out the end of each side, since the next side starts with it, and the last point
        // leads back to the first. The corners run clockwise with north at the top.
        for (int i = 0; i < pieces; ++i) points.push_back(lerp(from, to, float(i) / float(pieces)));
    }
    return points;
}

// Either end may match, so the order of the two does not matter, but they must differ: a junction
// compared with itself would match its own first way.
std::optional<int> StreetPlan::segmentBetween(int first, int second) const {
    for (const int way : junctions.at(first).ways)
        if (way >= 0 && (segments[way].from == second || segments[way].to == second)) return way;
    return std::nullopt;
}

std::vector<Vec2> StreetPlan::routePoints(const RaceRoute& route, float spacing) const {
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < route.junctions.size(); ++i) {
        // The modulo pairs the last junction with the first, which closes the course.
        const int from = route.junctions[i], to = route.junctions[(i + 1) % route.junctions.size()];
        const std::optional<int> segment = segmentBetween(from, to);
        if (!segment) fail("a race route leaves the streets");
        const bool forward = segments[*segment].from == from;
        // Takes the lane next to the centre line in the driving direction. Its points stop at the
        // mouths, so the step across a junction joins one lane's end to the next one's start and
        // can be longer than `spacing`.
        for (int l = 0; l < int(lanes.size()); ++l)
            if (lanes[l].segment == *segment && lanes[l].forward == forward && lanes[l].index == 0)
                for (const Vec2& point : lanePoints(l, spacing)) points.push_back(point);
    }
    return points;
}

const StreetPlan& cityPlan() {
    // Built on the first call and kept until the program ends. Initialisation of a local static
    // runs once, even when several threads call at the same time.
    static const StreetPlan plan = Builder().build();
    return plan;
}

} // namespace korvanta::content::city
