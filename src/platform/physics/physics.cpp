/*
 * Answers casts and overlaps, and passes the system's turns in the frame on to the simulation. A
 * query first brings changed colliders up to date, then lets the index offer candidates, tests
 * each one exactly, and orders the results so that they do not depend on how the index was walked.
 * The search for ground, which the stage calls through a bound function, shares these steps but
 * leaves out the refresh.
 */
#include "platform/physics/physics.h"

#include "platform/physics/sim/geometry.h"
#include "platform/physics/sim/simulation.h"
#include "platform/render/stage.h"

namespace korvanta::inline physics {

using namespace sim;

namespace {

/// Stands for "no limit": farther than any scene reaches.
constexpr float longestCast = 20000;

/// The stretch that a cast covers.
struct Path {
    // The default reach of INFINITY is cut to 20000 and a negative one to 0. The clamp would hide
    // an infinite reach but not a NaN, so only NaN is refused for the distance.
    Path(const Ray& ray, float maxDistance)
        : length(clamp(maxDistance, 0, longestCast)), from(toBullet(ray.origin)),
          travel(toBullet(normalized(ray.direction)) * length) {
        if (!isFinite(ray.origin) || !isFinite(ray.direction) || std::isnan(maxDistance))
            fail("a cast that is not finite");
    }

    Hit hit(const Fixture& fixture, const Touch& touch) const {
        // The fraction is a share of the whole path: 0.25 of a path of length 20 is a distance of
        // 5.
        return {fixture.collider, toVec(touch.point), toVec(touch.normal), static_cast<float>(touch.fraction * length),
                touch.uv};
    }

    // Must stay declared ahead of `travel`, whose initializer reads it: members are initialized in
    // the order of declaration.
    float length;
    btVector3 from, travel;
};

// Equal distances are settled by serial, so that two colliders met at the same spot come out in
// the same order each time.
bool isNearer(const Hit& a, const Hit& b) {
    return std::pair(a.distance, a.collider->serial()) < std::pair(b.distance, b.collider->serial());
}

std::optional<Hit> nearestOf(const List<Hit>& hits) {
    // The minimum of an empty range is undefined, hence the test first.
    return hits.empty() ? std::nullopt : std::optional(std::ranges::min(hits, isNearer));
}

List<Ref<Collider>> overlapping(Simulation& simulation, const Placed& volume, CastFilter filter) {
    // The lengths of the box reveal a bad centre as well as a bad size: for an infinite centre
    // they are infinity minus infinity, which is NaN.
    if (!isFinite(toVec(boxOf(volume).Lengths()))) fail("an overlap that is not finite");
    simulation.refreshColliders();
    List<Ref<Collider>> found;
    simulation.index.inBox(boxOf(volume), filter, [&](Fixture& fixture) {
        if (overlaps(volume, fixture)) found.push_back(fixture.collider);
    });
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->serial(); });
    return found;
}

// True for colliders on or below the thing, and also for all those of a body that the thing is
// part of, even where they sit on another branch of it.
bool belongsTo(const Collider& collider, const Object& thing) {
    const Ref<Body> body = collider.body();
    return collider.object().isWithin(thing) || (body && thing.isWithin(body->object()));
}

/// For the picture. It takes the colliders as they last stood, so that drawing leaves the simulation untouched.
std::optional<GroundPoint> findGround(Simulation& simulation, Vec3 from, float reach, LayerMask layers, Object& asker) {
    const Path path({from, axis::down}, reach);
    List<Hit> hits;
    simulation.index.along(path.from, path.travel, 0, {layers & defaultCastLayers, Triggers::Ignore},
                           [&](Fixture& fixture) {
                               // Left out before the nearest hit is chosen, or the asker's own
                               // collider could hide the ground beneath it.
                               if (belongsTo(*fixture.collider, asker)) return;
                               if (const auto touch = sim::castRay(path.from, path.travel, fixture))
                                   hits.push_back(path.hit(fixture, *touch));
                           });
    const std::optional<Hit> hit = nearestOf(hits);
    return hit ? std::optional(GroundPoint{hit->point, hit->normal}) : std::nullopt;
}

