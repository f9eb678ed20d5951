#include "common/tags.h"
#include "content/people/people_scene.h"
#include "content/tables/street_plan.h"
#include "hero/camera/player_camera.h"
#include "hero/combat/health.h"
#include "hero/locomotion/third_person_character.h"
#include "openworld/open_world_manager.h"
#include "openworld/people/pedestrians.h"
#include "openworld/people/street_fighters.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/scene/scenes.h"
#include "support/city_visit.h"
#include "vehicles/camera/front_camera.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/hud/game_ui.h"
#include "vehicles/keys.h"

namespace korvanta {
namespace {

namespace city = content::city;
using hero::Health;
using hero::ThirdPersonCharacter;
using openworld::AiHumanController;
using openworld::AiHumanFight;
using openworld::AiHumanSpawner;
using openworld::Fight;

/// Fights in the streets of the city, with the stick and the attack buttons.
class FightPlaythrough : public CityVisit {
protected:
    FightPlaythrough() { prefs().setInt(vehicles::keys::startfirsttime, 1); }

    void intoTheCity() {
        reachCity();
        passIntro();
        body = hero->get<ThirdPersonCharacter>();
        life = hero->get<Health>();
    }

    /// The nearest of those with the tag, or none.
    Ref<Object> nearest(std::string_view tag) const {
        Ref<Object> best;
        for (const Ref<Object>& one : world().findAllByTag(tag))
            if (!best || distance(one->position(), heroAt()) < distance(best->position(), heroAt())) best = one;
        return best;
    }

    /// Waits for the pedestrians, who come only where the player is some way off, then stands him a little way from
    /// the nearest.
    Ref<Object> besideAPedestrian() {
        waitUntil(
            "pedestrians in the streets", [&] { return bool(nearest(tags::walkingAi)); }, 20);
        const Ref<Object> someone = nearest(tags::walkingAi);
        const Vec3 at = someone->position() - someone->forward() * 6.f;
        hero->setPose({at + Vec3{0, 0.2f, 0}, fromEuler(0, someone->euler().y, 0)});
        camera().setPose({at + Vec3{0, 2, 0} - someone->forward() * 3.f, fromEuler(10, someone->euler().y, 0)});
        wait(1);
        return someone;
    }

    /// Walks up to `foe`, wherever it goes, and turns to it.
    void upTo(const Ref<Object>& foe, float reach) {
        waitUntil(
            "the foe",
            [&] {
                if (!foe || distance(withY(foe->position(), 0), withY(heroAt(), 0)) < reach) return true;
                const float turn = toRadians(turnOnGround(camera().forward(), foe->position() - heroAt()));
                moveStick(0.7f * Vec2{std::sin(turn), std::cos(turn)});
                return false;
            },
            20);
        releaseAll();
        faceTo(foe);
    }

    /// A few steps of the stick, until he faces `foe`.
    void faceTo(const Ref<Object>& foe) {
        for (int i = 0; i < 30 && foe; ++i) {
            const float off = turnOnGround(hero->forward(), foe->position() - heroAt());
            if (std::abs(off) < 12) break;
            const float turn = toRadians(turnOnGround(camera().forward(), foe->position() - heroAt()));
            moveStick(0.25f * Vec2{std::sin(turn), std::cos(turn)});
            step(2);
        }
        releaseAll();
    }

    /// Taps the button as soon as the hero may strike again, and gives the kind of the blow that it began.
    int strike(std::string_view button) {
        waitUntil(
            "the next blow", [&] { return body->allowAttck; }, 2);
        tap(button);
        return body->p;
    }

    /// Stands him on a pavement, the camera behind, before the most people in one stretch of it.
    void lookAtTheBusiestStreet() {
        const city::StreetPlan& plan = city::cityPlan();
        const List<Ref<Object>> people = world().findAllByTag(tags::walkingAi);
        const auto onPavement = [&](Vec3 at) { return plan.surfaceAt({at.x, at.z}) == city::Surface::Pavement; };
        // Ahead of each on its way, looking back at it, and counting those in sight before him.
        const auto standFor = [&](const Object& one) { return one.position() + withY(one.forward(), 0) * 12.f; };
        const auto inSight = [&](const Object& one) {
            const Vec3 stand = standFor(one), look = normalize(one.position() - stand);
            if (!onPavement(stand)) return 0L;
            return std::ranges::count_if(people, [&](const Ref<Object>& other) {
                const Vec3 to = other->position() - stand;
                return length(to) < 45 && dot(normalize(to), look) > 0.85f;
            });
        };
        const auto busiest =
            std::ranges::max_element(people, {}, [&](const Ref<Object>& one) { return inSight(*one); });
        EXPECT_GE(inSight(**busiest), 3) << "a street holds a few people at once";
        const Vec3 stand = standFor(**busiest), way = normalize(withY((*busiest)->position() - stand, 0));
        const float yaw = toDegrees(std::atan2(way.x, way.z));
        const Vec3 aside{way.z, 0, -way.x};
        hero->setPose({stand + aside * 2.f + Vec3{0, 0.2f, 0}, fromEuler(0, yaw + 40, 0)});
        // Stood back and up a little, to see along the street.
        hero::PlayerCamera& orbit = *camera().get<hero::PlayerCamera>();
        const float distance = orbit.cameraDistance;
        orbit.cameraDistance = 5;
        orbit.x = orbit.xSmooth = yaw - 15;
        orbit.y = orbit.ySmooth = 14;
        wait(1.5f);
        shot("crowd");
        orbit.cameraDistance = distance;
    }

