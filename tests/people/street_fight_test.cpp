/*
 * Exercises fighting and walking people around the hero in an open yard: his combos, kills and
 * fight camera, the foes' attacks, the spawners, and pedestrians on their paths. The fixture links
 * the hero to his hit points and enters him in the registry through which the people find him, so
 * this comes before any pedestrian is made. Blows are landed by calling the hit method directly,
 * which takes the animation's timing out of the tests. Waits are set just before and just after a
 * delay, so that both ends of it are checked. Some counters are static and are reset by the test
 * that needs them.
 */
#include "common/tags.h"
#include "content/people/fight_clips.h"
#include "content/people/pedestrians.h"
#include "content/templates/breakable_props.h"
#include "hero/combat/enemy_lock.h"
#include "hero/combat/health.h"
#include "hero/proving_ground.h"
#include "openworld/keys.h"
#include "openworld/people/pedestrians.h"
#include "openworld/people/street_fighters.h"
#include "platform/navigation/agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/breakable.h"
#include "platform/physics/physics.h"
#include "platform/storage/preferences.h"
#include "vehicles/camera/front_camera.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/registry/ai_controller.h"
#include "vehicles/traffic/ai_vehicle.h"

namespace korvanta::openworld {
namespace {

using hero::Health;

/// The hero in the yard with his hit points and the registry that the people look him up in, and a way to set
/// pedestrians down beside him.
class StreetFight : public hero::ProvingGround {
protected:
    StreetFight() {
        life = hero->getOrAdd<Health>();
        body->health = life;
        // Blows are measured from this point, at chest height and three quarters of a metre in
        // front of the hero, so foes are set down just over a metre ahead of him.
        body->boxPos = hero->addChild("Hit box", {0, 1.05f, 0.75f});
        auto& registry = world.create("Registry").add<vehicles::AIContoller>();
        registry.player = hero;
        registry.playerCamera = camera;
        place({0, 0, -6}, 0);
    }

    // The default heading turns the pedestrian to face the hero, who looks along +z from his place
    // at z = -6.
    Object& pedestrian(Vec3 at, float heading = 180) {
        return world.instantiate(content::pathPedestrians().front(),
                                 {.position = at, .rotation = fromEuler(0, heading, 0)});
    }

    /// Strikes with a button and lands the blow at once, as its clip would at its striking frame.
    void blow(void (hero::ThirdPersonCharacter::*button)() = &hero::ThirdPersonCharacter::Punch) {
        // Arms the attack by hand, since a press is ignored until the beat after the last one has
        // passed.
        body->allowAttck = true;
        (body.get()->*button)();
        body->HitBox();
    }

