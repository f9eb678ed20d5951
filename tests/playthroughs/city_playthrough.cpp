#include "avatar/hero_outfits.h"
#include "avatar/keys.h"
#include "common/tags.h"
#include "content/models/city/city_materials.h"
#include "content/people/people_scene.h"
#include "content/scenes/city.h"
#include "content/tables/street_plan.h"
#include "content/textures/artwork.h"
#include "hero/camera/player_camera.h"
#include "hero/keys.h"
#include "hero/locomotion/third_person_character.h"
#include "openworld/environment/sky_modes.h"
#include "openworld/keys.h"
#include "openworld/open_world_manager.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "platform/ui/graphics.h"
#include "support/city_visit.h"
#include "vehicles/camera/drivers_hands.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/camera/front_camera.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/damage/car_damage.h"
#include "vehicles/entry/car_components.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/registry/ai_controller.h"

#include <fmt/format.h>

namespace korvanta {
namespace {

using openworld::openWorldManager;
using vehicles::DriveVehicle;
namespace city = content::city;

/// The way round the block to the left of a car's lane: the mouths of the four junctions on the right-hand lane,
/// taken by four left turns, which are wider than the right ones, and back to where the first turn began.
std::vector<Vec2> blockOnTheLeft(Vec2 from) {
    const city::StreetPlan& plan = city::cityPlan();
    const city::Lane& lane = plan.lanes.at(std::size_t(*plan.laneAt(from)));
    const city::Segment* segment = &plan.segments.at(std::size_t(lane.segment));
    int junction = lane.forward ? segment->to : segment->from;
    Vec2 along = lane.direction();
    const auto headingOf = [](Vec2 direction) {
        int best = 0;
        for (int h = 1; h < 4; ++h)
            if (dot(direction, city::headingVectors[h]) > dot(direction, city::headingVectors[best])) best = h;
        return best;
    };
    const auto mouth = [&](int at, Vec2 direction, const city::Segment& road, float side) {
        const city::RoadSpec& spec = city::specOf(road.kind);
        const city::Junction& j = plan.junctions.at(std::size_t(at));
        const Vec2 right{direction.y, -direction.x};
        return j.at + side * direction * dot(j.halfSize, glm::abs(direction)) +
               right * (spec.median / 2 + spec.laneWidth / 2);
    };
    std::vector<Vec2> route{mouth(junction, along, *segment, -1)};
    for (int turn = 0; turn < 4; ++turn) {
        const city::Junction& here = plan.junctions.at(std::size_t(junction));
        int heading = (headingOf(along) + 3) % 4;
        if (here.ways[heading] < 0) heading = headingOf(along); // No turn here: straight on.
        segment = &plan.segments.at(std::size_t(here.ways[heading]));
        along = city::headingVectors[heading];
        route.push_back(mouth(junction, along, *segment, 1));
        junction = segment->from == junction ? segment->to : segment->from;
        route.push_back(mouth(junction, along, *segment, -1));
    }
    return route;
}

/// Plays the open city from the menu: on foot, at the wheel, on the map and back home.
class CityPlaythrough : public CityVisit {
protected:
    /// The sky changes by itself at random; a shot of one look asks for it, as no control does.
    void setSky(void (openworld::SkyboxChanger::*look)()) {
        (*openworld::SkyboxChanger::instance.*look)();
        wait(0.5f);
    }
    /// Swings the camera round him with the look pad, `degrees` to the right.
    void lookRound(float degrees) {
        const auto& orbit = *world().find<hero::PlayerCamera>();
        drag("Look pad", {degrees / (orbit.xSpeed * 0.02f * 0.1f), 0}, 0.4f);
        wait(0.6f);
    }
    /// Drives from where the car stands through the points with the pedals and the steering buttons, slowing for the
    /// corners, to the last of them.
    void driveThrough(const std::vector<Vec2>& route, const std::function<void()>& onTheWay = {}) {
        std::vector<Vec2> way{groundPoint(car().object().position())};
        way.insert(way.end(), route.begin(), route.end());
        RouteDriver driver(std::move(way), {.fastest = 32, .slowest = 14});
        driveAlong(
            driver, "the way round the block", [&] { return driver.finished(); }, 150, onTheWay);
    }

