/*
 * Plays the hook, the wall climb and the spider missions in the city through buttons, stick and
 * look pad, and judges them by the hero's components, the scene's objects and the saved money.
 * SetUp puts him on foot in the city and finds the parts that the helpers and tests share. A
 * mission goes from its marker through a cut-scene to its goal and reward, and the helpers cover
 * those steps in that order. Money is read before the start, because the reward is checked as a
 * rise of 5000 and then checked again to see that it came once.
 */
#include "common/keys.h"
#include "common/tags.h"
#include "content/tables/street_plan.h"
#include "hero/camera/player_camera.h"
#include "hero/climbing/wall_climb.h"
#include "hero/combat/health.h"
#include "hero/hook/grappling_hook.h"
#include "hero/locomotion/third_person_character.h"
#include "missions/keys.h"
#include "missions/mission_marker.h"
#include "missions/spider/spider_missions.h"
#include "openworld/open_world_manager.h"
#include "openworld/people/street_fighters.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/scene/game_time.h"
#include "support/city_visit.h"
#include "vehicles/bike/bike_components.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/kit/ai_car_controller.h"

namespace korvanta::hero {
namespace {

using content::city::Building;
using content::city::BuildingKind;

/// The hero on foot in the city, with his hook and his climb.
class SpiderPlaythrough : public CityVisit {
protected:
    // The lookups come last because they search the world as it stands at that moment, so the city
    // must be there first.
    void SetUp() override {
        reachCity();
        passIntro();
        hook = world().find<GrapplingHook>();
        climb = world().find<WallClimbScript>();
        orbit = world().find<PlayerCamera>();
    }

    /// The towers from `tall` to twice as high, nearest him first.
    std::vector<const Building*> towers(float tall) const {
        // The upper bound is left out of the range: 42 takes heights from 42 up to, but not
        // including, 84. The list holds pointers into the plan's own buildings and can be empty,
        // so callers check its size before they index it.
        std::vector<const Building*> found;
        for (const Building& building : content::city::cityPlan().buildings)
            if (building.kind == BuildingKind::Tower && building.height >= tall && building.height < 2 * tall)
                found.push_back(&building);
        // The plan is flat, so the second part of a Vec2 here is the world's z. Height plays no
        // part in which tower counts as nearest.
        const Vec2 at{heroAt().x, heroAt().z};
        std::ranges::sort(found, {}, [&](const Building* b) { return distance(b->footprint.center(), at); });
        return found;
    }

    /// Puts him on the pavement `out` metres before the front of `tower`, facing it, with the camera behind him.
    void standBefore(const Building& tower, float out) {
        const float heading = float(tower.facing);
        const Vec3 front{std::sin(toRadians(heading)), 0, std::cos(toRadians(heading))};
        // Half the footprint's depth along the way the tower faces. With a footprint of 20 by 30,
        // a heading of 90 gives a reach of 10 and a heading of 0 gives 15, so the face point lies
        // on the front wall and not inside it.
        const Vec2 half = tower.footprint.size() / 2.f;
        const float reach = std::abs(front.x) * half.x + std::abs(front.z) * half.y;
        const Vec3 face = Vec3{tower.footprint.center().x, 0, tower.footprint.center().y} + front * reach;
        hero->setPose({face + front * out + Vec3{0, 0.3f, 0}, fromEuler(0, heading + 180, 0)});
        // Any speed he had before the move would carry him off the spot. The second that follows
        // lets him drop the last 0.3 and settle before the camera is turned.
        hero->get<Body>()->setVelocity({});
        wait(1);
        turnCameraTo(heading + 180);
    }

    /// Swings the camera with the look pad until it looks along `yaw`.
    void turnCameraTo(float yaw) {
        // One drag may not land on the angle, so what is left is measured again before each of
        // three tries. After the third it returns without a failure, however far off the view
        // still is.
        for (int tries = 0; tries < 3; ++tries) {
            // Adding 180 before the wrap and taking it off after gives the shorter way round. From
            // a camera at 350 to a yaw of 10, the difference of -340 becomes 20, not nearly a full
            // turn the other way.
            const float off = wrap(yaw - camera().euler().y + 180, 360) - 180;
            if (std::abs(off) < 2) return;
            // The pad turns the view by xSpeed × 0.02 degrees for each tenth of a canvas unit dragged.
            drag("Look pad", {off / (orbit->xSpeed * 0.02f * 0.1f), 0}, 0.4f);
            // The view needs time to come to rest, or the next try would measure it while it is
            // still turning.
            wait(0.8f);
        }
    }

