/*
 * Breaks props in two ways. BreakableObject1 makes a separate set of fragments when the player's
 * car touches it, and three routines then time the end of their solids, of their motion and of the
 * prop itself. A destruction prop already holds its chunks, and a blow, a projectile, a press or a
 * timer leads to Crushing, which shows them and lets them go. Two small behaviours at the end
 * remove a balloon and colour an effect.
 */
#include "openworld/props/breakable_props.h"

#include "common/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"

namespace korvanta::openworld {

namespace {

/// The fragments' bodies, one for each child of its "fragments".
List<Ref<Body>> fragmentBodies(const Ref<Object>& broken) {
    // Gathered afresh at each call; a missing object or holder gives an empty list, over which the
    // callers simply do not loop. Pieces without a body are left out.
    List<Ref<Body>> bodies;
    if (!broken) return bodies;
    if (const Ref<Object> holder = broken->findBelow("fragments"))
        for (const Object* piece : holder->children())
            if (const Ref<Body> body = piece->get<Body>()) bodies.push_back(body);
    return bodies;
}

} // namespace

void BreakableObject1::onTriggerEnter(Collider& other) {
    // The player's car is known by the tag of its root; its solids lie below.
    if (!other.object().root().hasTag(tags::player)) return;
    // A prop that has lost its parts already is broken: nothing more to do.
    if (const Ref<Object> whole = object().find("object")) whole->destroy();
    // Only these components go here. The object itself must stay, as the routine still needs its
    // sound, its pose and its timers.
    if (const Ref<Collider> own = get<Collider>()) own->destroy();
    if (const Ref<Body> own = get<Body>()) own->destroy();
    startRoutine(breakRoutine());
}

Routine BreakableObject1::breakRoutine() {
    // Several parts of a car can enter the trigger; a later call ends here, so that only one set
    // of fragments is made. The flag is set before the first wait for that reason.
    if (broken) co_return;
    if (const Ref<AudioSource> sound = get<AudioSource>()) sound->play();
    broken = true;
    const Vec3 at = object().position();
    const Quat facing = object().rotation();
    if (breakParticles) {
        Object& effect = world().instantiate(breakParticles, {.position = at, .rotation = facing});
        const Ref<ParticleSystem> particles = effect.getInChildren<ParticleSystem>();
        // An effect without a particle system gets a delay of 0 rather than being left behind.
        effect.destroyAfter(particles ? particles->duration : 0);
    }
    fragmentd = world().instantiate(fragments, {.position = at, .rotation = facing});
    fragmentd->setLocalScale(object().localScale());
    Random& draw = random();
    for (const Ref<Body>& piece : fragmentBodies(fragmentd)) {
        const auto push = [&] {
            return Vec3{draw.range(-explosiveForce, explosiveForce), draw.range(-explosiveForce, explosiveForce),
                        draw.range(-explosiveForce, explosiveForce)};
        };
        // Each axis is drawn by itself, so with a bound of 350 the push can reach about 606 along
        // a diagonal. The twist below is a fresh draw.
        const Vec3 force = push();
        piece->addForce(force);
        piece->addTorque(push());
    }
    // Both routines count from the break, alongside the wait below: by default the solids go after
    // 1 s and the fragments after 2 s.
    startRoutine(removeColliders());
    startRoutine(freezeFragments());
    for (Object* child : object().children()) child->setActive(false);
    const Ref<Object> thrown = fragmentd;
    if (waitForDestroy > 0) {
        co_await wait::seconds(waitForDestroy);
        if (thrown) thrown->destroy();
        object().destroy();
    } else {
        // With no positive waitForDestroy the prop still goes after a second, but its fragments
        // are not destroyed here.
        co_await wait::seconds(1);
        object().destroy();
    }
}

Routine BreakableObject1::removeColliders() {
    if (waitForRemoveCollider <= 0) co_return;
    co_await wait::seconds(waitForRemoveCollider);
    for (const Ref<Body>& piece : fragmentBodies(fragmentd))
        for (const Ref<Collider>& solid : piece->object().getAll<Collider>()) solid->setEnabled(false);
}

Routine BreakableObject1::freezeFragments() {
    // A freeze due at the very moment of removal would serve nothing, so equal times skip it; zero
    // or less turns it off.
    if (waitForRemoveRigid <= 0 || waitForRemoveRigid == waitForDestroy) co_return;
    co_await wait::seconds(waitForRemoveRigid);
    for (const Ref<Body>& piece : fragmentBodies(fragmentd)) piece->kinematic = true;
}

void destruction::start() {
    if (AutoDestroy) callAfter("Crushing", AutoDestTime, &destruction::Crushing);
    if (const Ref<AudioSource> sound = get<AudioSource>()) sound->pitch = random().range(0.7f, 1.1f);
    for (const Ref<Object>& shown : HidingObjs) shown->setActive(true);
}

void destruction::onCollisionEnter(const Collision& collision) {
    // A projectile only takes health, however fast it comes: at 100 health and 34 damage, two hits
    // leave 32 and the third breaks the prop.
    if (const Ref<BulletsDamage> bullet = collision.object().get<BulletsDamage>()) {
        Health -= bullet->Damage;
        if (Health <= 0) Crushing();
    } else if (length(collision.relativeVelocity) > strength) {
        Crushing();
    }
}

void destruction::onMouseDown() {
    if (!BreakByClick) return;
    Crushing();
    BreakByClick = false;
}

void destruction::Crushing() {
    for (const Ref<Object>& shown : HidingObjs) shown->setActive(false);
    if (FX) FX->setActive(true);
    if (const Ref<AudioSource> sound = get<AudioSource>()) sound->play();
    // The prop is switched off part by part instead of as a whole, so that its sound can play and
    // the removal call below can still come.
    if (const Ref<Renderer> look = get<Renderer>()) look->setEnabled(false);
    if (const Ref<Collider> solid = get<Collider>()) solid->setEnabled(false);
    if (const Ref<Body> body = get<Body>()) body->kinematic = true;
    Random& draw = random();
    for (const Ref<Object>& chunk : Chunks) {
        chunk->setActive(true);
        if (const Ref<Body> body = chunk->get<Body>()) {
            // Each chunk is pushed against its own forward direction, so the way it is turned in
            // the prop decides where it flies.
            body->addForce(-chunk->forward() * ExplosionForce);
            // With ChunksRotation at 20, the twist about each of the two axes lies between -100
            // and 100.
            body->addTorque(chunk->forward() * (-ChunksRotation * draw.range(-5.f, 5.f)));
            body->addTorque(chunk->right() * (-ChunksRotation * draw.range(-5.f, 5.f)));
        }
        // Detached, so that the chunks do not go with the prop when DestructObject removes it.
        chunk->setParent({});
    }
    if (DestroyAftertime) callAfter("DestructObject", time, &destruction::DestructObject);
}

void destruction::DestructObject() { object().destroy(); }

void destroybaloon::onTriggerEnter(Collider& other) {
    if (other.object().hasTag(tags::outside)) object().destroy();
}

void getcolorfromarray::start() {
    // The list must hold at least three colours wherever the object has a particle system.
    if (const Ref<ParticleSystem> effect = get<ParticleSystem>()) effect->startColor = color[2];
}

} // namespace korvanta::openworld
