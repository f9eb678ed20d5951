#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "school/rule_triggers.h"
#include "school/school_stand.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/dashboard/dashboard.h"

#include <functional>

namespace korvanta::school {
namespace {

// The judged zone goes to `inside` and its check line to `beyond`. Zones are 4 m deep and the car
// box is 4.2 m long, so with 30 m between them the car never touches both. `away` is where the
// stand first puts the car.
constexpr Vec3 inside{0, 0, 0}, beyond{0, 0, 30}, away{0, 0, -100};

/// Which panel a rule was seen to show.
struct Panels {
    Ref<Object> plus, minus;
};

// Both panels start inactive, so one found active later was switched on during the drive.
Panels panelsOn(SchoolStand& stand) {
    Panels panels{stand.world.create("Plus"), stand.world.create("Minus")};
    panels.plus->setActive(false);
    panels.minus->setActive(false);
    return panels;
}

/// A speed-limit zone entered at one dashboard speed.
int throughLimit(SchoolStand& stand, std::string_view name, float shown) {
    // The zone's name selects the limit: "Speedlimit40" pays 30 at 39.9, while "Speedlimit45" does
    // nothing even at 90.
    auto& limit = stand.zone(name, inside).add<speed_limit_check>();
    const Panels panels = panelsOn(stand);
    limit.inlimit_speed = panels.plus;
    limit.overspeed = panels.minus;
    // This rule is fed through the dashboard's reading, not through the car's own speed, and the
    // reading has to be in place before the car enters.
    vehicles::Zelt_UIDashboardDisplay::Instance(stand.world).speed = shown;
    stand.driveTo(inside);
    stand.driveTo(away);
    return stand.score();
}

/// A give-way line met at a car speed, then its check line crossed.
int throughGiveway(SchoolStand& stand, float speed, bool fresh = false) {
    Object& zone = stand.zone("Giveway", inside);
    auto& rule = zone.add<Giveway>();
    rule.newgiveway = fresh;
    const Panels panels = panelsOn(stand);
    rule.gaveway = panels.plus;
    rule.giveway = panels.minus;
    Object& check = stand.zone("Giveway check", beyond);
    check.add<givewayline>();
    // The check line starts inactive, so it can play a part at `beyond` only if it has been
    // switched on by then.
    check.setActive(false);
    rule.checkline = check;
    // The speed is only a number for the rule to read, since the car is moved by placing it. At 49
    // the line pays 30, at 50 nothing, and at 51 the drive ends at -30.
    stand.car->speed = speed;
    stand.driveTo(inside);
    stand.driveTo(beyond);
    stand.driveTo(away);
    return stand.score();
}

/// A stop line met braking or rolling, then its check line.
int throughStop(SchoolStand& stand, bool brake) {
    auto& rule = stand.zone("Stop", inside).add<Stopsgin>();
    const Panels panels = panelsOn(stand);
    rule.Stoppointsplus = panels.plus;
    rule.stoppointMins = panels.minus;
    Object& check = stand.zone("Stop check", beyond);
    check.add<CHECKSTOPLINE>();
    check.setActive(false);
    rule.checkline = check;
    stand.car->speed = brake ? 3 : 20;
    stand.car->brakeInput = brake ? 1 : 0;
    // Six frames on the line instead of the usual three: braking must pay 30 once, however many
    // steps the car stays.
    stand.driveTo(inside, 6);
    // The brake is released before the check line, so the 30 earned by braking must survive a pass
    // over `beyond` without it.
    stand.car->brakeInput = 0;
    stand.driveTo(beyond);
    stand.driveTo(away);
    return stand.score();
}

/// A classic signal met rolling; the check line is crossed in the left lane, which is then left.
int throughSignalFromLeftLane(SchoolStand& stand, int& beforeLeaving) {
    auto& rule = stand.zone("Signal", inside).add<signalpoints>();
    Object& check = stand.zone("Signal check", beyond);
    check.add<CHECKSTOPLINE1>();
    check.setActive(false);
    rule.checkline = check;
    // The lane shares its place with the check line, so a single move puts the car in both.
    stand.zone("Left lane", beyond).add<leftlanetrigger>();
    stand.car->speed = 20;
    stand.driveTo(inside);
    stand.driveTo(beyond);
    // Read while the car is still in the lane. The penalty waits for the exit: the score is 0 here
    // and -50 after the drive to `away`.
    beforeLeaving = stand.score();
    stand.driveTo(away);
    return stand.score();
}

/// Two passes over a no-crossing line set up with one flag.
int twiceOverLine(SchoolStand& stand, bool dontpass) {
    auto& line = stand.zone("Line", inside).addWith<dont_cross>([&](dont_cross& rule) {
        // Exactly one of the two flags is set. With `dontpass` each pass costs 30, so two make
        // -60; with `pass` each earns 30, so two make 60.
        rule.dontpass = dontpass;
        rule.pass = !dontpass;
    });
    (void)line;
    for (int pass = 0; pass < 2; ++pass) {
        stand.driveTo(inside);
        // Leaving between the passes makes the second one a new entry instead of a longer stay.
        stand.driveTo(away);
    }
    return stand.score();
}

/// Two passes over a crossing point, with people on the crossing or not.
int twiceOverCrossing(SchoolStand& stand, bool people) {
    auto& point = stand.zone("Crossing point", inside).add<ped_points>();
    const Panels panels = panelsOn(stand);
    point.pedpointsplus = panels.plus;
    point.pedpointMins = panels.minus;
    // Set before the car arrives, as it decides the sign of the result: each pass gives 50 on a
    // clear crossing and -50 on a busy one.
    check_crossing::inped = people;
    stand.runFrames(1);
    for (int pass = 0; pass < 2; ++pass) {
        stand.driveTo(inside);
        stand.driveTo(away);
    }
    // Left at true, the flag would make the crossing look busy to the cases that follow.
    check_crossing::inped = false;
    return stand.score();
}

/// Two passes over a crossing point set up for one kind of pass: it judges once.
int twiceOverPoint(SchoolStand& stand, bool cross) {
    auto& point = stand.zone("Point", inside).addWith<pedestiran_point>([&](pedestiran_point& rule) {
        // `cross` and `stopcross` are opposites, worth 50 and -50. Two passes still give only 50
        // or -50, where a point that judged each pass would reach 100 or -100.
        rule.cross = cross;
        rule.stopcross = !cross;
    });
    (void)point;
    for (int pass = 0; pass < 2; ++pass) {
        stand.driveTo(inside);
        stand.driveTo(away);
    }
    return stand.score();
}

// One row of the table: `drive` plays the situation on the stand it is given and returns the
// score, and `what` names the row when a check fails.
struct RuleCase {
    std::string_view what;
    std::function<int(SchoolStand&)> drive;
    int score;
};

// The rows pin down open and closed ends. For "Speedlimit40" the paying band excludes both 30 and
// 40, and the penalty starts above 49, so 40 and 49 both give 0 while 39.9 gives 30 and 49.1 gives
// -30.
TEST(RuleTriggers, ScoreOnTheirBoundaries) {
    const std::vector<RuleCase> cases{
        {"40 at 40 is not inside the band", [](auto& s) { return throughLimit(s, "Speedlimit40", 40); }, 0},
        {"40 just under 40", [](auto& s) { return throughLimit(s, "Speedlimit40", 39.9f); }, 30},
        {"40 at 30 is not inside the band", [](auto& s) { return throughLimit(s, "Speedlimit40", 30); }, 0},
        {"40 at 49 is not over", [](auto& s) { return throughLimit(s, "Speedlimit40", 49); }, 0},
        {"40 just over 49", [](auto& s) { return throughLimit(s, "Speedlimit40", 49.1f); }, -30},
        {"80's band starts at 35", [](auto& s) { return throughLimit(s, "Speedlimit80", 35.5f); }, 30},
        {"100 over 109", [](auto& s) { return throughLimit(s, "Speedlimit100", 110); }, -30},
        {"a zone of no limit's name", [](auto& s) { return throughLimit(s, "Speedlimit45", 90); }, 0},
        {"give way at 49", [](auto& s) { return throughGiveway(s, 49); }, 30},
        {"give way at exactly 50", [](auto& s) { return throughGiveway(s, 50); }, 0},
        {"give way at 51, then its check line", [](auto& s) { return throughGiveway(s, 51); }, -30},
        {"a new give way never judges", [](auto& s) { return throughGiveway(s, 20, true); }, 0},
        {"stop braking, once for many steps", [](auto& s) { return throughStop(s, true); }, 30},
        {"stop rolling on, then its check line", [](auto& s) { return throughStop(s, false); }, -30},
        {"signal run from the left lane",
         [](auto& s) {
             // This row needs a check halfway, so it takes the score from inside the lane through
             // `before` and returns only the final one.
             int before = 0;
             const int after = throughSignalFromLeftLane(s, before);
             EXPECT_EQ(before, 0) << "no penalty while in the left lane";
             return after;
         },
         -50},
        {"a solid line twice", [](auto& s) { return twiceOverLine(s, true); }, -60},
        {"a broken line twice", [](auto& s) { return twiceOverLine(s, false); }, 60},
        {"a clear crossing twice", [](auto& s) { return twiceOverCrossing(s, false); }, 100},
        {"a busy crossing twice", [](auto& s) { return twiceOverCrossing(s, true); }, -100},
        {"a point set for a pass, twice", [](auto& s) { return twiceOverPoint(s, true); }, 50},
        {"a point set for a stop, twice", [](auto& s) { return twiceOverPoint(s, false); }, -50},
    };
    for (const RuleCase& rule : cases) {
        // Built inside the loop, so each row starts from its own world and score.
        SchoolStand stand;
        EXPECT_EQ(rule.drive(stand), rule.score) << rule.what;
        // A matching score is not enough; the world must also report no stop.
        EXPECT_EQ(describeStops(stand.world), "") << rule.what;
    }
}

// Each block has its own stand, which is gone before the next block builds one.
TEST(RuleTriggers, ShowTheirPanelsAndGoOnceTheyHaveJudged) {
    {
        // Within the band and then too fast, in one stay: both panels, net nothing.
        SchoolStand stand;
        auto& limit = stand.zone("Speedlimit60", inside).add<speed_limit_check>();
        const Panels panels = panelsOn(stand);
        limit.inlimit_speed = panels.plus;
        limit.overspeed = panels.minus;
        auto& dashboard = vehicles::Zelt_UIDashboardDisplay::Instance(stand.world);
        dashboard.speed = 45;
        stand.driveTo(inside);
        EXPECT_EQ(stand.score(), 30);
        dashboard.speed = 70;
        // The car is put where it already is. That is no new entry, only more frames in which the
        // rule can see 70 instead of 45; the -30 then cancels the earlier 30.
        stand.driveTo(inside);
        EXPECT_EQ(stand.score(), 0);
        EXPECT_TRUE(panels.plus->isActiveSelf());
        EXPECT_TRUE(panels.minus->isActiveSelf());
        stand.driveTo(away);
        dashboard.speed = 45;
        stand.driveTo(inside);
        EXPECT_EQ(stand.score(), 0) << "leaving re-opens nothing";
        // Opens the rule for another judgement. Without this call the same entry at 45 gave
        // nothing, and after it the entry pays 30 again.
        limit.boolvalue();
        stand.driveTo(inside);
        EXPECT_EQ(stand.score(), 30);
    }
    {
        // Exactly 50 at a give way: no panel, and the line still leaves the road.
        SchoolStand stand;
        Object& zone = stand.zone("Giveway", inside);
        auto& rule = zone.add<Giveway>();
        const Panels panels = panelsOn(stand);
        rule.gaveway = panels.plus;
        rule.giveway = panels.minus;
        stand.car->speed = 50;
        stand.driveTo(inside);
        stand.run(0.5f);
        EXPECT_FALSE(panels.plus->isActiveSelf());
        EXPECT_FALSE(panels.minus->isActiveSelf());
        EXPECT_FALSE(zone.get<Collider>()->isEnabled()) << "it judges no more";
    }
    {
        // A stop line judges for three seconds after the first step that asked for its removal, then leaves the road;
        // a check line crossed later still costs.
        SchoolStand stand;
        Object& zone = stand.zone("Stop", inside);
        auto& rule = zone.add<Stopsgin>();
        Object& check = stand.zone("Stop check", beyond);
        check.add<CHECKSTOPLINE>();
        check.setActive(false);
        rule.checkline = check;
        // Slow, but with no brake pressed, so this counts as rolling over the line.
        stand.car->speed = 4;
        stand.driveTo(inside);
        // Still within the three seconds, so the collider must be on; the further second below
        // takes the total past them.
        stand.run(2.5f);
        EXPECT_TRUE(zone.get<Collider>()->isEnabled());
        stand.run(1);
        EXPECT_FALSE(zone.get<Collider>()->isEnabled());
        EXPECT_TRUE(check.isActiveSelf()) << "rolled over it";
        stand.driveTo(beyond);
        stand.driveTo(away);
        EXPECT_EQ(stand.score(), -30);
    }
}

// Moves a walker along z from -10 over the crossing at 0 to 10, then back. The area reaches 2 m to
// either side and the walker's radius is 0.4 m, so at 10 m it is clearly off.
TEST(Crossings, MarkPeopleOnTheCrossingAndPayOnceTheyAreOver) {
    SchoolStand stand;
    Object& crossing = stand.zone("Crossing", {20, 0, 0});
    // The outer zone keeps this tag throughout. The area below it has a trigger of its own, and
    // its tag changes: "cross_people" while the walker is on it, "crossed" afterwards.
    crossing.setTag("check_cross");
    Object& area = crossing.addChild("People on the crossing");
    area.add<BoxCollider>(Vec3{4, 2, 4}, Vec3{0, 1, 0}).setTrigger();
    area.addChild("Walkway");
    crossing.addChild("Stripes");
    Object& wait = crossing.addChild("Do not cross");
    wait.setActive(false);
    const MaterialPtr sign = litMaterial();
    const TexturePtr go = std::make_shared<Texture>(), stop = std::make_shared<Texture>();
    Object& walker = stand.world.create("Walker", {20, 0, -10});
    walker.add<Body>().kinematic = true;
    walker.add<SphereCollider>(0.4f, Vec3{0, 1, 0});
    auto& watch = walker.addWith<check_crossing>([&](check_crossing& w) {
        w.obj = sign;
        w.green = go;
        w.red = stop;
        w.pedpointsplus = stand.world.create("Plus");
    });
    stand.runFrames(2);

    walker.setPosition({20, 0, 0});
    stand.runFrames(2);
    EXPECT_TRUE(check_crossing::inped);
    EXPECT_TRUE(wait.isActiveSelf());
    EXPECT_TRUE(area.hasTag("cross_people"));
    EXPECT_EQ(sign->texture(), go);

    walker.setPosition({20, 0, 10});
    stand.runFrames(2);
    EXPECT_FALSE(check_crossing::inped);
    EXPECT_FALSE(area.isActiveSelf()) << "put away for a moment";
    EXPECT_TRUE(area.hasTag("crossed"));
    EXPECT_EQ(sign->texture(), stop);
    EXPECT_EQ(stand.score(), 50) << "once they are over";
    // Long enough for the area to come back and the "Do not cross" object to be hidden, which
    // makes the crossing ready for the second walk.
    stand.run(0.6f);
    EXPECT_TRUE(area.isActiveSelf());
    EXPECT_FALSE(wait.isActiveSelf());

    // Back again: the crossing is marked once more, and the watcher has paid already.
    walker.setPosition({20, 0, 0});
    stand.runFrames(2);
    walker.setPosition({20, 0, -10});
    stand.runFrames(2);
    EXPECT_EQ(stand.score(), 50);
    EXPECT_EQ(describeStops(stand.world), "");
    (void)watch;
}

TEST(Crossings, TheCrossingCameraHandsBackToTheCarAndPays) {
    SchoolStand stand;
    Object& watcher = stand.zone("Crossing watch", {0, 0, 50});
    Object& carView = stand.world.create("Car camera");
    auto& carLens = carView.add<Camera>();
    // The car's lens and the canvas start switched off and the crossing camera starts on, so the
    // hand-back shows as a change in all three.
    carLens.setEnabled(false);
    auto& check = watcher.addWith<ped_check>([&](ped_check& c) {
        c.cameraplayer = carView;
        c.camera_ped = stand.world.create("Crossing camera");
        c.canvas = stand.world.create("Canvas");
        c.pedpointsplus = stand.world.create("Plus");
    });
    check.canvas->setActive(false);
    Object& people = stand.world.create("People", {0, 0, 50});
    people.setTag("PeopleSemaphore");
    people.add<Body>().kinematic = true;
    people.add<BoxCollider>(Vec3{1});
    // People start inside the watched zone. These frames let their presence register before they
    // are moved 30 m out of it.
    stand.runFrames(2);
    people.setPosition({0, 0, 80});
    stand.runFrames(2);
    EXPECT_TRUE(carLens.isEnabled());
    EXPECT_FALSE(check.camera_ped->isActiveSelf());
    EXPECT_TRUE(check.canvas->isActiveSelf());
    EXPECT_EQ(stand.score(), 50);
    // By then the watcher has put itself away, and the score must not have risen a second time.
    stand.run(7.2f);
    EXPECT_FALSE(watcher.isActiveSelf());
    EXPECT_EQ(stand.score(), 50);
    EXPECT_EQ(describeStops(stand.world), "");
}

} // namespace
} // namespace korvanta::school
