/*
 * Raises the open city in a scene from the street plan: ground and sea, blocks, buildings, road
 * paint, props, the rim's walls, billboards and flags. A builder walks the plan's lists and hangs
 * nearly all it makes under a few groups of the city object, with colliders mostly on children of
 * their own, apart from the meshes. Once everything stands, it moves the things seen from afar
 * into a skyline group and merges each group, so whatever is to be merged must be added before
 * that. Its own random choices come from one seeded sequence, so the order of the steps shapes the
 * city too. Afterwards the sight-only layer is taken out of collisions and the underwater zone is
 * laid in the sea.
 */
#include "content/scenes/city.h"

#include "content/environment/world_environment.h"
#include "content/models/city/building_meshes.h"
#include "content/models/city/city_materials.h"
#include "content/models/city/prop_meshes.h"
#include "content/models/city/street_meshes.h"
#include "content/palette.h"
#include "content/props/street_props.h"
#include "content/scenes/city_sky.h"
#include "content/tables/side_stunt_ramps.h"
#include "content/tables/street_plan.h"
#include "content/tables/stunt_courses.h"
#include "content/textures/artwork.h"
#include "content/textures/city_textures.h"
#include "openworld/environment/scene_switches.h"
#include "openworld/environment/scenery_motion.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/terrain.h"
#include "platform/render/light_effects.h"
#include "platform/render/lighting.h"
#include "platform/render/renderer.h"
#include "platform/render/scenery.h"

namespace korvanta::content {

using namespace city;

namespace {

/// How far off things are drawn: the big things from afar, the small ones near by. Each has a far mesh from some
/// way on, so that the platform can merge all of a kind into one renderer for each block and material.
enum class Reach { Far, Near };
// Both are distances in metres. detailFrom is where the far mesh takes over from the near one:
// draw() passes it along with the far mesh.
struct ReachSpec {
    float drawDistance, detailFrom;
};
// Indexed by Reach, so the rows must keep the order of the enum. The two draw distances must also
// stay different, because build() tells far things from near ones by comparing drawDistance with
// the Far row.
constexpr ReachSpec reaches[] = {{1100, 110}, {190, 60}};

constexpr float mergeBlock = 128, farMergeBlock = 192;
/// Tiles of the water texture a second that the waves drift by.
constexpr float seaDrift = 0.02f;
/// Metres from the sea's surface to its bed.
constexpr float seaDepth = 12;

// Turns a point of the plan into world space: the plan's y becomes the world's z. It also makes
// box sizes, as at(hedge.size(), hedgeHeight) gives width, height and depth.
Vec3 at(Vec2 point, float height = 0) { return {point.x, height, point.y}; }
// Degrees from +z towards +x: (0, 1) gives 0, (1, 0) gives 90 and (0, -1) gives 180.
float yawOf(Vec2 direction) { return toDegrees(std::atan2(direction.x, direction.y)); }

/// The far mesh stands in for the near one when there is none.
MeshRenderer& draw(Object& object, const MeshPtr& mesh, Reach reach, const MeshPtr& far = {}) {
    auto& renderer = object.add<MeshRenderer>(mesh, cityMaterials());
    const ReachSpec& spec = reaches[int(reach)];
    renderer.drawDistance = spec.drawDistance;
    renderer.farMeshes.push_back({spec.detailFrom, far ? far : mesh});
    return renderer;
}

/// Colliders sit on objects of their own, so that the layers that casts need do not split the merged scenery.
template <class Shape, class... Args> Shape& solid(Object& owner, int layer, Args&&... args) {
    // The child is added without a position, so the shape's centre is in the owner's space: from a
    // prop's foot for a prop, in city coordinates for scenery and the buildings, which are added
    // without a position themselves.
    return owner.addChild("Solid").setLayer(layer).add<Shape>(std::forward<Args>(args)...);
}

/// A prop from the shared models, with a box round its solid part.
Object& place(Object& parent, std::string_view name, Vec3 position, float yaw, const props::Model& model, Reach reach,
              Vec3 box = {}, Vec3 boxCenter = {}) {
    Object& prop = parent.addChild(name, position, fromEuler(0, yaw, 0));
    draw(prop, model.near, reach, model.far);
    // A zero box means no collider. A zero centre means a box that stands on the prop's foot: one
    // 2.5 high gets its centre at 1.25. A box centred exactly on the foot can therefore not be
    // asked for.
    if (box != Vec3{})
        solid<BoxCollider>(prop, cityLayers::props, box, boxCenter == Vec3{} ? Vec3{0, box.y / 2, 0} : boxCenter);
    return prop;
}

// Needed only while the city is being built: its members refer to objects that live on in the
// scene, and buildCity lets the builder go as soon as build() returns.
class CityBuilder {
public:
    explicit CityBuilder(Scene& scene) : city(scene.create(cityNames::city)) {}

