/*
 * Checks the generated city first as plain data and then as a built world. The StreetPlan tests
 * query the shared `plan` without loading a scene, apart from drawing its map. The CityTest tests
 * call load() first, since their constructor merely defines the three scenes, and then compare ray
 * casts, terrain layers and moving boxes with that same plan. The last test also saves pictures
 * and holds draw calls, triangles and peak memory to fixed budgets.
 */
#include "content/catalogue.h"
#include "content/scenes/city.h"
#include "content/scenes/city_sky.h"
#include "content/tables/street_plan.h"
#include "content/textures/city_map.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/physics/terrain.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "support/shots.h"
#include "support/world_test.h"

#include <chrono>
#include <fmt/format.h>
#include <fstream>
#include <queue>

namespace korvanta::content {
namespace {

using namespace city;

// Shared by the tests in both groups and const, so no test can change what a later one reads.
const StreetPlan& plan = cityPlan();

// The plan's y is the world's z. A world point (3, 5, 7) becomes (3, 7), and at() turns that into
// (3, 0, 7), so the height is lost on the way there and back.
Vec2 flat(Vec3 point) { return {point.x, point.z}; }
Vec3 at(Vec2 point) { return {point.x, 0, point.y}; }

TEST(StreetPlan, IsOneNetworkOfJoinedStreets) {
    EXPECT_GE(plan.bounds.size().x, 800);
    EXPECT_GE(plan.bounds.size().y, 800);
    for (int s = 0; s < int(plan.segments.size()); ++s) {
        const Segment& segment = plan.segments[s];
        // A street has to be listed exactly once at both of its ends. The search below moves
        // through the junctions' lists alone, so a missing entry would hide a street from it.
        EXPECT_TRUE(std::ranges::count(plan.junctions[segment.from].ways, s) == 1 &&
                    std::ranges::count(plan.junctions[segment.to].ways, s) == 1)
            << segment.street;
        EXPECT_GT(segment.length(), 60) << segment.street;
    }
    // From any junction every other can be reached, and no street ends blind.
    std::vector<bool> reached(plan.junctions.size());
    // Breadth-first search. A junction is marked when it is pushed, not when it is popped, so it
    // enters the queue at most once and the loop ends even though the streets form rings.
    std::queue<int> next;
    next.push(plan.segments.front().from);
    reached[next.front()] = true;
    // The pop waits for the loop's step, so next.front() remains the junction being expanded while
    // its neighbours join at the back.
    for (; !next.empty(); next.pop())
        for (const int way : plan.junctions[next.front()].ways) {
            // A negative entry stands for no street and must not be used as an index into the
            // segments.
            if (way < 0) continue;
            const int other = plan.segments[way].from == next.front() ? plan.segments[way].to : plan.segments[way].from;
            if (!reached[other]) next.push(other), reached[other] = true;
        }
    for (std::size_t j = 0; j < plan.junctions.size(); ++j) {
        // A junction with no streets at all cannot be reached and is left out here. The count at
        // the end of the test allows exactly one of these, so closing off another still fails.
        if (plan.junctions[j].wayCount() == 0) continue;
        EXPECT_TRUE(reached[j]) << "junction " << j;
        EXPECT_GE(plan.junctions[j].wayCount(), 2) << "junction " << j;
    }
    // The park and the harbour close the streets that would cross them.
    EXPECT_LT(plan.segments.size(), 2u * 9 * 8);
    EXPECT_EQ(std::ranges::count(plan.junctions, 0, &Junction::wayCount), 1);
}

TEST(StreetPlan, LanesStartPointsAndMarkersLieWhereTheyShould) {
    for (int l = 0; l < int(plan.lanes.size()); ++l)
        for (const Vec2& point : plan.lanePoints(l, 20)) {
            ASSERT_EQ(plan.surfaceAt(point), Surface::Road) << "lane " << l;
            // laneAt() gives an optional, and an empty one never equals a number, so a point that
            // belongs to no lane fails just as one in a neighbouring lane does.
            ASSERT_EQ(plan.laneAt(point), l);
        }
    ASSERT_EQ(plan.startPoints.size(), 6u);
    ASSERT_EQ(plan.bikeStartPoints.size(), 6u);
    std::vector<Spot> starts = plan.startPoints;
    starts.insert(starts.end(), plan.bikeStartPoints.begin(), plan.bikeStartPoints.end());
    // The fixed bound of 6 relies on the two size assertions above, which end the test before a
    // shorter list could be indexed. Car and bike starts are paired by index.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_GT(distance(plan.startPoints[i].position, plan.bikeStartPoints[i].position), 6) << "room for both";
    for (const Spot& start : starts) {
        const std::optional<int> lane = plan.laneAt(flat(start.position));
        ASSERT_TRUE(lane) << start.name;
        // Yaw is measured from +z towards +x: 0 degrees gives (0, 1) and 90 degrees gives (1, 0)
        // in the plan's coordinates. With a lane direction of length one, a dot product above
        // 0.999 allows about 2.5 degrees of error.
        const Vec2 heading{std::sin(toRadians(start.yaw)), std::cos(toRadians(start.yaw))};
        EXPECT_GT(dot(heading, plan.lanes[*lane].direction()), 0.999f) << start.name << " faces its lane";
    }
    for (const MarkerSpot& marker : plan.markerSpots) {
        const Surface under = plan.surfaceAt(flat(marker.spot.position));
        const bool driven = marker.kind == MissionKind::Stunt || marker.kind == MissionKind::Race ||
                            marker.kind == MissionKind::TimeChallenge;
        // Comparing the two flags tests both directions: a driving mission off the road fails, and
        // so does a mission of another kind on it. The two checks on height below work the same
        // way.
        EXPECT_EQ(under == Surface::Road, driven) << marker.spot.name;
        // On the ground, or on a roof.
        const bool high = marker.spot.position.y > 1;
        EXPECT_EQ(under == Surface::Building, high) << marker.spot.name;
        // A raised marker must sit within a centimetre of the top of a building whose footprint
        // holds it, roof slab included. For a marker on the ground no building may match.
        const bool onItsRoof = std::ranges::any_of(plan.buildings, [&](const Building& b) {
            return b.footprint.contains(flat(marker.spot.position)) &&
                   std::abs(b.height + roofThickness - marker.spot.position.y) < 0.01f;
        });
        EXPECT_EQ(onItsRoof, high) << marker.spot.name;
    }
    // The loop above would pass on an empty list, so at least one marker of each of these kinds is
    // demanded here.
    for (const MissionKind kind :
         {MissionKind::Stunt, MissionKind::Race, MissionKind::TimeChallenge, MissionKind::Spider, MissionKind::Archery})
        EXPECT_TRUE(std::ranges::any_of(plan.markerSpots, [&](const MarkerSpot& m) { return m.kind == kind; }));
    for (int b = 0; b < int(plan.blocks.size()); ++b)
        for (const Vec2& point : plan.pavementLoop(b)) ASSERT_EQ(plan.surfaceAt(point), Surface::Pavement) << b;
}

TEST(StreetPlan, BuildingsStandOnTheirLotsApart) {
    // Shared edges count as inside, so a building may stand right on the boundary of its lot.
    const auto inside = [](const Rect& inner, const Rect& outer) {
        return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
               inner.max.y <= outer.max.y;
    };
    for (std::size_t i = 0; i < plan.buildings.size(); ++i) {
        const Rect& a = plan.buildings[i].footprint;
        EXPECT_TRUE(std::ranges::any_of(plan.blocks, [&](const Block& block) { return inside(a, block.lot); })) << i;
        EXPECT_GT(a.size().x, 6);
        EXPECT_GT(a.size().y, 6);
        // Starting at i + 1 compares each pair once and never a building with itself.
        for (std::size_t j = i + 1; j < plan.buildings.size(); ++j) {
            const Rect& b = plan.buildings[j].footprint;
            constexpr float touch = 0.01f; // Neighbours in a row share a wall.
            // Two rectangles overlap when they do so on both axes by more than the tolerance. With
            // `a` from 0 to 10 in x, a neighbour starting at 10 fails 10.01 < 10 and merely
            // touches, while one starting at 9.98 passes 9.99 < 10 and counts as overlapping if y
            // agrees.
            EXPECT_FALSE(a.min.x + touch < b.max.x && b.min.x + touch < a.max.x && a.min.y + touch < b.max.y &&
                         b.min.y + touch < a.max.y)
                << i << ", " << j;
        }
    }
    EXPECT_GT(std::ranges::count(plan.buildings, BuildingKind::Tower, &Building::kind), 30);
    EXPECT_GT(std::ranges::count_if(plan.buildings, [](const Building& b) { return b.height > 100; }), 3);
}

TEST(StreetPlan, DrawsAMapOfItself) {
    const TexturePtr& map = cityMap();
    saveShot(map->bitmap, "city-map-texture");
    // North is up: the sea lies along the bottom, the park's green in the upper left.
    const auto colorAt = [&](Vec2 ground) {
        const Rect area = cityMapArea();
        // The share runs from 0 to 1 across the mapped area, so a quarter of the way over a map
        // 512 pixels wide is column 128. A share of exactly 1 would land one past the last pixel,
        // so sampled points must lie inside the area.
        const Vec2 share = (ground - area.min) / area.size(); // The bitmap's first row is its bottom.
        return toColor(map->bitmap.at(int(share.x * float(map->size().x)), int(share.y * float(map->size().y))));
    };
    const auto park = std::ranges::find(plan.blocks, Use::Park, &Block::use);
    // Green has to beat red by a clear step, which a grey or white patch could not do.
    EXPECT_GT(colorAt(park->lot.center() + Vec2{30}).g, colorAt(park->lot.center() + Vec2{30}).r + 0.1f);
    // This point lies 20 beyond the plan's lower edge, so the mapped area has to reach further
    // than the streets do.
    EXPECT_GT(colorAt({0, plan.bounds.min.y - 20}).b, 0.7f);
    EXPECT_LT(colorAt(flat(plan.startPoints[0].position)).b, 0.5f) << "asphalt";
}

TEST(StreetPlan, RaceRoutesCloseAlongTheStreets) {
    ASSERT_EQ(plan.raceRoutes.size(), 6u);
    for (const RaceRoute& route : plan.raceRoutes) {
        const std::vector<Vec2> points = plan.routePoints(route, 20);
        // Besides asking for a route of some length, this keeps an empty one from passing the loop
        // below unseen.
        ASSERT_GT(points.size(), 20u) << route.name;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The remainder joins the last point to the first: with 30 points, number 29 is
            // measured against number 0. A route that did not close would show up there as one
            // long gap.
            EXPECT_LT(distance(points[i], points[(i + 1) % points.size()]), 45) << route.name << " at " << i;
            EXPECT_EQ(plan.surfaceAt(points[i]), Surface::Road) << route.name;
        }
    }
}

/// The city's three scenes, loaded into a world of their own.
class CityTest : public WorldTest {
protected:
    // The names must match those that load() asks for. Defining a recipe builds nothing yet, so a
    // test pays for the scenes only when it loads them.
    CityTest() {
        for (const SceneRecipe& recipe : allScenes())
            if (recipe.name == "citytest" || recipe.name == "sidestunts" || recipe.name == "container_level")
                world.scenes().define(recipe);
    }

