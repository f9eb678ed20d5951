// The meshes of a car: a lofted body with its arches, glass and trim, the wheels, doors, cabin and lamps.
#include "content/models/cars/car_builder.h"
#include "content/models/mesh_builder.h"
#include "content/palette.h"

#include <algorithm>
#include <optional>

namespace korvanta::content {

namespace {

using Kind = CarShape::Kind;

enum Section { paintSection, glassSection, trimSection, chromeSection };

const Color trimColor = palette::plastic, bedColor = rgb(0x2b2e35), tyreColor = palette::rubber;

/// The body's outline along its length: where it stands at a share of its length from the back.
struct Profile {
    const CarShape& shape;
    float back, front; ///< z of the ends.
    List<float> axles; ///< z of each axle.

    explicit Profile(const CarShape& car) : shape(car) {
        const float overhang = (car.length - car.wheelbase) / 2;
        back = -car.wheelbase / 2 - (overhang - car.frontShift);
        front = car.wheelbase / 2 + overhang + car.frontShift;
        axles.push_back(car.wheelbase / 2);
        for (int i = 0; i < car.rearAxles; ++i) axles.push_back(-car.wheelbase / 2 - 1.35f * float(i));
    }

    float z(float share) const { return back + share * (front - back); }
    float share(float at) const { return (at - back) / (front - back); }
    float archRadius() const { return shape.wheelRadius + 0.07f; }

    /// The top line: tail, deck, rear window, roof, windshield, hood and nose.
    float top(float s) const {
        const CarShape& c = shape;
        const std::pair<float, float> keys[] = {{0, c.tail - 0.05f},
                                                {0.025f, c.tail},
                                                {std::max(c.rearWindowBase - 0.05f, 0.05f), c.deck},
                                                {c.rearWindowBase, c.deck},
                                                {c.roofBack, c.roof},
                                                {c.roofFront, c.roof},
                                                {c.windshieldBase, c.hood},
                                                {0.955f, c.nose + (c.hood - c.nose) * 0.35f},
                                                {0.985f, c.nose},
                                                {1, c.nose - 0.06f}};
        for (std::size_t i = 1; i < std::size(keys); ++i)
            if (s <= keys[i].first) {
                const float span = keys[i].first - keys[i - 1].first;
                const float t = span <= 0 ? 1 : (s - keys[i - 1].first) / span;
                return lerp(keys[i - 1].second, keys[i].second, t);
            }
        return keys[std::size(keys) - 1].second;
    }

    /// The underside: the sill, raised over each wheel into its arch and a little at the bumpers.
    float bottom(float s) const {
        const float at = z(s), reach = archRadius();
        float lowest = shape.sill + 0.06f * clamp01(1 - std::min(s, 1 - s) / 0.06f);
        for (const float axle : axles)
            if (const float dz = at - axle; std::abs(dz) < reach)
                lowest = std::max(lowest, shape.wheelRadius + std::sqrt(square(reach) - square(dz)));
        return std::min(lowest, top(s) - 0.12f);
    }

    float belt(float s) const { return std::min(shape.belt, top(s) - 0.03f); }

    float halfWidth(float s) const {
        // The corners round off in plan over the last eighth of the length.
        const float end = clamp01(1 - std::min(s, 1 - s) / 0.12f);
        return shape.width / 2 * (1 - 0.12f * end * end * end);
    }

    float inset(float s) const {
        return shape.tumblehome * clamp01((top(s) - belt(s)) / std::max(shape.roof - shape.belt, 0.05f));
    }

    /// Where the body is cut across, sorted from the back.
    List<float> stations() const {
        List<float> at;
        // Long vehicles have flat sides that need fewer cuts.
        const float fill = shape.length > 6 ? 0.07f : 0.05f;
        for (float s = 0; s <= 1.0001f; s += fill) at.push_back(std::min(s, 1.f));
        const CarShape& c = shape;
        for (const float s :
             {0.012f, 0.025f, c.rearWindowBase, c.roofBack, c.roofFront, c.windshieldBase, 0.955f, 0.985f, 0.995f})
            at.push_back(s);
        const DoorSpan door = doorSpan(c);
        for (const float edge : {door.hinge, door.hinge - door.length}) at.push_back(share(edge));
        // The bed's end walls stand upright.
        if (c.kind == Kind::PickUp)
            for (const float edge : {bedBack() - 0.004f, bedBack(), bedFront(), bedFront() + 0.004f})
                at.push_back(edge);
        for (const float s : pillars()) {
            at.push_back(s - 0.008f);
            at.push_back(s + 0.008f);
        }
        // Each arch is cut round its curve; a lorry's many arches are cut more coarsely, to keep to its budget.
        const List<float> round{-1.f, -0.999f, -0.8f, -0.45f, 0.f, 0.45f, 0.8f, 0.999f, 1.f};
        const List<float> coarse{-1.f, -0.999f, -0.7f, 0.f, 0.7f, 0.999f, 1.f};
        for (const float axle : axles)
            for (const float k : axles.size() > 2 ? coarse : round) at.push_back(share(axle + k * archRadius()));
        std::ranges::sort(at);
        List<float> kept;
        for (const float s : at)
            if (s >= 0 && s <= 1 && (kept.empty() || s - kept.back() > 0.002f)) kept.push_back(s);
        return kept;
    }

