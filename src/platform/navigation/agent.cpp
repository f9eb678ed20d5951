/*
 * Steers agents along routes on the navigation mesh. Agents and obstacles are listed with their
 * world's Navigation while enabled. findFooting supplies the route that plan leads to the
 * destination, and walk turns what is left of it into velocity, position and rotation.
 */
#include "platform/navigation/agent.h"

#include "platform/navigation/walk_map.h"
#include "platform/physics/body.h"

namespace korvanta::inline navigation {

namespace {

/// An agent further than this from the mesh, in metres, is off it.
constexpr float footingReach = 3;
constexpr float destinationReach = 50;
/// The gap, in metres, at which an agent begins to step aside.
constexpr float lookAhead = 2;
/// Something further above or below is on another floor.
constexpr float floorHeight = 2;
constexpr float arrivalGap = 0.02f;

} // namespace

void NavigationObstacle::onEnable() { Navigation::of(world()).obstacles.push_back(this); }

void NavigationObstacle::onDisable() { std::erase(Navigation::of(world()).obstacles, this); }

void NavigationAgent::onEnable() { Navigation::of(world()).agents.push_back(this); }

// Forgets the destination too, so an agent enabled again stands still until it is given a new one.
void NavigationAgent::onDisable() {
    std::erase(Navigation::of(world()).agents, this);
    *state = {};
}

void NavigationAgent::setDestination(Vec3 point) {
    if (!isFinite(point)) fail("a destination that is not finite for \"" + name() + '"');
    // Asking for the same point again starts no new search while there is still way left.
    if (std::exchange(state->destination, point) != point || remainingDistance() <= arrivalGap) state->pending = true;
}

float NavigationAgent::remainingDistance() const { return state->route ? state->route->length() : 0; }

void NavigationAgent::findFooting(const std::shared_ptr<WalkMap>& ground) {
    std::shared_ptr<Route>& route = state->route;
    // A route is kept only while it belongs to this mesh and can follow the object; otherwise a
    // new one starts from the nearest spot.
    if (route && route->isOn(ground.get()) && route->follow(object().position())) return;
    const std::optional<Spot> spot = ground ? ground->nearest(object().position(), footingReach) : std::nullopt;
    route = spot ? std::make_shared<Route>(ground, *spot) : nullptr;
    state->pending = route && state->destination;
}

bool NavigationAgent::plan() {
    // setDestination and findFooting set pending only when there is a destination, which the
    // dereference below relies on.
    if (!std::exchange(state->pending, false) || !state->route) return false;
    state->route->leadTo(*state->destination, destinationReach);
    return true;
}

Vec3 NavigationAgent::avoiding(std::span<const Disc> discs, Vec3 heading) const {
    const Vec3 right = cross(axis::up, heading), here = object().position();
    Vec3 wanted = heading;
    for (const Disc& disc : discs) {
        const Vec3 toDisc = withY(disc.center - here, 0);
        const float clearance = radius + disc.radius, gap = length(toDisc) - clearance;
        // Height is tested apart, since toDisc is flattened.
        if (gap > lookAhead || std::abs(disc.center.y - here.y) > floorHeight || object().isWithin(*disc.object))
            continue;
        const float aside = dot(toDisc, right);
        // Dead ahead, everyone keeps right, so two who meet pass each other.
        if (dot(toDisc, heading) > 0 && std::abs(aside) < clearance + radius)
            wanted += right * (aside < arrivalGap ? 2.f : -2.f) * inverseLerp(lookAhead, 0, gap) *
                      inverseLerp(clearance + radius, clearance, std::abs(aside));
        // Overlapping discs cancel the motion towards each other and push apart: heading straight
        // in with a gap of -0.2 leaves 0.2 away from the disc.
        if (gap < 0) wanted -= normalized(toDisc) * (std::max(dot(wanted, normalized(toDisc)), 0.f) - gap);
    }
    // Avoidance changes the direction only; walk sets the pace.
    return normalized(wanted);
}

void NavigationAgent::walk(std::span<const Disc> discs, float seconds) {
    Route* route = state->route.get();
    state->desired = {};
    if (!route) {
        state->velocity = {};
        return;
    }
    if (const float left = route->length() - stoppingDistance; left > arrivalGap) {
        // Slows down in time to stop: with 0.5 m left and an acceleration of 8 the pace is 2 m/s,
        // which needs 0.25 m. The last term keeps one step from overshooting.
        const float pace = std::min({speed, std::sqrt(std::max(acceleration, 0.f) * left), left / seconds});
        state->desired = avoiding(discs, route->heading()) * pace;
    }
    state->velocity = moveTowards(state->velocity, state->desired, acceleration * seconds);
    // Without velocity there is no direction to turn to.
    if (state->velocity == Vec3{}) return;
    if (movesObject) {
        route->follow(route->position() + state->velocity * seconds);
        const Ref<Body> body = get<Body>();
        // Gravity and contacts decide the height of a falling body, so only x and z come from the
        // route.
        const bool falls = body && !body->kinematic;
        object().setPosition(withY(route->position(), (falls ? object().position() : route->position()).y));
    }
    if (turnsObject)
        object().setRotation(rotateTowards(object().rotation(), lookRotation(state->velocity), angularSpeed * seconds));
}

} // namespace korvanta::inline navigation