    /// Milliseconds to build the three scenes.
    double load() {
        // The clock stops after one frame has run, so work that the scenes leave to their first
        // frame is counted too. Loading additively keeps the earlier scenes in place while the
        // next one is added.
        const auto begun = std::chrono::steady_clock::now();
        for (const char* name : {"citytest", "sidestunts", "container_level"})
            world.scenes().load(name, LoadMode::Additive);
        runFrames(1);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count();
    }

    // Launches a box without friction, so that it keeps its speed along a flat road and whatever
    // stops or lifts it is the shape of the ground or a barrier. The default size is about a
    // car's; the walker below passes its own but gets the same mass.
    Object& drop(Vec3 at, Vec3 velocity, Vec3 size = {1.8f, 1.4f, 4.2f}) {
        Object& thing = world.create("Thing", at);
        auto& body = thing.add<Body>();
        body.mass = 1200;
        thing.add<BoxCollider>(size).material = slippery;
        body.setVelocity(velocity);
        return thing;
    }

    // Minimum takes the lower value of the two touching materials, so these zeros win whatever the
    // box slides on.
    PhysicsMaterialPtr slippery = std::make_shared<PhysicsMaterial>(PhysicsMaterial{"Ice", 0, 0, Combine::Minimum});
};

TEST_F(CityTest, TheGroundHasNoHolesAndTheEdgesHoldWhatHitsThem) {
    load();
    EXPECT_TRUE(world.scenes().isLoaded("citytest"));
    ASSERT_TRUE(world.findByName(cityNames::containers));
    Physics& physics = Physics::of(world);
    // One number serves for all four edges, which holds as long as the plan is square and centred
    // on the origin.
    const float e = plan.bounds.max.x;
    for (float x = -e + 2; x < e; x += 13)
        for (float z = -e + 2; z < e; z += 13) {
            // The ray starts 200 up and is 400 long, so it would still find a surface far below
            // the ground. That lets the next checks tell a sunken spot from a real hole.
            const std::optional<Hit> hit = physics.castRay({{x, 200, z}, {0, -1, 0}}, 400);
            ASSERT_TRUE(hit) << x << ", " << z;
            ASSERT_GE(hit->point.y, -0.01f) << x << ", " << z;
            ASSERT_NE(hit->object().layer(), cityLayers::water) << x << ", " << z;
            // What stands higher than the ground is a building that can be climbed, its awning, or a prop.
            const bool climbable = hit->object().hasTag(cityTags::climbable);
            const int layer = hit->object().layer();
            ASSERT_TRUE(hit->point.y < 3 || climbable || layer == cityLayers::props || layer == cityLayers::sightOnly)
                << x << ", " << z << " " << hit->object().name();
        }

    // A ramp beside the road carries what drives up it.
    const Ref<Object> ramp = world.findByName("Ramp");
    ASSERT_TRUE(ramp);
    // These bounds are in the ramp's own space, so the probe point is built there, one unit short
    // of the far end in z, and then taken into the world. The layer filter leaves out the ground,
    // so only a prop can answer.
    const Bounds shape = ramp->get<MeshCollider>()->mesh()->computeBounds();
    const std::optional<Hit> onRamp =
        physics.castRay({ramp->pointToWorld({0, 20, shape.max.z - 1}), {0, -1, 0}}, 40, {layerBit(cityLayers::props)});
    ASSERT_TRUE(onRamp);
    // That close to the end the surface must be nearly at full height: on a ramp 3 high, the ray
    // has to land above 2.4.
    EXPECT_GT(onRamp->point.y, shape.max.y * 0.8f);

    // Along Grand Avenue from ring to ring, over every junction and crossing, the car-sized box stays on the road.
    const Spot& start = plan.startPoints[0];
    // The box is 1.4 high, so at rest its centre is 0.7 above the road. It is let go at 0.75 and
    // drops the last 5 cm.
    Object& car = drop(start.position + Vec3{-160, 0.75f, 0}, {40, 0, 0});
    float lowest = INFINITY, highest = -INFINITY;
    for (int i = 0; i < 60 * 12; ++i) {
        runFrames(1);
        // The first frames are left out of the extremes so that the drop itself does not count.
        // After them, a seam that throws the box up or a gap that swallows it moves one of the two
        // by more than the 0.05 allowed.
        if (i > 60) lowest = std::min(lowest, car.position().y), highest = std::max(highest, car.position().y);
    }
    EXPECT_GT(car.position().x, 100);
    EXPECT_NEAR(lowest, 0.7f, 0.05f);
    EXPECT_NEAR(highest, 0.7f, 0.05f);

    // Fast at the wall on the verge, at the quay's railing, and a walker at the railing: all stay in.
    Object& atWall = drop({0, 0.8f, e - 12}, {0, 0, 40});
    Object& atRailing = drop({-60, 0.8f, -e + 12}, {0, 0, -40});
    Object& walker = drop({-90, 1, -e + 6}, {0, 0, -6}, {0.5f, 1.8f, 0.5f});
    run(4);
    EXPECT_LT(atWall.position().z, e);
    EXPECT_GT(atRailing.position().z, -e);
    EXPECT_GT(walker.position().z, -e);
    // Something that slipped through the ground could still be within the edges, so the height is
    // checked as well.
    for (const Object* thing : {&atWall, &atRailing, &walker}) EXPECT_GT(thing->position().y, 0) << thing->name();
}

TEST_F(CityTest, EveryPavementIsSolidAtTheHeightItIsDrawn) {
    load();
    Physics& physics = Physics::of(world);
    const float e = plan.bounds.max.x;
    int pavements = 0;
    std::vector<std::string> sunk;
    for (float x = -e + 1; x < e; x += 3.7f)
        for (float z = -e + 1; z < e; z += 3.7f) {
            // The plan decides where a pavement should be and the ray finds out what is there, so
            // drawing and collision are held to the same kerb height. Points on other surfaces are
            // passed over.
            if (plan.surfaceAt({x, z}) != Surface::Pavement) continue;
            ++pavements;
            const std::optional<Hit> hit =
                physics.castRay({{x, 5, z}, {0, -1, 0}}, 10, {layerBit(cityLayers::ground), Triggers::Ignore});
            // A ray that meets nothing counts as sunk and is listed at -1.00. At most eight places
            // are kept, so that a widespread fault still gives a readable message.
            if ((!hit || std::abs(hit->point.y - plan.kerbHeight) > 0.01f) && sunk.size() < 8)
                sunk.push_back(fmt::format("({:.0f}, {:.0f}) at {:.2f}", x, z, hit ? hit->point.y : -1.f));
        }
    // Without this, a plan that yielded no pavement at all would leave the list empty and pass.
    EXPECT_GT(pavements, 1000);
    EXPECT_EQ(fmt::format("{}", fmt::join(sunk, ", ")), "") << "pavements a kerb high";
}

TEST_F(CityTest, TheGroundSaysWhatItIsAndTheSwitchedPartsStartAsAFreshInstallSeesThem) {
    load();
    const Ref<Terrain> terrain = world.findByName(cityNames::ground)->get<Terrain>();
    ASSERT_TRUE(terrain);
    EXPECT_EQ(terrain->strongestLayerAt(plan.startPoints[0].position), cityGround::asphalt);
    const auto park = std::ranges::find(plan.blocks, Use::Park, &Block::use);
    EXPECT_EQ(terrain->strongestLayerAt(at(park->lot.center() + Vec2{40, 40})), cityGround::grass);
    EXPECT_EQ(terrain->strongestLayerAt(at({300, plan.bounds.min.y + 5})), cityGround::concrete);
    EXPECT_EQ(terrain->strongestLayerAt(at(plan.blocks[0].kerb.min + Vec2{1})), cityGround::paving);

    EXPECT_TRUE(world.findByName(cityNames::pakistaniStyle));
    const Ref<Object> city = world.findByName(cityNames::city);
    ASSERT_TRUE(city);
    // Both parts must exist but be switched off themselves. isActiveSelf() asks for the object's
    // own switch, so an inactive parent could not make this pass.
    EXPECT_FALSE(city->find(cityNames::americanStyle)->isActiveSelf());
    EXPECT_FALSE(city->find(cityNames::lampPools)->isActiveSelf());
    EXPECT_GT(city->find(cityNames::billboards)->childCount(), 10);
}

/// The peak memory of this process so far, in MB.
double peakMegabytes() {
    // Linux reports the high-water mark in kB, and stod() skips the leading blanks and stops at
    // the unit: 204800 kB gives 200. The mark covers the whole process, so tests that ran earlier
    // in it count too. Where the file or the line is absent, the result is 0.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

TEST_F(CityTest, TheCratesAndDrumsStandInTheOpenOnTheGround) {
    load();
    // The props get time to settle first, so one that was placed in the air or inside something
    // has moved by the time it is measured.
    run(2);
    const Ref<Object> props = world.findByName("Breakable props");
    ASSERT_TRUE(props);
    EXPECT_GE(props->childCount(), 20);
    for (const Object* prop : props->children()) {
        const Vec3 at = prop->position();
        const std::string where = fmt::format("{} at ({:.0f}, {:.0f})", prop->name(), at.x, at.z);
        EXPECT_NEAR(at.y, plan.kerbHeight, 0.05f) << where << ": it stands on the ground";
        // Nothing else solid stands where it does, a little above the ground.
        for (const Ref<Collider>& other : Physics::of(world).overlapBox(
                 at + Vec3{0, 0.5f, 0}, Vec3{0.3f}, fromEuler(0, prop->euler().y, 0), {.triggers = Triggers::Ignore}))
            EXPECT_TRUE(other->object().isWithin(*prop)) << where << ": in " << other->object().name();
    }
}

TEST_F(CityTest, LooksGoodByDayAndNightWithinItsBudgets) {
    const double loadMs = load();
    Object& sun = world.create("Sun");
    sun.add<Light>(LightKind::Sun);
    applySky(world, daySky(), sun);
    Camera& camera = world.create("Camera").setTag(Camera::mainTag).add<Camera>();
    camera.farClip = 1200;

    // From high above downtown, looking across it to the harbour.
    camera.object().setPosition({-250, 150, 210}).lookAt({60, 10, -70});
    runFrames(2);
    saveShot(world, "city-overview");

    // Over the harbour's quay, with the sea, the cranes and the containers.
    camera.object().setPosition({120, 40, -520}).lookAt({300, 0, -400});
    runFrames(2);
    saveShot(world, "city-harbour");

    // A pile of crates and drums behind a shed in the harbour yard, and another on a plaza downtown, each from beside
    // it at a driver's height.
    for (const auto& [where, name] : {std::pair{-1.f, "city-crates-harbour"}, {1.f, "city-crates-plaza"}}) {
        // The line z = -300 parts the harbour from downtown. `where` picks the side, and the last
        // prop found on that side sets the place of the camera.
        Vec3 pile;
        for (const Object* prop : world.findByName("Breakable props")->children())
            if ((prop->position().z > -300) == (where > 0)) pile = prop->position();
        camera.object().setPosition(pile + Vec3{-5, 1.6f, -5}).lookAt(pile + Vec3{-1, 0.5f, 0});
        runFrames(2);
        saveShot(world, name);
    }

    // A street corner in each road style.
    const Ref<Object> city = world.findByName(cityNames::city);
    camera.object().setPosition({-114, 2.2f, 214}).lookAt({-100, 1, 232});
    for (const bool american : {true, false}) { // Ending in the style of a fresh install.
        // The two styles are switched as a pair, so that exactly one of them is on in either
        // picture.
        city->find(cityNames::americanStyle)->setActive(american);
        city->find(cityNames::pakistaniStyle)->setActive(!american);
        runFrames(2);
        saveShot(world, american ? "city-american-style" : "city-pakistani-style");
    }

    // From a car on Grand Avenue, looking east into downtown.
    const Spot& start = plan.startPoints[0];
    camera.object().setPosition(start.position + Vec3{0, 1.3f, 0}).setRotation(fromEuler(2, start.yaw, 0));
    runFrames(2);
    // Drawn once untimed, so that whatever is made at a first drawing stays out of the timings
    // below.
    drawFrame(world);
    std::vector<double> drawMs;
    DrawStats cost;
    for (int i = 0; i < 15; ++i) {
        drawFrame(world);
        cost = world.system<Graphics>().stats();
        drawMs.push_back(cost.milliseconds);
    }
    // Sorted so that the middle of the 15 timings, index 7, can be read as the median. One slow
    // frame then hardly matters. `cost` keeps the counts of the last frame.
    std::ranges::sort(drawMs);
    saveShot(world, "city-street");

    // Eight seconds of downtown at 90 km/h, a frame every 0.42 m; the figures are those that the probe reports, the
    // 95th percentile of the frames'.
    const auto tour = plan.routePoints(plan.raceRoutes[1], 25.f / 60);
    std::vector<int> calls, triangles;
    for (std::size_t i = 0; i < std::size_t(8) * 60; ++i) {
        // Twelve points ahead is 5 m, which turns the view smoothly through bends. The remainder
        // wraps both points round the closed route.
        const Vec2& ahead = tour[(i + 12) % tour.size()];
        camera.object().setPosition(at(tour[i % tour.size()]) + Vec3{0, 1.3f, 0}).lookAt(at(ahead) + Vec3{0, 1.2f, 0});
        runFrames(1, Drawing::On);
        calls.push_back(world.system<Graphics>().stats().drawCalls);
        triangles.push_back(world.system<Graphics>().stats().triangles);
    }
    std::ranges::sort(calls);
    std::ranges::sort(triangles);
    // Of 480 sorted values, index 456 is taken, which leaves 23 higher ones. Calls and triangles
    // are sorted separately, so the two figures may come from different frames.
    const DrawStats worst{calls[calls.size() * 95 / 100], triangles[triangles.size() * 95 / 100]};
    // Back to the spot of the daylight street picture, so that evening and night show the same
    // view.
    camera.object().setPosition(start.position + Vec3{0, 1.3f, 0}).setRotation(fromEuler(2, start.yaw, 0));

    applySky(world, eveningSky(), sun);
    runFrames(2);
    drawFrame(world);
    saveShot(world, "city-evening");

    applySky(world, nightSky(), sun);
    // Asked before another frame runs, so applySky() itself has to switch the pools on, and
    // likewise off again below.
    EXPECT_TRUE(city->find(cityNames::lampPools)->isActive());
    runFrames(2);
    drawFrame(world); // Lit windows take shaders of their own, made at their first drawing.
    saveShot(world, "city-night");
    const DrawStats night = world.system<Graphics>().stats();
    applySky(world, daySky(), sun);
    EXPECT_FALSE(city->find(cityNames::lampPools)->isActive());

    // Read last, so that the peak includes building the scenes and all the drawing above.
    const double peak = peakMegabytes();
    std::cout << "city street at 1280x720: " << cost.drawCalls << " draw calls, " << cost.triangles
              << " triangles, median draw " << drawMs[drawMs.size() / 2] << " ms; round downtown " << worst.drawCalls
              << " draw calls, " << worst.triangles << " triangles (95th percentile); at night " << night.drawCalls
              << " draw calls, " << night.triangles << " triangles; built in " << loadMs << " ms; peak " << peak
              << " MB\n";
    // Counts and memory have limits, while the times are just printed, since they vary with the
    // machine.
    EXPECT_LE(cost.drawCalls, 300);
    EXPECT_LE(cost.triangles, 120000);
    EXPECT_LE(worst.drawCalls, 300);
    EXPECT_LE(worst.triangles, 120000);
    EXPECT_LE(night.drawCalls, 300);
    EXPECT_LT(peak, 400);
}

} // namespace
} // namespace korvanta::content