    // The steps that draw from the shared random sequence are the street props, the parks, the rim
    // and the road styles. Swapping two of these, or adding a draw to an early one, changes the
    // look of everything drawn later.
    void build() {
        addGround();
        addBlocks();
        addBuildings();
        addMarkings();
        addStreetProps();
        addJunctionProps();
        for (int b = 0; b < int(plan.blocks.size()); ++b) {
            if (plan.blocks[b].use == Use::Park) addPark(plan.blocks[b]);
            if (plan.blocks[b].use == Use::Towers) addPlaza(plan.blocks[b]);
        }
        addHarbour();
        addRim();
        addBillboards();
        addFlags();
        addRoadStyles();
        addBreakableProps(city);
        addPavementProps(city);
        // The props along the pavements, which a stunt course high over the park has no use for: off while one is
        // flown, back at the spiral's foot.
        city.addChild("Environment switch").addWith<openworld::checksceneavailable>([&](auto& environment) {
            // Looked up by name. "Breakable props" is the name addBreakableProps gives its group,
            // so that call has to come first and the two strings have to stay the same.
            environment.cityEnv = city.find("Street props");
            environment.city2env = city.find("Breakable props");
        });
        city.addChild("Wind", {}, fromEuler(0, 70, 0)).add<WindZone>().strength = 3;
        // What is seen from afar is merged in larger blocks: it is drawn more often, and near details matter less.
        Object& skyline = city.addChild("Skyline");
        // Walks a copy of the list, since setParent takes parts out of scenery while the loop
        // runs. Only direct children are looked at, so a prop's colliders move along with it.
        // Children without a renderer, such as the block slabs, stay where they are.
        for (Object* part : std::vector<Object*>(scenery.children()))
            if (const Ref<MeshRenderer> look = part->get<MeshRenderer>();
                look && look->drawDistance == reaches[int(Reach::Far)].drawDistance)
                part->setParent(skyline);
        // The skyline hangs on the city and not on scenery, so the merge of scenery that follows
        // does not take in the far things again.
        mergeScenery(skyline, farMergeBlock);
        mergeScenery(scenery, mergeBlock);
        // Each of these groups is merged by itself, because it is switched on and off as a whole.
        // Merged together with scenery, its meshes could no longer be hidden apart from the rest.
        for (Object* apart : {&american, &pakistani, &pools}) mergeScenery(*apart, mergeBlock);
        // A fresh install drives in the Pakistani style until the menu says otherwise.
        american.setActive(false);
        pools.setActive(false);
    }

private:
    void addGround() {
        // The land reaches a little beyond the walls, and in the south to the quay's edge; beyond it lies the sea.
        const float e = plan.bounds.max.x, margin = 40;
        // The south-west corner and the size from there to the north-east. The plan's east bound
        // serves for west and north too, so the city must be centred on the origin. With e = 500
        // and the water's edge at -480, the corner is (-540, -480) and the size 1080 by 1020.
        const Vec2 corner{-e - margin, plan.water.max.y}, size = Vec2{e + margin} - corner;
        Object& ground = scenery.addChild(cityNames::ground, at(corner)).setLayer(cityLayers::ground);
        // The object sits at the land's corner, so the box is shifted by half its size. It is 1 m
        // thick with its centre at -0.5, which puts its top at height 0, the level of the roads.
        ground.add<BoxCollider>(Vec3{size.x, 1, size.y}, Vec3{size.x / 2, -0.5f, size.y / 2});
        auto& terrain = ground.add<Terrain>();
        terrain.size = size;
        // The order must match the cityGround numbers, since the painter below compares its layer
        // index with them.
        terrain.layers = {cityTextures::asphalt(), cityTextures::paving(), cityTextures::grass(),
                          cityTextures::concrete()};
        // Each cell is asked once for each layer; the plan is asked once for each cell.
        Vec2 lastPlace{INFINITY};
        int lastLayer = 0;
        // One cell for every 4 m. The place handed in counts from the land's corner, hence the
        // corner added before the plan is asked. The infinite starting value equals no real place,
        // so the first cell asks the plan as well.
        terrain.paint(Int2(size / 4.f), [&](Vec2 place, int layer) {
            if (place != lastPlace) {
                lastPlace = place;
                switch (plan.surfaceAt(corner + place)) {
                case Surface::Road: lastLayer = cityGround::asphalt; break;
                case Surface::Grass: lastLayer = cityGround::grass; break;
                case Surface::Quay: lastLayer = cityGround::concrete; break;
                default: lastLayer = cityGround::paving; break;
                }
            }
            // One layer gets the full weight and the others none, so the weights of a cell add up
            // to 1.
            return layer == lastLayer ? 1.f : 0.f;
        });
        // The asphalt is two triangles under the whole city: one draw, whatever is in view.
        const float ring = plan.ringKerb();
        city.addChild("Asphalt")
            .add<MeshRenderer>(asphaltMesh({Vec2{-ring}, Vec2{ring}}), cityMaterials())
            .castsShadow = false;
        // Below the sea, so that nothing falls for ever; and the water that the open world tells swimmers by.
        Object& sea = city.addChild("Sea", at(plan.water.center(), plan.waterLevel - 6)).setTag(cityTags::water);
        sea.setLayer(cityLayers::water);
        // Centred 6 m under the surface and 12 m high, so it reaches from the surface exactly to
        // the bed. Both numbers follow seaDepth and have to change with it.
        sea.add<BoxCollider>(Vec3{plan.water.size().x, 12, plan.water.size().y}).setTrigger();
        // The extra half metre is half the box's thickness: the top of the bed lies seaDepth under
        // the surface, right where the water's trigger ends.
        city.addChild("Sea bed", at(plan.water.center(), plan.waterLevel - seaDepth - 0.5f))
            .setLayer(cityLayers::ground)
            .add<BoxCollider>(Vec3{plan.water.size().x, 1, plan.water.size().y});
        // The waves drift on the one water material, so the park's fountains run with the sea.
        Object& surface = city.addChild("Sea surface", at(plan.water.center(), plan.waterLevel));
        surface.add<MeshRenderer>(seaMesh(plan), List<MaterialPtr>{cityMaterials()[Sea]}).castsShadow = false;
        surface.addWith<openworld::textureMoving1>(
            [](openworld::textureMoving1& drift) { drift.horizontalScrollSpeed = seaDrift; });
        scenery.addChild("Surroundings").add<MeshRenderer>(surroundingsMesh(plan), cityMaterials());
    }