int checkedLayer(int layer) {
    // A layer is one bit of a 32-bit mask, so 31 is the last that fits.
    if (layer < 0 || layer > 31) failIndex(layer, 32);
    return layer;
}

} // namespace

Physics::Physics(World& world) : simulation(std::make_unique<Simulation>(world)) {
    world.system<Stage>().findGround = std::bind_front(findGround, std::ref(*simulation));
}

Physics::~Physics() = default;

std::optional<Hit> Physics::castRay(const Ray& ray, float maxDistance, CastFilter filter) {
    // The index does not promise the nearest first, so the hits are all gathered before one is
    // picked.
    return nearestOf(castRayThrough(ray, maxDistance, filter));
}

List<Hit> Physics::castRayThrough(const Ray& ray, float maxDistance, CastFilter filter) {
    const Path path(ray, maxDistance);
    simulation->refreshColliders();
    List<Hit> hits;
    simulation->index.along(path.from, path.travel, 0, filter, [&](Fixture& fixture) {
        if (const auto touch = sim::castRay(path.from, path.travel, fixture)) hits.push_back(path.hit(fixture, *touch));
    });
    std::ranges::sort(hits, isNearer);
    return hits;
}

std::optional<Hit> Physics::castLine(Vec3 from, Vec3 to, CastFilter filter) {
    // The difference serves only as a direction, since the path normalizes it; the distance makes
    // the cast end at `to`.
    return castRay({from, to - from}, distance(from, to), filter);
}

std::optional<Hit> Physics::castSphere(const Ray& ray, float radius, float maxDistance, CastFilter filter) {
    // Written as a negation so that NaN, too, falls back to a plain ray, along with zero and
    // negative radii.
    if (!(radius > 0)) return castRay(ray, maxDistance, filter);
    const Path path(ray, maxDistance);
    const btSphereShape ball(radius);
    const Placed start{&ball, toBullet(Pose{ray.origin, {}})};
    simulation->refreshColliders();
    List<Hit> hits;
    // The radius widens the search, or colliders beside the centre line that the ball still
    // brushes would not be offered.
    simulation->index.along(path.from, path.travel, radius, filter, [&](Fixture& fixture) {
        if (const auto touch = sweep(start, path.travel, fixture)) hits.push_back(path.hit(fixture, *touch));
    });
    return nearestOf(hits);
}

List<Ref<Collider>> Physics::overlapSphere(Vec3 center, float radius, CastFilter filter) {
    const btSphereShape ball(std::abs(radius));
    return overlapping(*simulation, {&ball, toBullet(Pose{center, {}})}, filter);
}

List<Ref<Collider>> Physics::overlapBox(Vec3 center, Vec3 halfSize, Quat rotation, CastFilter filter) {
    // The maker takes full sizes, so half sizes of (1, 2, 3) become (2, 4, 6). The shape stays in
    // a local because the volume only points to it.
    const Shape box = ShapeMaker::box(halfSize * 2.f);
    return overlapping(*simulation, {box.convex.get(), toBullet(Pose{center, rotation})}, filter);
}

void Physics::setLayersCollide(int first, int second, bool collide) {
    // The simulation can only flip a pair, so setting the same value twice would otherwise undo
    // it. The comparison also checks both layer numbers before anything changes.
    if (layersCollide(first, second) != collide) simulation->toggleLayers(first, second);
}

bool Physics::layersCollide(int first, int second) const {
    return simulation->layersMet(checkedLayer(first)) & layerBit(checkedLayer(second));
}

void Physics::handleInput() { simulation->showPoses(1); }

void Physics::simulate() { simulation->step(); }

void Physics::afterFixedSteps() { simulation->showPoses(simulation->world.time().stepFraction()); }

} // namespace korvanta::inline physics
