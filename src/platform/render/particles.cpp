/*
 * Simulates particles and submits them as quads in one batch. Each late update first moves and
 * expires the living ones, then makes new ones from the burst and the rate, aged as if born during
 * the frame. The state of a run is in `live`: begin() starts it and disabling drops it, all but
 * the random generator. Positions and velocities are in the world's space or the object's own, as
 * `space` says, and movement, bounds and drawing convert to match.
 */
#include "platform/render/particles.h"

#include "platform/core/per_run.h"
#include "platform/render/draw_list.h"
#include "platform/render/stage.h"

namespace korvanta::inline render {

namespace {

constexpr float fallAcceleration = 9.81f;
/// An emitter that has moved farther than this in a frame was put there, and leaves nothing along the way.
constexpr float longestStep = 5;

/// Every system has numbers of its own, the same in every run.
PerRun<std::uint64_t> nextSeed;

} // namespace

void ParticleSystem::awake() { live->random = Random(++*nextSeed); }

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    if (playsOnEnable) begin();
}

// Drops the particles and the run but carries the generator on, so that the next run does not
// start the same numbers over.
void ParticleSystem::onDisable() {
    Renderer::onDisable();
    *live = {.random = live->random};
}

void ParticleSystem::begin() {
    if (live->playing) return;
    live->playing = live->burstDue = true;
    live->clock = live->owed = 0;
    live->lastPlace.reset();
}

// A system that has not woken yet is begun as well; its own onEnable then finds it playing, and
// begin() leaves it alone.
void ParticleSystem::play() {
    for (const Ref<ParticleSystem>& system : object().getAllInChildren<ParticleSystem>())
        if (system->isRunning() || !system->hasWoken()) system->begin();
}

void ParticleSystem::stop() {
    for (const Ref<ParticleSystem>& system : object().getAllInChildren<ParticleSystem>()) system->live->playing = false;
}

void ParticleSystem::clear() {
    for (const Ref<ParticleSystem>& system : object().getAllInChildren<ParticleSystem>())
        system->live->particles.clear();
}

void ParticleSystem::emit(int count) {
    if (!isRunning()) return;
    for (int i = 0; i < std::min(count, mostParticles); ++i) spawn(object().position(), 0);
}

void ParticleSystem::lateUpdate() {
    // Moving comes first: new particles already get their age and travel from spawn(), and moving
    // them too would count the frame twice.
    if (!live->particles.empty()) move(time().delta());
    if (live->playing) produce(time().delta());
}

void ParticleSystem::move(float seconds) {
    const Quat toOwn = space == Space::Self ? conjugate(object().rotation()) : Quat{};
    const Vec3 fall = toOwn * axis::down * (gravity * fallAcceleration * seconds);
    const Vec3 wind = toOwn * world().system<Stage>().wind() * windShare;
    // Exponential decay keeps drag independent of the frame rate: two steps of 0.1 s keep as much
    // speed as one of 0.2 s.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : live->particles) {
        particle.velocity = (particle.velocity + fall) * kept;
        particle.position += (particle.velocity + wind) * seconds;
        particle.angle += particle.spin * seconds;
        particle.life += particle.pace * seconds;
    }
    std::erase_if(live->particles, [](const Particle& particle) { return particle.life >= 1; });
}

void ParticleSystem::produce(float seconds) {
    const Vec3 here = object().position();
    Vec3 before = std::exchange(live->lastPlace, here).value_or(here);
    if (distance(before, here) > longestStep) before = here;

    if (std::exchange(live->burstDue, false) && emitting) emit(burst);
    // A single round makes nothing past its end: with a duration of 1 and the clock at 0.9, a
    // frame of 0.25 s counts as 0.1.
    const float span = loops ? seconds : clamp(duration - live->clock, 0, seconds);
    // Fractions carry over to later frames: at 10 a second and 0.02 s a frame, 0.2 is owed each
    // time, so one particle comes about every fifth frame.
    if (emitting) live->owed += clamp(rate * span, 0, static_cast<float>(mostParticles));
    // Spread over the frame's time and travel, so that a fast emitter leaves a plume and not a row of puffs.
    const float due = std::floor(live->owed);
    for (float i = 0; i < due; ++i) spawn(lerp(here, before, i / due), seconds * i / due);
    live->owed -= due;

    live->clock += seconds;
    if (live->clock < duration) return;
    if (loops) {
        live->clock = duration > 0 ? wrap(live->clock, duration) : 0;
        // Made in the next frame, as this one is past its check for a burst.
        live->burstDue = true;
    } else if (live->particles.empty()) {
        live->playing = false;
    }
}