    void addBlocks() {
        for (const Block& block : plan.blocks) {
            // The slab that carries feet and wheels has no mesh. What is seen of the block is an
            // object of its own, so the ground layer stays off the scenery that gets merged.
            Object& slab = scenery.addChild("Block", at(block.kerb.center())).setLayer(cityLayers::ground);
            const Vec2 size = block.kerb.size();
            slab.add<BoxCollider>(Vec3{size.x, plan.kerbHeight, size.y}, Vec3{0, plan.kerbHeight / 2, 0});
            // Hedges block sight but stop nobody: buildCity keeps the sightOnly layer from
            // colliding with any layer. The overhangs of buildings are treated the same way.
            for (const Rect& hedge : hedgesOf(block))
                solid<BoxCollider>(scenery, cityLayers::sightOnly, at(hedge.size(), hedgeHeight),
                                   at(hedge.center(), plan.kerbHeight + hedgeHeight / 2));
            Object& look = scenery.addChild("Block surface");
            draw(look, blockMesh(plan, block), Reach::Far).castsShadow = false;
        }
    }

    void addBuildings() {
        for (const Building& building : plan.buildings) {
            const BuildingMeshes meshes = buildingMeshes(building);
            const Rect& foot = building.footprint;
            // Indexed by BuildingKind, so the names must keep the order of that enum.
            const char* names[] = {"Tower", "Shop", "House", "Shed"};
            Object& made = scenery.addChild(names[int(building.kind)]);
            draw(made, meshes.near, Reach::Far, meshes.far);
            // For all but houses the box takes in the roof slab too, so its top is level with the
            // roof's upper face. A house's box ends at the building's height.
            const float top = building.kind == BuildingKind::House ? building.height : building.height + roofThickness;
            // solid() returns the collider, and object() its "Solid" child, so the climbable tag
            // lands on the object that a cast hits and not on the parent with the mesh.
            solid<BoxCollider>(made, cityLayers::buildings, Vec3{foot.size().x, top, foot.size().y},
                               at(foot.center(), top / 2))
                .object()
                .setTag(cityTags::climbable);
            for (const Overhang& over : overhangsOf(building))
                solid<BoxCollider>(made, cityLayers::sightOnly, over.size, over.center);
        }
    }