    /// The marker of a spider mission's level.
    Vec3 markerOf(int level) const {
        // Among the spider missions' own: the races and archery name their markers by level too.
        const Ref<Object> missions = world().findByName("Spider missions");
        const Ref<Object> marker = missions ? missions->find(std::to_string(level)) : Ref<Object>{};
        // A missing parent, a missing child and a child without the trigger all end here with a
        // clear message, so callers can use the position without a check.
        if (!marker || !marker->get<missions::stuntmode_trigger>()) throw PlayFailure("no marker for that level");
        return marker->position();
    }

    /// Walks him into the marker of `level` from a few metres short of it, and starts the mission that it offers.
    void startMission(int level) {
        const Vec3 marker = markerOf(level);
        // He is set down outside the marker, 6 short of it in z, because he is meant to enter it
        // on foot. The button's appearance ends the walk, not his arrival at the exact point.
        hero->setPose({marker - Vec3{0, 0, 6} + Vec3{0, 0.3f, 0}, {}});
        wait(1);
        walkTowards(marker, "the offer", [&] { return canTap("Start"); });
        tap("Start");
    }

    /// Looks up or down with the look pad, a little at a time, until the hook can pull what is ahead.
    void aimToPull() {
        // The button is looked for before each drag, so nothing moves if the pull is offered
        // already. The drags tilt the view and do not turn it, so the heading must be right
        // beforehand. After 16 tries it returns either way, and the caller's tap has to find the
        // button.
        for (int tries = 0; tries < 16 && !canTap(GrapplingHook::pullLabel); ++tries) {
            drag("Look pad", {0, 25}, 0.2f);
            wait(0.4f);
        }
    }

    /// Climbs on with the stick held up, over the top of the wall, until he stands on the roof.
    void overTheTop(float atMost) {
        // This only waits, so the caller must be holding the stick up already. The stick is let go
        // once the top is reached, and the climb switching itself off is the sign that he is
        // standing on the roof.
        waitUntil(
            "over the top", [&] { return climb->TopWall; }, atMost);
        releaseAll();
        waitUntil(
            "on the roof", [&] { return !climb->isEnabled(); }, 4);
        wait(1);
    }

    /// Waits through the cut-scene until play begins.
    void throughTheCutScene(float atMost) {
        // The cut-scene must be seen to exist first. Without this wait, the next one could pass at
        // once, before the scene had even begun.
        waitUntil(
            "the cut-scene", [&] { return bool(world().findByName("Spider cut-scene")); }, 3);
        waitUntil(
            "play", [&] { return !world().findByName("Spider cut-scene"); }, atMost);
    }

    /// Whether the objective arrow points at `what`.
    bool arrowPointsAt(const Object& what) const {
        const Ref<Object> arrow = world().findByName("Objective arrow");
        // A dot product of two unit vectors above 0.99 means an angle of less than about 8
        // degrees, in height as well as in heading. With no arrow in the world the answer is
        // false.
        return arrow && dot(arrow->forward(), normalize(what.position() - arrow->position())) > 0.99f;
    }

    /// A few steps of the stick, until he faces `foe`.
    void faceTo(const Ref<Object>& foe) {
        // Facing within 12 degrees is enough. The 30 rounds bound the turning when the foe keeps
        // moving, and a foe that is gone ends it at once.
        for (int i = 0; i < 30 && foe; ++i) {
            if (std::abs(turnOnGround(hero->forward(), foe->position() - heroAt())) < 12) break;
            // The stick works relative to the camera, while the test above uses the hero's own
            // heading. A foe 90 degrees to the right of the view gives a push straight to the
            // right, kept to a quarter so that he turns without walking far.
            const float turn = toRadians(turnOnGround(camera().forward(), foe->position() - heroAt()));
            moveStick(0.25f * Vec2{std::sin(turn), std::cos(turn)});
            step(2);
        }
        releaseAll();
    }

