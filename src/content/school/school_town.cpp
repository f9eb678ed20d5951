// The school's town: streets on a grid, houses and shops, a river to the north and the two bridges over it.
#include "content/environment/world_environment.h"
#include "content/models/city/building_meshes.h"
#include "content/models/city/city_materials.h"
#include "content/models/city/prop_meshes.h"
#include "content/models/mesh_builder.h"
#include "content/palette.h"
#include "content/scenes/city.h"
#include "content/school/school_parts.h"
#include "openworld/environment/scenery_motion.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/lighting.h"
#include "platform/render/renderer.h"
#include "platform/render/scenery.h"

namespace korvanta::content::school {

namespace {

namespace props = city::props;
using namespace town;

constexpr float kerbHeight = 0.15f;
constexpr float pavementWidth = 4;
// 2 * 90 + 30 = 210 metres from the middle, 5 short of the river.
constexpr float edge = 2 * pitch + 30; ///< Where the streets end, east, west and south.
// The deck reaches 15 metres past the water at either end, so it rests on both banks.
constexpr float bridgeFrom = 200, bridgeTo = 310;
constexpr float waterLevel = -2.5f;
/// Tiles of the water texture a second that the river carries along.
constexpr float riverFlow = 0.03f;

Vec3 at(Vec2 p, float y = 0) { return {p.x, y, p.y}; }
float coordinate(int line) { return (float(line) - 2) * pitch; }

// Stands a prop on the pavement unless another height is given. The lighter mesh, where the model
// has one, takes over at 70 metres, and past 260 the prop is not drawn.
Object& place(Object& parent, std::string_view name, Vec2 spot, float yaw, const props::Model& model,
              float y = kerbHeight) {
    Object& prop = parent.addChild(name, at(spot, y), fromEuler(0, yaw, 0));
    auto& look = prop.add<MeshRenderer>(model.near, city::cityMaterials());
    look.drawDistance = 260;
    if (model.far) look.farMeshes.push_back({70, model.far});
    return prop;
}

// Collision is kept in boxes of its own, apart from the meshes, so whatever is drawn as solid
// needs a matching call here. The center is the middle of the box and the size its full extent.
void solidBox(Object& parent, std::string_view name, Vec3 center, Vec3 size, int layer = cityLayers::ground) {
    parent.addChild(name, center).setLayer(layer).add<BoxCollider>(size);
}

// Builds the town in one pass. Fixed meshes go under scenery, to be merged at the end; the
// colliders, the water, the two sets of props and the bridges hang from root beside it, because
// they move, are switched on and off, or have nothing to draw.
class TownBuilder {
public:
    explicit TownBuilder(Scene& scene) : scene(scene), root(scene.create("School town")) {}

    Town build() {
        addSky();
        addGround();
        addStreets();
        addBlocks();
        addRiver();
        Town town{root, root.addChild("American props"), root.addChild("Pakistani props"), {}, {}};
        addRoadStyleProps(*town.americanProps, *town.pakistaniProps);
        town.americanBridge = addBridge(true);
        town.pakistaniBridge = addBridge(false);
        // Merging comes after everything has been added. Each set of props is merged by itself, so
        // that it can still be shown or hidden as a whole.
        mergeScenery(scenery, 96);
        for (const Ref<Object>& set : {town.americanProps, town.pakistaniProps}) mergeScenery(*set, 96);
        town.americanProps->setActive(false);
        addRoadStyleSwitch(scene, town.americanProps, town.pakistaniProps, town.americanBridge, town.pakistaniBridge);
        return town;
    }

private:
    void addSky() {
        Lighting& lighting = lightingOf(scene.world());
        lighting.sky = skyMaterial({.zenith = palette::skyZenith, .horizon = palette::skyHorizon, .cloudCover = 0.4f});
        lighting.ambient = rgb(0x97a3b8);
        // The fog has the colour of the sky's horizon, so the distant ground fades into the sky
        // without a visible edge.
        lighting.fog = {true, palette::skyHorizon, 220, 900};
        scene.create("Sun", {}, fromEuler(48, 140, 0)).add<Light>(LightKind::Sun, palette::sunlight);
    }