    void addMarkings() {
        for (int s = 0; s < int(plan.segments.size()); ++s) {
            Object& paint = scenery.addChild("Markings");
            draw(paint, markingsMesh(plan, s), Reach::Near).castsShadow = false;
            if (plan.segments[s].kind == RoadKind::Ring) {
                // The median's kerb holds a car that strays across it.
                const Segment& segment = plan.segments[s];
                // Taking the absolute value lets one formula serve roads that run either way along
                // x or z. For a ring segment 100 m long along x, along is (1, 0) and the box comes
                // out 100 by 0.8 on the ground and 0.2 high. A slanted road would get a wrong box,
                // so ring segments must follow an axis.
                const Vec2 middle = (segment.start + segment.end) / 2.f, along = glm::abs(segment.direction());
                solid<BoxCollider>(paint, cityLayers::ground,
                                   at(along * segment.length() + (Vec2{1} - along) * 0.8f, 0.2f), at(middle, 0.1f));
            }
        }
        for (const Crossing& crossing : plan.crossings)
            draw(scenery.addChild("Crossing"), crossingMesh(crossing), Reach::Near).castsShadow = false;
    }

    /// Lamps near the kerb and trees further in, along both sides of every segment.
    void addStreetProps() {
        for (const Segment& segment : plan.segments) {
            const RoadSpec& spec = specOf(segment.kind);
            const Vec2 u = segment.direction(), r = segment.right();
            const float length = segment.length();
            // out points from the middle of the road to the pavement on this side, so adding it
            // moves a prop away from the traffic and -out turns it to face the road.
            for (const float side : {-1.f, 1.f}) {
                const Vec2 out = r * side;
                const float kerb = spec.width() / 2;
                // The ring's outer side is furnished with the rim.
                const bool outside = segment.kind == RoadKind::Ring && dot(out, segment.start + segment.end) > 0;
                // The ring runs round the origin, so start + end points outwards from the city,
                // and an out that agrees with it is the outer side. Lamps and trees skip that
                // side; the speed signs further down do not.
                for (float t = 14; t < length - 10 && !outside; t += 34) {
                    const Vec2 spot = segment.start + u * t + out * (kerb + 0.6f);
                    addLamp(spot, -out);
                }
                // Trees keep the lamps' spacing but start 16 m later, so they fall between them.
                // On a 100 m segment the lamps stand at 14, 48 and 82 and the trees at 30 and 64.
                for (float t = 30; t < length - 12 && !outside; t += 34) {
                    const Vec2 spot = segment.start + u * t + out * (kerb + spec.pavement - 1.3f);
                    const int variant = random.range(0, 2);
                    place(scenery, "Tree", at(spot, plan.kerbHeight), random.range(0.f, 360.f), props::tree(variant),
                          Reach::Near, {0.4f, 2.5f, 0.4f});
                    // The second chance is drawn only when the first fails: about 30 in 100 trees
                    // get a bench, 21 a bin and 49 nothing.
                    if (random.chance(0.3f))
                        place(scenery, "Bench", at(spot + u * 5.f, plan.kerbHeight), yawOf(-out), props::bench(),
                              Reach::Near, {1.8f, 0.9f, 0.5f});
                    else if (random.chance(0.3f))
                        place(scenery, "Bin", at(spot + u * 4.f, plan.kerbHeight), 0, props::bin(), Reach::Near,
                              {0.6f, 1, 0.6f});
                }
                // The speed limit, seen by those who leave the junction on this side.
                const bool forward = side > 0;
                // The right-hand side carries traffic from start to end, so its sign stands 12 m
                // past the start and looks back along the road. The left-hand side mirrors this
                // from the other end.
                const Vec2 sign = (forward ? segment.start + u * 12.f : segment.end - u * 12.f) + out * (kerb + 0.5f);
                place(scenery, "Speedlimit" + std::to_string(spec.speedLimit), at(sign, plan.kerbHeight),
                      yawOf(forward ? -u : u), props::speedSign(spec.speedLimit), Reach::Near, {0.2f, 2.8f, 0.2f});
            }
        }
    }

    void addLamp(Vec2 spot, Vec2 towardRoad) {
        // The post goes into scenery but its glow into pools, so the glows can be switched as one
        // group while the posts stay. towardRoad must have length 1, as it is scaled by metres
        // below.
        place(scenery, "Lamp", at(spot, plan.kerbHeight), yawOf(towardRoad), props::streetLamp(), Reach::Near,
              {0.3f, props::lampHeight, 0.3f});
        // The light it throws, as a glow laid on the ground: far cheaper than a light of its own.
        const Vec2 under = spot + towardRoad * (props::lampReach - 0.5f);
        // Raised 2 cm above the pavement's height so that the two surfaces do not flicker through
        // each other. It does not go through draw(), because it needs the glow's material in place
        // of the city's; the Near distance makes it vanish together with its lamp.
        auto& pool =
            pools.addChild("Lamp pool", at(under, plan.kerbHeight + 0.02f)).add<MeshRenderer>(poolMesh, lampPool);
        pool.drawDistance = reaches[int(Reach::Near)].drawDistance;
        pool.castsShadow = false;
    }