    /// Fights `foe` with the four attack buttons in turn until it is down; gives the fewest hit points he had left.
    int fightDown(const Ref<Object>& foe) {
        // Both must have a Health, and the references are taken once for the whole fight.
        const Ref<Health> life = hero->get<Health>(), foeLife = foe->get<Health>();
        const ThirdPersonCharacter& body = *hero->get<ThirdPersonCharacter>();
        const std::array<std::string_view, 4> buttons{"Punch", "Kick", "Flip kick", "Spin kick"};
        int blow = 0, least = life->currentHp;
        waitUntil(
            "the gangster down",
            [&] {
                // Sampled at every poll, so the lowest value is kept even if his points were to
                // rise again before the end.
                least = std::min(least, life->currentHp);
                // His own death ends the wait as well, so a normal return does not mean that he
                // won. Callers check that he is alive.
                if (foeLife->Dead() || life->Dead()) return true;
                // Distance is taken on the ground, so a difference in height does not keep him
                // walking. Beyond 1.6 he only closes in, and no blow is struck in that poll.
                if (distance(withY(foe->position(), 0), withY(heroAt(), 0)) > 1.6f) {
                    const float turn = toRadians(turnOnGround(camera().forward(), foe->position() - heroAt()));
                    moveStick(0.7f * Vec2{std::sin(turn), std::cos(turn)});
                    return false;
                }
                releaseAll();
                faceTo(foe);
                // The counter moves on only when a blow is allowed, so no button is skipped while
                // he is busy. After the fourth blow, 4 % 4 gives 0 and the round starts again with
                // Punch.
                if (body.allowAttck) tap(buttons[std::size_t(blow++ % 4)]);
                return false;
            },
            40);
        releaseAll();
        return least;
    }