    /// The posts between side windows.
    List<float> pillars() const {
        const CarShape& c = shape;
        const float from = c.rearWindowBase + 0.02f, to = c.windshieldBase - 0.02f;
        const int panes = c.kind == Kind::Bus ? 6 : c.kind == Kind::Coupe || c.kind == Kind::Supercar ? 1 : 2;
        List<float> at;
        for (int i = 1; i < panes; ++i)
            at.push_back(lerp(from, to, float(i) / float(panes)) + (panes == 2 ? 0.03f : 0));
        return at;
    }

    bool nearPillar(float s) const {
        return std::ranges::any_of(pillars(), [s](float p) { return std::abs(s - p) < 0.009f; });
    }

    /// The side of the body in cross-section, from the sill round the shoulder and the window to the middle of the
    /// roof, as distances out from the middle. The far body keeps only the points that make its outline.
    Outline halfRing(float s, bool far) const {
        const float w = halfWidth(s), low = bottom(s), beltY = belt(s), roofY = top(s), in = inset(s);
        const float side = std::min(low + 0.1f, beltY - 0.02f), rise = roofY - beltY;
        if (far) return {{w * 0.93f, low}, {w, side}, {w, beltY}, {w - in, roofY - 0.03f}, {0, roofY}};
        // A pick-up's bed is open: the sides stand as walls round a floor.
        if (inBed(s))
            return {{w * 0.9f, low},    {w * 0.985f, side}, {w, lerp(side, beltY, 0.55f)},
                    {w - 0.04f, beltY}, {w - 0.1f, beltY},  {w - 0.1f, bedFloor()},
                    {0, bedFloor()}};
        // The roof and the bonnet crown a little, and their edges round over into the sides.
        const float crown = 0.035f * shape.width / 1.8f, rail = w - 0.09f - in;
        return {{w * 0.9f, low},
                {w * 0.985f, side},
                {w, lerp(side, beltY, 0.55f)},
                {w - 0.04f, beltY},
                {w - 0.04f - in, beltY + rise * 0.7f},
                {rail, roofY - std::min(0.012f, rise * 0.2f)},
                {0, roofY + crown}};
    }

    /// The stretch of a pick-up's length that its open bed takes, as shares from the back.
    float bedBack() const { return 0.035f; }
    float bedFront() const { return shape.rearWindowBase - 0.025f; }
    bool inBed(float s) const { return shape.kind == Kind::PickUp && s >= bedBack() && s <= bedFront(); }
    float bedFloor() const { return shape.sill + 0.35f; }