    void addJunctionProps() {
        for (const Junction& junction : plan.junctions) {
            if (!junction.lights) continue;
            for (int heading = 0; heading < 4; ++heading) {
                // A negative entry means that no road leaves the junction this way, so there is no
                // approach to give a signal.
                if (junction.ways[heading] < 0) continue;
                // Each approach has its signal on its right-hand corner, the arm over its lanes.
                const Vec2& facing = headingVectors[heading];
                // The right-hand normal of facing. With facing (0, 1) and half sizes of 8, arm is
                // (1, 0) and the signal stands at (-8.8, 9.2) from the middle: beyond the
                // junction's edge and on the right of a driver coming in towards -z.
                const Vec2 arm{facing.y, -facing.x};
                const bool northSouth = heading == North || heading == South;
                // halfSize is given in x and y, so the half length along the approach and the half
                // width across it swap between north-south and east-west.
                const float along = northSouth ? junction.halfSize.y : junction.halfSize.x;
                const float across = northSouth ? junction.halfSize.x : junction.halfSize.y;
                const Vec2 corner = junction.at + facing * (along + 1.2f) - arm * (across + 0.8f);
                place(scenery, "Traffic light", at(corner, plan.kerbHeight), yawOf(facing), props::trafficLight(),
                      Reach::Near, {0.35f, 5.6f, 0.35f});
            }
        }
    }

    /// Whether a point lies under the stunt spiral's road or the way out of its foot.
    static bool underSpiral(Vec2 p) {
        const Vec2 middle{spiralMiddle.x, spiralMiddle.z};
        // Two shapes are kept free: a band spiralClearing wide on both sides of the spiral's
        // circle, and a straight strip round the x of its top. The strip starts a little south of
        // the middle and has no end to the north.
        const float ring = std::abs(distance(p, middle) - spiralRadius);
        const bool wayOut = std::abs(p.x - spiralTop.x) < spiralClearing && p.y > middle.y - spiralClearing;
        return ring < spiralClearing || wayOut;
    }

    void addPark(const Block& park) {
        Object& holder = scenery.addChild("Park");
        draw(holder, parkPathsMesh(park), Reach::Near).castsShadow = false;
        const Vec2 middle = park.lot.center();
        const float y = plan.kerbHeight;
        // place() gets no box here, so the fountain's only collider is the one made from its near
        // mesh, which follows its real shape.
        solid<MeshCollider>(place(scenery, "Fountain", at(middle, y), 0, props::fountain(), Reach::Near),
                            cityLayers::props, props::fountain().near);
        const auto onPath = [&](Vec2 p) {
            // Folding the point into one quarter lets a single test serve all four. The paths are
            // a cross 12 m wide, a ring 10 m wide whose middle lies 18 m inside the lot's edge,
            // and a 40 m square round the fountain. In a lot 200 m wide ring is 82, so a point 80
            // m east and 30 m north is on the ring: 2 is less than 5, and 30 less than 87.
            const Vec2 d = glm::abs(p - middle), ring = park.lot.size() / 2.f - Vec2{18};
            return d.x < 6 || d.y < 6 || (std::abs(d.x - ring.x) < 5 && d.y < ring.y + 5) ||
                   (std::abs(d.y - ring.y) < 5 && d.x < ring.x + 5) || (d.x < 20 && d.y < 20);
        };
        // These are 320 tries, not 320 trees: a spot on a path or under the spiral is dropped
        // without another try. The scale set on a tree applies to its collider as well, since that
        // is its child.
        for (int i = 0; i < 320; ++i) {
            const Vec2 p{random.range(park.lot.min.x + 4, park.lot.max.x - 4),
                         random.range(park.lot.min.y + 4, park.lot.max.y - 4)};
            if (onPath(p) || underSpiral(p)) continue;
            // Old trees, bigger than those of the streets.
            place(scenery, "Tree", at(p, y), random.range(0.f, 360.f), props::tree(random.range(0, 3)), Reach::Far,
                  {0.4f, 2.5f, 0.4f})
                .setLocalScale(Vec3{random.range(1.4f, 2.1f)});
        }
        // Benches and lamps along the cross of paths.
        for (int arm = 0; arm < 4; ++arm) {
            const Vec2& out = headingVectors[arm];
            const Vec2 side{out.y, -out.x};
            // Benches stand on one side of the path and lamps on the other, 11 m further on, so
            // the two alternate. In a lot 200 m wide the benches are at 28, 50 and 72 and the
            // lamps at 39, 61 and 83.
            for (float t = 28; t < park.lot.size().x / 2 - 8; t += 22) {
                place(scenery, "Bench", at(middle + out * t + side * 3.6f, y), yawOf(-side), props::bench(),
                      Reach::Near, {1.8f, 0.9f, 0.5f});
                addLamp(middle + out * (t + 11) - side * 3.4f, side);
            }
        }
    }