    void addGround() {
        MeshBuilder b;
        b.section(city::Lawn).uvTiled({8, 8}).color(palette::grass);
        // Two lawns leave a gap for the river: this one runs from z = -700 to 215, the next from
        // 295 to 800. They lie 2 centimetres low so that they do not flicker through the streets.
        b.panel({0, -0.02f, (riverFrom - 700) / 2}, {1400, riverFrom + 700}, axis::up);
        b.panel({0, -0.02f, (riverTo + 800) / 2}, {1400, 800 - riverTo}, axis::up);
        scenery.addChild("Lawns").add<MeshRenderer>(b.build(), city::cityMaterials());
        // The top of the box is at y = 0. The streets have no colliders of their own, so this is
        // what the car drives on.
        solidBox(root, "Ground south", {0, -0.5f, (riverFrom - 700) / 2}, {1400, 1, riverFrom + 700});
        solidBox(root, "Ground north", {0, -0.5f, (riverTo + 800) / 2}, {1400, 1, 800 - riverTo});
        // Far trees and hills round the town, so that its edge meets a countryside and not the end of the world.
        MeshBuilder far;
        // The seed is fixed, so the countryside is the same on every visit.
        Random random(7);
        for (int k = 0; k < 90; ++k) {
            const float angle = float(k) * 4, reach = random.range(300.f, 520.f);
            const Vec2 spot{std::sin(toRadians(angle)) * reach, std::cos(toRadians(angle)) * reach};
            // Keeps trees out of the town's square. Only spots near its corners can fall inside:
            // at 44 degrees and 310 metres a tree would stand at about (215, 223), within the
            // limit of 230.
            if (std::abs(spot.x) < edge + 20 && spot.y < edge + 20 && spot.y > -edge - 20) continue;
            if (spot.y > riverFrom - 10 && spot.y < riverTo + 10) continue;
            far.section(city::Plain).color(palette::bark).cylinder(at(spot), at(spot, 4), 0.5f, 6);
            // The crown's radius is at least 3.5 metres around a centre at 7, so it reaches down
            // to 3.5 and always covers the top of the 4 metre trunk.
            far.color(palette::leaves[std::size_t(k) % palette::leaves.size()])
                .sphere(at(spot, 7), random.range(3.5f, 5.5f), 7);
        }
        scenery.addChild("Countryside").add<MeshRenderer>(far.build(), city::cityMaterials());
    }

    void addStreets() {
        MeshBuilder road, paint;
        road.section(city::Asphalt).uvTiled({6, 6}).color(palette::asphalt);
        paint.section(city::Markings).color(palette::roadWhite);
        const float length = 2 * edge;
        for (int line = 0; line < lines; ++line) {
            const float c = coordinate(line);
            road.panel({c, 0.01f, 0}, {roadWidth, length}, axis::up);
            // One millimetre above the roads that it crosses, since two surfaces at the same
            // height would flicker at the junctions.
            road.panel({0, 0.011f, c}, {length, roadWidth}, axis::up);
            // Dashes down the middle, broken at the junctions.
            for (float t = -edge; t < edge; t += 8) {
                const float nearest = std::round(t / pitch) * pitch;
                // A dash is left out when its middle is less than 8 metres from a junction. Around
                // -180, the dash starting at -194 has its middle 12.5 metres away and is painted;
                // the one at -186 is 4.5 away and is not.
                if (std::abs(t + 1.5f - nearest) < roadWidth / 2 + 2) continue;
                paint.panel({c, 0.03f, t + 1.5f}, {0.18f, 3}, axis::up);
                paint.panel({t + 1.5f, 0.03f, c}, {3, 0.18f}, axis::up);
            }
        }
        // North over the river to the far bank, and a road along that bank.
        road.panel({0, 0.01f, (edge + northBank + 40) / 2}, {roadWidth, northBank + 40 - edge}, axis::up);
        road.panel({0, 0.011f, northBank}, {2 * edge, roadWidth}, axis::up);
        Object& streets = scenery.addChild("Streets");
        streets.add<MeshRenderer>(road.build(), city::cityMaterials());
        streets.addChild("Markings").add<MeshRenderer>(paint.build(), city::cityMaterials());
    }