    Path ring(float s, bool far) const {
        const Outline half = halfRing(s, far);
        const float at = z(s);
        Path points;
        for (const Vec2& p : half) points.push_back({-p.x, p.y, at});
        for (auto p = half.rbegin() + 1; p != half.rend(); ++p) points.push_back({p->x, p->y, at});
        return points; // From the bottom left, round over the roof, to the bottom right.
    }
};

/// What a face of the body's cross-section is, whichever side it is on.
enum class Band { Sill, LowerFlank, UpperFlank, Window, RoofRail, Roof, Underside };

/// The band of face `point` of a ring, counted from the bottom left; the last face closes the ring underneath.
Band bandOf(int point, bool far) {
    static constexpr Band nearBands[] = {Band::Sill,   Band::LowerFlank, Band::UpperFlank,
                                         Band::Window, Band::RoofRail,   Band::Roof};
    static constexpr Band farBands[] = {Band::Sill, Band::UpperFlank, Band::Window, Band::Roof};
    const int perSide = far ? 4 : 6;
    if (point >= 2 * perSide) return Band::Underside;
    const int fromOutside = point < perSide ? point : 2 * perSide - 1 - point;
    return far ? farBands[fromOutside] : nearBands[fromOutside];
}

/// The faces of the sides that the doors take away from the body.
constexpr int cutAwaySection = 4;

/// Whether the side's window band at `mid` is glass, rather than a pillar or the frame under a sloping screen.
bool sideGlassAt(const CarShape& c, const Profile& profile, float mid) {
    return mid > c.rearWindowBase + 0.015f && mid < c.windshieldBase - 0.012f &&
           profile.top(mid) > profile.belt(mid) + 0.1f && !profile.nearPillar(mid);
}

/// The paint of one face of the body: glass in the windows, liner in a pick-up's bed, and the livery. Faces where a
/// door sits, its window with it, go to the section that is cut away.
void paintBodyFace(MeshBuilder& b, const CarSpec& spec, const Profile& profile, float from, float to, Band band,
                   bool cutDoors) {
    const CarShape& c = spec.shape;
    const float mid = (from + to) / 2;
    const bool flank = band == Band::LowerFlank || band == Band::UpperFlank;
    const DoorSpan door = doorSpan(c);
    if (cutDoors && (flank || band == Band::Window) && profile.z(from) >= door.hinge - door.length - 1e-3f &&
        profile.z(to) <= door.hinge + 1e-3f) {
        b.color(colors::white).section(cutAwaySection);
        return;
    }
    const bool sideGlass = band == Band::Window && sideGlassAt(c, profile, mid);
    const bool topFace = band == Band::Roof;
    const bool windshield = topFace && mid > c.roofFront && mid < c.windshieldBase;
    const bool rearWindow = topFace && mid > c.rearWindowBase && mid < c.roofBack && c.rearGlass;
    const bool bed =
        c.kind == Kind::PickUp && (topFace || band == Band::RoofRail) && mid < c.rearWindowBase - 0.02f && mid > 0.03f;
    b.color(colors::white).section(paintSection);
    if (sideGlass || windshield || rearWindow) {
        b.section(glassSection);
        return;
    }
    if (bed) {
        b.section(trimSection).color(bedColor);
        return;
    }
    if (band == Band::Sill || band == Band::Underside) b.section(trimSection).color(trimColor);
    using Livery = CarSpec::Livery;
    const bool doors = mid > 0.3f && mid < 0.7f;
    switch (spec.livery) {
    case Livery::Taxi:
        if (band == Band::UpperFlank && doors) b.color(int(mid * 60) % 2 ? colors::white : palette::paint::black);
        break;
    case Livery::Police:
        if (flank && doors) b.color(rgb(0x1f3f8f));
        break;
    case Livery::Ambulance:
        if (band == Band::LowerFlank) b.color(palette::paint::red);
        break;
    case Livery::Stripe: // Its stripes are laid over the paint (addStripes).
    case Livery::Plain: break;
    }
}

/// Twin racing stripes down the middle of the bonnet, the roof and the boot, a few millimetres over the paint. A colour
/// in the paint only tints it, so the white is laid on as trim; the glass between stays clear.
void addStripes(MeshBuilder& b, const Profile& profile, const List<float>& stations) {
    const CarShape& c = profile.shape;
    constexpr float inner = 0.035f, outer = 0.15f, lift = 0.004f;
    // The crown's height across the car, as the body's cross-section runs from the roof's rail to the middle.
    const auto height = [&](float s, float x) {
        const float w = profile.halfWidth(s), beltY = profile.belt(s), roofY = profile.top(s);
        const float rail = w - 0.09f - profile.inset(s), crown = 0.035f * c.width / 1.8f;
        const float railY = roofY - std::min(0.012f, (roofY - beltY) * 0.2f);
        return lerp(roofY + crown, railY, clamp01(x / rail)) + lift;
    };
    b.section(trimSection).color(palette::paint::white).flat();
    for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
        const float from = stations[i], to = stations[i + 1], mid = (from + to) / 2;
        const bool glass = (mid > c.roofFront && mid < c.windshieldBase) ||
                           (mid > c.rearWindowBase && mid < c.roofBack && c.rearGlass);
        // Clear of the glass and of the rounded ends.
        if (glass || from < 0.03f || to > 0.96f) continue;
        for (const float side : {-1.f, 1.f}) {
            const float x0 = side < 0 ? -outer : inner, x1 = side < 0 ? -inner : outer;
            const float z0 = profile.z(from), z1 = profile.z(to);
            b.polygon({{x0, height(from, std::abs(x0)), z0},
                       {x0, height(to, std::abs(x0)), z1},
                       {x1, height(to, std::abs(x1)), z1},
                       {x1, height(from, std::abs(x1)), z0}});
        }
    }
}

void addBodyShell(MeshBuilder& b, const CarSpec& spec, const Profile& profile, const List<float>& stations, bool far) {
    std::vector<Path> rings;
    for (const float s : stations) rings.push_back(profile.ring(s, far));
    b.smooth(38).loft(rings, Caps::Both, [&](int row, int point) {
        const int next = std::min(row + 1, int(stations.size()) - 1);
        paintBodyFace(b, spec, profile, stations[std::size_t(row)], stations[std::size_t(next)], bandOf(point, far),
                      !far);
    });
    b.flat();
}

/// Bumpers, grille, plates, mirrors, sills and the exhaust pipe.
void addTrim(MeshBuilder& b, const CarSpec& spec, const Profile& profile) {
    const CarShape& c = spec.shape;
    const float w = c.width, f = profile.front, r = profile.back;
    const float frontLow = profile.bottom(0.99f), rearLow = profile.bottom(0.01f);
    b.section(trimSection).color(trimColor);
    b.bevelledBox({0, frontLow + 0.09f, f - 0.02f}, {w * 0.86f, 0.2f, 0.16f}, 0.05f);
    b.bevelledBox({0, rearLow + 0.09f, r + 0.02f}, {w * 0.86f, 0.2f, 0.16f}, 0.05f);
    const float grilleY = (c.nose + frontLow) / 2 + 0.06f;
    b.color(rgb(0x1b1d22)).bevelledBox({0, grilleY, f - 0.01f}, {w * 0.42f, 0.13f, 0.06f}, 0.02f);
    // Plates: white in front, yellow behind. Their letters stand on them, as the player writes them.
    for (const bool front : {true, false})
        b.color(front ? palette::paint::white : rgb(0xf7d046)).box(platePosition(c, front), {0.5f, 0.12f, 0.02f});
    // The mirrors stand on the door's front corner, at the foot of the windscreen pillar, on a short arm.
    const float mirrorZ = profile.z(c.windshieldBase) - 0.1f, mirrorY = profile.belt(profile.share(mirrorZ)) + 0.06f;
    const float sideAt = profile.halfWidth(profile.share(mirrorZ)) - 0.05f;
    b.mirrored([&] {
        // A painted sail fills the window's front corner, and the housing stands out from it on its arm, its glass
        // facing the driver.
        b.section(trimSection).color(trimColor);
        b.box({sideAt + 0.01f, mirrorY - 0.02f, mirrorZ + 0.02f}, {0.035f, 0.09f, 0.15f});
        b.box({sideAt + 0.07f, mirrorY - 0.035f, mirrorZ + 0.01f}, {0.1f, 0.04f, 0.06f});
        // The housing is a mesh of its own in the body's paint (mirrorMesh). The glass shows the sky over the road
        // behind.
        b.flat().section(chromeSection).color(rgb(0xa8d2f2));
        b.box({sideAt + 0.15f, mirrorY + 0.012f, mirrorZ - 0.036f}, {0.13f, 0.05f, 0.004f});
        b.color(rgb(0x8e949e)).box({sideAt + 0.15f, mirrorY - 0.026f, mirrorZ - 0.036f}, {0.13f, 0.026f, 0.004f});
        b.section(trimSection).color(trimColor);
        const float sillFrom = profile.axles.front() - profile.archRadius() - 0.02f;
        const float sillTo = profile.axles[1] + profile.archRadius() + 0.02f;
        if (sillFrom > sillTo)
            b.box({w / 2 - 0.02f, c.sill + 0.04f, (sillFrom + sillTo) / 2}, {0.06f, 0.08f, sillFrom - sillTo});
    });
    b.section(chromeSection).color(colors::white);
    const bool tall = c.kind == Kind::Bus || c.kind == Kind::Truck;
    const float pipeX = tall ? -w / 2 + 0.3f : w / 2 - 0.45f;
    b.cylinder({pipeX, rearLow + 0.02f, r + 0.25f}, {pipeX, rearLow + 0.02f, r - 0.06f}, 0.045f, 10);
}

/// What sits on the roof: the taxi sign, the police bar, a roof rack or a cargo box.
void addRoofItems(MeshBuilder& b, const CarSpec& spec, const Profile& profile) {
    const CarShape& c = spec.shape;
    const float mid = profile.z((c.roofBack + c.roofFront) / 2);
    using Livery = CarSpec::Livery;
    if (spec.livery == Livery::Taxi) {
        b.section(trimSection).color(rgb(0xf5c32c)).bevelledBox({0, c.roof + 0.08f, mid}, {0.5f, 0.14f, 0.22f}, 0.04f);
        b.color(palette::paint::black).box({0, c.roof + 0.09f, mid}, {0.36f, 0.06f, 0.232f});
    } else if (spec.livery == Livery::Police || spec.livery == Livery::Ambulance) {
        b.section(trimSection).color(palette::plastic).box({0, c.roof + 0.03f, mid}, {1.1f, 0.05f, 0.25f});
        b.color(spec.livery == Livery::Police ? rgb(0x2f6bff) : palette::paint::red)
            .bevelledBox({-0.3f, c.roof + 0.09f, mid}, {0.45f, 0.09f, 0.22f}, 0.03f);
        b.color(palette::paint::red).bevelledBox({0.3f, c.roof + 0.09f, mid}, {0.45f, 0.09f, 0.22f}, 0.03f);
    } else if (c.kind == Kind::OffRoader) {
        b.section(trimSection).color(palette::iron);
        b.mirrored([&] {
            b.box({c.width / 2 - c.tumblehome - 0.06f, c.roof + 0.06f, profile.z((c.roofBack + c.roofFront) / 2)},
                  {0.05f, 0.05f, (c.roofFront - c.roofBack) * c.length});
        });
    }
}

/// Lays the painted faces out flat: the left and right sides, the top, the front and the back, each in its own part
/// of the texture, so that a livery painted there lands on the body once.
/// Where the painted faces of a mesh lie.
Bounds paintBounds(const Mesh& mesh) {
    const std::uint32_t end = mesh.sectionStarts.empty() ? std::uint32_t(mesh.indices.size()) : mesh.sectionStarts[0];
    Bounds box;
    for (std::uint32_t i = 0; i < end; ++i) box.include(mesh.positions[mesh.indices[i]]);
    return box;
}

/// A door is laid out in the body's `box`, from where it stands on the body, `offset` from its own origin.
void unwrapPaint(Mesh& mesh, std::optional<Bounds> within = {}, Vec3 offset = {}) {
    const std::uint32_t end = mesh.sectionStarts.empty() ? std::uint32_t(mesh.indices.size()) : mesh.sectionStarts[0];
    const Bounds box = within.value_or(paintBounds(mesh));
    const Vec3 size = glm::max(box.size(), Vec3{0.01f});
    std::vector<int> regionOf(mesh.positions.size(), -1);
    for (std::uint32_t first = 0; first + 2 < end; first += 3) {
        const Vec3 a = mesh.positions[mesh.indices[first]], b = mesh.positions[mesh.indices[first + 1]];
        const Vec3 c = mesh.positions[mesh.indices[first + 2]], n = cross(b - a, c - a);
        // Only the ends themselves face the front or the back; where the body narrows towards them, its faces still
        // belong to the sides or the top, so that no two faces share a place on the texture.
        const float across = std::max(std::abs(n.x), std::abs(n.y));
        const int region = std::abs(n.z) > 3 * across                  ? (n.z > 0 ? bodyFront : bodyBack)
                           : std::abs(n.y) >= std::abs(n.x) && n.y > 0 ? bodyTop
                           : n.x < 0                                   ? bodyLeft
                                                                       : bodyRight;
        for (std::uint32_t k = first; k < first + 3; ++k) {
            std::uint32_t vertex = mesh.indices[k];
            if (regionOf[vertex] != -1 && regionOf[vertex] != region) {
                // A corner shared with another region gets a twin of its own here.
                mesh.positions.push_back(mesh.positions[vertex]);
                mesh.normals.push_back(mesh.normals[vertex]);
                mesh.colors.push_back(mesh.colors[vertex]);
                mesh.uvs.push_back(mesh.uvs[vertex]);
                regionOf.push_back(-1);
                vertex = mesh.indices[k] = std::uint32_t(mesh.positions.size() - 1);
            }
            regionOf[vertex] = region;
            const Vec3 p = (mesh.positions[vertex] + offset - box.min) / size;
            const Rect& part = bodyRegions[std::size_t(region)];
            // Each side reads the right way round from outside, as words painted on it should.
            const Vec2 along = region == bodyTop     ? Vec2{p.z, 1 - p.x}
                               : region == bodyLeft  ? Vec2{1 - p.z, p.y}
                               : region == bodyRight ? Vec2{p.z, p.y}
                               : region == bodyFront ? Vec2{1 - p.x, p.y}
                                                     : Vec2{p.x, p.y};
            mesh.uvs[vertex] = part.min + along * part.size();
        }
    }
}

/// Drops the faces that the doors stand in for, leaving the openings that they close.
void cutAway(Mesh& mesh) {
    if (mesh.sectionStarts.size() < cutAwaySection) return;
    mesh.indices.resize(mesh.sectionStarts[cutAwaySection - 1]);
    mesh.sectionStarts.resize(cutAwaySection - 1);
}

/// Where the door mirrors' housings stand, one each side: on the door's front corner, out on a short arm.
Vec3 mirrorHousing(const Profile& profile) {
    const CarShape& c = profile.shape;
    const float mirrorZ = profile.z(c.windshieldBase) - 0.1f, mirrorY = profile.belt(profile.share(mirrorZ)) + 0.06f;
    return {profile.halfWidth(profile.share(mirrorZ)) - 0.05f + 0.15f, mirrorY, mirrorZ};
}

/// The mirrors' housings, painted with the body so that they take every colour the car is given.
MeshPtr mirrorMesh(const Profile& profile) {
    MeshBuilder b;
    b.color(colors::white).smooth();
    b.mirrored([&] { b.bevelledBox(mirrorHousing(profile), {0.16f, 0.1f, 0.07f}, 0.03f); });
    return b.build();
}

MeshPtr bodyMesh(const CarSpec& spec, bool far) {
    MeshBuilder b;
    const Profile profile(spec.shape);
    List<float> stations = profile.stations();
    if (far) {
        List<float> fewer;
        for (std::size_t i = 0; i < stations.size(); i += 4) fewer.push_back(stations[i]);
        if (fewer.back() != stations.back()) fewer.push_back(stations.back());
        stations = fewer;
    }
    addBodyShell(b, spec, profile, stations, far);
    if (spec.livery == CarSpec::Livery::Stripe) addStripes(b, profile, stations);
    if (!far) {
        addTrim(b, spec, profile);
        addRoofItems(b, spec, profile);
    }
    b.section(chromeSection); // Every body has the four sections.
    if (!far) b.section(cutAwaySection);
    MeshPtr mesh = b.build();
    cutAway(*mesh);
    unwrapPaint(*mesh);
    return mesh;
}

/// A tyre and its rim, the outer face towards -X: a bright lip and five spokes over a dark dish.
MeshPtr wheelMesh(const CarShape& shape, bool right) {
    const float r = shape.wheelRadius, w = shape.wheelWidth, rim = r * 0.72f;
    MeshBuilder b;
    b.group({{}, {0, 0, 90}, {right ? -1.f : 1.f, 1, 1}}, [&] {
        b.section(0).color(tyreColor).smooth(50);
        b.lathe({{rim, w / 2}, {r, w / 2 - 0.04f}, {r, -w / 2 + 0.04f}, {rim, -w / 2}}, 14);
        b.section(1).color(colors::white);
        b.lathe({{rim * 0.88f, w / 2 - 0.005f}, {rim, w / 2 - 0.005f}}, 14);
        b.flat().color(rgb(0x2a2e35));
        Path dish;
        for (const Vec2& p : ellipseOutline(Vec2{rim * 0.9f}, 14)) dish.push_back({p.x, w / 2 - 0.035f, p.y});
        b.polygon(dish);
        b.color(rgb(0xc9ced6)).cylinder({0, w / 2 + 0.005f, 0}, {0, w / 2 - 0.04f, 0}, r * 0.17f, 8, Caps::Start);
        for (int spoke = 0; spoke < 5; ++spoke)
            b.group({{0, w / 2 - 0.015f, 0}, {0, float(spoke) * 72, 0}}, [&] {
                b.color(colors::white).box({0, 0, rim * 0.52f}, {0.06f, 0.03f, rim * 0.78f});
            });
    });
    return b.build();
}

MeshPtr farWheelMesh(const CarShape& shape) {
    const float r = shape.wheelRadius, w = shape.wheelWidth;
    MeshBuilder b;
    b.section(0).color(tyreColor).cylinder({-w / 2, 0, 0}, {w / 2, 0, 0}, r, 6, Caps::None);
    b.section(1).color(colors::white).cylinder({-w / 2 - 0.005f, 0, 0}, {w / 2 + 0.005f, 0, 0}, r * 0.66f, 6);
    return b.build();
}

/// A door: the part of the side that the body leaves open, hinged at its front edge, at the origin, and a little
/// smaller than its opening so that a shut line shows round it. The outside faces -X on the left. Sections: paint,
/// handle, the trim inside, the window's glass.
MeshPtr doorMesh(const CarSpec& spec, const Profile& profile, bool right) {
    const DoorSpan door = doorSpan(spec.shape);
    const float gap = 0.012f, thickness = 0.05f;
    List<float> at{door.hinge - door.length + gap};
    for (const float s : profile.stations())
        if (const float z = profile.z(s); z > at.front() + 0.02f && z < door.hinge - gap - 0.02f) at.push_back(z);
    at.push_back(door.hinge - gap);
    const Vec3 origin{-spec.shape.width / 2, 0, door.hinge};
    std::vector<Path> rings;
    for (const float z : at) {
        const Outline side = profile.halfRing(profile.share(z), false);
        const Vec2 low = lerp(side[1], side[2], 0.06f), high = lerp(side[3], side[2], 0.1f);
        const Vec2 outside[] = {low, side[2], high};
        Path ring;
        for (const Vec2& p : outside) ring.push_back(Vec3{-p.x, p.y, z} - origin);
        for (auto p = std::rbegin(outside); p != std::rend(outside); ++p)
            ring.push_back(Vec3{-p->x + thickness, p->y, z} - origin);
        rings.push_back(ring);
    }
    MeshBuilder b;
    b.group({{}, {}, {right ? -1.f : 1.f, 1, 1}}, [&] {
        b.smooth(38).loft(rings, Caps::Both, [&](int row, int point) {
            const float mid =
                profile.share((at[std::size_t(row)] + at[std::size_t(std::min(row + 1, int(at.size()) - 1))]) / 2);
            if (point < 2) {
                b.section(0).color(colors::white);
                const Band band = point == 0 ? Band::LowerFlank : Band::UpperFlank;
                paintBodyFace(b, spec, profile, mid, mid, band, false);
            } else {
                b.section(2).color(rgb(0x555b67));
            }
        });
        // The window goes with the door: its glass, or the painted frame where the screen's pillar slopes down.
        // The glass reaches the edges of the opening, so that no light shows between it and the pillars.
        List<float> pane = at;
        pane.front() -= gap;
        pane.back() += gap;
        b.flat();
        for (std::size_t i = 0; i + 1 < pane.size(); ++i) {
            const float from = profile.share(pane[i]), to = profile.share(pane[i + 1]);
            const Outline back = profile.halfRing(from, false), front = profile.halfRing(to, false);
            if (sideGlassAt(spec.shape, profile, (from + to) / 2))
                b.section(3).color(colors::white);
            else
                paintBodyFace(b, spec, profile, from, to, Band::Window, false);
            b.quad(Vec3{-front[3].x, front[3].y, pane[i + 1]} - origin,
                   Vec3{-front[4].x, front[4].y, pane[i + 1]} - origin, Vec3{-back[4].x, back[4].y, pane[i]} - origin,
                   Vec3{-back[3].x, back[3].y, pane[i]} - origin);
        }
        const Vec2 handleAt = lerp(profile.halfRing(profile.share(door.hinge - door.length * 0.8f), false)[2],
                                   profile.halfRing(profile.share(door.hinge - door.length * 0.8f), false)[3], 0.4f);
        b.flat().section(1).color(palette::chrome);
        b.bevelledBox(Vec3{-handleAt.x - 0.008f, handleAt.y, door.hinge - door.length * 0.8f} - origin,
                      {0.03f, 0.035f, 0.16f}, 0.01f);
        // Inside, an armrest runs along the lining.
        const Outline middle = profile.halfRing(profile.share(door.hinge - door.length / 2), false);
        const Vec2 rest = lerp(middle[1], middle[2], 0.75f);
        b.section(2).color(rgb(0x3b3f49));
        b.bevelledBox(Vec3{-rest.x + thickness + 0.03f, rest.y, door.hinge - door.length * 0.55f} - origin,
                      {0.06f, 0.05f, door.length * 0.6f}, 0.015f);
    });
    return b.build();
}

MeshPtr interiorMesh(const CarSpec& spec, const Profile& profile) {
    const CarShape& c = spec.shape;
    const float floor = c.sill + 0.08f, seatZ = driverSeatZ(c), headroom = c.roof - floor;
    const float dashZ = profile.z(c.windshieldBase) - 0.25f, inner = c.width / 2 - 0.16f, top = dashTop(c);
    MeshBuilder b;
    b.section(0).color(rgb(0x626b80));
    for (const float x : {-0.38f, 0.38f}) {
        b.bevelledBox({x, floor + 0.22f, seatZ}, {0.48f, 0.14f, 0.5f}, 0.05f);
        // Low cars get low seats, so that no headrest stands through the roof.
        const float back = std::min(0.6f, headroom - 0.45f);
        b.at({x, floor + 0.28f, seatZ - 0.25f}, {-12, 0, 0})
            .bevelledBox({0, back / 2, 0}, {0.46f, back, 0.12f}, 0.05f)
            .at({});
        b.box({x, floor + std::min(0.98f, headroom - 0.2f), seatZ - 0.33f}, {0.26f, 0.16f, 0.1f});
    }
    if (c.kind != Kind::Coupe && c.kind != Kind::Supercar && c.kind != Kind::PickUp)
        b.bevelledBox({0, floor + 0.24f, seatZ - 0.85f}, {inner * 1.8f, 0.16f, 0.5f}, 0.05f);
    b.section(1).color(rgb(0x454b57));
    b.bevelledBox({0, top - 0.1f, dashZ + 0.05f}, {inner * 2, 0.2f, 0.36f}, 0.06f);
    b.color(rgb(0x2c3038)).bevelledBox({-0.38f, top, dashZ + 0.08f}, {0.42f, 0.05f, 0.2f}, 0.025f);
    b.box({0, floor + 0.12f, seatZ + 0.05f}, {0.2f, 0.22f, 0.7f});
    // The cabin's floor and its inner sides, which show when a door stands open.
    const DoorSpan door = doorSpan(c);
    const float cabinBack = std::min(door.hinge - door.length, seatZ - 0.9f), cabinFront = dashZ + 0.2f;
    const float wall = c.width / 2 - 0.06f, wallLow = c.sill + 0.05f, wallHigh = c.belt - 0.02f;
    b.color(rgb(0x30343c));
    b.panel({0, floor, (cabinBack + cabinFront) / 2}, {wall * 2, cabinFront - cabinBack}, {0, 1, 0});
    for (const float side : {-1.f, 1.f})
        b.panel({side * wall, (wallLow + wallHigh) / 2, (cabinBack + cabinFront) / 2},
                {cabinFront - cabinBack, wallHigh - wallLow}, {-side, 0, 0});
    // The bulkhead under the dash closes the footwells off from the wheels and the engine.
    b.panel({0, (floor + wallHigh) / 2, cabinFront}, {wall * 2, wallHigh - floor}, {0, 0, -1});
    // Seen from the driver's seat: the slim windscreen pillars along the glass's edges, trimmed in the lining's cloth.
    const float roofBack = profile.z(c.roofBack), roofFront = profile.z(c.roofFront);
    const float pillarFoot = c.width / 2 - 0.07f, pillarHead = c.width / 2 - c.tumblehome - 0.1f;
    b.color(rgb(0x8a8f99));
    for (const float side : {-1.f, 1.f})
        b.cylinder({side * pillarFoot, c.belt, profile.z(c.windshieldBase) - 0.03f},
                   {side * pillarHead, c.roof - 0.04f, roofFront - 0.01f}, 0.018f, 4);
    // The instruments glow behind the wheel.
    b.section(2);
    for (const float x : {-0.47f, -0.29f})
        b.color(rgb(0x9fe3ff))
            .cylinder({x, top - 0.05f, dashZ - 0.125f}, {x, top - 0.05f, dashZ - 0.135f}, 0.065f, 12, Caps::End);
    b.color(rgb(0x5fd0c0)).box({0.02f, top - 0.09f, dashZ - 0.13f}, {0.14f, 0.05f, 0.01f});
    // The lining of the roof, a pale cloth from the rear window to the windscreen.
    // The lining of the roof, a pale cloth from the rear window to the windscreen, turned down at its sides to the
    // tops of the side windows.
    // Both stay inside the roof's rails, where the sides round over.
    const float liningY = c.roof - 0.04f, liningHalf = pillarHead + 0.01f;
    const float windowTop = c.belt + (c.roof - c.belt) * 0.7f - 0.02f, frameX = c.width / 2 - 0.07f - c.tumblehome;
    b.section(3).color(rgb(0xe2dccf));
    b.panel({0, liningY, (roofBack + roofFront) / 2}, {liningHalf * 2, roofFront - roofBack + 0.02f}, {0, -1, 0});
    b.color(rgb(0xd6d0c2)).mirrored([&] {
        b.quad({-frameX, windowTop, roofFront + 0.01f}, {-liningHalf, liningY, roofFront + 0.01f},
               {-liningHalf, liningY, roofBack - 0.01f}, {-frameX, windowTop, roofBack - 0.01f});
    });
    return b.build();
}

MeshPtr steeringWheelMesh() {
    MeshBuilder b;
    b.section(0).color(rgb(0x33373f)).smooth();
    Path ring;
    for (int i = 0; i <= 10; ++i) {
        const float a = float(i) / 10 * 2 * pi;
        ring.push_back({0.18f * std::cos(a), 0.18f * std::sin(a), 0});
    }
    b.tube(ring, 0.022f, 4);
    b.flat().cylinder({0, 0, 0.01f}, {0, 0, -0.04f}, 0.05f, 10);
    for (const float a : {0.f, 180.f, 270.f})
        b.group({{}, {0, 0, a}}, [&] { b.box({0.09f, 0, 0}, {0.16f, 0.03f, 0.02f}); });
    b.cylinder({0, 0, -0.04f}, {0, 0, -0.3f}, 0.025f, 6);
    return b.build();
}

MeshPtr lampMesh(Vec3 size, Color glass, bool bevelled) {
    MeshBuilder b;
    if (bevelled)
        b.color(glass).bevelledBox({}, size, std::min(size.y, size.z) * 0.3f);
    else
        b.color(glass).box({}, size);
    return b.build();
}

} // namespace