    void addPlaza(const Block& block) {
        const Vec2 middle = block.lot.center();
        const float y = plan.kerbHeight;
        for (int i = 0; i < 4; ++i) {
            // The low bit of i picks east or west and the high bit north or south, which gives the
            // four corners. The benches stand at 0.6 of the way, 5.4 m out on each axis.
            // addBreakableProps sets its pile between the two southern ones, so moving them
            // affects it.
            const Vec2 offset{i % 2 ? 9.f : -9.f, i / 2 ? 9.f : -9.f};
            place(scenery, "Tree", at(middle + offset, y), float(i) * 40, props::tree(i % 2), Reach::Near,
                  {0.4f, 2.5f, 0.4f});
            place(scenery, "Bench", at(middle + offset * 0.6f, y), float(i) * 90, props::bench(), Reach::Near,
                  {1.8f, 0.9f, 0.5f});
        }
    }

    void addHarbour() {
        const float quay = plan.bounds.min.y + 9;
        // Five cranes, from 150 to 430. Each has two thin walls as colliders: place() adds the one
        // at +5 and the solid() around it the one at -5. That leaves 9 m clear to pass through
        // under the crane, which a single box would close.
        for (float x = 150; x <= 430; x += 70)
            solid<BoxCollider>(
                place(scenery, "Crane", at({x, quay}), 0, props::crane(), Reach::Far, {15, 30, 1}, {0, 15, 5}),
                cityLayers::props, Vec3{15, 30, 1}, Vec3{0, 15, -5});
        for (float x = -460; x <= 460; x += 12)
            place(scenery, "Bollard", at({x, plan.bounds.min.y + 1.2f}), 0, props::bollard(), Reach::Near,
                  {0.6f, 0.7f, 0.6f});
    }

    void addRim() {
        for (const Edge& edge : plan.edges) {
            constexpr int pieces = 8;
            // Each edge is drawn in eighths, so that merging and drawing by distance can treat its
            // parts separately. The cast to float matters: a whole-number division would give 0
            // for each p below 8.
            for (int p = 0; p < pieces; ++p)
                draw(scenery.addChild(edge.railing ? "Quay" : "Verge"),
                     rimMesh(plan, edge, float(p) / pieces, float(p + 1) / pieces), Reach::Far)
                    .castsShadow = false;
            // Taller than it looks, so that no jump clears it.
            const Vec2 middle = (edge.from + edge.to) / 2.f, along = glm::abs(normalize(edge.to - edge.from));
            // The edge's middle, seen from the origin, gives the outward direction. The wall is 2
            // m thick and shifted out by 0.5, so its inner face stands half a metre inside the
            // edge.
            const Vec2 out = normalize(middle) * 0.5f;
            const float height = edge.railing ? 4.f : 12.f;
            Object& wall = city.addChild(edge.railing ? "Railing" : "Wall", at(middle + out, height / 2));
            wall.setLayer(cityLayers::edges);
            // Two metres longer at each end than the edge, so that neighbouring walls overlap and
            // leave no gap at the corners. An edge of 100 m along x gives a box 104 long and 2
            // thick. As with the median, edges must run along an axis.
            wall.add<BoxCollider>(at(along * (distance(edge.from, edge.to) + 4) + (Vec2{1} - along) * 2.f, height));
        }
        // The ring's outer pavement stands a kerb high, as the blocks' pavements do.
        const float inner = plan.ringKerb(), outer = inner + specOf(RoadKind::Ring).pavement;
        for (const Heading side : {North, East, South, West}) {
            const Vec2& out = headingVectors[side];
            const Vec2 along{out.y, -out.x};
            Object& strip =
                scenery.addChild("Ring pavement", at(out * ((inner + outer) / 2))).setLayer(cityLayers::ground);
            // As long as the ring's whole outer width, so the four strips cover the corners
            // between them. With inner 500 and outer 504, the northern strip is 1008 by 4 with its
            // middle at 502.
            const Vec2 size = glm::abs(along) * (2 * outer) + glm::abs(out) * (outer - inner);
            strip.add<BoxCollider>(Vec3{size.x, plan.kerbHeight, size.y}, Vec3{0, plan.kerbHeight / 2, 0});
        }
        // Lamps on the ring's outer pavement and billboards on its verge.
        const float e = plan.bounds.max.x;
        for (float t = -e + 30; t < e - 20; t += 34)
            for (const Heading side : {North, East, South, West}) {
                const Vec2& out = headingVectors[side];
                const Vec2 along{out.y, -out.x};
                const float kerb = plan.ringKerb();
                addLamp(out * (kerb + 0.6f) + along * t, -out);
                // The southern side gets its lamps but no trees.
                if (side == South) continue;
                // Half a lamp step further on, so that the trees fall between the lamps.
                const Vec2 spot = out * (kerb + 10) + along * (t + 17);
                // None on a roadside ramp's run-up or landing.
                if (std::ranges::any_of(sideStuntRamps,
                                        [&](const RampPlace& ramp) { return distance(ramp.at, spot) < rampClearing; }))
                    continue;
                place(scenery, "Tree", at(spot), random.range(0.f, 360.f), props::tree(2), Reach::Near,
                      {0.4f, 2.5f, 0.4f});
            }
    }