    /// The town's blocks between the streets: a raised pavement and four buildings, or a park, or the school.
    void addBlocks() {
        MeshBuilder slabs;
        slabs.section(city::Paving).uvTiled({4, 4}).color(palette::pavement);
        // One generator serves all the blocks in turn, so an added or removed draw changes the
        // trees and building heights of every block after it.
        Random random(11);
        int look = 0;
        // Block i lies between lines i and i + 1. Starting at -1 adds a ring of outer blocks
        // beyond the first and last streets.
        for (int i = -1; i < lines; ++i)
            for (int j = -1; j < lines; ++j) {
                // Inner blocks run from kerb to kerb: for i = 1, from -84 to -6, which is 78
                // metres. Outer ones end 40 metres past the streets.
                const float x0 = i < 0 ? -edge - 40 : coordinate(i) + roadWidth / 2;
                const float x1 = i + 1 >= lines ? edge + 40 : coordinate(i + 1) - roadWidth / 2;
                const float z0 = j < 0 ? -edge - 40 : coordinate(j) + roadWidth / 2;
                // The northern blocks stop 12 metres short of the water.
                const float z1 = j + 1 >= lines ? riverFrom - 12 : coordinate(j + 1) - roadWidth / 2;
                const Rect block{{x0, z0}, {x1, z1}};
                const bool outer = i < 0 || j < 0 || i + 1 >= lines || j + 1 >= lines;
                if (outer) {
                    addOuterEdge(block, random);
                    continue;
                }
                const Vec2 size = block.size();
                slabs.box(at(block.center(), kerbHeight / 2), {size.x, kerbHeight, size.y});
                // The same box as the slab that is drawn, so the car meets the kerb where the
                // driver sees it.
                solidBox(root, "Pavement", at(block.center(), kerbHeight / 2), {size.x, kerbHeight, size.y});
                if (i == 1 && j == 1)
                    addPark(block, random);
                else
                    addBuildings(block, look, random);
                addLampsAndTrees(block, random);
            }
        scenery.addChild("Pavements").add<MeshRenderer>(slabs.build(), city::cityMaterials());
    }

    void addOuterEdge(const Rect& block, Random& random) {
        // Hedges and trees along the streets' outer side.
        const Vec2 c = block.center();
        for (int step = 0; step < 13; ++step) {
            // From 0 to 0.96 of the block's length, a tree about every 5 metres on a 78 metre
            // block.
            const float t = float(step) * 0.08f;
            const Vec2 spot{lerp(block.min.x + 6, block.max.x - 6, t), lerp(block.min.y + 6, block.max.y - 6, t)};
            // Blocks narrower from west to east get their row along z, the others along x. The
            // square corner blocks count among the others.
            const bool westOrEast = block.size().x < block.size().y;
            // The row stands 5 metres in from the side that faces the town.
            const Vec2 p = westOrEast ? Vec2{c.x > 0 ? block.min.x + 5 : block.max.x - 5, spot.y}
                                      : Vec2{spot.x, c.y > 0 ? block.min.y + 5 : block.max.y - 5};
            place(scenery, "Tree", p, random.range(0.f, 360.f), props::tree(int(t * 10) % props::treeVariants), 0);
        }
    }