Ray ParticleSystem::launch() {
    Random& random = live->random;
    if (shape == EmitterShape::Box)
        return {(Vec3{random.unit(), random.unit(), random.unit()} - 0.5f) * box, axis::forward};
    if (shape == EmitterShape::Sphere) {
        const Vec3 direction = random.direction();
        return {direction * (radius * random.unit()), direction};
    }
    const Vec2 spot = random.inUnitCircle();
    // The lean grows from the middle outwards: with a cone angle of 15, a spot halfway out leans
    // 7.5 degrees. The spot is not yet scaled by the radius here, so a radius of 0 still gives a
    // full cone.
    const float lean = toRadians(coneAngle) * length(spot);
    return {{spot * radius, 0}, {normalized(spot) * std::sin(lean), std::cos(lean)}};
}

void ParticleSystem::spawn(Vec3 origin, float age) {
    if (particleCount() >= mostParticles) return;
    Random& random = live->random;
    Ray path = launch();
    if (space == Space::World)
        path = {origin + object().directionToWorld(path.origin), object().directionToWorld(path.direction)};
    Particle particle{};
    particle.velocity = path.direction * startSpeed.pick(random);
    particle.position = path.origin + particle.velocity * age;
    particle.color = startColor.pick(random);
    if (!palette.empty()) particle.color = particle.color * random.pick(palette);
    particle.size = startSize.pick(random);
    particle.spin = toRadians(spin.pick(random));
    particle.angle = particle.spin == 0 ? 0 : random.range(0.f, 2 * pi);
    // The floor keeps a lifetime of 0 from dividing by zero; a lifetime of 2 gives a pace of 0.5.
    particle.pace = 1 / std::max(lifetime.pick(random), 1e-3f);
    particle.life = particle.pace * age;
    live->particles.push_back(particle);
}

Bounds ParticleSystem::bounds() const {
    if (live->particles.empty()) return {};
    float growth = 0;
    for (const Curve::Key& key : sizeOverLife.keys()) growth = std::max(growth, key.value);
    Bounds all;
    for (const Particle& particle : live->particles)
        all.include(boundsAround(particle.position, particle.size * growth + length(particle.velocity) * stretch));
    return space == Space::World ? all : all.transformed(composeMatrix(object().position(), object().rotation()));
}

void ParticleSystem::submit(DrawList& list, float /*distance*/) {
    const View& view = list.view;
    const Pose frame = space == Space::Self ? object().pose() : Pose{};
    const Vec3 wind = world().system<Stage>().wind() * windShare;
    for (const Particle& particle : live->particles) {
        const Vec3 place = frame.position + frame.rotation * particle.position;
        const float half = particle.size * sizeOverLife.at(particle.life) / 2;
        Color color = particle.color * colorOverLife.at(particle.life);
        // One that is about to fill the screen fades: it would hide the game and cost more than all the rest.
        if (!view.orthographic) color.a *= inverseLerp(half, 3 * half, dot(place - view.eye, view.forward));
        if (color.a <= 0) continue;

        Vec3 up = (view.up * std::cos(particle.angle) + view.right * std::sin(particle.angle)) * half;
        Vec3 right = cross(up, view.forward);
        // Without stretch, or with almost no travel, there is no direction to normalize, and the
        // quad stays turned to the camera.
        if (const Vec3 travel = (frame.rotation * particle.velocity + wind) * stretch; lengthSquared(travel) > 1e-8f) {
            // Half the travel and half the size each way: a travel of 0.4 with a `half` of 0.05
            // makes a streak 0.5 long.
            up = travel / 2.f + normalize(travel) * half;
            right = normalized(cross(normalize(travel), place - view.eye)) * half;
        }
        list.geometry.addQuad(place, right, up, color);
    }
    Surface surface = surfaceOf(*this);
    if (materials.empty()) surface.texture = softDot();
    list.addGeometry(std::move(surface), sortingOrder);
}

} // namespace korvanta::inline render
