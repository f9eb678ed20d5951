/*
 * Moves the people of the street along chains of trigger points, where each point hands a walker
 * its next target and turns it round at the end. A shared base class handles death, pauses, steps
 * and blows, and asks the derived class for its fighter and whether it walks now. A walker far
 * from the player and from driving cars rests with its colliders, body and animator off, and tests
 * the points' boxes itself so that its path goes on. A second kind heads for the player instead.
 * Walkers are spawned by distance from the player, and RunAway picks a random body.
 */
#include "openworld/people/pedestrians.h"

#include "common/tags.h"
#include "hero/combat/health.h"
#include "hero/combat/reactions.h"
#include "hero/combat/varied_sounds.h"
#include "hero/locomotion/third_person_character.h"
#include "openworld/keys.h"
#include "openworld/people/street_fighters.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/storage/preferences.h"
#include "vehicles/registry/ai_controller.h"
#include "vehicles/traffic/ai_vehicle.h"

namespace korvanta::openworld {

namespace {

/// Seconds between two counts of a pause.
constexpr float pauseTick = 0.02f;
/// The hit box's half side, as the hero's.
constexpr float hitBoxHalf = hero::ThirdPersonCharacter::hitBoxSize / 2;
/// Metres above the attacker at which the spark of a blow shows.
constexpr float sparkHeight = 1.6f;
/// The shortest way that is aimed along; anything shorter is no way at all.
constexpr float shortestWay = 1e-5f;
/// Metres round a walker within which a driving car could meet it: a car's look ahead and a little more.
constexpr float carReach = 15;

} // namespace

// Only the heading changes; pitch and roll are kept. A point 3 metres away along x alone gives
// atan2(3, 0), a heading of 90 degrees. A point straight above or at the object gives no heading,
// so the object stays as it is.
void faceLevel(Object& object, Vec3 point) {
    const Vec3 level = withY(point - object.position(), 0);
    if (lengthSquared(level) < shortestWay * shortestWay) return;
    const Vec3 angles = object.euler();
    object.setEuler({angles.x, toDegrees(std::atan2(level.x, level.z)), angles.z});
}

void MyNode::onTriggerEnter(Collider& other) {
    // The walker's own solid, not the wider sense of what comes near, so that each point turns it once.
    const Ref<Body> body = other.body();
    if (other.isTrigger() || !body || !body->object().hasTag(tags::walkingAi)) return;
    const Ref<AiHumanController> walker = body->object().get<AiHumanController>();
    // A walker that wakes inside a point has its colliders turned on there, which can report an
    // entry again. That entry was already handled at rest and must not turn the walker a second
    // time.
    if (walker && !walker->passedWhileResting(*this)) pass(*walker);
}

void MyNode::pass(AiHumanController& walker) {
    walker.myNode = this;
    const Ref<Object>& ahead = walker.forwardDirection ? nextNode : previousNode;
    // Both references are bound before the direction is flipped below, so behind still means the
    // point the walker came from. At the last point, walking forward, nextNode is empty and the
    // target becomes previousNode.
    const Ref<Object>& behind = walker.forwardDirection ? previousNode : nextNode;
    if (ahead) {
        walker.targetPosition = ahead->position();
        walker.endOfLine = false;
    } else {
        // The end of the path: back the other way, after a pause.
        walker.forwardDirection = !walker.forwardDirection;
        walker.endOfLine = true;
        if (behind) walker.targetPosition = behind->position();
    }
    // Clearing this makes FollowPath aim at the new target on its next step, without waiting for
    // the rest of the aiming period.
    walker.directionChanged = false;
    walker.directionTimer = Pedestrian::aimPeriod;
}

void Pedestrian::start() {
    // Pedestrians walk through one another.
    Physics::of(world()).setLayersCollide(pedestrianLayer, pedestrianLayer, false);
    anim = get<Animator>();
    health = get<hero::Health>();
    m_AudioSource = get<AudioSource>();
    rb = get<Body>();
    // The heading is set by code, so physics must not tip or turn the body; likewise the
    // animation's root motion is off because FollowPath does the moving.
    rb->frozenRotation = allAxes;
    anim->appliesRootMotion = false;
}

// The order sets the priority: death stops everything, a pause stops walking, and walking gives
// way to a fight or a bump.
void Pedestrian::update() {
    health->isDead = health->currentHp <= 0;
    if (health->isDead) {
        if (!deathAudioPlayed) {
            PlayDeathAudio();
            deathAudioPlayed = true;
        }
        return;
    }
    if (endOfLine) {
        // endOfLine stays up for the whole pause, so wait_ keeps each further frame from starting
        // another routine.
        if (!wait_) pausing = startRoutine(Wait(endPause));
        return;
    }
    const PedestrianFighter* fight = fighter();
    if (walksNow() && !(fight && (fight->fight || fight->bumpedIn))) FollowPath();
}

Routine Pedestrian::Wait(float x) {
    anim->setFloat("Forward", 0);
    wait_ = true;
    // moveTowards stops exactly at 0 and does not pass it, which is what makes the comparison with
    // 0 a reliable end.
    while (x != 0) {
        x = moveTowards(x, 0, time().delta());
        co_await wait::seconds(pauseTick);
    }
    // Lowering both flags lets update walk again, and clearing directionChanged makes the first
    // step take a new aim. The target was already set by the point that caused the pause.
    endOfLine = wait_ = directionChanged = false;
    anim->setFloat("Forward", strolling);
    faceLevel(object(), targetPosition);
}

// The heading is renewed once per aiming period, while the position moves straight at the target
// every frame. An outdated dir therefore affects only the way the walker faces.
void Pedestrian::FollowPath() {
    Object& self = object();
    const float dt = time().delta();
    if (!directionChanged) {
        directionChanged = true;
        directionTimer = aimPeriod;
        const Vec3 way = targetPosition - self.position();
        // Too close to the target there is no direction to normalize, so dir becomes zero and the
        // turn below is skipped.
        dir = length(way) < shortestWay ? Vec3{} : normalize(way);
    }
    directionTimer = moveTowards(directionTimer, 0, dt);
    if (directionTimer == 0) directionChanged = false;
    if (lengthSquared(dir) > 0) self.setRotation(rotateTowards(self.rotation(), lookRotation(dir), walkTurn * dt));
    self.setPosition(moveTowards(self.position(), targetPosition, walkSpeed * dt));
    anim->setFloat("Forward", strolling);
}

void Pedestrian::HitBox() {
    if (!boxPos) return;
    const Vec3 middle = boxPos->position();
    for (const Ref<Collider>& collider : Physics::of(world()).overlapBox(middle, Vec3{hitBoxHalf})) {
        if (!collider || !collider->object().hasTag(tags::playerbot)) continue;
        Object& victim = collider->object();
        const Ref<hero::ThirdPersonCharacter> body = victim.get<hero::ThirdPersonCharacter>();
        const Ref<hero::Health> life = victim.get<hero::Health>();
        if (!body || !life) continue;
        // Death is asked about before and after the damage: a victim still alive plays the hit
        // reaction, and one left dead by the blow plays its death.
        if (!life->Dead()) body->HitAnimation(p);
        life->Damage(hero::ThirdPersonCharacter::heroBlow);
        PlayHitAudio();
        ShowHitEffect();
        if (life->Dead()) body->DeathAnimation();
    }
}

void Pedestrian::HitAnimation(int pp) {
    if (const std::string_view reaction = hero::foeReaction(pp); !reaction.empty()) anim->play(reaction);
}

void Pedestrian::DeathAnimation() { anim->play("Enemy1_Death"); }

void Pedestrian::PlayHitAudio() {
    if (m_AudioSource) hero::playVaried(*m_AudioSource, hitSounds, random());
}

void Pedestrian::PlayDeathAudio() {
    if (m_AudioSource) hero::playAny(*m_AudioSource, deathSounds, random());
}

void Pedestrian::playOnce(const List<AudioClipPtr>& clips, float volume) {
    if (m_AudioSource) hero::playAny(*m_AudioSource, clips, random(), volume);
}

void Pedestrian::Playhitmale() { playOnce(malesound, cryVolume); }

void Pedestrian::Playhitfemale() { playOnce(femalesound, cryVolume); }

void Pedestrian::ShowHitEffect() {
    if (HitEffect)
        world().instantiate(HitEffect, {.position = object().position() + Vec3{0, sparkHeight, 0}, .rotation = Quat{}});
}

void AiHumanController::start() {
    Pedestrian::start();
    aiHumanFight = get<AiHumanFight>();
}

PedestrianFighter* AiHumanController::fighter() const { return aiHumanFight.get(); }

void AiHumanController::update() {
    if (restCount++ % restStride == 0) {
        // The list is emptied before setResting, which may fill it again on waking. Its entries
        // thus last until the next check at most, so one that was never used cannot swallow a
        // later, real entry.
        wokeIn.clear();
        setResting(shouldRest());
    }
    Pedestrian::update();
}

void AiHumanController::fixedUpdate() {
    if (!resting) return;
    // This stands in for the trigger events that a walker without colliders does not get. A point
    // counts as entered only if it holds the walker now and did not at the previous step.
    const List<Ref<MyNode>> before = std::exchange(inside, pointsHolding());
    for (const Ref<MyNode>& point : inside)
        if (std::ranges::find(before, point) == before.end()) point->pass(*this);
}

bool AiHumanController::shouldRest() const {
    const Ref<vehicles::AIContoller> registry = vehicles::AIContoller::manager;
    if (!registry || !registry->player || !myNode) return false;
    // Only one that simply walks its path: whatever else holds it plays out near the player or not at all.
    const Ref<AiHumanFight> fight = aiHumanFight;
    if (health->currentHp <= 0 || (fight && (fight->fight || fight->bumpedIn || fight->dive || fight->dead)))
        return false;
    const Vec3 at = object().position();
    // A resting walker is measured against a different distance than an active one, so that a gap
    // between the two can keep a walker near the limit from switching back and forth.
    if (glm::distance(registry->player->position(), at) <= (resting ? wakeWithin : restFrom)) return false;
    // A traffic car that drives on its wheels, however far, looks out for those on its way and stops for them.
    return std::ranges::none_of(world().findAll<vehicles::AIVehicle>(), [&](const Ref<vehicles::AIVehicle>& car) {
        return !car->farAway && glm::distance(car->object().position(), at) <= carReach;
    });
}

void AiHumanController::setResting(bool rest) {
    if (rest == resting) return;
    if (rest) {
        restedColliders.clear();
        solid = {};
        for (const Ref<Collider>& collider : object().getAllInChildren<Collider>()) {
            // Only colliders that are on now are remembered, so one that was off for another
            // reason stays off after waking.
            if (!collider->isEnabled()) continue;
            restedColliders.push_back(collider);
            if (!collider->isTrigger()) solid.include(collider->bounds());
        }
        // The box is kept relative to the walker and moves with it. A solid from 9.7 to 10.3 with
        // the walker at 10 is stored as -0.3 to 0.3.
        if (!solid.empty()) solid = {solid.min - object().position(), solid.max - object().position()};
        // The points around the walker at this moment are recorded as already entered, so
        // fixedUpdate does not pass them again.
        inside = pointsHolding();
    } else {
        wokeIn = std::exchange(inside, {});
    }
    resting = rest;
    for (const Ref<Collider>& collider : restedColliders)
        if (collider) collider->setEnabled(!rest);
    rb->setEnabled(!rest);
    anim->setEnabled(!rest);
}

List<Ref<MyNode>> AiHumanController::pointsHolding() {
    List<Ref<MyNode>> points;
    if (solid.empty() || !myNode) return points;
    // The volumes are gathered again only when the last passed point changes, which pass does by
    // setting myNode.
    if (volumesOf != myNode) {
        // A walker of a path meets only the points either side of the last that it passed, and they stand still.
        volumesOf = myNode;
        volumes.clear();
        for (const Ref<Object>& point : {Ref<Object>(myNode->object()), myNode->nextNode, myNode->previousNode}) {
            const Ref<MyNode> node = point ? point->get<MyNode>() : Ref<MyNode>{};
            const Ref<Collider> volume = point ? point->get<Collider>() : Ref<Collider>{};
            if (node && volume && volume->isTrigger() && !volume->bounds().empty())
                volumes.push_back({node, volume->bounds()});
        }
    }
    const Bounds here{object().position() + solid.min, object().position() + solid.max};
    // Two boxes meet when neither ends before the other begins on any axis; touching counts. On
    // one axis, 4.7 to 5.3 meets 5 to 6, since 4.7 <= 6 and 5 <= 5.3.
    for (const PointVolume& point : volumes)
        if (point.node && glm::all(glm::lessThanEqual(here.min, point.volume.max)) &&
            glm::all(glm::lessThanEqual(point.volume.min, here.max)))
            points.push_back(point.node);
    return points;
}

bool AiHumanController::passedWhileResting(const MyNode& point) {
    const auto found = std::ranges::find_if(wokeIn, [&](const Ref<MyNode>& one) { return one.get() == &point; });
    if (found == wokeIn.end()) return false;
    // An entry is used up by the first match, so the next time the walker enters that point it
    // counts.
    wokeIn.erase(found);
    return true;
}

void AiHumanController1::start() {
    Pedestrian::start();
    aiHumanFight1 = get<AiHumanFight1>();
    player = world().findByTag(tags::playerbot);
    if (player) targetPosition = player->position();
}

void AiHumanController1::update() {
    // The target is refreshed before the base update, so the step of this frame goes to where the
    // player is now.
    if (player) targetPosition = player->position();
    Pedestrian::update();
}

// These people walk on levels 5 and 7 only; on other levels they stand, though death and pauses
// are still handled.
bool AiHumanController1::walksNow() const {
    const int level = prefs().getInt(keys::spiderLevel);
    return level == 5 || level == 7;
}

PedestrianFighter* AiHumanController1::fighter() const { return aiHumanFight1.get(); }

void AiHumanSpawner::start() {
    if (const Ref<vehicles::AIContoller> registry = vehicles::AIContoller::manager) player = registry->player;
}

void AiHumanSpawner::update() {
    if (aiCounter > 1) return;
    if (frameCounter % checkEvery == 0 && player) {
        // The distance is measured on one frame in checkEvery, and spawnai keeps the answer for
        // the frames between. Both limits are exclusive.
        frameCounter = 0;
        distance = glm::distance(player->position(), object().position());
        spawnai = distance > nearest && distance < farthest;
    }
    if (spawnai && !running) startRoutine(spawnRoutine());
    ++frameCounter;
}

void AiHumanSpawner::onDisable() {
    // Its routine ends with it, as in a race that takes the people off the street; it starts afresh once back.
    stopRoutines();
    // Stopping the routine skips its own last lines, so running has to be lowered here or update
    // would never start it again.
    running = false;
}

Routine AiHumanSpawner::spawnRoutine() {
    running = true;
    // From a count of 0 the loop makes one walker, waits, and ends with the count at 1. With
    // nothing to spawn or no child to mark the place, it leaves at once and still lowers running.
    while (aiCounter != 1) {
        if (pedestrians.empty() || object().childCount() == 0) break;
        const Template& chosen = pedestrians[random().range(0, pedestrians.count())];
        const Pose at = object().child(0).pose();
        Object& made =
            world().instantiate(chosen, {.position = at.position, .rotation = at.rotation, .parent = peoplecontainer});
        if (const Ref<AiHumanController> walker = made.get<AiHumanController>()) {
            walker->aiHumanSpawner = this;
            // The direction alternates with each walker made, so successive ones set out opposite
            // ways along the path.
            walker->forwardDirection = dir;
        }
        dir = !dir;
        ++aiCounter;
        co_await wait::seconds(retry);
    }
    running = false;
    spawnai = false;
}

void RunAway::awake() {
    parent = object();
    if (driverBody.empty()) return;
    // One index picks the body, the AI and the skeleton, so the three lists must be in the same
    // order. The last two may be shorter; what they lack is skipped.
    index = random().range(0, driverBody.count());
    bodyToSpawn = world().instantiate(driverBody[index], {.parent = parent, .inactive = true});
    if (Ai.hasIndex(index)) aiToSpawn = world().instantiate(Ai[index], {.parent = parent, .inactive = true});
    callAfter("AssignAnimator", 0.1f, &RunAway::AssignAnimator);
}

void RunAway::AssignAnimator() {
    if (!anim) anim = get<Animator>();
    if (anim && avatar.hasIndex(index)) anim->setSkeleton(avatar[index]);
    // The body was made inactive and is shown only now, after the skeleton is set, 0.1 seconds
    // after waking.
    if (bodyToSpawn) bodyToSpawn->setActive(true);
}

} // namespace korvanta::openworld