    Ref<Health> life;
};

TEST_F(StreetFight, CombosRunInOrderAndShareOneWindow) {
    // Like blow, but without landing anything: it gives back the state that the press has started.
    const auto press = [&](void (hero::ThirdPersonCharacter::*button)()) {
        body->allowAttck = true;
        (body.get()->*button)();
        return animator->currentState();
    };
    using hero::ThirdPersonCharacter;
    // The fourth press shows that the combo of three wraps round to its first punch.
    for (const char* expected : {"Punch1", "Punch2", "Punch3", "Punch1"})
        EXPECT_EQ(press(&ThirdPersonCharacter::Punch), expected);
    // The combo window is shared, the counters are not: the kicks go on from their own step.
    EXPECT_EQ(press(&ThirdPersonCharacter::Kick), "Kick2");
    EXPECT_EQ(press(&ThirdPersonCharacter::Kick3), "Mma Kick");
    EXPECT_EQ(body->p, 2);
    // Once the window has closed, each starts again.
    wait(1.5f);
    EXPECT_EQ(press(&ThirdPersonCharacter::Punch), "Punch1");
    // A press before the re-arming beat is lost, not kept for later.
    wait(0.05f);
    // The attack is not armed by hand this time, and 0.05 s is too short for it to arm itself, so
    // the press must leave the punch counter where it was.
    body->Punch();
    EXPECT_EQ(body->currentPunch, 0);
}

TEST_F(StreetFight, OnlyAnExactKillHealsAndTheBodyGoesEightSecondsLater) {
    Object& foe = pedestrian(heroAt() + Vec3{0, 0, 1.1f});
    step(2);
    const Ref<Health> foeLife = foe.get<Health>();
    life->currentHp = 50;
    // A blow takes 5. From 12 the foe goes 7, 2, -3, which overshoots zero and heals nothing; from
    // 10 it goes 5, 0, which is exact and gives the hero 20.
    for (const auto& [maxHp, hits, left, healed] : {std::tuple{12, 3, -3, 50}, {10, 2, 0, 70}}) {
        // The same foe is used for both cases, and no time passes between them, so the eight
        // seconds run from one moment.
        foeLife->maxHp = foeLife->currentHp = maxHp;
        for (int i = 0; i < hits; ++i) blow();
        EXPECT_EQ(foeLife->currentHp, left) << maxHp;
        EXPECT_EQ(life->currentHp, healed) << maxHp;
    }
    const Ref<Object> gone = foe;
    step(2);
    // Together with the next wait this tests both sides of eight seconds: at 7.8 the body is still
    // there, and at 8.1 it is gone.
    wait(7.8f);
    EXPECT_TRUE(gone);
    wait(0.3f);
    EXPECT_FALSE(gone);
}

TEST_F(StreetFight, TheFightCameraEndsWithTheFoeAndWhenTheHeroGetsIn) {
    Object& view = hero->addChild("Fight view");
    view.add<hero::EnemyLock>();
    body->targetcam = view;
    // The fight camera sits on the object of the normal camera, and the test expects the normal
    // one to be on again after each ending.
    body->ftc = camera->object().add<vehicles::fightingcam>();
    step();
    enum class End { Killed, GoneFar, Removed, GotIn };
    // Each round starts a new fight with a new foe and ends it in another way, after which the
    // state must be the same.
    for (const End end : {End::Killed, End::GoneFar, End::Removed, End::GotIn}) {
        Object& foe = pedestrian(heroAt() + Vec3{0, 0, 1.1f});
        step(2);
        // The landed blow is what starts the fight camera and makes the foe its target.
        blow();
        step();
        EXPECT_TRUE(body->ftc->ffIsPressed) << int(end);
        EXPECT_EQ(hero::EnemyLock::enemyinstance->target.get(), &foe) << int(end);
        auto* entry = hero->get<vehicles::DriveVehicle>().get();
        switch (end) {
        case End::Killed:
            // Leaves just enough for one blow to kill. The camera then has a second to linger,
            // tested at 0.9 and 1.1 s.
            foe.get<Health>()->currentHp = 5;
            blow();
            wait(0.9f);
            EXPECT_TRUE(body->ftc->ffIsPressed) << "it lingers a second on the fallen";
            wait(0.2f);
            break;
        case End::GoneFar: foe.setPosition(heroAt() + Vec3{0, 0, 40}); break;
        case End::Removed: foe.destroy(); break;
        // Setting the flag stands for the whole of getting in, as it is what the fight camera's
        // end depends on here.
        case End::GotIn: entry->inCar = true; break;
        }
        step(2);
        EXPECT_FALSE(body->ftc->ffIsPressed) << int(end);
        EXPECT_TRUE(camera->isEnabled()) << int(end);
        EXPECT_FALSE(hero::EnemyLock::enemyinstance->target) << int(end);
        // The hero is put back on foot, or the next round's fight would end before it began.
        entry->inCar = false;
        // A removed foe must not be touched again, since the reference to it no longer refers to
        // anything.
        if (end != End::Removed) foe.destroy();
        step();
    }
}

TEST_F(StreetFight, HisBlowsBreakCratesAndDrums) {
    for (const Template& prop : {content::crateTemplate(), content::drumTemplate(0)}) {
        const Ref<Breakable> breakable =
            world.instantiate(prop, {.position = heroAt() + Vec3{0, 0, 1.2f}}).get<Breakable>();
        step(2);
        // Kicks rather than punches, which shows that the breaking does not depend on the button.
        blow(&hero::ThirdPersonCharacter::Kick);
        EXPECT_TRUE(breakable->isBroken()) << prop.name;
        // The crate comes first, so the drum flag is seen unset after a broken prop before the
        // drum sets it.
        EXPECT_EQ(body->drumhit, prop.name == "Drum") << prop.name;
        wait(5);
    }
}

TEST_F(StreetFight, TheHeroDiesOnceAndHisBodyStays) {
    Object& foe = pedestrian(heroAt() + Vec3{0, 0, 1.1f});
    step(2);
    foe.get<AiHumanFight>()->ReadyForFight();
    // Fewer hit points than a blow takes, so he goes to 3 - 5 = -2 and the death has to be
    // recognised below zero as well as at it.
    life->currentHp = 3;
    foe.get<AiHumanController>()->HitBox();
    EXPECT_EQ(life->currentHp, -2);
    EXPECT_EQ(animator->currentState(), "Enemy1_Death");
    // The sound may be started by the blow or on the following step; the second half runs a step
    // only if it has not started yet.
    EXPECT_TRUE(body->deathAudioPlayed || (step(), body->deathAudioPlayed));
    // Longer than the eight seconds after which a fallen foe's body is cleared.
    wait(9);
    EXPECT_TRUE(hero) << "the hero's body is never cleared away";
    EXPECT_FALSE(foe.get<AiHumanFight>()->fight) << "a foe stops once he is down";
}

TEST_F(StreetFight, AFighterClosesInUntilStrictlyInReachAndStrikesOnItsBeat) {
    Object& foe = pedestrian(heroAt() + Vec3{0, 0, 4});
    step(2);
    auto& fight = *foe.get<AiHumanFight>();
    fight.ReadyForFight();
    // Sets the reach well below the starting distance of 4, so that the foe has to run before it
    // can strike.
    fight.minDistToAttack = 1.5f;
    // With the hero in a car it faces him and waits; on foot it runs in and strikes at once.
    hero->get<vehicles::DriveVehicle>()->inCar = true;
    wait(0.5f);
    // Still at its starting distance after half a second, so it has not begun to close in.
    EXPECT_NEAR(distance(foe.position(), heroAt()), 4, 0.1f);
    hero->get<vehicles::DriveVehicle>()->inCar = false;
    waitUntil(
        "the foe in reach", [&] { return fight.targetClose; }, 3);
    EXPECT_LT(distance(foe.position(), heroAt()), fight.minDistToAttack);
    step();
    // Which attack it picks is left open; any state with this prefix counts.
    EXPECT_THAT(std::string(foe.get<AiHumanController>()->anim->currentState()), testing::StartsWith("Enemy1_Attack"));
}

TEST_F(StreetFight, ASpawnerSendsOneAtATimeInTheBandAndAfterBeingSwitchedOff) {
    // The child marks where people appear, and the distance is measured along x from the hero.
    const auto spawnerAt = [&](float away) -> AiHumanSpawner& {
        Object& spot = world.create("Spawner", heroAt() + Vec3{away, 0, 0});
        spot.addChild("Spawn point");
        AiHumanSpawner& spawner = spot.add<AiHumanSpawner>();
        spawner.pedestrians = content::pathPedestrians();
        return spawner;
    };
    // The band leaves out its near edge: exactly 100 sends nobody while 100.5 does. At 300 a
    // spawner is too far away.
    AiHumanSpawner &near = spawnerAt(100), &inBand = spawnerAt(100.5f), &far = spawnerAt(300);
    step(11);
    EXPECT_EQ(near.aiCounter, 0);
    EXPECT_EQ(far.aiCounter, 0);
    EXPECT_EQ(inBand.aiCounter, 1);
    // Switched off while it waits after a spawn, it takes up its work when it is back.
    inBand.setEnabled(false);
    // Kills the walker that was sent, so that the counter can fall to 0 once the body is cleared
    // after eight seconds. The wait of nine runs with the spawner off.
    for (const Ref<AiHumanController>& walker : world.findAll<AiHumanController>()) walker->health->currentHp = 0;
    wait(9);
    EXPECT_EQ(inBand.aiCounter, 0);
    inBand.setEnabled(true);
    step(11);
    EXPECT_EQ(inBand.aiCounter, 1);
    const List<Ref<AiHumanController>> sent = world.findAll<AiHumanController>();
    // One walker is left in the world, so the first has really gone and the one looked at next is
    // the second.
    ASSERT_EQ(sent.count(), 1);
    EXPECT_FALSE(sent[0]->forwardDirection) << "the next one walks the other way";
}

TEST_F(StreetFight, TheRingSendsFightersOnlyWhereThereIsRoom) {
    // Covers 80 by 80 metres around the yard. The region is set inside addWith so that the mesh
    // has it when it starts.
    world.create("Navigation mesh").addWith<NavigationMesh>([&](NavigationMesh& mesh) {
        mesh.settings.region = {{-40, -1, -40}, {40, 1, 40}};
    });
    // Fighters stand all over the ground already: the ring waits for room.
    Object& crowd = world.create("Crowd");
    crowd.setTag(tags::human);
    // One trigger with the people's tag, 240 metres on each side, stands for a crowd that covers
    // more than the whole mesh, so no spot can be clear.
    crowd.add<BoxCollider>(Vec3{240, 2, 240}).setTrigger(true);
    auto& ring = world.create("Ring").addWith<AiSpawner>([&](AiSpawner& spawner) {
        spawner.humans = content::streetFighters();
        spawner.player = hero;
        // A try every 0.2 s gives the ring several chances in the one second of waiting, and each
        // has to be refused.
        spawner.InstantiateTime = 0.2f;
    });
    wait(1);
    EXPECT_EQ(ring.currentHumans, 0);
    // Once the place is clear the next try sends one, whatever the tries before it found.
    crowd.destroy();
    waitUntil(
        "a fighter from the ring", [&] { return ring.currentHumans > 0; }, 2);
    // The crowd that carried this tag is gone, so what is found is the new fighter.
    EXPECT_TRUE(world.findByTag(tags::human));
}

TEST_F(StreetFight, APedestrianWalksItsPathAndPausesAtTheEnd) {
    List<Ref<MyNode>> nodes;
    for (const float z : {-2.f, 2.f, 6.f}) {
        Object& point = world.create("Node", {-6, 0, z});
        // Keeps the points out of the way of ray casts, while their triggers still notice the
        // walker. The box is 1.6 high and raised by half of that, so it stands on the ground.
        point.setLayer(ignoreCastsLayer);
        point.add<BoxCollider>(Vec3{1.6f}, Vec3{0, 0.8f, 0}).setTrigger(true);
        nodes.push_back(point.add<MyNode>());
    }
    // The points are linked in both directions because the walker comes back. The first has no
    // previous and the last no next, which is how an end is known.
    nodes[0]->nextNode = nodes[1]->object();
    nodes[1]->previousNode = nodes[0]->object();
    nodes[1]->nextNode = nodes[2]->object();
    nodes[2]->previousNode = nodes[1]->object();
    Object& walker = pedestrian({-6, 0, -2}, 0);
    auto& controller = *walker.get<AiHumanController>();
    waitUntil(
        "the end of the path", [&] { return controller.endOfLine; }, 12);
    EXPECT_FALSE(controller.forwardDirection);
    // At the last point the walker has already turned round and aims for the one before it, at z =
    // 2, even though it is still resting.
    EXPECT_THAT(controller.targetPosition, IsNear(Vec3{-6, 0, 2}, 0.01f));
    // Five seconds of frame time, counted once every 0.02 s or more: at sixty frames a second, twice as long.
    const Vec3 paused = walker.position();
    const float since = world.time().now();
    waitUntil(
        "the walk back", [&] { return !controller.endOfLine; }, 12);
    // A frame of 1/60 s is less than 0.02 s, so the count is taken on every second frame and adds
    // one frame's time. Half of the time is counted, and five seconds take ten.
    EXPECT_NEAR(world.time().now() - since, 2 * Pedestrian::endPause, 0.2f);
    EXPECT_THAT(walker.position(), IsNear(paused, 0.05f)) << "it rests at the end";
    wait(1.5f);
    EXPECT_LT(walker.position().z, paused.z - 1) << "then it walks back";
}

TEST_F(StreetFight, AFarWalkerKeepsToItsPathOutOfTheSimulationAndWakesAsABody) {
    for (const float z : {-2.f, 2.f, 6.f}) {
        Object& point = world.create("Node", {-6, 0, z});
        point.setLayer(ignoreCastsLayer);
        point.add<BoxCollider>(Vec3{1.6f}, Vec3{0, 0.8f, 0}).setTrigger(true);
        point.add<MyNode>();
    }
    const List<Ref<MyNode>> nodes = world.findAll<MyNode>();
    // The links follow the order in which findAll gives the points.
    for (int i = 0; i + 1 < nodes.count(); ++i) {
        nodes[i]->nextNode = nodes[i + 1]->object();
        nodes[i + 1]->previousNode = nodes[i]->object();
    }
    // The player as the people see him. What the camera sees plays no part.
    Object& player = world.create("Player");
    // Replaces the hero in the registry, so that the player can be moved about while the hero
    // stays where he is.
    vehicles::AIContoller::manager->player = player;
    Physics& physics = Physics::of(world);

    // Up to the end of the path, the pause there and back, each half second: near the player, then far from him.
    struct Walk {
        // Holds the position at each half second, whether the walker rested at each sample after
        // the first second, and whether any of its colliders was ever found.
        std::vector<Vec3> track;
        bool rested = true, inTheSimulation = false;
    };
    const auto walk = [&](Vec3 from) {
        player.setPosition(from);
        Object& walker = pedestrian({-6, 0, -2}, 0);
        const Ref<AiHumanController> controller = walker.get<AiHumanController>();
        Walk done;
        // Forty half seconds are 20 s, which is long enough for the way out, the ten seconds of
        // pause and the start of the way back.
        for (int i = 0; i < 40; ++i) {
            wait(0.5f);
            done.track.push_back(walker.position());
            // The first two samples are let off, because a walker begins as a body and can rest
            // once it has passed a point.
            done.rested &= i < 2 || controller->isResting();
            // Asks for all layers and for triggers too, so that no collider of the walker could be
            // missed if it were still simulated.
            for (const Ref<Collider>& near : physics.overlapSphere(walker.position(), 1, {allLayers, Triggers::Hit}))
                done.inTheSimulation |= near->object().isWithin(walker);
        }
        // The next walk takes the same path, so this walker must be gone or the two would meet.
        walker.destroy();
        step(1);
        return done;
    };
    const Walk near = walk({0, 0, -6}), far = walk({0, 0, -300});
    EXPECT_FALSE(near.rested);
    EXPECT_TRUE(far.rested) << "it rests once it has passed a point";
    EXPECT_FALSE(far.inTheSimulation);
    // The two tracks are compared sample by sample with the height taken out, so only the way
    // along the ground has to agree.
    for (std::size_t i = 0; i < near.track.size(); ++i)
        EXPECT_THAT(withY(far.track[i], 0), IsNear(withY(near.track[i], 0), 0.15f))
            << "at " << 0.5f * float(i + 1) << " s";

    // Woken on its way, it is a body that meets things again.
    player.setPosition({0, 0, -300});
    Object& walker = pedestrian({-6, 0, -2}, 0);
    const Ref<AiHumanController> controller = walker.get<AiHumanController>();
    // The walker must first be resting, or the waking below would prove nothing.
    waitUntil(
        "it rests", [&] { return controller->isResting(); }, 2);
    player.setPosition({0, 0, -6});
    waitUntil(
        "it wakes", [&] { return !controller->isResting(); }, 0.5f);
    EXPECT_TRUE(walker.get<Body>()->isEnabled());
    const List<Ref<Collider>> around = physics.overlapSphere(walker.position(), 1, {allLayers, Triggers::Hit});
    EXPECT_TRUE(std::ranges::any_of(around, [&](const Ref<Collider>& c) { return c->object().isWithin(walker); }));

    // Far from the player, a traffic car that drives on its wheels beside it looks out for it: it stays a body, and
    // rests only once that car glides on.
    player.setPosition({0, 0, -300});
    // Five metres to the side of the path, so it is near the walker without standing in its way.
    vehicles::AIVehicle& car = world.create("Traffic car", {-1, 0, 2}).add<vehicles::AIVehicle>();
    step(1);
    EXPECT_FALSE(controller->isResting()) << "a driving car's rays would find nothing";
    // Marks the car as gliding, which removes the one reason for the walker to stay a body.
    car.farAway = true;
    waitUntil(
        "it rests beside a gliding car", [&] { return controller->isResting(); }, 0.5f);
}

TEST_F(StreetFight, APedestrianFallsUnderAMotorbikeOnlyAboveTwenty) {
    Object& walker = pedestrian({-6, 0, 4});
    step(2);
    auto& fight = *walker.get<AiHumanFight>();
    // Takes the speed in the vehicle's own measure and divides by the scale to get metres a
    // second: 19.9 / 2.7 is about 7.37 and 20.1 / 2.7 about 7.44, one on each side of the limit.
    const auto passBy = [&](std::string_view tag, float speed, float scale) {
        // Close by its side, within what it feels but clear of its body.
        Object& vehicle = world.create("Vehicle", walker.position() + Vec3{0.9f, 1.2f, 0});
        vehicle.setTag(tag);
        vehicle.add<Body>().setVelocity({0, 0, speed / scale});
        vehicle.add<BoxCollider>(Vec3{0.3f});
        step(2);
        // Removed after each pass, so that the second pass is a new contact and not the rest of
        // the first.
        vehicle.destroy();
        step(2);
    };
    // A motorbike's own measure of its speed is 2.7 to the metre a second.
    passBy(tags::vehicleBike, 19.9f, 2.7f);
    EXPECT_FALSE(fight.dead);
    EXPECT_FALSE(fight.ragdoll) << "the limp figure is made only when it is needed";
    passBy(tags::vehicleBike, 20.1f, 2.7f);
    EXPECT_TRUE(fight.dead);
    ASSERT_TRUE(fight.ragdoll);
    EXPECT_TRUE(fight.ragdoll->isActive());
    EXPECT_FALSE(fight.ragdoll->parent()) << "the limp figure is left where it fell";
    EXPECT_FALSE(fight.body->isActive());
    // The limp figure no longer has a parent, so destroying the pedestrian would not take it along
    // by itself; both are watched to see that it is cleared as well.
    const Ref<Object> gone = walker, limp = fight.ragdoll;
    wait(3.1f);
    EXPECT_FALSE(gone);
    EXPECT_FALSE(limp) << "and goes with its pedestrian";
}

TEST_F(StreetFight, TheThirdDeathInAKillMissionCompletesItOnce) {
    prefs.setInt(keys::spiderLevel, 7);
    // Static and shared by all deaths in the run, so earlier tests would otherwise bring the third
    // death forward.
    Health::deadbody = 0;
    // The reward is compared with this amount, so money already stored does not matter.
    const int before = prefs.getInt("Money");
    List<Ref<Health>> thugs;
    for (int i = 0; i < 4; ++i)
        thugs.push_back(world.instantiate(content::missionPedestrian(), {.position = Vec3{-8 + 2.f * float(i), 0, 8}})
                            .get<Health>());
    step(2);
    for (const Ref<Health>& thug : thugs) {
        thug->currentHp = 0;
        // Steps after each death, so that the deaths are noticed one at a time and the third is a
        // moment of its own.
        step(2);
    }
    // The fourth death is still counted but must not pay again, so the money rises by 5000 and not
    // by 10000.
    EXPECT_EQ(Health::deadbody, 4);
    wait(1.2f);
    EXPECT_EQ(prefs.getInt("Money"), before + 5000) << "paid once, a second after the third";
}

} // namespace
} // namespace korvanta::openworld