Vec3 platePosition(const CarShape& shape, bool front) {
    const Profile profile(shape);
    return front ? Vec3{0, profile.bottom(0.99f) + 0.1f, profile.front + 0.045f}
                 : Vec3{0, profile.bottom(0.01f) + 0.2f, profile.back - 0.045f};
}

CarMeshes buildCarMeshes(const CarSpec& spec) {
    const CarShape& c = spec.shape;
    const Profile profile(c);
    const MeshPtr body = bodyMesh(spec, false);
    // The doors share the body's layout, so that a livery runs on across them.
    const Bounds layout = paintBounds(*body);
    const DoorSpan span = doorSpan(c);
    const auto door = [&](bool right) {
        MeshPtr made = doorMesh(spec, profile, right);
        unwrapPaint(*made, layout, {(right ? 1 : -1) * c.width / 2, 0, span.hinge});
        return made;
    };
    // A livery runs on over the mirrors too.
    const MeshPtr mirrors = mirrorMesh(profile);
    unwrapPaint(*mirrors, layout);
    return {
        .body = body,
        .farBody = bodyMesh(spec, true),
        .mirrors = mirrors,
        .wheelLeft = wheelMesh(c, false),
        .wheelRight = wheelMesh(c, true),
        .farWheel = farWheelMesh(c),
        .doorLeft = door(false),
        .doorRight = door(true),
        .interior = interiorMesh(spec, profile),
        .steeringWheel = steeringWheelMesh(),
        .headlamp = lampMesh({0.34f, 0.12f, 0.08f}, rgb(0xf4f6f8), true),
        .taillamp = lampMesh({0.32f, 0.1f, 0.06f}, rgb(0xb0141c), true),
        .indicator = lampMesh({0.1f, 0.06f, 0.06f}, rgb(0xf08a12), false),
    };
}

} // namespace korvanta::content