    void addBuildings(const Rect& block, int& look, Random& random) {
        const Vec2 c = block.center();
        // A 78 metre block loses 7 + 30 metres from either side, which leaves a gap of 4 between
        // neighbouring houses. A larger depth would soon make them overlap.
        constexpr float inset = pavementWidth + 3, depth = 30;
        for (int q = 0; q < 4; ++q) {
            const Vec2 sign{q % 2 ? 1.f : -1.f, q / 2 ? 1.f : -1.f};
            const Vec2 corner{sign.x > 0 ? block.max.x - inset : block.min.x + inset,
                              sign.y > 0 ? block.max.y - inset : block.min.y + inset};
            const Vec2 inner = corner - sign * depth;
            // The corner may be the high or the low end on either axis, so the two are sorted
            // before they make a rectangle.
            const Rect footprint{{std::min(corner.x, inner.x), std::min(corner.y, inner.y)},
                                 {std::max(corner.x, inner.x), std::max(corner.y, inner.y)}};
            // Both q and look grow with each building, so the sum grows by two. The first block
            // gets shops at q = 0 and 3, the second only at q = 1, the third only at q = 2, and
            // then the pattern repeats.
            const bool shop = (q + look) % 3 == 0;
            const city::BuildingKind kind = shop ? city::BuildingKind::Shop : city::BuildingKind::House;
            const float height = shop ? random.range(9.f, 14.f) : random.range(6.f, 8.f);
            // The front looks north or south to the street, out of the block.
            const int facing = sign.y > 0 ? city::North : city::South;
            const city::Building building{kind, footprint, height, facing, look++};
            const city::BuildingMeshes meshes = city::buildingMeshes(building);
            Object& house = scenery.addChild(shop ? "Shop" : "House");
            auto& renderer = house.add<MeshRenderer>(meshes.near, city::cityMaterials());
            renderer.farMeshes.push_back({120, meshes.far});
            solidBox(root, "Walls", at(footprint.center(), height / 2), {depth, height, depth}, cityLayers::buildings);
            (void)c;
        }
    }

    void addPark(const Rect& block, Random& random) {
        MeshBuilder lawn;
        const Vec2 size = block.size() - Vec2{2 * pavementWidth};
        lawn.section(city::Lawn).uvTiled({8, 8}).color(palette::grassDark);
        // One centimetre above the slab, which shows round the lawn as a path 4 metres wide.
        lawn.panel(at(block.center(), kerbHeight + 0.01f), size, axis::up);
        scenery.addChild("Park").add<MeshRenderer>(lawn.build(), city::cityMaterials());
        place(scenery, "Fountain", block.center(), 0, props::fountain());
        for (int k = 0; k < 14; ++k) {
            const float angle = float(k) * 360 / 14;
            const Vec2 spot = block.center() + Vec2{std::sin(toRadians(angle)), std::cos(toRadians(angle))} * 26.f;
            place(scenery, "Tree", spot, random.range(0.f, 360.f), props::tree(k % props::treeVariants));
        }
        // The benches stand on either side of the fountain, turned towards it.
        for (const float side : {-1.f, 1.f})
            place(scenery, "Bench", block.center() + Vec2{side * 10, 0}, side > 0 ? -90.f : 90.f, props::bench());
    }

    void addLampsAndTrees(const Rect& block, Random& random) {
        // The line on which the lamps stand, 1.2 metres in from the kerb.
        const Vec2 c = block.center(), half = block.size() / 2.f - Vec2{1.2f};
        for (int side = 0; side < 4; ++side) {
            const Vec2& out = city::headingVectors[std::size_t(side)];
            const Vec2 along{out.y, -out.x};
            for (const float t : {-20.f, 20.f}) {
                // Multiplying by the absolute heading keeps only the axis that points out of the
                // block. Each side gets two lamps, 20 metres to either side of its middle, where
                // the tree goes.
                const Vec2 spot = c + out * Vec2{half.x, half.y} * glm::abs(out) + along * t;
                place(scenery, "Lamp", spot, toDegrees(std::atan2(out.x, out.y)), props::streetLamp());
            }
            const Vec2 tree = c + out * Vec2{half.x - 1, half.y - 1} * glm::abs(out);
            place(scenery, "Tree", tree, random.range(0.f, 360.f), props::tree(side % props::treeVariants));
        }
    }