    void addBillboards() {
        // The faces are kept out of scenery, so they are not merged and each keeps a renderer with
        // a poster of its own.
        Object& faces = city.addChild(cityNames::billboards);
        std::vector<MaterialPtr> posters;
        posters.reserve(4);
        for (int n = 0; n < 4; ++n) posters.push_back(litMaterial(colors::white, artwork::poster(n).texture));
        const float kerb = plan.ringKerb();
        // Counts the boards put up so far, which deals out the four posters in turn. The twelve on
        // the ring use up three full rounds, four boards to a side, and the two downtown get the
        // first and second posters.
        int n = 0;
        const auto billboard = [&](Vec2 spot, Vec2 facing) {
            place(scenery, "Billboard frame", at(spot), yawOf(facing), props::billboardFrame(), Reach::Far,
                  {7.4f, props::billboardLift, 0.5f}, {0, props::billboardLift / 2, -0.3f});
            Object& face = faces.addChild("Billboard", at(spot), fromEuler(0, yawOf(facing), 0));
            face.add<MeshRenderer>(props::billboardPanel().near, posters[n++ % posters.size()]).drawDistance = 400;
            // The frame's box ends at billboardLift and this one starts there, so together they
            // cover the board from the ground to its top.
            solid<BoxCollider>(face, cityLayers::props, Vec3{props::billboardSize.x, props::billboardSize.y, 0.4f},
                               Vec3{0, props::billboardLift + props::billboardSize.y / 2, -0.15f});
        };
        for (const Heading side : {North, East, West})
            for (const float t : {-300.f, -60.f, 180.f, 380.f}) {
                const Vec2& out = headingVectors[side];
                const Vec2 along{out.y, -out.x};
                billboard(out * (kerb + 9) + along * t, -out);
            }
        // Over the avenues downtown.
        billboard({-110 - 14, 12 + 10}, {0, -1});
        billboard({110 + 14, -12 - 10}, {0, 1});
    }

    void addFlags() {
        const auto flag = [&](Vec2 spot, int look) {
            Object& pole = place(scenery, "Flagpole", at(spot, plan.kerbHeight), 0, props::flagpole(), Reach::Near,
                                 {0.2f, props::flagHeight, 0.2f});
            const Color colours[][3] = {{palette::paint::blue, palette::paint::white, palette::paint::red},
                                        {palette::paint::green, palette::paint::white, palette::paint::green},
                                        {palette::paint::yellow, palette::paint::teal, palette::paint::yellow}};
            const auto& c = colours[look % 3];
            // The cloth is a child of its pole, so the sorting in build() leaves it where it is,
            // and it is placed from the pole's foot.
            draw(pole.addChild("Flag", {0, props::flagHeight - 0.2f, 0.06f}), props::flagCloth(c[0], c[1], c[2]),
                 Reach::Near);
        };
        // Runs on from block to block, so flags that follow one another differ and the three poles
        // of a park show all three patterns.
        int look = 0;
        for (const Block& block : plan.blocks) {
            if (block.use == Use::Towers)
                flag(block.lot.center() + Vec2{0, 3}, look++);
            else if (block.use == Use::Park)
                for (const float x : {-4.f, 0.f, 4.f}) flag({block.lot.center().x + x, block.lot.max.y - 2}, look++);
            else if (block.use == Use::Harbour)
                for (const float x : {-6.f, 6.f}) flag({block.lot.center().x + x, block.lot.max.y - 2}, look++);
        }
    }