    /// Looks round from the car, nearest its heading first, for a wall that it can drive straight at.
    Vec3 aimAtAWall() const {
        const Object& body = car().object();
        // What stands on the pavement: the buildings, and the lamps and trees in front of them.
        const LayerMask standing = layerBit(content::cityLayers::buildings) | layerBit(content::cityLayers::props);
        for (float turn = 0; turn <= 90; turn += 5)
            for (const float side : {1.f, -1.f}) {
                const float yaw = toRadians(body.euler().y + side * turn);
                const Vec3 ahead{std::sin(yaw), 0, std::cos(yaw)};
                const auto hit = Physics::of(world()).castSphere({body.position() + Vec3{0, 0.9f, 0}, ahead}, 1.1f, 35,
                                                                 {.layers = standing, .triggers = Triggers::Ignore});
                if (hit && hit->object().hasTag(tags::hookable) && hit->distance > 10) return hit->point;
            }
        throw PlayFailure("no wall in reach of the car");
    }
    /// Drives at the wall until the car has taken a knock, then backs away for long enough that the next counts. A
    /// lamp or a sign in the way stops the car short: then it backs off and looks for another way to a wall.
    void ram(Vec3& wall) {
        const vehicles::DamageDetector& damage = *vehicles::DamageDetector::Instance;
        const int before = damage.hitsLeft();
        const auto towardsTheWall = [&] {
            return RouteDriver({groundPoint(car().object().position()), groundPoint(wall)}, {.fastest = 28});
        };
        RouteDriver driver = towardsTheWall();
        int stuck = 0;
        driveAlong(
            driver, "a knock on the wall",
            [&] {
                if (damage.hitsLeft() < before) return true;
                if (car().speed < 2 && ++stuck > 60) {
                    releaseAll();
                    backAway();
                    wall = aimAtAWall();
                    driver = towardsTheWall();
                    stuck = 0;
                }
                return false;
            },
            30);
        backAway();
    }
    void backAway() {
        hold("Brake");
        wait(0.8f);
        waitUntil("the car to back away", [&] { return car().speed > 12; });
        release("Brake");
        wait(1.5f);
    }
    const std::vector<Vec3>& bodyShape() const {
        return car().object().find("Body Kits/Body")->get<MeshRenderer>()->mesh->positions;
    }
};

TEST_F(CityPlaythrough, WalksToTheCarDrivesRoundABlockOpensTheMapPausesAndGoesHome) {
    // A phone with too little memory for the city's traffic: the drive round the block keeps to its own lane.
    options.device.memoryMb = 3072;
    prefs().setInt(avatar::keys::presetNumber, 4);
    reachCity();
    EXPECT_FALSE(canTap("Jump")) << "the first visit begins with the intro";
    tap("Let's go");
    wait(0.5f);
    setSky(&openworld::SkyboxChanger::setDayMode);
    lookRound(-50);
    shot("city-foot");

    // Another of the heroes, in another hat and shirt, from the outfit panel.
    const Ref<avatar::charactor_custom> outfits = avatar::charactor_custom::instance;
    // The outfit button shows the player's own avatar with the face that the menu gives the look chosen.
    for (const char* sex : {"Man", "Woman"})
        EXPECT_EQ(outfits->chimage[0]->find(sex)->get<ui::Image>()->sprite, content::artwork::portrait(4)) << sex;
    tap("Outfit");
    tap("Hero");
    EXPECT_EQ(prefs().getInt(hero::keys::heroModel), 1);
    EXPECT_TRUE(outfits->charactormodel[1]->isActive() && !outfits->charactormodel[0]->isActive());
    EXPECT_TRUE(outfits->sket[1]->isActive()) << "the panel shows his face";
    for (int press = 0; press < 2; ++press) tap("Hat");
    tap("Shirt");
    tap("Bag");
    EXPECT_EQ(prefs().getInt(avatar::keys::hat), 2);
    EXPECT_TRUE(outfits->charactorsetting[1].hats[2]->isActive());
    EXPECT_EQ(outfits->charactorsetting[1].charactor->texture(), outfits->charactorsetting[1].shirts[1]);
    shot("city-outfit-panel"); // Clear of the minimap and the pause button, and of their keys.
    tap("Done");
    EXPECT_FALSE(canTap("Hat"));
    lookRound(215);
    shot("city-outfits");
    lookRound(-215);

    const Vec3 start = heroAt();
    moveStick({0, 1});
    wait(1.5f);
    releaseAll();
    EXPECT_GT(distance(heroAt(), start), 3) << "the stick walks him along the pavement";
    lookRound(50);
    shot("city-day");

    // To the car's door on his side.
    const Vec3 door = car().get<vehicles::CarComponents>()->handleTrigger_right->position();
    walkTowards(door, "the get-in button", [&] { return canTap("Get in"); });
    wait(0.3f);
    const Vec3 parkedAt = car().object().position();
    EXPECT_LT(distance(parkedAt, openWorldManager::instance->spawnplayercar[0]->position()), 0.3f)
        << "the parked car stays where it was left";
    EXPECT_TRUE(canTap("Customise")) << "at his car's door he may change his outfit";
    shot("city-door");
    // Until the engine hint has been passed, the camera shows the car off from in front as he gets in.
    prefs().setInt(openworld::keys::firsttimeEngine, 1);
    const Ref<vehicles::FrontCamera> showcase = world().find<vehicles::FrontCamera>();
    tap("Get in");
    waitUntil(
        "the showcase", [&] { return showcase->fIsPressed; }, 1);
    wait(1);
    const Object& parked = car().object();
    EXPECT_GT(dot(camera().position() - parked.position(), parked.forward()), 8) << "the camera stands before the car";
    EXPECT_LT(dot(camera().forward(), parked.forward()), -0.8f) << "and looks back at it";
    EXPECT_FALSE(world().find<hero::PlayerCamera>()->isEnabled());
    waitUntil(
        "the showcase's end", [&] { return !showcase->fIsPressed; }, 1);
    waitUntil("the door to open", [&] { return walker->playerCarStatus == DriveVehicle::PlayerCarStatus::inCar; });
    wait(0.4f);
    shot("city-enter");
    waitUntil("him at the wheel", [&] { return walker->incarsit; });
    wait(1);
    // In the hood view his gloved hands hold the wheel, and what hangs in the windscreen is gone.
    const auto& hands = *car().get<vehicles::activedriverhands>();
    EXPECT_TRUE(hands.objects[3]->isActive() && !hands.objects[0]->isActive());
    tap("Camera");
    wait(0.5f);
    EXPECT_TRUE(hands.objects[0]->isActive() && hands.objects[2]->isActive() && !hands.objects[3]->isActive());
    shot("city-hood");
    for (int press = 0; press < 2; ++press) tap("Camera");
    EXPECT_TRUE(hands.objects[3]->isActive()) << "back in the chase view";
    EXPECT_EQ(openWorldManager::instance->currentplayer.get(), walker->currentplayer.get());
    EXPECT_EQ(world().findByTag(tags::player).get(), &car().object());

    const std::vector<Vec2> route = blockOnTheLeft({parkedAt.x, parkedAt.z});
    const float setOff = world().time().now();
    driveThrough(route);
    std::printf("round the block (%zu points) in %.0f s\n", route.size(), world().time().now() - setOff);

    // Five knocks on a wall: dents, smoke from the third, fire from the fourth, and then the repair offer.
    const Ref<vehicles::DamageDetector> damage = car().get<vehicles::DamageDetector>();
    ASSERT_EQ(vehicles::DamageDetector::Instance, damage) << "the car he sits in counts its knocks";
    const std::vector<Vec3> whole = bodyShape();
    Vec3 wall = aimAtAWall();
    for (int knock = 1; knock <= 5; ++knock) {
        ram(wall);
        EXPECT_NE(bodyShape(), whole) << knock;
        EXPECT_EQ(damage->Engine_Fire_Smoke[0]->isActive(), knock >= 3) << knock;
        EXPECT_EQ(damage->Engine_Fire_Smoke[1]->isActive(), knock >= 4) << knock;
        EXPECT_EQ(canTap("Repair"), knock == 5) << knock;
        if (knock == 3) shot("city-damage");
        if (knock == 5) shot("city-repair");
    }
    // The video needs the network that the walk and the drive did without.
    world().host().device.setReachable(true);
    tap("Repair");
    if (sees("No video available")) {
        tap("OK");
        wait(2);
        tap("Repair");
    }
    waitForText("Reward earned", 20);
    hold("Close");
    step(2);
    release("Close");
    wait(1);
    EXPECT_EQ(bodyShape(), whole) << "the repair takes every dent out";
    EXPECT_FALSE(damage->Engine_Fire_Smoke[0]->isActive() || damage->Engine_Fire_Smoke[1]->isActive());
    EXPECT_EQ(damage->hitsLeft(), openWorldManager::instance->No_of_Hits);
    EXPECT_FALSE(canTap("Repair"));
    world().host().device.setReachable(false);
    setSky(&openworld::SkyboxChanger::setNightMode);
    hold("Brake");
    waitUntil("a stop", [&] { return car().speed < 1; });
    release("Brake");
    shot("city-night");

    tap("Get out");
    waitUntil(
        "him out and the door shut", [&] { return !walker->gettingOnCar && !walker->incarsit; }, 8);
    wait(0.5f);
    EXPECT_TRUE(canTap("Jump")) << "his own buttons come back";

    tap("Map");
    wait(1);
    shot("city-map");
    tap("Back");
    wait(0.5f);

    tap("Pause");
    step(2);
    EXPECT_FLOAT_EQ(world().time().scale(), openWorldManager::pausedTimeScale);
    tap("Resume");
    step(2);
    EXPECT_FLOAT_EQ(world().time().scale(), 1);
    // The back key pauses, and then answers the panel's Resume rather than the pause button under it.
    for (const float scale : {openWorldManager::pausedTimeScale, 1.f}) {
        press(Key::Escape);
        step(2);
        EXPECT_FLOAT_EQ(world().time().scale(), scale);
    }
    tap("Pause");
    tap("Home");
    waitForScene("menu");
    EXPECT_FLOAT_EQ(world().time().scale(), 1);
}

TEST_F(CityPlaythrough, EachPanelHidesWhatIsUnderItOnFootAndInTheCar) {
    reachCity();
    passIntro();
    // Each shot fails for what shows through a panel, or is drawn over one from below it.
    tap("Phone");
    wait(1);
    EXPECT_FALSE(canTap("Crouch")) << "the phone lies over his buttons";
    shot("layers/phone");
    tap("Put away");
    wait(1);

    intoTheCar();
    ASSERT_TRUE(sees("km/h"));
    tap("Map");
    wait(1);
    shot("layers/big-map-in-the-car");
    tap("Back");
    wait(0.5f);
    tap("Pause");
    step(2);
    shot("layers/paused-in-the-car");
}

TEST_F(CityPlaythrough, TheCameraKeepsOutOfWallsCarsAndTheHeroOnFootAndAtTheWheel) {
    reachCity();
    passIntro();
    // Each frame, the corners and the middle of the near plane of the camera that draws, against every solid.
    int frames = 0;
    std::vector<std::string> inside;
    const auto look = [&] {
        ++frames;
        const Ref<Camera> lens = Camera::main(world());
        if (!lens) return;
        for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{0.5f, 0.5f}})
            for (const Ref<Collider>& found :
                 Physics::of(world()).overlapSphere(lens->viewportToWorld({corner, lens->nearClip}), 0.01f,
                                                    {.layers = allLayers, .triggers = Triggers::Ignore})) {
                if (inside.size() < 12)
                    inside.push_back(fmt::format("{}/{} at {:.1f} s",
                                                 found->object().parent() ? found->object().parent()->name() : "",
                                                 found->object().name(), world().time().now()));
                return;
            }
    };
    const auto hasAny = [&] { return inside.empty() ? std::string{} : fmt::format("{}", fmt::join(inside, ", ")); };
    // Walks him to a point with the stick, watching every frame on the way.
    const auto walkWatching = [&](Vec3 target, std::string_view what, float within) {
        walkTowards(target, what, [&] {
            look();
            return distance(withY(heroAt(), 0), withY(target, 0)) < within;
        });
        releaseAll();
    };
    // Drags the look pad by each swing in turn, watching the frames while the camera settles after each.
    const auto swingRound = [&](std::initializer_list<Vec2> swings) {
        for (const Vec2& swing : swings) {
            drag("Look pad", swing, 1);
            for (int frame = 0; frame < 45; ++frame) {
                step();
                look();
            }
        }
    };