    void addRiver() {
        // The water flows downstream, along the river: apart from the merged scenery, which would stop it.
        MeshBuilder water;
        // Section 0 because this mesh is given a list with a single material, the sea, in place of
        // the full city list.
        water.section(0).uvTiled({12, 12}).color(palette::water);
        water.panel({0, waterLevel, (riverFrom + riverTo) / 2}, {1400, riverTo - riverFrom}, axis::up);
        Object& flow = root.addChild("River water");
        flow.add<MeshRenderer>(water.build(), List<MaterialPtr>{city::cityMaterials()[city::Sea]}).castsShadow = false;
        flow.add<openworld::textureoffset>().scrollSpeed = riverFlow;
        MeshBuilder b;
        b.section(city::Plain).color(palette::rock);
        for (const float bank : {riverFrom, riverTo}) {
            const float out = bank == riverFrom ? -1.f : 1.f;
            // Each bank is a wall of rock from y = 0 down to -3.5, a metre below the water, with
            // its face exactly on the river's edge.
            b.box({0, (waterLevel - 1) / 2, bank + out * 0.5f}, {1400, 1 - waterLevel, 1});
        }
        scenery.addChild("River").add<MeshRenderer>(b.build(), city::cityMaterials());
        // The top of the bed is level with the water, so a car that falls in comes to rest at the
        // surface.
        solidBox(root, "River bed", {0, waterLevel - 0.5f, (riverFrom + riverTo) / 2}, {1400, 1, riverTo - riverFrom});
        // A low wall along each bank, open where the bridge lands.
        for (const float bank : {riverFrom - 1.f, riverTo + 1.f})
            for (const float side : {-1.f, 1.f}) {
                // The gap is as wide as the road, 6 metres to either side of the middle. The
                // bridge's railings stand just outside it.
                const float from = roadWidth / 2, to = 700;
                MeshBuilder wall;
                wall.section(city::Plain).color(palette::concrete);
                const Vec3 middle{side * (from + to) / 2, 0.45f, bank};
                wall.box(middle, {to - from, 0.9f, 0.5f});
                Object& part = scenery.addChild("Bank wall");
                part.add<MeshRenderer>(wall.build(), city::cityMaterials());
                solidBox(root, "Bank wall", middle, {to - from, 0.9f, 0.5f}, cityLayers::edges);
            }
    }

    /// A flat deck over the river with railings: steel girders for the American style, arches of concrete and
    /// painted rails for the Pakistani one.
    Ref<Object> addBridge(bool american) {
        Object& bridge = root.addChild(american ? "American bridge" : "Pakistani bridge");
        const float length = bridgeTo - bridgeFrom, middle = (bridgeFrom + bridgeTo) / 2;
        MeshBuilder b;
        b.section(city::Asphalt).uvTiled({6, 6}).color(palette::asphalt);
        // The top of the deck is at y = 0, flush with the ground at both ends, so there is no step
        // to drive over.
        b.box({0, -0.25f, middle}, {roadWidth + 2, 0.5f, length});
        b.section(city::Markings).color(palette::roadWhite);
        // At 0.02 the dashes lie above the street panel, which crosses the river at 0.01.
        for (float z = bridgeFrom + 4; z < bridgeTo - 4; z += 8) b.panel({0, 0.02f, z}, {0.18f, 3}, axis::up);
        b.section(city::Gloss);
        if (american) {
            b.color(palette::paint::blue.shaded(0.8f));
            for (const float side : {-1.f, 1.f}) {
                const float x = side * (roadWidth / 2 + 0.6f);
                b.box({x, 0.5f, middle}, {0.3f, 0.3f, length});
                b.box({x, 6, middle}, {0.4f, 0.4f, length - 20});
                for (float z = bridgeFrom + 10; z <= bridgeTo - 10; z += 10) {
                    b.cylinder({x, 0, z}, {x, 6, z}, 0.18f, 6);
                    // A brace climbs from the foot of each post to the top of the next. The last
                    // post has no next one, so its brace stands upright and does not stick out
                    // past the top beam.
                    b.cylinder({x, 0, z}, {x, 6, z + 10 > bridgeTo - 10 ? z : z + 10}, 0.14f, 6);
                }
                b.box({0, 6.2f, middle}, {roadWidth + 1.6f, 0.3f, 0.4f});
            }
        } else {
            b.section(city::Plain).color(palette::concrete);
            // Three piers, at z = 220, 255 and 290, each reaching from the water up to the
            // underside of the deck at -0.5.
            for (float z = bridgeFrom + 20; z <= bridgeTo - 20; z += 35)
                b.box({0, (waterLevel - 0.5f) / 2, z}, {roadWidth, -waterLevel - 0.5f, 3});
            for (const float side : {-1.f, 1.f}) {
                const float x = side * (roadWidth / 2 + 0.6f);
                b.color(palette::concrete).box({x, 0.3f, middle}, {0.5f, 0.6f, length});
                for (float z = bridgeFrom + 2; z < bridgeTo; z += 2.5f)
                    b.color(int(z / 2.5f) % 2 ? palette::paint::green : palette::paint::white)
                        .box({x, 0.9f, z}, {0.2f, 0.6f, 1.6f});
                b.color(palette::paint::green).box({x, 1.25f, middle}, {0.3f, 0.12f, length});
            }
        }
        bridge.add<MeshRenderer>(b.build(), city::cityMaterials());
        // The colliders belong to the bridge and not to root, so a hidden bridge cannot be driven
        // on and its railings block nothing.
        solidBox(bridge, "Deck", {0, -0.25f, middle}, {roadWidth + 2, 0.5f, length});
        for (const float side : {-1.f, 1.f})
            solidBox(bridge, "Railing", {side * (roadWidth / 2 + 0.6f), 0.6f, middle}, {0.5f, 1.2f, length},
                     cityLayers::edges);
        bridge.setActive(false);
        return bridge;
    }