    /// The roadside things that set the two road styles apart, at the corners of the shopping streets.
    void addRoadStyles() {
        for (const Block& block : plan.blocks) {
            if (block.use != Use::Shops && block.use != Use::Houses) continue;
            const Rect& k = block.kerb;
            // The corners go round in order, so the next one, wrapping from the last to the first,
            // lies along the same kerb. For the first corner, side is therefore (1, 0).
            const std::array<Vec2, 4> corners{k.min, Vec2{k.max.x, k.min.y}, k.max, Vec2{k.min.x, k.max.y}};
            for (int c = 0; c < 4; ++c) {
                const Vec2 inward = normalize(block.kerb.center() - corners[c]);
                const Vec2 spot = corners[c] + inward * 3.f;
                const float y = plan.kerbHeight;
                const float yaw = yawOf(-inward);
                const Vec2 side = Vec2{corners[(c + 1) % 4] - corners[c]} / distance(corners[(c + 1) % 4], corners[c]);
                // Things of the two styles may take the same ground, as the street name and the
                // planter do 2 m along the kerb, because the two groups are meant to be shown one
                // at a time.
                place(american, "Hydrant", at(spot, y), yaw, props::hydrant(), Reach::Near, {0.4f, 0.7f, 0.4f});
                place(american, "Street name", at(spot + side * 2.f, y), yawOf(side), props::streetNameSign(),
                      Reach::Near, {0.2f, 3, 0.2f});
                if (c % 2 == 0)
                    place(american, "Mailbox", at(spot + side * 8.f, y), yaw, props::mailbox(), Reach::Near,
                          {0.5f, 1.3f, 0.5f});
                else
                    place(american, "Warning sign", at(spot + side * 8.f, y), yaw, props::warningSign(), Reach::Near,
                          {0.2f, 2.6f, 0.2f});
                // Tea stalls stand only by the shops, at two opposite corners. Half of c is 0 or 1
                // there, so the two corners start from different stalls before the random part is
                // added.
                if (block.use == Use::Shops && c % 2 == 0)
                    place(pakistani, "Tea stall", at(spot + side * 9.f, y), yaw,
                          props::teaStall(c / 2 + random.range(0, 2)), Reach::Near, {2.5f, 2.6f, 1.4f});
                place(pakistani, "Planter", at(spot + side * 2.f, y), 0, props::planter(), Reach::Near,
                      {1.2f, 0.8f, 1.2f});
                place(pakistani, "Sign", at(spot + side * 4.5f, y), yaw, props::speedSign(0), Reach::Near,
                      {0.2f, 2.6f, 0.2f});
                place(pakistani, "Barrier", at(spot + inward * 2.f - side * 1.f, y), yawOf(side),
                      props::stripedBarrier(), Reach::Near, {3, 0.7f, 0.4f});
            }
        }
    }

    const StreetPlan& plan = cityPlan();
    Object& city;
    // Members are initialised in the order they are declared, so city has to stay above this and
    // the other groups, which are made as its children.
    Object& scenery = city.addChild("Scenery");
    Object& american = city.addChild(cityNames::americanStyle);
    Object& pakistani = city.addChild(cityNames::pakistaniStyle);
    Object& pools = city.addChild(cityNames::lampPools);
    // One material and one mesh serve all the glows, which lets them be merged by block.
    MaterialPtr lampPool = [] {
        MaterialPtr glow = effectMaterial(Blend::Additive, softDot());
        glow->setColor(palette::lamplight.shaded(0.55f));
        glow->decal = true;
        return glow;
    }();
    // A flat square of 10 m, centred on its own origin. The order of the indices makes both
    // triangles face upwards; turned round, they would face the ground.
    MeshPtr poolMesh = [] {
        Mesh square;
        square.positions = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
        square.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        square.indices = {0, 1, 2, 0, 2, 3};
        square.computeNormals();
        return std::make_shared<Mesh>(square);
    }();
    // The fixed seed gives the same city each time. The breakable props have a generator of their
    // own, so changes here do not move them.
    Random random{21};
};

} // namespace

void buildCity(Scene& scene) {
    CityBuilder(scene).build();
    Physics& physics = Physics::of(scene.world());
    // Goes through all 32 layers, sightOnly itself among them, so hedges and overhangs push
    // nothing and are left for casts to find.
    for (int layer = 0; layer < 32; ++layer) physics.setLayersCollide(cityLayers::sightOnly, layer, false);
    // From the sea's bed up to its surface, where whoever falls in sees the water round him.
    const StreetPlan& plan = cityPlan();
    addUnderwaterZone(scene, at(plan.water.center(), plan.waterLevel - seaDepth),
                      {plan.water.size().x, seaDepth, plan.water.size().y}, daySky().skybox);
}

} // namespace korvanta::content
