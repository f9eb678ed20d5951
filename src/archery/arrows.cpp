/*
 * Follows an arrow from its release to its end, for the normal arrow (arrowcollision) and the
 * slow-motion one (bulletRotation). Each takes the view over from the bow's camera, then ends by a
 * hit or by its Lost timer. A flag, ended or hitbool, lets only the first ending count, and each
 * ending has to reach readyTheBow, or the archer cannot go on. Slow motion also changes the
 * world's time scale and fixed step, which have to be put back. The rig, camerSlowMo, passes its
 * calls to the live slow-motion arrow through the shared insctance.
 */
#include "archery/arrows.h"

#include "archery/bow.h"
#include "archery/keys.h"
#include "archery/level_rules.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/storage/preferences.h"

#include <array>

namespace korvanta::archery {

namespace {

constexpr std::array<TargetPoints, 5> targetPoints{{
    {tags::center, 80, 100},
    {tags::outer, 20, 20},
    {tags::board, 0, 0},
    {tags::pickup, 100, 0},
    {tags::balloon, 100, 0},
}};

/// The levels whose props break with a sound of their own.
constexpr int bottleLevel = 3, melonLevel = 4, plateLevel = 5;
/// The quiver of a hit.
constexpr std::string_view quiverClip = "doudong";
/// How fast the slow-motion arrow's trail shrinks, a frame.
constexpr float trailShrink = 0.075f;
/// Seconds of physics step per unit of time scale while the slow phase plays, and as slow motion winds down.
constexpr float slowPhaseStepPerScale = 0.03f, windDownStepPerScale = 0.02f;
// Each is multiplied by its step per scale to give the physics step: 0.8 * 0.03 = 0.024 s in the
// slow phase, 0.5 * 0.02 = 0.01 s as it winds down.
constexpr float slowPhaseScale = 0.8f, windDownScale = 0.5f;

void show(const Ref<Object>& object, bool on) {
    if (object) object->setActive(on);
}

/// The tag that decides a hit: that of the collider met, or else that of its body.
std::string_view tagOf(const Collision& collision) {
    const Object& met = collision.collider->object();
    if (!met.tag().empty()) return met.tag();
    return collision.object().tag();
}

// A missing source or clip means silence, so callers need not check either.
void play(const Ref<AudioSource>& source, const AudioClipPtr& clip, float volume = 1) {
    if (source && clip) source->playOneShot(clip, volume);
}

void readyTheBow() {
    if (ArcherController::instance) ArcherController::instance->restvalues();
}

void bowCameraOff() {
    if (ArcherController::instance) ArcherController::instance->arrow_action();
}

// The points are stored whether or not a manager is there; the manager is only told to update
// afterwards.
void addScore(Preferences& prefs, int points) {
    prefs.addInt(keys::currentScore, points);
    if (Archergamemanager::instance) Archergamemanager::instance->updatepoints();
}

// Without a manager this is 0, which matches none of the levels that have a breaking sound.
int playedLevel() { return Archergamemanager::instance ? Archergamemanager::instance->levelnum : 0; }

/// Holds the arrow where it struck.
void freeze(const Ref<Body>& body) {
    if (!body) return;
    // Kinematic stops forces from moving the arrow, and with its colliders off it cannot strike
    // anything else while it hangs on the target.
    body->kinematic = true;
    for (const Ref<Collider>& collider : body->object().getAllInChildren<Collider>()) collider->setEnabled(false);
}

} // namespace

// A tag that is not in the table scores 0.
int pointsOf(std::string_view tag, bool slowMotion) {
    for (const TargetPoints& entry : targetPoints)
        if (entry.tag == tag) return slowMotion ? entry.slowMotion : entry.normal;
    return 0;
}

// The normal arrow ----------------------------------------------------------------------------------------------------

void arrowcollision::start() {
    if (particleeffect) particleeffect->play();
    show(neweffect, true);
    startRoutine(active_arrowcamera());
    // Guarantees an end to a shot that hits nothing; after a hit, ended makes the late call do
    // nothing.
    callAfter("Lost", lostAfter, &arrowcollision::lost);
}

// The bow's camera goes off at 0.1 s, the arrow's own comes on at 0.2 s, and the flight effects
// are started again at 0.35 s.
Routine arrowcollision::active_arrowcamera() {
    co_await wait::seconds(0.1f);
    bowCameraOff();
    co_await wait::seconds(0.1f);
    show(cam, true);
    co_await wait::seconds(0.15f);
    if (particleeffect) particleeffect->play();
    show(neweffect, true);
}

void arrowcollision::flightOff() {
    if (particleeffect) {
        particleeffect->stop();
        particleeffect->object().setActive(false);
    }
    show(neweffect, false);
}

void arrowcollision::stick(Object& into) { object().setParent(into); }

// once is true until the first score and then stays false, so an arrow is paid for a single hit.
void arrowcollision::score(int points) {
    if (!once) return;
    if (arrow) arrow->play(quiverClip);
    addScore(prefs(), points);
    once = false;
}

// Shared by pickups and balloons. The breaking sound of the level is played on top of the common
// hit sound.
void arrowcollision::pickupHit() {
    play(adsource, hitsound);
    const int level = playedLevel();
    if (level == bottleLevel) play(adsource, bottlecrush);
    if (level == melonLevel) play(adsource, watermeloncrush);
    if (level == plateLevel) play(adsource, platesound);
    freeze(rb);
    time().setScale(1);
    flightOff();
    if (followscript) followscript->setEnabled(false);
    // Tested here as well as in score, because score clears the flag and the mesh is to be hidden
    // only along with a hit that counts.
    if (once) {
        score(pointsOf(tags::pickup, false));
        show(arrowmesh, false);
    }
}

// Only the tags named below end the flight. Anything else just puts out the flight effects and
// leaves ended unset, so the arrow can still score on a later contact or run into lost.
void arrowcollision::onCollisionEnter(const Collision& collision) {
    if (ended) return;
    flightOff();
    const std::string_view tag = tagOf(collision);
    Object& hit = collision.collider->object();
    if (tag == tags::board || tag == tags::center || tag == tags::outer) {
        ended = true;
        play(adsource, hitsound);
        freeze(rb);
        time().setScale(1);
        if (followscript) followscript->setEnabled(false);
        score(pointsOf(tag, false));
        stick(hit);
        startRoutine(disbable_arrowcamera());
    } else if (tag == tags::outside) {
        ended = true;
        startRoutine(disbable_arrowcamera());
        // Readied here rather than by the routine, whose first wait of 0.5 s is longer than the
        // 0.1 s the arrow has left.
        readyTheBow();
        object().destroyAfter(0.1f);
    } else if (tag == tags::pickup) {
        ended = true;
        pickupHit();
        stick(hit);
        // The arrow now hangs on the prop, and a prop that breaks removes itself with all below
        // it; the camera is set free so that it stays until the routine destroys it.
        if (cam) cam->setParent({});
        startRoutine(disbable_arrowcamera());
    } else if (tag == tags::balloon) {
        // The balloon's ending does not linger: the burst is spawned, the balloon's first child is
        // switched on, and the camera goes and the bow is readied at once, which is why this case
        // has a shorter routine of its own.
        ended = true;
        if (brust.build) world().instantiate(brust, {.position = hit.position(), .rotation = hit.rotation()});
        if (hit.childCount() > 0) hit.child(0).setActive(true);
        pickupHit();
        if (cam) cam->destroy();
        startRoutine(disbable_arrowcameraballoon());
        readyTheBow();
    }
}

// After 0.5 s the smooth camera script and the praise sound start, at 1.3 s the bow is ready
// again, and the arrow's camera is destroyed half a second after that.
Routine arrowcollision::disbable_arrowcamera() {
    co_await wait::seconds(0.5f);
    if (smoothscript) smoothscript->setEnabled(true);
    play(adsource, perfectsound);
    co_await wait::seconds(0.8f);
    readyTheBow();
    if (cam) cam->destroyAfter(0.5f);
}

Routine arrowcollision::disbable_arrowcameraballoon() {
    co_await wait::seconds(0.5f);
    object().destroyAfter(0.5f);
    play(adsource, perfectsound);
}

// Does at once what disbable_arrowcamera spreads over 1.3 seconds.
void arrowcollision::disbable() {
    if (smoothscript) smoothscript->setEnabled(true);
    play(adsource, perfectsound);
    readyTheBow();
    if (cam) cam->destroyAfter(0.5f);
}

void arrowcollision::lost() {
    // Flown past everything, or lying where nothing scores: a miss, so the bow is never left waiting.
    if (ended) return;
    // Set first, so that a contact in the last 0.1 s before the arrow is destroyed no longer
    // counts.
    ended = true;
    readyTheBow();
    if (cam) cam->destroy();
    object().destroyAfter(0.1f);
}

// The slow-motion arrow -----------------------------------------------------------------------------------------------

void bulletRotation::awake() {
    insctance = Ref<bulletRotation>(this);
    isFollowing = true;
    rigid = get<Body>();
    // Child 3 is read below, so at least four are needed; with fewer, both references stay empty
    // and their users skip them.
    if (object().childCount() > 3) {
        MycameraPos = object().child(3);
        bullet = object().child(1);
    }
    boarddistance = world().findByTag(tags::board);
}

void bulletRotation::start() {
    hitbool = false;
    startRoutine(active_arrowcamera());
    callAfter("Lost", lostAfter, &bulletRotation::miss);
}

void bulletRotation::onDestroy() {
    // Cleared only if it still points here, so that an old arrow's end does not unregister a newer
    // one.
    if (insctance.get() == this) insctance = {};
}

Routine bulletRotation::active_arrowcamera() {
    co_await wait::seconds(0.1f);
    bowCameraOff();
    co_await wait::seconds(0.1f);
    show(cam, true);
    co_await wait::seconds(0.15f);
    show(particleeffect, true);
}

void bulletRotation::spinLive(float degrees) {
    if (insctance && !hitbool && insctance->bullet) insctance->bullet->rotate({0, 0, degrees});
}

void bulletRotation::fixedUpdate() {
    // Pushes along the arrow's heading in each physics step until freeze makes the body kinematic.
    if (rigid && !rigid->kinematic) rigid->addForce(object().forward() * thrust);
}

void bulletRotation::update() {
    // Once the arrow is near enough to the board, the rig's camera is detached and left behind to
    // watch the hit. Clearing isFollowing makes this happen once.
    if (isFollowing && playerForDist && boarddistance &&
        distance(playerForDist->position(), boarddistance->position()) <= float(ActivationDistance)) {
        if (camerSlowMo::cam) camerSlowMo::cam->setParent({});
        isFollowing = false;
    }
    // Only the trail's first point moves. count drops by a fixed amount in each update, whatever
    // the frame time, so 40 updates take off 3.
    if (trail && !trail->points.empty()) trail->points[0] = {0, 0, count};
    count -= trailShrink;
}

// A scale above 1 drops to 1, and any other becomes 0.8. The step is worked out from the new
// scale, so the scale has to be set first: 1 gives a step of 0.03 s, 0.8 gives 0.024 s.
void bulletRotation::quicken() {
    time().setScale(time().scale() > 1 ? 1 : slowPhaseScale);
    time().setFixedStep(time().scale() * slowPhaseStepPerScale);
}

void bulletRotation::AnimationFunction() {
    isFollowing = false;
    if (trail) trail->setEnabled(true);
    show(particleeffect, true);
    quicken();
}

void bulletRotation::Animationslow() {
    isFollowing = false;
    if (ArcherController::instance) ArcherController::instance->isSlowMo = true;
    ArcherController::EndSlowMobullet = true;
    if (MycameraPos)
        if (const auto rig = MycameraPos->get<ClipPlayer>()) rig->setEnabled(false);
    show(particleeffect, true);
    quicken();
    // Two timers in a row, 0.65 + 0.2 = 0.85 s, bring the scale back to 1; the fixed step is not
    // touched here.
    callAfter("Delay1", 0.65f, [this] { callAfter("Delay", 0.2f, [this] { time().setScale(1); }); });
}

void bulletRotation::flysound() { play(asource, arrowfly); }

// Only the board's tags and outside matter to this arrow; after other contacts it flies on until a
// later hit or the Lost timer.
void bulletRotation::onCollisionEnter(const Collision& collision) {
    if (hitbool) return;
    const std::string_view tag = tagOf(collision);
    Object& hit = collision.collider->object();
    if (tag == tags::board || tag == tags::center || tag == tags::outer) {
        if (blood.build) world().instantiate(blood, {.position = object().position(), .rotation = Quat{}});
        play(asource, hitsound);
        if (trail) trail->setEnabled(false);
        freeze(rigid);
        time().setScale(1);
        if (ArcherController::instance) ArcherController::instance->isSlowMo = false;
        show(particleeffect, false);
        if (once) {
            if (arrow) arrow->play(quiverClip);
            addScore(prefs(), pointsOf(tag, true));
            once = false;
        }
        // From here on further contacts, spinLive and the Lost timer's miss do nothing, so the
        // routine alone finishes the shot.
        hitbool = true;
        object().setParent(hit);
        startRoutine(disbable_arrowcamera());
    } else if (tag == tags::outside) {
        miss();
    }
}

// Reached from a contact tagged outside or from the Lost timer. Slow motion may be running at this
// point, so it is ended here before the arrow and the rig's camera are destroyed.
void bulletRotation::miss() {
    if (hitbool) return;
    hitbool = true;
    readyTheBow();
    show(particleeffect, false);
    ArcherController::endSlowMotion(world());
    if (camerSlowMo::cam) camerSlowMo::cam->destroy();
    object().destroy();
}

// The praise sound comes at 0.5 s. At 1.5 s the bow is readied, both cameras go off and time runs
// at half speed; 0.25 s later the timer ends slow motion and destroys the arrow.
Routine bulletRotation::disbable_arrowcamera() {
    co_await wait::seconds(0.5f);
    if (smoothscript) smoothscript->setEnabled(true);
    play(asource, perfectsound);
    co_await wait::seconds(1);
    readyTheBow();
    show(cam, false);
    if (camerSlowMo::cam) camerSlowMo::cam->setActive(false);
    callAfter("dest", 0.25f, [this] {
        ArcherController::endSlowMotion(world());
        object().destroy();
    });
    isFollowing = false;
    time().setScale(windDownScale);
    time().setFixedStep(time().scale() * windDownStepPerScale);
    ArcherController::isSlowMoTrue = ArcherController::EndSlowMobullet = false;
}

// The rig -------------------------------------------------------------------------------------------------------------

void camerSlowMo::start() { cam = object().findBelow("cameraPos"); }

// Like stop and fly below, hands the call to the registered slow-motion arrow and does nothing
// when there is none.
void camerSlowMo::move() {
    if (bulletRotation::insctance) bulletRotation::insctance->AnimationFunction();
}

void camerSlowMo::stop() {
    if (bulletRotation::insctance) bulletRotation::insctance->Animationslow();
}

void camerSlowMo::fly() {
    if (bulletRotation::insctance) bulletRotation::insctance->flysound();
}

// Lets the camera stay where it is while the rig moves on.
void camerSlowMo::uni() {
    if (cam) cam->setParent({});
}

void camerSlowMo::delay() {
    if (cam) cam->destroyAfter(1.5f);
}

// Breaking targets ----------------------------------------------------------------------------------------------------

void brokenByArrow::onCollisionEnter(const Collision& collision) {
    const Object& arrow = collision.object();
    // Arrows are known by their component, not by a tag, so other bodies that bump into the target
    // leave it whole.
    if (broken || (!arrow.get<arrowcollision>() && !arrow.get<bulletRotation>())) return;
    // The target exists until removeAfter has passed, so the flag keeps a second contact from
    // spawning the pieces again.
    broken = true;
    for (const Ref<Collider>& collider : object().getAll<Collider>()) collider->setEnabled(false);
    for (const Ref<MeshRenderer>& look : object().getAll<MeshRenderer>()) look->setEnabled(false);
    if (pieces) world().instantiate(pieces, {.position = object().position(), .rotation = object().rotation()});
    // Until then the target is unseen and cannot be hit. An arrow that has stuck to it as a child
    // goes with it.
    object().destroyAfter(removeAfter);
}

// Followers -----------------------------------------------------------------------------------------------------------

void Follow_Arrow_archer::lateUpdate() {
    // The offset is in world axes, so it does not swing round when the target turns.
    if (target) object().setPosition(target->position() + offset);
}

// Looked up once; if there is no board, the camera stays where it is.
void SmoothFollow_arrow::start() { target = world().findByTag(tags::board); }

void SmoothFollow_arrow::lateUpdate() {
    if (!target) return;
    const float wantedYaw = target->euler().y, wantedHeight = target->position().y + height;
    float yaw = object().euler().y, level = object().position().y;
    yaw = lerpAngle(yaw, wantedYaw, rotationDamping * time().delta());
    // Closes a share of the gap in each frame: with a damping of 2 and a frame of 0.02 s, 0.04 of
    // it, so a gap of 5 shrinks by 0.2. The clamp keeps a long frame from overshooting.
    level += (wantedHeight - level) * clamp01(heightDamping * time().delta());
    const Vec3 behind = fromEuler(0, yaw, 0) * axis::forward * distance;
    // Only the yaw and the height are eased; x and z are taken straight from the target, stepped
    // back by distance along the eased yaw.
    object().setPosition(Vec3{target->position().x, level, target->position().z} - behind);
    object().lookAt(target->position());
}

// The unused arrow body
// -------------------------------------------------------------------------------------------------

void ArrowProjectile::start() {
    rb = get<Body>();
    if (rb) rb->setVelocity(object().forward() * speed);
}

void ArrowProjectile::fixedUpdate() {
    // Gravity is added by hand as a change of speed: 9.8 over a step of 0.02 s takes 0.196 off the
    // upward speed.
    if (rb) rb->setVelocity(rb->velocity() - Vec3{0, gravity * time().delta(), 0});
}

} // namespace korvanta::archery
