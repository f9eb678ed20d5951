#include "avatar/hero_outfits.h"
#include "avatar/keys.h"
#include "common/tags.h"
#include "content/models/people/human_skeleton.h"
#include "content/props/street_props.h"
#include "content/scenes/city.h"
#include "content/tables/cheat_codes.h"
#include "content/tables/street_plan.h"
#include "hero/camera/player_camera.h"
#include "hero/keys.h"
#include "hero/locomotion/third_person_character.h"
#include "openworld/keys.h"
#include "openworld/open_world_manager.h"
#include "openworld/phone/cheat_dialler.h"
#include "openworld/props/breakable_props.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/wheel.h"
#include "platform/render/renderer.h"
#include "platform/ui/controls.h"
#include "support/city_visit.h"
#include "vehicles/bike/bike_animation.h"
#include "vehicles/bike/bike_components.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/control/game_control.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/entry/car_components.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/traffic/ai_vehicle.h"
#include "vehicles/traffic/vehicle_control.h"

#include <map>

namespace korvanta {
namespace {

using openworld::openWorldManager;
using vehicles::DriveVehicle;

/// What the traffic did, second by second, round a player who stands at a junction with lights.
struct TrafficLog {
    /// A car told to wait at a light that is red: where it was, whether it stood, and what it did once it was green.
    struct Halt {
        Vec3 at;
        int since = 0, greenAt = -1;
        bool stood = false, wentOn = false, ranRed = false;
    };
    struct Track {
        std::map<int, Vec3> seen; ///< By second.
        std::optional<Halt> halt;
    };

    std::map<const vehicles::AIVehicle*, Track> cars;
    std::vector<Halt> halts;
    int samples = 0, offRoad = 0;

    void sample(const World& world, int second) {
        const content::city::StreetPlan& plan = content::city::cityPlan();
        for (const Ref<vehicles::AIVehicle>& driver : world.findAll<vehicles::AIVehicle>()) {
            const Object& car = driver->object();
            if (!car.isActive() || driver->vehicleStatus != vehicles::VehicleStatus::AI) continue;
            const Vec3 at = car.position();
            Track& track = cars[driver.get()];
            track.seen[second] = at;
            ++samples;
            if (plan.surfaceAt({at.x, at.z}) != content::city::Surface::Road) ++offRoad;
            watchLight(*driver, track, at, second);
        }
    }

    void watchLight(const vehicles::AIVehicle& driver, Track& track, Vec3 at, int second) {
        const Ref<vehicles::Node> node = driver.nodeComponenet;
        const bool red = node && node->trafficMode == vehicles::TrafficMode::Stop;
        if (!track.halt) {
            if (driver.trafficStop && red) track.halt = Halt{at, second};
            return;
        }
        Halt& halt = *track.halt;
        // A car brought back into the ring elsewhere starts afresh.
        if (const auto before = track.seen.find(second - 1);
            before != track.seen.end() && distance(before->second, at) > 30) {
            track.halt.reset();
            return;
        }
        if (driver.vehicleSpeed < 2) halt.stood = true;
        if (halt.greenAt < 0 && node && node->trafficMode == vehicles::TrafficMode::Go) halt.greenAt = second;
        // It comes to a halt within a few metres of where it was told to; it does not go on until the light allows.
        if (halt.greenAt < 0 && distance(at, halt.at) > 12) halt.ranRed = true;
        if (halt.greenAt >= 0 && distance(at, halt.at) > 6) halt.wentOn = true;
        if (halt.wentOn || halt.ranRed || second - halt.since > 90) {
            halts.push_back(halt);
            track.halt.reset();
        }
    }