    // Filled in SetUp and used by the helpers, which do not check them for null.
    Ref<GrapplingHook> hook;
    Ref<WallClimbScript> climb;
    Ref<PlayerCamera> orbit;
};

TEST_F(SpiderPlaythrough, HooksToATowerClimbsItGoesOverTheTopAndGetsOffAnotherWall) {
    const std::vector<const Building*> tall = towers(42);
    // The test uses the first two towers by index, so it must stop here if there are fewer.
    ASSERT_GE(tall.size(), 2u);
    const Building& tower = *tall[0];
    standBefore(tower, 11);

    waitUntil(
        "the hook button", [&] { return canTap(GrapplingHook::hookLabel); }, 3);
    // A look round over his head, and back, while the hook is offered: it looks, and throws nothing.
    const float facing = orbit->object().euler().y;
    dragAt({560, 440}, {720, 440});
    EXPECT_GT(std::abs(orbit->object().euler().y - facing), 2) << "the drag looks round";
    // The same path backwards brings the view round to the tower again, so that the hook can be
    // offered for the throw.
    dragAt({720, 440}, {560, 440});
    EXPECT_FALSE(hook->firedHook) << "the drag is not a press of the hook button";
    waitUntil(
        "the hook button", [&] { return canTap(GrapplingHook::hookLabel); }, 3);
    // Read before the throw, so that the height at which he meets the wall can be compared with
    // the point that was aimed at.
    const Vec3 point = hook->grapplePoint;
    tap(GrapplingHook::hookLabel);
    EXPECT_TRUE(hook->firedHook);
    EXPECT_FALSE(hook->hudbuttons->isActive()) << "the on-foot buttons make way for the flight";
    waitUntil(
        "the flight", [&] { return hook->isSecured; }, 3);
    wait(2);
    EXPECT_GT(heroAt().y, 2) << "the rope pulls him up";
    EXPECT_TRUE(hero->find("Flight lines")->isActive());
    EXPECT_EQ(orbit->cameraDistance, GrapplingHook::flightCameraDistance);
    shot("hook");
    // Both parts are needed: the rope letting go would also be true of a flight that ended away
    // from the wall.
    waitUntil(
        "him on the wall", [&] { return !hook->isSecured && climb->TouchingWall; }, 10);
    EXPECT_TRUE(climb->isEnabled());
    // Ten metres over the hook, and snapped by his chest onto the wall.
    EXPECT_NEAR(heroAt().y, point.y + GrapplingHook::riseAboveHook, 1.3f);
    EXPECT_TRUE(hero->get<Body>()->kinematic) << "he hangs on the wall";

    // Up the wall with the stick, at 3.3 m/s, seen from the side.
    const float front = camera().euler().y;
    turnCameraTo(front - 55);
    const float from = heroAt().y;
    moveStick({0, 1});
    wait(1);
    // One second of climbing makes the height gained equal to the speed in number. At 3.3 a rise
    // between 2.9 and 3.7 passes, which leaves room for the start of the move.
    EXPECT_NEAR(heroAt().y - from, climb->UpwardSpeed, 0.4f);
    EXPECT_EQ(hero->get<Animator>()->currentState(ThirdPersonCharacter::fallingLayer), "Climb");
    shot("climb");
    overTheTop(25);
    EXPECT_NEAR(heroAt().y, tower.height, 1.2f) << "he stands on the roof";
    EXPECT_TRUE(hero->get<ThirdPersonCharacter>()->isEnabled());
    EXPECT_FALSE(hero->get<Body>()->kinematic);

    // Another tower's wall, and off it with the get-off button, down to the street.
    standBefore(*tall[1], 11);
    waitUntil(
        "the hook button", [&] { return canTap(GrapplingHook::hookLabel); }, 3);
    tap(GrapplingHook::hookLabel);
    // The climb being switched on is asked for as well as the touch, because the get-off button
    // tapped next belongs to the climb.
    waitUntil(
        "him on the other wall", [&] { return climb->isEnabled() && climb->TouchingWall; }, 12);
    wait(0.5f);
    tap("Get off");
    wait(1.2f);
    EXPECT_FALSE(climb->isEnabled());
    EXPECT_FALSE(hero->get<Body>()->kinematic);
    waitUntil(
        "the street", [&] { return heroAt().y < 0.3f; }, 8);
    wait(1.5f);
    EXPECT_TRUE(hero->get<ThirdPersonCharacter>()->isEnabled());
    EXPECT_EQ(orbit->cameraDistance, WallClimbScript::walkingCameraDistance);

    // The pause holds while he stands on the street.
    tap("Pause");
    wait(1);
    EXPECT_EQ(world().time().scale(), openworld::openWorldManager::pausedTimeScale);
    tap("Resume");
    wait(0.5f);
    EXPECT_EQ(world().time().scale(), 1);
    EXPECT_TRUE(canTap("Jump"));
}

TEST_F(SpiderPlaythrough, PullsTheCrashedBusClearWithTheHook) {
    const int money = prefs().getInt(common::keys::money);
    startMission(3);
    waitUntil(
        "the cut-scene", [&] { return bool(world().findByName("Spider cut-scene")); }, 3);
    wait(0.5f);
    shot("spider-cutscene");
    waitUntil(
        "play", [&] { return !world().findByName("Spider cut-scene"); }, 4);
    EXPECT_TRUE(canTap("Jump")) << "the on-foot controls are back";
    const Ref<Object> arrow = world().findByName("Objective arrow");
    ASSERT_TRUE(arrow);
    const Vec3 toBus = normalize(world().findByName("Stranded bus")->position() - arrow->position());
    EXPECT_GT(dot(arrow->forward(), toBus), 0.99f) << "the arrow points at the bus";
    // The heading is set first because aimToPull only tilts the view.
    turnCameraTo(0);
    shot("spider-objective");
    aimToPull();
    tap(GrapplingHook::pullLabel);
    waitUntil(
        "the bus pulled clear", [&] { return canTap("Walk on"); }, 12);
    EXPECT_EQ(prefs().getInt(common::keys::money), money + 5000);
    EXPECT_FALSE(canTap("Jump")) << "the mission's end keeps the on-foot buttons away";
    tap("Walk on");
    waitUntil(
        "free roam", [&] { return !world().findByName("Stranded bus"); }, 3);
    EXPECT_EQ(prefs().getInt(missions::keys::spiderLevel), 0);
    EXPECT_EQ(prefs().getInt(common::keys::money), money + 5000) << "one reward";
}

TEST_F(SpiderPlaythrough, ClimbsToTheRoofsAndRescuesTheDogAndTheGirl) {
    for (const auto& [level, who] : {std::pair{1, "the dog"}, {6, "the girl"}}) {
        SCOPED_TRACE(who);
        const int money = prefs().getInt(common::keys::money);
        startMission(level);
        waitUntil(
            "the cut-scene", [&] { return bool(world().findByName("Spider cut-scene")); }, 3);
        // The object stays in the world after its mission and is merely switched off, as the end
        // of this loop checks. Finding it is therefore not enough, and it must be active too.
        const Ref<Object> rescued = world().findByName("Rescued");
        ASSERT_TRUE(rescued && rescued->isActive()) << "waiting on the roof";
        waitUntil(
            "play", [&] { return !world().findByName("Spider cut-scene"); }, 10);
        EXPECT_TRUE(canTap("Jump"));

        // Up the tower by the hook and the wall, and over the top onto the roof.
        turnCameraTo(hero->euler().y);
        waitUntil(
            "the hook button", [&] { return canTap(GrapplingHook::hookLabel); }, 3);
        tap(GrapplingHook::hookLabel);
        waitUntil(
            "him on the wall", [&] { return climb->isEnabled() && climb->TouchingWall; }, 12);
        // The stick is pushed before the call because overTheTop does not push it, but only waits
        // and then lets go.
        moveStick({0, 1});
        overTheTop(60);

        walkTowards(rescued->position(), who, [&] { return canTap("Pick up"); });
        if (level == 1) {
            turnCameraTo(hero->euler().y + 80);
            shot("spider-rescue");
        }
        tap("Pick up");
        waitUntil(
            "the reward", [&] { return canTap("Walk on"); }, 4);
        EXPECT_EQ(prefs().getInt(common::keys::money), money + 5000);
        tap("Walk on");
        wait(1);
        EXPECT_FALSE(rescued->isActive()) << "the rescue waits for the next start";
        EXPECT_EQ(prefs().getInt(common::keys::money), money + 5000) << "one reward";
    }
}

TEST_F(SpiderPlaythrough, StandsInTheWayOfTheGetawayVanAndOfTheHitAndRunCar) {
    const content::city::StreetPlan& plan = content::city::cityPlan();
    for (const auto& [level, what] : {std::pair{2, "the van"}, {4, "the car"}}) {
        SCOPED_TRACE(what);
        const int money = prefs().getInt(common::keys::money);
        startMission(level);
        waitUntil(
            "the cut-scene", [&] { return bool(world().findByName("Spider cut-scene")); }, 3);
        const Ref<Object> getaway = world().findByName("Getaway");
        ASSERT_TRUE(getaway);
        const Ref<vehicles::Zelt_AICarController> driver = getaway->get<vehicles::Zelt_AICarController>();
        ASSERT_TRUE(driver);
        // Taken while the cut-scene runs, since the getaway drives off during it. The distance
        // checked afterwards is measured from here.
        const Vec3 from = getaway->position();
        wait(1.5f);
        if (level == 2) shot("spider-getaway");
        // This first waits for the cut-scene to be present, so it must still be running after the
        // 1.5 seconds above.
        throughTheCutScene(8);
        EXPECT_GT(distance(getaway->position(), from), 5) << "it is away";
        EXPECT_TRUE(arrowPointsAt(*getaway));

        // Out into the road where it comes round, and wait for it there.
        const std::vector<Ref<Object>> way(driver->waypointsContainer->waypoints.begin(),
                                           driver->waypointsContainer->waypoints.end());
        // The driver follows these waypoints, so the one nearest to the hero is a place it will
        // come through. The list must not be empty, because the result is used without a check.
        const auto nearest = std::ranges::min_element(
            way, {}, [&](const Ref<Object>& point) { return distance(point->position(), heroAt()); });
        const Vec3 inTheWay = (*nearest)->position();
        walkTowards(inTheWay, "the road", [&] { return distance(withY(heroAt(), 0), withY(inTheWay, 0)) < 1; });
        // The arrow came with him, at his feet, and still points at it as it drives.
        const Ref<Object> arrow = world().findByName("Objective arrow");
        ASSERT_TRUE(arrow);
        EXPECT_LT(distance(withY(arrow->position(), 0), withY(heroAt(), 0)), 0.3f);
        wait(0.5f);
        EXPECT_TRUE(arrowPointsAt(*getaway));
        if (level == 2) shot("spider-arrow");
        int frames = 0, offTheRoad = 0;
        float fastest = 0;
        waitUntil(
            "it caught",
            [&] {
                // Being caught switches the getaway off. Leaving before the counts keeps the
                // frames after that out of the share and the top speed.
                if (!getaway->isActive()) return true;
                ++frames;
                const Vec3 at = getaway->position();
                // Each poll off the road adds 1. The limit is 3 in 100, so 1000 frames allow 29
                // and not 30. If it were caught with no frame counted, 0 < 0 would fail too.
                offTheRoad += plan.surfaceAt({at.x, at.z}) != content::city::Surface::Road;
                fastest = std::max(fastest, getaway->get<vehicles::Zelt_CarControllerV3>()->speed);
                faceTo(getaway);
                return false;
            },
            120);
        EXPECT_LT(float(offTheRoad), 0.03f * float(frames)) << "it kept to the streets";
        EXPECT_NEAR(fastest, driver->maximumSpeed, 6);
        EXPECT_FALSE(driver->isEnabled());
        EXPECT_TRUE(world().findByName("Caught")->isActive()) << "the card is up";
        EXPECT_FALSE(orbit->object().get<Camera>()->isEnabled()) << "his view is off";
        // Held over the end of the mission, so that the same object is seen to go off with the
        // card and to come back in free roam.
        const Ref<Object> navigation = openworld::openWorldManager::instance->hudnav;
        EXPECT_FALSE(navigation->isActive()) << "and the minimap and compass with it";
        if (level == 2) shot("spider-caught");
        waitUntil(
            "the reward", [&] { return canTap("Walk on"); }, 12);
        EXPECT_EQ(prefs().getInt(common::keys::money), money + 5000);
        tap("Walk on");
        waitUntil(
            "free roam", [&] { return !world().findByName("Getaway"); }, 3);
        wait(1);
        EXPECT_EQ(prefs().getInt(common::keys::money), money + 5000) << "one reward";
        EXPECT_TRUE(orbit->object().get<Camera>()->isEnabled()) << "his view is back";
        EXPECT_TRUE(navigation->isActive());
        EXPECT_TRUE(canTap("Jump"));
    }
}

TEST_F(SpiderPlaythrough, FightsTheGangDownOneAfterAnother) {
    for (const auto& [level, where] : {std::pair{5, "the harbour"}, {7, "the park"}}) {
        SCOPED_TRACE(where);
        const int money = prefs().getInt(common::keys::money);
        // The count is static and outlives a mission. A false start of 2 shows that the mission
        // itself sets it to 0, which is checked once the cut-scene is over.
        Health::deadbody = 2; // whatever went before
        startMission(level);
        if (level == 5) {
            waitUntil(
                "the cut-scene", [&] { return bool(world().findByName("Spider cut-scene")); }, 3);
            // Long enough to show that this cut-scene does not end by itself, unlike the one of
            // level 7, which throughTheCutScene waits out.
            wait(8);
            EXPECT_TRUE(world().findByName("Spider cut-scene")) << "it waits for the skip button";
            tap("Skip");
            wait(0.5f);
        } else {
            throughTheCutScene(6);
        }
        EXPECT_FALSE(world().findByName("Spider cut-scene"));
        EXPECT_EQ(Health::deadbody, 0);
        EXPECT_TRUE(canTap("Punch"));
        if (level == 5) {
            const Ref<Object> mark = world().findByName("Target mark");
            ASSERT_TRUE(mark);
            EXPECT_TRUE(arrowPointsAt(*mark)) << "the arrow points at the one to eliminate";
        }
        const Ref<Health> life = hero->get<Health>();
        int least = life->currentHp;
        for (int down = 1; down <= 3; ++down) {
            SCOPED_TRACE(down);
            // The nearest of those still standing, who comes at him.
            Ref<Object> foe;
            // Chosen again for each round, because the gang moves during a fight. The dead are
            // passed over, and the first one alive is taken before any distances are compared.
            for (const Ref<Object>& one : world().findAllByTag(tags::walkingAi2))
                if (!one->get<Health>()->Dead() &&
                    (!foe || distance(one->position(), heroAt()) < distance(foe->position(), heroAt())))
                    foe = one;
            ASSERT_TRUE(foe);
            least = std::min(least, fightDown(foe));
            ASSERT_FALSE(life->Dead()) << "he won";
            if (level == 7 && down == 1) shot("spider-gang");
            // The count has to equal the round's number before the next foe is picked. A fall
            // counted twice would step past it, and the wait would run out.
            waitUntil(
                "the count", [&] { return Health::deadbody == down; }, 3);
        }
        EXPECT_LT(least, life->maxHp) << "their blows landed";
        waitUntil(
            "the reward", [&] { return canTap("Walk on"); }, 12);
        EXPECT_EQ(prefs().getInt(common::keys::money), money + 5000);
        tap("Walk on");
        wait(2);
        EXPECT_EQ(prefs().getInt(common::keys::money), money + 5000) << "one reward";
        EXPECT_TRUE(world().findAllByTag(tags::walkingAi2).empty()) << "the gang went with the mission";
    }
}

TEST_F(SpiderPlaythrough, GangstersRunDownByTheMotorbikeCountTowardTheWin) {
    const int money = prefs().getInt(common::keys::money);
    startMission(7);
    throughTheCutScene(6);
    // The motorbike of the street, set down beside him: the ride is his.
    const Ref<Object> found = world().findByTag(tags::vehicleBike);
    ASSERT_TRUE(found) << "a motorbike in the street";
    Object& bike = *found;
    const Vec3 beside = heroAt() + hero->right() * 4.f;
    // Four to his right and turned the way he faces, so he has a short walk to the handle and does
    // not stand inside the motorbike.
    bike.setPose({withY(beside, heroAt().y + 0.3f), hero->rotation()});
    bike.get<Body>()->setVelocity({});
    wait(0.5f);
    walkTowards(bike.get<vehicles::BikeComponents>()->handleTrigger->position(), "the get-in button at the motorbike",
                [&] { return canTap("Get in"); });
    tap("Get in");
    waitUntil(
        "him on the motorbike", [&] { return walker->inbikesit; }, 12);
    wait(1);
    const auto& control = *bike.get<vehicles::BikeControl>();
    // Goes by the fighter's own dead flag, and measures from a given point so that it serves both
    // the ride and the fists. It gives null when none is left standing, so each caller asserts the
    // result.
    const auto nearest = [&](Vec3 to) {
        Ref<Object> foe;
        for (const Ref<Object>& one : world().findAllByTag(tags::walkingAi2))
            if (!one->get<openworld::AiHumanFight1>()->dead &&
                (!foe || distance(one->position(), to) < distance(foe->position(), to)))
                foe = one;
        return foe;
    };
    // One of the gang under the wheels, and the others with his fists: each way counts once.
    const Ref<Object> first = nearest(bike.position());
    ASSERT_TRUE(first);
    rideAt(
        first, "the gangster run down", [&] { return Health::deadbody == 1; }, 40);
    // Held until the speed is under 1, so that he gets off a motorbike that is nearly at rest.
    hold("Brake");
    waitUntil(
        "the motorbike to stop", [&] { return control.speed < 1; }, 8);
    release("Brake");
    tap("Get off");
    waitUntil(
        "him on foot", [&] { return !walker->inbikesit && canTap("Punch"); }, 8);
    // Starts at 2 because the one run down was the first. The two fights must carry the same count
    // on to 3.
    for (int down = 2; down <= 3; ++down) {
        const Ref<Object> foe = nearest(heroAt());
        ASSERT_TRUE(foe);
        fightDown(foe);
        ASSERT_FALSE(hero->get<Health>()->Dead()) << "he won";
        waitUntil(
            "the count", [&] { return Health::deadbody == down; }, 3);
    }
    waitUntil(
        "the reward", [&] { return prefs().getInt(common::keys::money) == money + 5000; }, 6);
    // Time for a second payment to arrive, if the two ways of bringing a gangster down had each
    // paid out the win.
    wait(3);
    EXPECT_EQ(prefs().getInt(common::keys::money), money + 5000) << "once";
}

} // namespace
} // namespace korvanta::hero