    // On foot: up to the shop fronts beside him, along them with the camera swung round against them and high over
    // him, and with his back to the wall.
    Physics& physics = Physics::of(world());
    const LayerMask walls = layerBit(content::cityLayers::buildings);
    std::optional<Hit> nearest;
    for (float yaw = 0; yaw < 360; yaw += 15) {
        const Vec3 way{std::sin(toRadians(yaw)), 0, std::cos(toRadians(yaw))};
        const auto hit =
            physics.castRay({heroAt() + Vec3{0, 1, 0}, way}, 40, {.layers = walls, .triggers = Triggers::Ignore});
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    ASSERT_TRUE(nearest) << "shops along the pavement";
    const Vec3 out = withY(nearest->normal, 0), along{out.z, 0, -out.x};
    const Vec3 byTheWall = withY(nearest->point, heroAt().y) + out * 0.7f;
    walkWatching(byTheWall, "the shop fronts", 0.8f);
    for (const float way : {1.f, -1.f}) {
        const Vec3 end = byTheWall + along * (12 * way);
        // Halfway, the camera swings round between him and the wall.
        drag("Look pad", {way * 700, 0}, 1.2f);
        walkWatching(end, "along the shop fronts", 1);
    }
    releaseAll();
    swingRound({{0, -900}, {500, 0}, {-1000, 0}});
    shot("camera/on-foot-by-the-shops");
    const Vec3 backToTheWall = withY(nearest->point, heroAt().y) + out * 0.35f;
    walkWatching(backToTheWall, "his back to the wall", 0.45f);
    swingRound({{0, 300}});
    shot("camera/back-to-the-wall");

    // Then round the car that waits for him, the camera low and swung in against its flank.
    const Vec3 parked = car().object().position();
    const Vec3 flank = car().object().right();
    const float nearSide = dot(heroAt() - parked, flank) > 0 ? 1.f : -1.f;
    for (const float side : {nearSide, -nearSide}) {
        const Vec3 beside = withY(parked + flank * (1.6f * nearSide) + car().object().forward() * side, heroAt().y);
        walkWatching(beside, "the side of the car", 0.6f);
        swingRound({{side * 500, 300}});
    }
    shot("camera/on-foot-by-the-car");

    // Under the awning of the nearest shop, with the camera high over him and swung round.
    const city::StreetPlan& plan = city::cityPlan();
    const city::Building* shop = nullptr;
    const Vec2 here{heroAt().x, heroAt().z};
    for (const city::Building& building : plan.buildings)
        if (building.kind == city::BuildingKind::Shop &&
            (!shop || distance(building.footprint.center(), here) < distance(shop->footprint.center(), here)))
            shop = &building;
    ASSERT_TRUE(shop);
    const Vec2& outOfShop = city::headingVectors[shop->facing];
    const Vec2 underAwning =
        shop->footprint.center() + outOfShop * (std::abs(dot(outOfShop, shop->footprint.size())) / 2 + 1.2f);
    const Vec3 awning{underAwning.x, heroAt().y, underAwning.y};
    walkWatching(awning, "under the shop's awning", 0.6f);
    swingRound({{0, -900}, {600, 0}, {-1200, 0}});
    shot("camera/under-an-awning");

    // Beside the hedge round the nearest houses' lawns, the camera low and swung in against it.
    const city::Block* houses = nullptr;
    for (const city::Block& block : plan.blocks)
        if (block.use == city::Use::Houses &&
            (!houses || distance(block.lot.center(), here) < distance(houses->lot.center(), here)))
            houses = &block;
    ASSERT_TRUE(houses);
    const Vec2 hedgeSide{houses->lot.center().x, houses->lot.min.y - 0.7f};
    const Vec3 byTheHedge{hedgeSide.x, heroAt().y, hedgeSide.y};
    // Set down on the pavement a few steps along from it.
    hero->setPosition(byTheHedge + Vec3{6, 0.2f, 0});
    wait(0.5f);
    walkWatching(byTheHedge, "beside the hedge", 0.6f);
    swingRound({{0, 900}, {600, 0}, {-1200, 0}});
    shot("camera/beside-a-hedge");
    // Back beside his car, for the drive.
    hero->setPosition(parked + flank * 4.f + Vec3{0, 0.3f, 0});
    wait(0.5f);

    EXPECT_EQ(hasAny(), "") << "on foot, of " << frames << " frames";

    // At the wheel: round the block, with the traffic, past the kerbs and the shops at the corners.
    inside.clear();
    intoTheCar();
    const Vec3 parkedAt = car().object().position();
    driveThrough(blockOnTheLeft({parkedAt.x, parkedAt.z}), look);
    EXPECT_EQ(hasAny(), "") << "at the wheel, of " << frames << " frames";
    shot("camera/at-the-wheel");
}

TEST_F(CityPlaythrough, HeWalksOnTheRingRoadsOuterPavementRatherThanSinkingIntoIt) {
    reachCity();
    passIntro();
    const city::StreetPlan& plan = city::cityPlan();
    const float middle = plan.ringKerb() + city::specOf(city::RoadKind::Ring).pavement / 2;
    hero->setPose({{0, 0.5f, middle}, fromEuler(0, 90, 0)});
    camera().get<hero::PlayerCamera>()->x = 60;
    wait(1);
    const Vec3 along = heroAt() + Vec3{8, 0, 0};
    walkTowards(along, "along the pavement", [&] { return heroAt().x > along.x - 0.5f; });
    releaseAll();
    wait(0.5f);
    EXPECT_NEAR(heroAt().y, plan.kerbHeight, 0.03f) << "his soles on the paving";
    shot("city/on-the-ring-pavement");
}

TEST_F(CityPlaythrough, AWreckedCarsPanelsStayWithTheCarAndTheDoorsButtonsLeaveWithHim) {
    reachCity();
    passIntro();
    intoTheCar();
    // A car that has taken four hits already: the next wrecks it.
    Object& body = car().object();
    body.get<vehicles::DamageDetector>()->retorehitstrength(1);
    const Vec3 ahead = body.position() + body.forward() * 20.f;
    world().instantiate(Template{"Parked obstacle",
                                 [](Object& root) {
                                     root.setTag(tags::traffic);
                                     root.add<BoxCollider>(Vec3{2, 1.2f, 1}, Vec3{0, 0.6f, 0});
                                 }},
                        {.position = withY(ahead, body.position().y), .rotation = body.rotation()});
    waitUntil(
        "the last hit",
        [&] {
            setHeld("Gas", car().speed < 20);
            return openworld::openWorldManager::instance->Repair_Damaged;
        },
        12);
    releaseAll();
    wait(0.5f);
    EXPECT_TRUE(sees("Your car is wrecked"));
    hold("Brake");
    waitUntil(
        "the car to stop", [&] { return std::abs(car().speed) < 1; }, 8);
    release("Brake");
    tap("Get out");
    waitUntil(
        "him on foot", [&] { return !walker->gettingOnCar && canTap("Phone"); }, 10);
    EXPECT_FALSE(sees("Your car is wrecked")) << "the repair offer stays with the car";

    // A few steps away from the car, nothing of it is left on his screen.
    const Vec3 away = heroAt() - body.forward() * 8.f;
    walkTowards(away, "a spot away from the car", [&] { return distance(heroAt(), body.position()) > 5; });
    releaseAll();
    wait(0.5f);
    for (const char* control : {"Get in", "Customise", "Car colour"}) EXPECT_FALSE(canTap(control)) << control;
    EXPECT_FALSE(sees("Your car is wrecked"));
    shot("city/on-foot-beside-a-wreck");

    // Back in it, the offer is there again until the car is repaired.
    intoTheCar();
    EXPECT_TRUE(sees("Your car is wrecked"));
}

TEST_F(CityPlaythrough, WhatAVisitLeavesSetDoesNotReachTheNext) {
    reachCity();
    passIntro();
    intoTheCar();
    // Left in the hood view.
    tap("Camera");
    step(2);
    ASSERT_TRUE(vehicles::Zelt_Camera::camerachangebool);
    tap("Pause");
    tap("Home");
    waitForScene("menu");
    EXPECT_FALSE(vehicles::Zelt_Camera::camerachangebool) << "the menu has no car";
    reachCity(true);
    intoTheCar();
    EXPECT_FALSE(vehicles::Zelt_Camera::camerachangebool) << "the car comes back in its follow view";
}

TEST_F(CityPlaythrough, TheScreensHoldOnTheSmallestAndTheWidestScreen) {
    for (const Int2& screen : {Int2{800, 480}, Int2{2400, 1080}}) {
        options.device.screen = screen;
        if (screen.x != 800) quit();
        reachCity();
        // Only the first visit has the intro.
        if (screen.x == 800) tap("Let's go");
        wait(0.5f);
        shot(fmt::format("city-hud-{}x{}", screen.x, screen.y));
        tap("Pause");
        wait(0.2f);
        EXPECT_LT(world().time().scale(), 1.f) << "the pause holds the city";
        shot(fmt::format("city-pause-{}x{}", screen.x, screen.y));
        tap("Resume");
        EXPECT_EQ(world().time().scale(), 1.f);
        tap("Map");
        wait(1);
        EXPECT_TRUE(sees("City map"));
        shot(fmt::format("city-map-{}x{}", screen.x, screen.y));
        tap("Back");
        step(2);
        EXPECT_FALSE(sees("City map"));
        EXPECT_TRUE(canTap("Map")) << "back on the city's own screen";
    }
}

TEST_F(CityPlaythrough, InTheSeaTheWaterClosesRoundHimAndOutOfItTheCitysOwnSkyComesBack) {
    reachCity();
    passIntro();
    setSky(&openworld::SkyboxChanger::setNightMode);
    const Lighting& lighting = lightingOf(world());
    const MaterialPtr night = lighting.sky;
    ASSERT_TRUE(night && lighting.fog.enabled);
    const Ref<Object> sea = world().findByName("Underwater zone");
    ASSERT_TRUE(sea) << "the city's sea has no water to be under";
    const Ref<Object> water = sea->find("Under water");
    EXPECT_FALSE(water->isActive());

    // No jump clears the quay's railing: he is put beyond it, over the sea, and sinks.
    const city::StreetPlan& plan = city::cityPlan();
    hero->setPosition({-60, plan.waterLevel + 1, plan.water.max.y - 20});
    waitUntil(
        "he is under water", [&] { return water->isActive(); }, 3);
    EXPECT_TRUE(lighting.fog.enabled);
    EXPECT_FALSE(lighting.sky) << "under water there is no sky";
    // The light on the surface above him ripples, and the sea's waves drift.
    const Ref<MeshRenderer> waves = sea->find("Surface from below")->get<MeshRenderer>();
    const Material& seaTop = *city::cityMaterials()[city::Sea];
    const Vec2 ripple = waves->material().textureOffset(), drift = seaTop.textureOffset();
    wait(1.5f);
    EXPECT_NE(waves->material().textureOffset(), ripple);
    EXPECT_GT(seaTop.textureOffset().x, drift.x);
    shot("city-under-the-sea");

    hero->setPosition({-60, 0.5f, plan.water.max.y + 12});
    waitUntil(
        "he is out of the water", [&] { return !water->isActive(); }, 3);
    EXPECT_EQ(lighting.sky, night) << "the night sky, not the day's that the sea was built with";
    EXPECT_TRUE(lighting.fog.enabled) << "the city's haze stays on";
}

TEST_F(CityPlaythrough, LaysTheContainersAndTheWalkersOverTheCrossingsInOnlyAboveTwoGigabytes) {
    for (const int memory : {2048, 2049, 3073}) {
        options.device.memoryMb = memory;
        if (memory != 2048) quit();
        launch();
        waitForScene("menu");
        tap("Open world");
        waitForScene("openworld");
        wait(2);
        std::string loaded;
        for (const auto& scene : world().scenes().loaded()) loaded += " " + scene->name();
        std::printf("%d MB:%s\n", memory, loaded.c_str());
        EXPECT_TRUE(world().scenes().isLoaded("citytest") && world().scenes().isLoaded("sidestunts")) << memory;
        EXPECT_EQ(world().scenes().isLoaded("container_level"), memory > 2048) << memory;
        EXPECT_EQ(bool(world().findByName("containerholder")), memory > 2048) << memory;
        // The people come with the containers, and the walkers over the crossings with a gigabyte more.
        const Ref<Object> people = world().findByName(content::peopleNames::container);
        EXPECT_EQ(bool(people), memory > 2048) << memory;
        if (!people) continue;
        const Ref<Object> crossings = people->find(content::peopleNames::crossings);
        ASSERT_TRUE(crossings) << memory;
        EXPECT_EQ(crossings->isActive(), memory > 3072) << memory;
    }
}

} // namespace
} // namespace korvanta
