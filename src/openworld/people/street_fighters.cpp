/*
 * Runs the people of the streets who fight or get run over: pedestrians on paths, fighters on the
 * navigation mesh, mesh walkers and the ring that spawns people round the player. StreetFighter
 * holds the shared steps: start finds the target, ReadyForFight switches the fight on, and engage
 * measures, strikes or closes in from the subclass's update. Trigger volumes lead to a stop and
 * look, a dive or runOver, which calls back into the subclass for its slot and its sound. The flag
 * `dead` ends all of these, while `fightLock` cuts a look short and bars a new one.
 */
#include "openworld/people/street_fighters.h"

#include "common/tags.h"
#include "hero/combat/health.h"
#include "hero/combat/varied_sounds.h"
#include "hero/locomotion/third_person_character.h"
#include "openworld/keys.h"
#include "openworld/open_world_manager.h"
#include "openworld/people/pedestrians.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/navigation/agent.h"
#include "platform/physics/physics.h"
#include "platform/storage/preferences.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/registry/ai_controller.h"
#include "vehicles/traffic/vehicle_control.h"

namespace korvanta::openworld {

namespace {

/// The physics' speeds of a motorbike and of a kit car of the streets, against metres a second.
constexpr float bikeSpeedScale = 2.7f, kitCarSpeedScale = 3.6f;
/// Mass, in kg, of one who jumps aside or is run over, so that the vehicle does not throw it far.
constexpr float heavy = 100;
/// Seconds between two steps of a look.
constexpr float lookTick = 0.02f;
/// The spider missions won by the dead.
constexpr int killMissions[]{5, 7};

bool isKillMission(int level) { return std::ranges::find(killMissions, level) != std::end(killMissions); }

/// The object that carries the tag, of the collider or of its body.
Object* tagged(Collider& collider, std::string_view tag) {
    // The collider's own object comes first, then its body's, since a vehicle's shape may sit on a
    // child without the tag. The caller gets the object that carries the tag and looks for the
    // speed there.
    if (collider.object().hasTag(tag)) return &collider.object();
    if (const Ref<Body> body = collider.body(); body && body->object().hasTag(tag)) return &body->object();
    return nullptr;
}

/// Copies the pose of every bone of `from` onto the bone of the same name in `to`.
void copyPose(const Object& from, Object& to) {
    // Only `to` is descended; `from` stays the same root, so each name is searched for in the
    // whole source figure. A bone without a namesake keeps its pose, but its children are still
    // tried.
    for (Object* bone : to.children()) {
        if (const Ref<Object> match = from.findBelow(bone->name()))
            bone->setLocalPose({match->localPosition(), match->localRotation()});
        copyPose(from, *bone);
    }
}

// A falling figure needs both halves: bodies left to the simulation and colliders switched on.
// With `falls` false the bodies are kinematic and the colliders off. Inactive parts are switched
// too.
void setRagdoll(Object& root, bool falls) {
    for (const Ref<Body>& part : root.getAllInChildren<Body>(Search::IncludeInactive)) part->kinematic = !falls;
    for (const Ref<Collider>& part : root.getAllInChildren<Collider>(Search::IncludeInactive)) part->setEnabled(falls);
}

} // namespace

// Gives the speed in the unit of the vehicle's own controller, or scales the body's metres a
// second to match, so that one threshold serves all. Empty means that no speed applies, and
// callers then do nothing.
std::optional<float> vehicleSpeed(Object& root) {
    if (const auto bike = root.get<vehicles::BikeControl>()) return bike->speed;
    // A traffic car is met by its solid shape, below the car itself.
    if (const auto traffic = root.getInParents<vehicles::VehicleControl>()) return traffic->speed;
    // Something tagged as the player without this car controller, such as the hero on foot, has no
    // vehicle speed, even if it has a moving body.
    if (root.hasTag(tags::player)) {
        if (const auto car = root.get<vehicles::Zelt_CarControllerV3>()) return car->speed;
        return std::nullopt;
    }
    const Ref<Body> body = root.get<Body>();
    if (!body) return std::nullopt;
    // At 10 metres a second a motorbike's body gives 27 and a kit car's gives 36.
    if (root.hasTag(tags::vehicleBike)) return body->speed() * bikeSpeedScale;
    if (root.hasTag(tags::vehicle)) return body->speed() * kitCarSpeedScale;
    return std::nullopt;
}

// The street fighter.

void StreetFighter::start() {
    if (const Ref<vehicles::AIContoller> registry = vehicles::AIContoller::manager) target = registry->player;
    anim = get<Animator>();
    health = get<hero::Health>();
    capsuleCollider = get<CapsuleCollider>();
    rb = get<Body>();
    if (target) {
        playerhealth = target->get<hero::Health>();
        dv = target->get<vehicles::DriveVehicle>();
    }
}

void StreetFighter::ReadyForFight() { fight = fightLock = true; }

// Turns to the target and picks the pace. Between `minDistToAttack + 2` and `farOff` neither
// branch runs, so the last pace and speed hold and the gait doesn't flicker at a single border.
// Needs a target; engage checks for one.
void StreetFighter::measure() {
    faceLevel(object(), target->position());
    const float d = glm::distance(object().position(), target->position());
    targetClose = d < minDistToAttack;
    if (d > farOff) {
        anim->setFloat("Forward", 1);
        anim->setFloat("Turn", 0);
        s = 5;
    } else if (d <= minDistToAttack + 2) {
        anim->setFloat("Forward", 0.5f);
        s = 3;
    }
}

// Plays one random attack clip each `attackInterval` seconds. With an interval of 3, the first
// call sets the last attack to a second ago, so the first blow falls 2 seconds later and the next
// ones 3 seconds apart.
void StreetFighter::strike() {
    const float now = time().now();
    if (firstAttack) {
        // The first blow comes a second sooner than the beat would bring it.
        lastAttackTime = now - 1;
        firstAttack = false;
    }
    if (now - lastAttackTime < attackInterval) return;
    anim->play(attacks[random().range(0, int(std::size(attacks)))]);
    lastAttackTime = now;
}

// Within reach it strikes. Otherwise it moves itself forward along the way that measure has just
// faced, unless the hero sits in a car, when it holds its place.
void StreetFighter::engage() {
    if (!target) return;
    measure();
    if (targetClose) {
        anim->setBool("fight", true);
        strike();
    } else if (!(dv && dv->inCar)) {
        anim->setBool("fight", false);
        object().setPosition(object().position() + object().forward() * (s * time().delta()));
    }
}

bool StreetFighter::heroDown() const { return playerhealth && playerhealth->currentHp <= 0; }

// Swaps the animated body for a loose figure in the same pose. The figure is made inactive, so
// that it is posed before its parts are let go, and is detached so as not to depend on its former
// parent. Setting `dead` here keeps the subclasses' updates from handling the death a second time.
void StreetFighter::runOver() {
    rb->mass = heavy;
    if (!ragdoll && ragdollFigure)
        ragdoll = world().instantiate(
            ragdollFigure,
            {.position = object().position(), .rotation = object().rotation(), .parent = object(), .inactive = true});
    if (ragdoll && body) {
        ragdoll->setParent(nullptr);
        copyPose(*body, *ragdoll);
        ragdoll->setActive(true);
        setRagdoll(*ragdoll, true);
        // It goes with the one who fell.
        ragdoll->destroyAfter(liesAfterRunOver);
    }
    giveBackSlot();
    playRunOverSound();
    if (body) body->setActive(false);
    dead = true;
    callAfter("Terminate", liesAfterRunOver, &StreetFighter::Terminate);
}

// Pedestrians.

void PedestrianFighter::update() {
    // The subclass may start a fight here, so that the rest of this frame already acts on it.
    beforeFrame();
    Object& self = object();
    // Runs before the check for `dead`, so one who dies in mid-dive still glides on to the spot.
    // The step is capped, so it can't overshoot.
    if (dive && positionright)
        self.setPosition(moveTowards(self.position(), positionright->position(), diveSpeed * time().delta()));
    if (dead) return;
    if (health->currentHp <= 0) {
        // The dead no longer block anyone: the capsule becomes a trigger and the body leaves the
        // forces. `dead` is set before died, which is therefore reached once on this way.
        capsuleCollider->setTrigger(true);
        rb->kinematic = true;
        dead = true;
        died();
        return;
    }
    if (heroDown()) {
        fight = bumpedIn = false;
        anim->setBool("fight", false);
        return;
    }
    if (fight) engage();
}

void PedestrianFighter::onTriggerEnter(Collider& other) {
    // Both reactions get the same collider, since a vehicle may also be among the obstacles. The
    // turn comes first, then the dive or the fall.
    if (dead) return;
    bump(other);
    reactToVehicle(other);
}

// Picks a new goal on the path, then starts the look. The goal must be set first, because the look
// ends by facing it. While a look or a locked fight goes on, further obstacles are ignored.
void PedestrianFighter::bump(Collider& other) {
    const bool obstacle = std::ranges::any_of(obsticleArray, [&](const std::string& tag) { return other.hasTag(tag); });
    if (!obstacle || looking || fightLock) return;
    bumpedIn = true;
    Pedestrian& self = walker();
    if (const Ref<MyNode> node = self.myNode) {
        dist = glm::distance(object().position(), node->object().position());
        // More than a metre past the last point, it heads back there and reverses: 4 metres beyond
        // a point, walking forward, it returns to that point, walking backward. Within a metre,
        // that point is as good as reached, so the neighbour on the other side becomes the goal.
        // Where there is no such neighbour, the goal stays.
        if (dist > 1) {
            self.targetPosition = node->object().position();
            self.forwardDirection = !self.forwardDirection;
        } else if (self.forwardDirection) {
            if (node->previousNode && turnsBackAtObstacles()) {
                self.targetPosition = node->previousNode->position();
                self.forwardDirection = false;
            }
        } else if (node->nextNode) {
            self.targetPosition = node->nextNode->position();
            self.forwardDirection = true;
        }
    } else {
        noPointToTurnTo();
    }
    startRoutine(stopAndLook(other.object()));
}

Routine PedestrianFighter::stopAndLook(Ref<Object> obstacle) {
    looking = true;
    anim->setFloat("Forward", 0);
    while (true) {
        // The timer is refilled on the way out, ready for the next look. A fight that begins
        // meanwhile ends the look at the next step.
        if (timer <= 0 || fightLock) {
            looking = false;
            timer = lookTime;
            bumpedIn = false;
            faceLevel(object(), walker().targetPosition);
            co_return;
        }
        // The obstacle may be destroyed during the look, so it is tested at each step.
        if (obstacle) faceLevel(object(), obstacle->position());
        timer = moveTowards(timer, 0, time().delta());
        co_await wait::seconds(lookTick);
    }
}

// The player's tag is tried first, so a vehicle that carries it makes people jump aside and never
// reaches the branch that runs them over.
void PedestrianFighter::reactToVehicle(Collider& other) {
    if (Object* car = tagged(other, tags::player)) {
        if (const auto speed = vehicleSpeed(*car); speed && *speed > diveFrom) jumpAside();
    } else if (Object* bike = tagged(other, tags::vehicleBike)) {
        if (const auto speed = vehicleSpeed(*bike); speed && *speed > runOverSpeed) {
            runOver();
            // Run down is dead as surely as beaten: a mission that counts the dead counts this one.
            died();
        }
    }
}

void PedestrianFighter::jumpAside() {
    rb->mass = heavy;
    dive = true;
    anim->play("diveright");
    // Each cries out once in its life, a man or a woman as it is.
    static constexpr std::string_view men[]{"Boy1(Clone)", "Boy2(Clone)", "Boy3(Clone)", "Boy4(Clone)", "Boy5(Clone)"};
    // The whole name must match. A male figure whose name isn't in the list gets the other cry, so
    // new ones have to be added there.
    if (std::ranges::find(men, object().name()) != std::end(men)) {
        if (male_soundbool) walker().Playhitmale();
        male_soundbool = false;
    } else {
        if (female_soundbool) walker().Playhitfemale();
        female_soundbool = false;
    }
}

// Lowers the spawner's count of living pedestrians, which makes room for the next. One placed by
// hand has no spawner and gives nothing back.
void PedestrianFighter::giveBackSlot() {
    if (const Ref<AiHumanSpawner> spawner = walker().aiHumanSpawner) --spawner->aiCounter;
}

void PedestrianFighter::playRunOverSound() { walker().PlayDeathAudio(); }

void AiHumanFight::start() {
    // The base fills in the target, animator, health and body. The controller must be found before
    // walker is called, since walker dereferences it.
    StreetFighter::start();
    aiHumanController = get<AiHumanController>();
}

Pedestrian& AiHumanFight::walker() const { return *aiHumanController; }

// Asked only for one walking forward within a metre of its last point. At level 5 such a walker
// keeps its goal after the look.
bool AiHumanFight::turnsBackAtObstacles() const { return prefs().getInt(keys::spiderLevel) != 5; }

void AiHumanFight1::start() {
    StreetFighter::start();
    aiHumanController = get<AiHumanController1>();
}

Pedestrian& AiHumanFight1::walker() const { return *aiHumanController; }

bool AiHumanFight1::inKillMission() const { return isKillMission(prefs().getInt(keys::spiderLevel)); }

// In a kill mission nobody has to provoke this one: coming within `closeIn` of the target is
// enough. The test of `fight` keeps ReadyForFight from being called again during a fight.
void AiHumanFight1::beforeFrame() {
    if (!dead && !fight && target && inKillMission() &&
        glm::distance(object().position(), target->position()) < closeIn)
        ReadyForFight();
}

// Each death counts, in any mission. The comparison is for equality so that the win is scheduled
// once: with 10 to win, the tenth death schedules it and the eleventh doesn't.
void AiHumanFight1::died() {
    ++hero::Health::deadbody;
    if (inKillMission() && hero::Health::deadbody == deathsToWin)
        callAfter("RemoveBody", winDelay, &AiHumanFight1::RemoveBody);
}

void AiHumanFight1::noPointToTurnTo() { log::debug("node is null"); }

// Reports the mission as won; no body is removed here. The manager is looked up only after the
// delay, as it may be gone by then.
void AiHumanFight1::RemoveBody() {
    if (const Ref<openWorldManager> manager = openWorldManager::instance) manager->levelcomplete_spider();
}

// Street fighters of the navigation mesh.

void Fight::start() {
    StreetFighter::start();
    agent = object().getInChildren<NavigationAgent>(Search::IncludeInactive);
    tpc = get<hero::ThirdPersonCharacter>();
    // The ring's player replaces the target found by the base, so its health and its driving are
    // looked up again to match.
    if (const Ref<AiSpawner> spawner = AiSpawner::instance) target = spawner->player;
    if (target) {
        playerhealth = target->get<hero::Health>();
        dv = target->get<vehicles::DriveVehicle>();
    }
}

void Fight::ReadyForFight() {
    StreetFighter::ReadyForFight();
    // In a fight engage moves the object directly, so the agent must not steer it at the same
    // time.
    if (agent) agent->setEnabled(false);
}

void Fight::update() {
    if (dead) return;
    if (health->currentHp <= 0) {
        capsuleCollider->setTrigger(true);
        rb->kinematic = true;
        dead = true;
        return;
    }
    if (driver && !bumpedIn && !fight) anim->setFloat("Forward", driverPace);
    if (heroDown()) {
        fight = false;
        anim->setFloat("Forward", 0);
        return;
    }
    if (fight) engage();
}

void Fight::onTriggerEnter(Collider& other) {
    if (dead) return;
    // Whatever carries the player's tag leads to a look and returns, so it never runs this fighter
    // over; only the two vehicle tags below can.
    if (tagged(other, tags::player)) {
        if (looking || fightLock) return;
        bumpedIn = true;
        startRoutine(stopAndLook());
        return;
    }
    Object* vehicle = tagged(other, tags::vehicle);
    if (!vehicle) vehicle = tagged(other, tags::vehicleBike);
    if (!vehicle) return;
    if (const auto speed = vehicleSpeed(*vehicle); speed && *speed > runOverSpeed) runOver();
}

Routine Fight::stopAndLook() {
    looking = true;
    if (agent) agent->setEnabled(false);
    anim->setFloat("Forward", 0);
    while (true) {
        if (timer <= 0 || fightLock) {
            timer = lookTime;
            // The agent stays off if a fight cut the look short, since ReadyForFight has switched
            // it off for good reason.
            if (agent && !fightLock) agent->setEnabled(true);
            looking = false;
            anim->setFloat("Forward", walkOn);
            co_return;
        }
        if (target) faceLevel(object(), target->position());
        timer = moveTowards(timer, 0, time().delta());
        co_await wait::endOfFrame();
    }
}

void Fight::giveBackSlot() {
    // A driver doesn't take up one of the ring's places, so its fall must not lower the count.
    if (driver) return;
    if (const Ref<AiSpawner> spawner = AiSpawner::instance) --spawner->currentHumans;
}

void Fight::playRunOverSound() {
    if (tpc) tpc->PlayDeathAudio();
}

// Walking the mesh.

void AICharacterControl::start() {
    agent = object().getInChildren<NavigationAgent>(Search::IncludeInactive);
    character = get<hero::ThirdPersonCharacter>();
    // The agent only plans the way; the character does the moving and turning through Move.
    agent->turnsObject = false;
}

void AICharacterControl::update() {
    // While a path is still being worked out, its distance and velocity can't be relied on, so the
    // frame is skipped.
    if (!agent || !agent->isRunning() || agent->isPathPending()) return;
    MuckAbout();
    if (agent->remainingDistance() > agent->stoppingDistance)
        character->Move(agent->desiredVelocity() * 0.5f, false, false);
    else
        character->Move({}, false, false);
}

void AICharacterControl::MuckAbout() {
    // Hardly any desired velocity means that it has arrived or has no way to go, which is when a
    // new goal is drawn.
    if (length(agent->desiredVelocity()) >= 0.1f) return;
    // Where the mesh is not near the point drawn, it keeps the way that it has.
    if (const auto point = GetRandomTargetPoint()) agent->setDestination(*point);
}

std::optional<Vec3> AICharacterControl::GetRandomTargetPoint() {
    Navigation& navigation = Navigation::of(world());
    // A negative size means not yet measured. The mesh's box is read once and kept, so later
    // changes to the mesh don't alter the draw.
    if (boundsSize < 0) {
        const Bounds mesh = navigation.bounds();
        minBoundsPoint = mesh.min;
        maxBoundsPoint = mesh.max;
        boundsSize = glm::distance(minBoundsPoint, maxBoundsPoint);
    }
    const Vec3 drawn{random().range(minBoundsPoint.x, maxBoundsPoint.x),
                     random().range(minBoundsPoint.y, maxBoundsPoint.y),
                     random().range(minBoundsPoint.z, maxBoundsPoint.z)};
    // The reach is a hundredth of the box's diagonal: a flat mesh of 300 by 400 metres has a
    // diagonal of 500, so the mesh must lie within 5 metres of the draw. Otherwise the result is
    // empty.
    return navigation.nearestPoint(drawn, boundsSize / 100);
}

// Contrary to the name, true lets the ragdoll fall and false holds it.
void AICharacterControl::DisableRagdoll(bool active) {
    if (playerRoot) setRagdoll(*playerRoot, active);
}

void AICharacterControl::onCollisionEnter(const Collision& collision) {
    if (!collision.collider || !collision.collider->object().hasTag(tags::vehicle)) return;
    const Ref<Body> striker = collision.collider->body();
    if (!striker || striker->speed() <= knockedBy) return;
    Object& self = object();
    // Whatever would hold or move the figure is switched off before the ragdoll is let go; a
    // running animator would go on posing the bones. At the end this behaviour goes at once, so no
    // second hit is handled, while the object lies there for `liesFor` seconds.
    if (const auto own = get<Body>()) own->kinematic = true;
    if (const auto solid = get<CapsuleCollider>()) solid->setTrigger(true);
    if (const auto machine = get<Animator>()) machine->setEnabled(false);
    if (agent) agent->destroy();
    if (character) character->setEnabled(false);
    DisableRagdoll(true);
    if (const auto voice = get<AudioSource>()) hero::playAny(*voice, deathSoundClips, random());
    self.destroyAfter(liesFor);
    destroy();
}

// The ring.

void AiSpawner::start() {
    if (const Ref<vehicles::AIContoller> registry = vehicles::AIContoller::manager) {
        playerHealthScript = registry->playerHealthScript;
        PlayerHealthSlider = registry->PlayerHealthSlider;
    }
    SpawmPoints.fill(Vec3{});
    startRoutine(UpdateHumanSpawnPoints());
}

Routine AiSpawner::UpdateHumanSpawnPoints() {
    while (true) {
        if (player) {
            const Vec3 out = object().right() * ringRadius;
            for (int i = 0; i < ringPoints; ++i) {
                // Point i lies at (i + 1) steps round the player: with 8 points the step is 45
                // degrees, the first stands at 45 and the last at 360. The ring is renewed once a
                // second, so it can trail a fast player.
                const float angle = 360.f / ringPoints * float(i + 1);
                SpawmPoints[std::size_t(i)] = player->position() + fromEuler(0, angle, 0) * out;
            }
        }
        co_await wait::seconds(1);
    }
}

void AiSpawner::update() {
    if (!createHumans || humans.empty()) return;
    // The exact test for zero works because moveTowards stops at its goal. The timer is refilled
    // after a failed try too. While the ring is full it rests at zero, so a freed place is tried
    // for in the next frame.
    if (humanTimer == 0 && currentHumans < maxHumans) {
        tryToCreate(humans[random().range(0, humans.count())]);
        humanTimer = InstantiateTime;
    } else {
        humanTimer = moveTowards(humanTimer, 0, time().delta());
    }
}

void AiSpawner::tryToCreate(const Template& human) {
    // Draws a quarter of the ring, then a point in it: with 8 points, quarter 2 starts at 4 and
    // the point is 4 or 5.
    const int quarter = random().range(0, 4) * (ringPoints / 4);
    p1 = SpawmPoints[std::size_t(quarter) + std::size_t(random().range(0, ringPoints / 4))];
    const auto found = Navigation::of(world()).nearestPoint(p1, meshReach);
    if (!found) return;
    p2 = *found;
    // Only what this test finds counts: room enough, away from other fighters and from cars.
    for (const Ref<Collider>& near : Physics::of(world()).overlapSphere(p2, room))
        if (near && (tagged(*near, tags::human) || tagged(*near, tags::vehicle))) return;
    // Counted only once the place has passed both tests, so a try that is given up takes no slot.
    ++currentHumans;
    world().instantiate(human, {.position = p2, .rotation = Quat{}});
}

} // namespace korvanta::openworld