    vehicles::fightingcam& fightCamera() const { return *camera().get<vehicles::fightingcam>(); }
    bool orbitOn() const { return camera().get<hero::PlayerCamera>()->isEnabled(); }

    Ref<ThirdPersonCharacter> body;
    Ref<Health> life;
};

TEST_F(FightPlaythrough, WinsAFightInTheStreetAndTheStreetFillsAgain) {
    intoTheCity();
    // The pavements fill as he looks about: a pedestrian comes along every path that is out of sight.
    waitUntil(
        "the streets full", [&] { return world().findAllByTag(tags::walkingAi).count() >= 50; }, 40);
    lookAtTheBusiestStreet();
    const Ref<Object> foe = besideAPedestrian();
    const Ref<AiHumanSpawner> spawner = foe->get<AiHumanController>()->aiHumanSpawner;
    ASSERT_TRUE(spawner);
    upTo(foe, 1.2f);

    // The first punch starts the fight and brings the fight camera in.
    EXPECT_EQ(strike("Punch"), 1);
    EXPECT_EQ(body->currentPunch, 0) << "the first step of the punches";
    waitUntil(
        "the fight camera", [&] { return fightCamera().ffIsPressed; }, 2);
    EXPECT_FALSE(orbitOn());
    EXPECT_TRUE(foe->get<AiHumanFight>()->fight);
    // Each punch in time is the next of the combo, and the kicks keep a count of their own.
    for (const auto& [button, kind, punches, kicks] :
         {std::tuple{"Punch", 2, 1, 0}, {"Punch", 3, -1, 0}, {"Punch", 1, 0, 0}, {"Kick", 2, 0, -1}}) {
        EXPECT_EQ(strike(button), kind) << button;
        EXPECT_EQ(body->currentPunch, punches) << button;
        EXPECT_EQ(body->currentKick, kicks) << button;
    }
    shot("fight");

    const Ref<Health> foeLife = foe->get<Health>();
    int before = 0;
    const std::array<std::string_view, 4> buttons{"Punch", "Kick", "Spin kick", "Punch"};
    int blow = 0;
    waitUntil(
        "the foe down",
        [&] {
            if (!foeLife->Dead()) {
                faceTo(foe);
                before = life->currentHp;
                if (body->allowAttck) tap(buttons[std::size_t(blow++ % 4)]);
            }
            return foeLife->Dead();
        },
        40);
    EXPECT_EQ(foeLife->currentHp, 0) << "the blows are of five and so is every hit point";
    EXPECT_EQ(life->currentHp, std::min(before + Health::heal, life->maxHp)) << "the win heals him";
    EXPECT_EQ(foe->get<openworld::AiHumanController>()->anim->currentState(), "Enemy1_Death");

    // The fight camera stays a moment on the fallen foe, then the orbit comes back.
    wait(0.7f);
    EXPECT_TRUE(fightCamera().ffIsPressed);
    wait(0.5f);
    EXPECT_FALSE(fightCamera().ffIsPressed);
    EXPECT_TRUE(orbitOn());
    waitUntil(
        "the body taken away", [&] { return !foe; }, 8);
    EXPECT_EQ(spawner->aiCounter, 0);

    // Away from the spawner, out of sight, someone else walks its path.
    const Vec3 from = spawner->object().position();
    const Vec3 away = from + normalize(withY(heroAt() - from, 0) + Vec3{0.01f, 0, 0}) * 120.f;
    hero->setPosition(away + Vec3{0, 5, 0});
    waitUntil(
        "another on the path", [&] { return spawner->aiCounter == 1; }, 5);
}

TEST_F(FightPlaythrough, LosesToAStreetFighterAndTriesAgain) {
    intoTheCity();
    // The street fighters roam the park.
    waitUntil(
        "the people", [&] { return bool(world().findByName("Navigation mesh")); }, 5);
    Vec2 middle{};
    int blocks = 0;
    for (const city::Block& block : city::cityPlan().blocks)
        if (block.use == city::Use::Park) middle += block.kerb.center(), ++blocks;
    middle /= float(blocks);
    hero->setPosition({middle.x, 0.5f, middle.y});
    waitUntil(
        "a street fighter", [&] { return bool(nearest(tags::human)); }, 20);
    const Ref<Object> foe = nearest(tags::human);
    hero->setPosition(foe->position() - foe->forward() * 3.f + Vec3{0, 0.3f, 0});
    wait(0.5f);
    upTo(foe, 1.2f);
    strike("Punch");
    waitUntil(
        "him in the fight", [&] { return foe->get<Fight>()->fight; }, 3);
    EXPECT_FALSE(fightCamera().ffIsPressed) << "a street fighter leaves the cameras as they are";

    // He lets the fighter beat him.
    waitUntil(
        "him knocked out", [&] { return life->currentHp <= 0; }, 60);
    EXPECT_EQ(life->currentHp % 5, 0);
    waitForText("Knocked out", 3);
    EXPECT_TRUE(vehicles::GameUI::instance->playdead);
    EXPECT_EQ(body->m_Animator->currentState(), "Enemy1_Death");
    wait(1.5f);
    shot("failed");
    tap("Try again");
    waitForScene("openworld");
    waitUntil("the city", [&] { return bool(world().findByName("City")); });
    hero = world().findByTag(tags::playerbot);
    EXPECT_EQ(hero->get<Health>()->currentHp, hero->get<Health>()->maxHp);
    EXPECT_FALSE(vehicles::GameUI::instance->playdead);
}

TEST_F(FightPlaythrough, APedestrianJumpsOutOfTheWayOfAFastCar) {
    intoTheCity();
    intoTheCar();
    // Someone on a zebra crossing, out in the road.
    const city::StreetPlan& plan = city::cityPlan();
    Ref<Object> someone;
    waitUntil(
        "someone crossing the road",
        [&] {
            for (const Ref<Object>& one : world().findAllByTag(tags::walkingAi))
                if (plan.surfaceAt({one->position().x, one->position().z}) == city::Surface::Road) someone = one;
            return bool(someone);
        },
        40);
    const auto crossing = std::ranges::min_element(plan.crossings, {}, [&](const city::Crossing& c) {
        return distance(c.center, Vec2{someone->position().x, someone->position().z});
    });
    const Vec3 road{crossing->across.y, 0, -crossing->across.x};
    const Ref<AiHumanFight> fight = someone->get<AiHumanFight>();
    const Ref<AudioSource> voice = someone->get<AiHumanController>()->m_AudioSource;
    ASSERT_TRUE(voice);
    // Down the road at it.
    Object& body = car().object();
    const Vec3 start = withY(someone->position(), 0.4f) + road * 35.f;
    body.setPose({start, fromEuler(0, toDegrees(std::atan2(-road.x, -road.z)), 0)});
    body.get<Body>()->setVelocity({});
    wait(1);
    bool quietBefore = false;
    waitUntil(
        "the jump",
        [&] {
            const float turn = turnOnGround(body.forward(), someone->position() - body.position());
            setHeld("Steer right", turn > 1);
            setHeld("Steer left", turn < -1);
            setHeld("Gas", true);
            if (!fight->dive) quietBefore = !voice->isPlaying();
            return fight->dive;
        },
        10);
    releaseAll();
    EXPECT_GT(car().speed, openworld::PedestrianFighter::diveFrom);
    EXPECT_TRUE(quietBefore && voice->isPlaying()) << "a cry as it jumps";
    EXPECT_EQ(someone->get<AiHumanController>()->anim->currentState(), "diveright");
    waitUntil(
        "on its feet", [&] { return !fight->dive; }, 3);
}

TEST_F(FightPlaythrough, PeopleLeaveTheStreetsForARaceAndComeBack) {
    intoTheCity();
    intoTheCar();
    waitUntil(
        "pedestrians in the streets", [&] { return world().findAllByTag(tags::walkingAi).count() > 20; }, 20);
    const city::Spot* spot = nullptr;
    for (const city::MarkerSpot& marker : city::cityPlan().markerSpots)
        if (marker.kind == city::MissionKind::Race && !spot) spot = &marker.spot;
    ASSERT_TRUE(spot);
    const List<Ref<AiHumanSpawner>> spawners = world().findAll<AiHumanSpawner>();
    ASSERT_FALSE(spawners.empty());
    nearTheMarker(*spot);
    driveIntoTheOffer();
    tap("Start");
    waitForControl("Race!");
    EXPECT_TRUE(world().findAllByTag(tags::walkingAi).empty()) << "the streets are the racers'";
    tap("Leave");
    waitUntil(
        "the people back", [&] { return world().findAllByTag(tags::walkingAi).count() > 20; }, 3);
    // Those that were about to send someone when the race began do so once it is over.
    waitUntil(
        "the paths walked again",
        [&] {
            return std::ranges::none_of(spawners, [](const Ref<AiHumanSpawner>& one) {
                return one->aiCounter == 0 && one->spawnai && !one->running;
            });
        },
        5);
}

} // namespace
} // namespace korvanta