    /// Of the cars that stayed within `reach` of the player over the last minute, how many moved, and how many there
    /// were.
    std::pair<int, int> movingNear(const std::map<int, Vec3>& player, int last, float reach) const {
        int moved = 0, near = 0;
        for (const auto& [car, track] : cars) {
            float travelled = 0;
            bool stayed = true;
            for (int second = last - 60; second <= last && stayed; ++second) {
                const auto here = track.seen.find(second);
                stayed = here != track.seen.end() && distance(here->second, player.at(second)) <= reach;
                if (stayed && second > last - 60) travelled += distance(here->second, track.seen.at(second - 1));
            }
            if (!stayed) continue;
            ++near;
            if (travelled > 10) ++moved;
        }
        return {moved, near};
    }
};

/// Plays the living streets of the open city: its traffic, its motorbike, the hero's phone and the props that break.
class StreetsPlaythrough : public CityVisit {
protected:
    /// Takes the phone out, keys the code and calls it, then waits for the phone to go away again.
    void dial(int code) {
        tap("Phone");
        wait(0.8f);
        tap("Keypad");
        for (const char digit : std::to_string(code)) tap(std::string("Key ") + digit);
        tap("Call");
        waitUntil(
            "the phone to go away", [&] { return canTap("Phone"); }, 6);
    }
    /// Whether a solid of the city's buildings, edges or props overlaps the vehicle.
    bool inAWall(const Object& vehicle) const {
        const LayerMask standing = layerBit(content::cityLayers::buildings) | layerBit(content::cityLayers::edges);
        for (const Ref<Collider>& part : vehicle.getAllInChildren<Collider>()) {
            if (part->isTrigger()) continue;
            const Bounds box = part->bounds();
            for (const Ref<Collider>& found : Physics::of(world()).overlapBox(
                     box.center(), box.size() / 2.f * 0.9f, {}, {.layers = standing, .triggers = Triggers::Ignore}))
                if (!found->object().isWithin(vehicle)) return true;
        }
        return false;
    }
};

TEST_F(StreetsPlaythrough, DialsVehiclesOnThePhoneAndDrivesTheLast) {
    reachCity();
    passIntro();
    openWorldManager& manager = *openWorldManager::instance;
    const List<int> codes = content::cheatCodes();

    // A typed code brings its vehicle to his right, named by its number.
    tap("Phone");
    wait(0.8f);
    shot("phone-keypad");
    // A wrong digit is taken back by the delete key, and one press more on an empty number does nothing.
    tap("Keypad");
    tap("Key 4");
    tap("Key 2");
    tap("Delete");
    const ui::InputField& number = *world().find<openworld::cheatcodedailler>()->inputField;
    EXPECT_EQ(number.text(), "4");
    tap("Delete");
    tap("Delete");
    EXPECT_EQ(number.text(), "");
    tap("Put away");
    wait(2.5f);
    dial(codes[2]);
    ASSERT_TRUE(manager.car_prefeb1);
    EXPECT_EQ(manager.car_prefeb1->name(), "2");
    EXPECT_FALSE(manager.car_prefeb2);
    EXPECT_LT(distance(manager.car_prefeb1->position(), heroAt()), 14) << "beside him";
    EXPECT_FALSE(inAWall(*manager.car_prefeb1));
    EXPECT_EQ(openWorldManager::countcarads, 1);

    // A fixed code from the phone's page of vehicles, to his left.
    tap("Phone");
    wait(0.8f);
    tap("Vehicles");
    tap("Police");
    wait(0.8f);
    shot("phone");
    waitUntil(
        "the phone to go away", [&] { return canTap("Phone"); }, 6);
    ASSERT_TRUE(manager.car_prefeb2);
    EXPECT_EQ(manager.car_prefeb2->name(), "11");
    EXPECT_EQ(openWorldManager::countcarads, 1) << "a fixed code is not counted";
    EXPECT_FALSE(inAWall(*manager.car_prefeb2));

    // A third takes the place of both, but for the car that he is getting into: he dials at its door, puts the phone
    // away and takes the wheel before the call has brought the new one.
    const Ref<Object> first = manager.car_prefeb1, second = manager.car_prefeb2;
    walkTowards(first->get<vehicles::CarComponents>()->handleTrigger->position(), "the get-in button",
                [&] { return canTap("Get in"); });
    tap("Phone");
    wait(0.8f);
    tap("Keypad");
    for (const char digit : std::to_string(codes[5])) tap(std::string("Key ") + digit);
    tap("Call");
    tap("Put away");
    waitUntil(
        "the get-in button", [&] { return canTap("Get in"); }, 1);
    tap("Get in");
    waitUntil(
        "him at the wheel", [&] { return walker->incarsit; }, 12);
    EXPECT_EQ(openWorldManager::countcarads, 2);
    EXPECT_TRUE(first) << "the car that he got into is spared";
    EXPECT_FALSE(second);
    ASSERT_TRUE(manager.car_prefeb1);
    EXPECT_EQ(manager.car_prefeb1->name(), "5");
    EXPECT_FALSE(manager.car_prefeb2);
    EXPECT_FALSE(inAWall(*manager.car_prefeb1));

    // Out again; a fourth call fills the second place beside him, and he drives that one away.
    wait(1);
    tap("Get out");
    waitUntil(
        "him on foot beside it", [&] { return !walker->gettingOnCar && canTap("Phone"); }, 12);
    wait(0.5f);
    dial(codes[16]);
    ASSERT_TRUE(manager.car_prefeb2);
    const Object& last = *manager.car_prefeb2;
    EXPECT_EQ(last.name(), "16");
    EXPECT_EQ(openWorldManager::countcarads, 1) << "the third call by number began with an advert break";
    EXPECT_TRUE(first) << "the place of the car that he left is taken by nothing";
    EXPECT_FALSE(inAWall(last));
    wait(2.5f);
    const auto& handles = *last.get<vehicles::CarComponents>();
    const Vec3 left = handles.handleTrigger->position(), right = handles.handleTrigger_right->position();
    const Vec3 door = distance(left, heroAt()) < distance(right, heroAt()) ? left : right;
    walkTowards(door, "the get-in button at the last car's door",
                [&] { return canTap("Get in") && avatar::charactor_custom::instance->currentcar == 16; });
    tap("Get in");
    waitUntil(
        "him at the wheel", [&] { return walker->incarsit; }, 12);
    EXPECT_EQ(walker->currentplayer.get(), &last);
    const Vec3 from = last.position();
    hold("Gas");
    wait(4);
    release("Gas");
    EXPECT_GT(distance(last.position(), from), 5) << "the car from the phone drives";
}

TEST_F(StreetsPlaythrough, TrafficKeepsToTheRoadsAndItsLightsAndTheHeroTakesACarOverFromItsSide) {
    reachCity();
    passIntro();
    // He waits on a corner of the junction with lights nearest his start, looking across it.
    const content::city::StreetPlan& plan = content::city::cityPlan();
    const content::city::Junction* corner = nullptr;
    for (const content::city::Junction& junction : plan.junctions)
        if (junction.lights && (!corner || distance(junction.at, Vec2{heroAt().x, heroAt().z}) <
                                               distance(corner->at, Vec2{heroAt().x, heroAt().z})))
            corner = &junction;
    ASSERT_TRUE(corner);
    // On the pavement, as near the junction as he can stand without the cars that pass stopping for him.
    const auto clearOfLanes = [&](Vec2 p) {
        for (const content::city::Lane& lane : plan.lanes) {
            const Vec2 along = lane.end - lane.start;
            const float t = std::clamp(dot(p - lane.start, along) / dot(along, along), 0.f, 1.f);
            if (distance(p, lane.start + along * t) < vehicles::AIVehicle::playerClearance + 0.5f) return false;
        }
        // Nor where they turn, in the junction's square, which they swing a little beyond.
        const Vec2 outside = glm::max(glm::abs(p - corner->at) - corner->halfSize, Vec2{0});
        return length(outside) >= vehicles::AIVehicle::playerClearance + 3;
    };
    Vec2 stand = corner->at;
    float best = INFINITY;
    for (float dx = 4; dx < 20; dx += 0.5f)
        for (float dz = 4; dz < 20; dz += 0.5f) {
            const Vec2 p = corner->at + Vec2{dx, dz};
            if (plan.surfaceAt(p) == content::city::Surface::Pavement && clearOfLanes(p) && dx + dz < best) {
                best = dx + dz;
                stand = p;
            }
        }
    ASSERT_TRUE(std::isfinite(best)) << "a place to stand";
    hero->setPose({{stand.x, plan.kerbHeight, stand.y}, fromEuler(0, 225, 0)});
    camera().get<hero::PlayerCamera>()->x = 225;
    wait(1);

    TrafficLog log;
    std::map<int, Vec3> player;
    bool pictured = false;
    constexpr int minutes = 10;
    for (int second = 0; second <= minutes * 60; ++second) {
        wait(1);
        player[second] = heroAt();
        log.sample(world(), second);
        // A picture of the junction once a few cars are in view round it.
        int inView = 0;
        for (const auto& [car, track] : log.cars)
            if (distance(car->object().position(), heroAt()) < 45 &&
                car->object().getInChildren<MeshRenderer>()->isVisible())
                ++inView;
        if (!pictured && second > 30 && inView >= 3) {
            // Looking a little down over his shoulder, as a player drags the view, to take in the whole crossing.
            camera().get<hero::PlayerCamera>()->y = 14;
            wait(0.5f);
            shot("traffic");
            pictured = true;
        }
    }
    EXPECT_TRUE(pictured) << "cars in view at the junction";
    EXPECT_GE(log.cars.size(), 20u) << "the city fills with traffic";
    EXPECT_LT(float(log.offRoad), 0.02f * float(log.samples)) << "cars keep to the road";
    int stood = 0, wentOn = 0, ranRed = 0, seenGreen = 0;
    for (const TrafficLog::Halt& halt : log.halts) {
        stood += halt.stood;
        ranRed += halt.ranRed;
        if (halt.greenAt >= 0) {
            ++seenGreen;
            wentOn += halt.wentOn;
        }
    }
    EXPECT_GE(stood, 10) << "cars stop at red";
    EXPECT_EQ(ranRed, 0) << "and wait there";
    EXPECT_GE(float(wentOn), 0.9f * float(seenGreen)) << "they go on green";
    const auto [moved, near] = log.movingNear(player, minutes * 60, 250);
    // Cars that pass through do not stay within reach for a whole minute; a few that do are traffic round him.
    std::printf(
        "traffic: %d of %d samples off the road; %d of the %d cars that stayed near him moved in the last minute\n",
        log.offRoad, log.samples, moved, near);
    EXPECT_GE(near, 4) << "there is traffic round him";
    EXPECT_GE(float(moved), 0.9f * float(near)) << "and it moves";

    // A car waiting near him: he walks to its right-hand door and takes it over.
    Ref<vehicles::AIVehicle> chosen;
    waitUntil(
        "a car standing near",
        [&] {
            for (const Ref<vehicles::AIVehicle>& driver : world().findAll<vehicles::AIVehicle>())
                if (driver->trafficStop && driver->vehicleSpeed < 1 &&
                    distance(driver->object().position(), heroAt()) < 200)
                    chosen = driver;
            return bool(chosen);
        },
        60);
    Object& traffic = chosen->object();
    const Vec3 door = traffic.find("Handle Right")->position();
    hero->setPose({door + traffic.right() * 2.5f + Vec3{0, 0.3f, 0}, traffic.rotation()});
    wait(0.5f);
    walkTowards(door, "the get-in button at the traffic car", [&] { return canTap("Get in"); });
    const int number = chosen->typeNumber;
    const Vec3 stoodAt = traffic.position();
    tap("Get in");
    step(2);
    EXPECT_LT(traffic.position().y, -900) << "the traffic car makes way";
    waitUntil(
        "him at the wheel", [&] { return walker->incarsit; }, 15);
    ASSERT_TRUE(walker->currentplayer);
    Object& taken = *walker->currentplayer;
    EXPECT_EQ(taken.name(), std::to_string(number)) << "the drivable car of the traffic car's number";
    EXPECT_LT(distance(withY(taken.position(), 0), withY(stoodAt, 0)), 2);
    wait(2.5f);
    const Vec3 from = taken.position();
    hold("Gas");
    wait(6);
    release("Gas");
    EXPECT_GT(distance(taken.position(), from), 5) << "he drives it away";
}

TEST_F(StreetsPlaythrough, ACarBreaksAFenceOnThePavement) {
    reachCity();
    passIntro();
    // His car waits across the street from a fence before a house, facing it, and he beside it.
    const Ref<openworld::BreakableObject1> fence = world().find<openworld::BreakableObject1>();
    ASSERT_TRUE(fence);
    const Object& prop = fence->object();
    const Vec3 toRoad = prop.forward();
    Object& car = *openWorldManager::instance->currentplayer;
    const Vec3 start = withY(prop.position() + toRoad * 6.5f, 0);
    car.setPose({start, fromEuler(0, toDegrees(std::atan2(-toRoad.x, -toRoad.z)), 0)});
    const Vec3 door = car.get<vehicles::CarComponents>()->handleTrigger->position();
    hero->setPose({door + toRoad * 2.f - car.right() * 1.f, car.rotation()});
    wait(0.5f);
    walkTowards(door, "the get-in button", [&] { return canTap("Get in"); });
    tap("Get in");
    waitUntil(
        "him at the wheel", [&] { return walker->incarsit; }, 12);
    const Vec3 target = prop.position();
    wait(1);
    driveAlong(
        {groundPoint(car.position()), groundPoint(target)}, {.fastest = 25}, "the fence to break",
        [&] { return fence->broken; }, 30);
    EXPECT_FALSE(fence->object().find("object")) << "its whole form is gone";
    EXPECT_TRUE(fence->fragmentd) << "and in its place its pickets fly";
    hold("Brake");
    wait(3);
    release("Brake");
    EXPECT_FALSE(fence) << "they are cleared away";
}

TEST_F(StreetsPlaythrough, TheMotorbikeWaitsOutOfTheTrafficAndHeGetsOnFromEitherSide) {
    // The traffic of a phone with memory to spare runs past the motorbike while he walks to it.
    reachCity();
    passIntro();
    openWorldManager& manager = *openWorldManager::instance;
    ASSERT_TRUE(manager.bike);
    Object& bike = *manager.bike;
    const Vec3 parked = bike.position(), facing = bike.forward();
    wait(30);
    EXPECT_LT(distance(withY(bike.position(), 0), withY(parked, 0)), 0.2f) << "the traffic leaves it where it stands";
    EXPECT_GT(dot(bike.forward(), facing), 0.99f);
    const content::city::StreetPlan& plan = content::city::cityPlan();
    EXPECT_NE(plan.surfaceAt({parked.x, parked.z}), content::city::Surface::Road) << "it waits off the road";

    for (const float side : {1.f, -1.f}) {
        SCOPED_TRACE(side > 0 ? "from its right" : "from its left");
        const Vec3 beside = bike.position() + bike.right() * (1.9f * side);
        walkTowards(beside, "a spot beside the motorbike",
                    [&] { return distance(withY(heroAt(), 0), withY(beside, 0)) < 0.6f; });
        walkTowards(bike.position(), "the get-in button at the motorbike", [&] { return canTap("Get in"); });
        EXPECT_LT(distance(withY(heroAt(), 0), withY(bike.position(), 0)), 2) << "offered beside it";
        tap("Get in");
        waitUntil(
            "him on the motorbike", [&] { return walker->inbikesit; }, 12);
        EXPECT_EQ(walker->currentplayer.get(), &bike);
        wait(1);
        if (side < 0) shot("motorbike-mounted");
        tap("Get out");
        waitUntil(
            "him on foot beside it", [&] { return !walker->gettingOnBike && !walker->inbikesit && canTap("Phone"); },
            8);
        wait(0.5f);
    }
}

TEST_F(StreetsPlaythrough, RidesTheMotorbikeRoundABlockCrashesAndRidesOn) {
    // A phone with too little memory for the city's traffic: the one crash is the one that he rides into.
    options.device.memoryMb = openWorldManager::trafficMemory;
    reachCity();
    passIntro();
    openWorldManager& manager = *openWorldManager::instance;
    ASSERT_TRUE(manager.bike) << "the motorbike waits ahead of the car";
    Object& bike = *manager.bike;
    EXPECT_EQ(bike.name(), "25");
    const Ref<Object> parkedCar = manager.currentplayer;
    const auto& control = *bike.get<vehicles::BikeControl>();
    const auto& status = *bike.get<vehicles::Status>();
    const auto& outfits = *avatar::charactor_custom::instance;
    const Ref<Object> helmet =
        outfits.charactorsetting[outfits.charactorsetting.indexOrFirst(prefs().getInt(hero::keys::heroModel))].helmet;

    // Round the front of the motorbike to its left, where he gets on.
    toTheMotorbike();
    tap("Get in");
    waitUntil(
        "him on the motorbike", [&] { return walker->inbikesit; }, 12);
    EXPECT_EQ(walker->currentplayer.get(), &bike);
    EXPECT_EQ(manager.currentplayer.get(), &bike);
    EXPECT_TRUE(helmet->isActive()) << "he rides in his helmet";
    wait(1.2f);

    // Rides along the kerb of the block on his right, with it on his right all the way round.
    const content::city::StreetPlan& plan = content::city::cityPlan();
    const content::city::Block* block = nullptr;
    float kerbGap = 0;
    for (float out = 1; !block && out < 20; out += 0.5f) {
        const Vec3 side = bike.position() + bike.right() * out;
        for (const content::city::Block& each : plan.blocks)
            if (each.kerb.contains({side.x, side.z})) block = &each, kerbGap = out;
    }
    ASSERT_TRUE(block) << "a block on his right";
    const Rect kerb = block->kerb;
    // In the lane nearest the kerb, whatever the width of the road.
    const float o = std::max(kerbGap, 2.8f);
    // Clockwise from above: north-west, north-east, south-east, south-west.
    const std::array<Vec3, 4> corners{Vec3{kerb.min.x - o, 0, kerb.max.y + o}, Vec3{kerb.max.x + o, 0, kerb.max.y + o},
                                      Vec3{kerb.max.x + o, 0, kerb.min.y - o}, Vec3{kerb.min.x - o, 0, kerb.min.y - o}};
    std::size_t first = 0;
    float best = 180;
    for (std::size_t i = 0; i < corners.size(); ++i)
        if (const float off = std::abs(turnOnGround(bike.forward(), corners[i] - bike.position())); off < best)
            best = off, first = i;
    float mostBank = 0;
    bool shotTaken = false;
    // The first time that he leans well into a turn: the picture, and his hands and feet where they belong.
    const auto lookWhileBanked = [&] {
        mostBank = std::max(mostBank, std::abs(control.MotorRotation));
        if (!shotTaken && std::abs(control.MotorRotation) > 18) {
            shot("motorbike");
            shotTaken = true;
            // His hands are on the grips and his feet on the pegs.
            Animator& rider = *hero->get<Animator>();
            std::vector<std::pair<content::bone::Index, Ref<Object>>> limbs{
                {content::bone::RightHand, status.rightHand},
                {content::bone::LeftHand, status.lefthand},
                {content::bone::RightFoot, status.rightFoot}};
            // The left foot finds its peg only once he is going; slower, it is ready to come down on the road.
            if (control.speed > vehicles::BikeAnimation::leftFootSpeed)
                limbs.push_back({content::bone::LeftFoot, status.leftFoot});
            for (const auto& [limb, point] : limbs)
                EXPECT_LT(distance(rider.bone(content::bone::name(limb))->position(), point->position()), 0.1f)
                    << content::bone::name(limb);
        }
    };
    float mostWheelie = 0;
    // With `boosting`, he boosts once he is fast enough, until the stretch where he slows for the turn.
    const auto rideTo = [&](Vec3 point, float pace, std::string_view what, const Condition& until,
                            bool boosting = false) {
        waitUntil(
            what,
            [&] {
                if (until()) return true;
                lookWhileBanked();
                if (control.Wheelie > 25 && mostWheelie <= 25) shot("motorbike-boost");
                mostWheelie = std::max(mostWheelie, control.Wheelie);
                const float left = distance(withY(bike.position(), 0), withY(point, 0));
                setHeld("Boost", boosting && left > 34 && control.speed > 50.5f);
                const float turn = turnOnGround(bike.forward(), withY(point - bike.position(), 0));
                // On the long straight he keeps closer to his line, which a far point barely turns.
                const float slack = boosting ? 1.5f : 4;
                setHeld("Steer right", turn > slack);
                setHeld("Steer left", turn < -slack);
                // Slower into the last stretch, where it turns in.
                const float wanted = left < (boosting ? 32 : 25) ? 11 : pace;
                setHeld("Gas", control.speed < wanted);
                setHeld("Brake", control.speed > wanted + 5);
                return false;
            },
            40);
    };
    // Off the pavement where it waits, between the lamp posts, and into the lane.
    const Vec3 intoLane = bike.position() + bike.forward() * 8.f - bike.right() * 3.f;
    rideTo(intoLane, 15, "the lane beside the pavement",
           [&] { return dot(withY(bike.position() - intoLane, 0), withY(bike.forward(), 0)) > -1; });
    for (std::size_t leg = 0; leg <= corners.size(); ++leg) {
        const Vec3& corner = corners[(first + leg) % corners.size()];
        // He turns in a few metres before the corner, once he is that close along the side that he rides.
        const Vec3 along = leg == 0 ? bike.forward()
                                    : normalize(corner - corners[(first + leg + corners.size() - 1) % corners.size()]);
        // Back on the street where he got on, he passes the car that waits there on its left.
        if (leg == corners.size()) {
            const Object& parked = *parkedCar;
            const Vec3 past = parked.position() - parked.right() * 2.4f;
            rideTo(past, 30, "the way past the parked car",
                   [&] { return dot(withY(bike.position() - past, 0), withY(parked.forward(), 0)) > -2; });
        }
        rideTo(corner, 38, "the next corner of the block",
               [&] { return dot(withY(bike.position() - corner, 0), withY(along, 0)) > -7; });
    }
    EXPECT_FALSE(control.crash) << "round the block without a fall";

    // On along the street where he got on, he opens it up and boosts.
    const Vec3 onAlong = normalize(withY(corners[first] - corners[(first + 3) % corners.size()], 0));
    const Vec3 far = corners[first] + onAlong * 170.f;
    rideTo(
        far, 62, "the end of the boost", [&] { return dot(withY(bike.position() - far, 0), onAlong) > -30; }, true);
    EXPECT_GT(mostWheelie, 5) << "the boost lifted its front";

    // Something of the traffic stands in his lane; he runs into it and comes off.
    const Vec3 ahead = bike.position() + bike.forward() * 25.f;
    Object& obstacle = world().instantiate(Template{"Parked obstacle",
                                                    [](Object& root) {
                                                        root.setTag(tags::traffic);
                                                        root.add<BoxCollider>(Vec3{0.8f, 1.2f, 0.8f}, Vec3{0, 0.6f, 0});
                                                    }},
                                           {.position = withY(ahead, bike.position().y)});
    rideTo(obstacle.position(), 30, "the crash", [&] { return control.crash; });
    releaseAll();
    const float crashedAt = world().time().now();
    waitUntil(
        "the motorbike back on its wheels", [&] { return !control.crash; }, 5);
    EXPECT_NEAR(world().time().now() - crashedAt, vehicles::BikeControl::crashRecovery, 0.1f);
    const Vec3 upright = bike.euler();
    EXPECT_LT(std::abs(deltaAngle(upright.z, 0)), 1);
    EXPECT_LT(std::abs(deltaAngle(upright.x, 0)), 1);
    EXPECT_TRUE(walker->inbikesit) << "he is still on it";

    // And rides on, round the thing that he hit.
    wait(0.5f);
    const Vec3 onward = obstacle.position() + bike.right() * 6.f + bike.forward() * 12.f;
    const Vec3 restart = bike.position();
    rideTo(onward, 25, "the road beyond", [&] { return distance(withY(bike.position(), 0), withY(onward, 0)) < 4; });
    releaseAll();
    EXPECT_GT(distance(bike.position(), restart), 10);
    EXPECT_FALSE(control.crash);
    EXPECT_TRUE(shotTaken) << "banked into a turn";
    EXPECT_GT(mostBank, 18);

    // He gets off, and the motorbike stays where he left it.
    hold("Brake");
    waitUntil(
        "the motorbike to stop", [&] { return control.speed < 1; }, 8);
    release("Brake");
    tap("Get out");
    waitUntil(
        "him on foot beside it", [&] { return !walker->gettingOnBike && !walker->inbikesit && canTap("Phone"); }, 8);
    EXPECT_FALSE(helmet->isActive());
    EXPECT_EQ(status.vehicleStatus, vehicles::Status::VehicleStatus::EmptyOn);
    const Vec3 parked = bike.position();
    wait(2);
    EXPECT_LT(distance(bike.position(), parked), 0.3f);
    EXPECT_LT(distance(heroAt(), parked), 2.5f);
}

} // namespace
} // namespace korvanta