    void addRoadStyleProps(Object& american, Object& pakistani) {
        for (int i = 0; i + 1 < lines; ++i)
            for (int j = 0; j + 1 < lines; ++j) {
                const Vec2 lo{coordinate(i) + roadWidth / 2 + 1.5f, coordinate(j) + roadWidth / 2 + 1.5f};
                const Vec2 hi{coordinate(i + 1) - roadWidth / 2 - 1.5f, coordinate(j + 1) - roadWidth / 2 - 1.5f};
                // Counter-clockwise from the south-west, 1.5 metres in from the kerbs. The tests
                // on c below depend on this order.
                const Vec2 corners[] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
                for (int c = 0; c < 4; ++c) {
                    const Vec2 spot = corners[c];
                    const float yaw = float(c) * 90;
                    // The southern corners, 0 and 1, shift north and the others south, so the prop
                    // stays inside the block. The planter uses the same spot, as only one set is
                    // meant to show at a time.
                    place(american, "Hydrant", spot + Vec2{0, c < 2 ? 3.f : -3.f}, yaw, props::hydrant());
                    place(american, "Street name", spot, yaw, props::streetNameSign());
                    // Only at two opposite corners, south-west and north-east.
                    if (c % 2 == 0)
                        place(american, "Mailbox", spot + Vec2{c == 0 ? 6.f : -6.f, 0}, yaw, props::mailbox());
                    place(pakistani, "Planter", spot + Vec2{0, c < 2 ? 3.f : -3.f}, 0, props::planter());
                    place(pakistani, "Barrier", spot + Vec2{c == 0 || c == 3 ? 4.f : -4.f, 0}, 90,
                          props::stripedBarrier());
                    // One stall a block, at the south-east corner; its variant alternates from
                    // column to column.
                    if (c == 1) place(pakistani, "Tea stall", spot + Vec2{-8, 6}, yaw, props::teaStall(i % 2));
                }
            }
    }

    Scene& scene;
    Object& root;
    // Must stay below root, since members are initialised in the order of their declaration and
    // this one is made from root.
    Object& scenery = root.addChild("Scenery");
};

} // namespace

Town buildTown(Scene& scene) { return TownBuilder(scene).build(); }

} // namespace korvanta::content::school
