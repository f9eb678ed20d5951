/*
 * Puts signs, cars and cameras into a simulated world, steps it frame by frame and checks what the
 * player would see. The recogniser cases place a collider ahead of an eye and read back which
 * sprite two icons show; the wrong-way and gate cases drive the car of a SchoolStand in and out of
 * zones. The camera and turning cases need no car and use a bare TestWorld. Road styles and
 * GameControl::run live outside the tested objects, so a test sets them just before the step that
 * depends on them.
 */
#include "common/tags.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphics.h"
#include "school/school_stand.h"
#include "school/signs.h"
#include "shell/keys.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/control/game_control.h"

namespace korvanta::school {
namespace {

/// A recogniser at the origin looking along +Z, with a picture for each sign and an icon for each road style.
class SignRecogniser : public testing::Test, public SchoolStand {
protected:
    // The ten sprites share one rectangle, so their separate textures are what tells them apart.
    // shownFor depends on that when it turns a sprite back into its index.
    SignRecogniser() {
        Object& eye = world.create("Eye", {0, 1, 0});
        recogniser = eye.addWith<camerarender>([&](camerarender& r) {
            for (int k = 0; k < 10; ++k) r.signs.push_back(Sprite{std::make_shared<Texture>(), {{0, 0}, {1, 1}}});
            r.warningimage = world.create("Icon").add<ui::Image>();
            r.warningimage2 = world.create("Icon 2").add<ui::Image>();
        });
        // Both icons start hidden, so an icon found showing later was switched on by the
        // recogniser.
        recogniser->warningimage->object().setActive(false);
        recogniser->warningimage2->object().setActive(false);
    }

    /// Puts `seen` 40 m ahead and gives the sprite that each icon shows, -1 where it is hidden.
    std::pair<int, int> shownFor(std::string_view name, std::string_view tag) {
        // Same height as the eye and straight along its view, so the 3 m wide box cannot be
        // missed.
        Object& seen = world.create(name, {0, 1, 40});
        // With an empty tag the object keeps its default one, and the recogniser has only the name
        // to go by.
        if (!tag.empty()) seen.setTag(tag);
        seen.add<BoxCollider>(Vec3{3, 3, 1});
        // The icons are read after these frames with no further frame in between, so removing the
        // object cannot affect the answer.
        runFrames(2);
        seen.destroy();
        const auto index = [&](const Ref<ui::Image>& icon) {
            // -1 means hidden and -2 means visible with a sprite outside the list, so a wrong
            // picture is never mistaken for a hidden icon.
            if (!icon->object().isActiveSelf()) return -1;
            for (std::size_t k = 0; k < recogniser->signs.size(); ++k)
                if (recogniser->signs[k] == icon->sprite) return int(k);
            return -2;
        };
        return {index(recogniser->warningimage), index(recogniser->warningimage2)};
    }

    Ref<camerarender> recogniser;
};

TEST_F(SignRecogniser, ShowsTheSignAheadInTheChosenRoadStyle) {
    struct Case {
        std::string_view name, tag;
        int sprite;
    };
    // Some signs are known by name alone, such as "Stop" without a tag, and others carry a tag.
    // Red and green lights both lead to sprite 3.
    for (const Case& sign :
         {Case{"Giveway", "", 1}, Case{"Stop", "", 2}, Case{"Light", "Red", 3}, Case{"Light", "Green", 3},
          Case{"Island", "roundabout", 4}, Case{"One way", "OnewayStreet", 5}, Case{"Left", "onlyleftturn", 6},
          Case{"onlyrightturn", "", 9}}) {
        // One style is on at a time here, and the icon of the other style must stay at -1.
        prefs.setInt(shell::keys::pakistaniStyle, 1);
        prefs.setInt(shell::keys::americanStyle, 0);
        EXPECT_EQ(shownFor(sign.name, sign.tag), std::pair(sign.sprite, -1)) << sign.name << sign.tag;
        prefs.setInt(shell::keys::pakistaniStyle, 0);
        prefs.setInt(shell::keys::americanStyle, 1);
        // Hidden by hand, so that the -1 expected for the first icon does not rest on the
        // recogniser clearing what the other style showed.
        recogniser->warningimage->object().setActive(false);
        EXPECT_EQ(shownFor(sign.name, sign.tag), std::pair(-1, sign.sprite)) << sign.name << sign.tag;
        recogniser->warningimage2->object().setActive(false);
    }
    // The U-turn differs between the styles.
    prefs.setInt(shell::keys::pakistaniStyle, 1);
    // americanStyle is still 1 from the last turn of the loop, so both styles are on and a single
    // sighting fills both icons, 7 in the first and 8 in the second.
    EXPECT_EQ(shownFor("U-turn", "u_turnTrigger"), std::pair(7, 8));
    // Nothing within sight changes nothing; a plain building hides both icons.
    EXPECT_EQ(shownFor("Far", ""), std::pair(-1, -1)) << "a building hides them";
    // Called for its effect: the building has just hidden the icons, and the next check needs one
    // that is showing.
    shownFor("U-turn", "u_turnTrigger");
    // Even the near face of this box is more than 150 m from the eye. Had it been seen, it would
    // have hidden the icons as the building did.
    world.create("Beyond", {0, 1, 160}).add<BoxCollider>(Vec3{3, 3, 1});
    runFrames(2);
    EXPECT_TRUE(recogniser->warningimage->object().isActiveSelf()) << "beyond 150 m it is not seen";
}

// Goes through three visitors to the same zone in turn: a car with no respawn point set, a car
// with one, and a hero on foot. The order matters, as the respawn point stays set for the hero and
// would move him if he were treated like the car.
TEST(WrongWay, SendsTheCarBackAtOnceStandingStillAndLeavesTheHeroWhereHeIs) {
    SchoolStand stand;
    Object& zone = stand.zone("Wrong way", {0, 0, 0});
    auto& checker = zone.add<wrongwaychecker>();
    checker.wrongimage = stand.world.create("Warning");
    checker.wrongcanvas = stand.world.create("Warning canvas");
    stand.runFrames(1);
    EXPECT_EQ(wrongwaychecker::instance, Ref(checker));
    // No respawn point yet: the warning shows and nothing moves.
    stand.driveTo({0, 0, 0}, 2);
    EXPECT_THAT(stand.carObject->position(), IsNear(Vec3{0, 0, 0}, 0.01f));
    EXPECT_TRUE(checker.wrongimage->isActiveSelf());

    // Turned by 90 degrees as well as moved, so the check covers the heading and not just the
    // place.
    checker.spawnpoint = stand.world.create("Respawn", {50, 0, 10}, fromEuler(0, 90, 0));
    stand.carObject->setPosition({0, 0, 0});
    // Set to true by hand, so the false found below can only come from the respawn.
    vehicles::GameControl::run = true;
    stand.runFrames(1);
    EXPECT_THAT(stand.carObject->position(), IsNear(Vec3{50, 0, 10}, 0.01f)) << "on the first step inside";
    EXPECT_NEAR(stand.carObject->euler().y, 90, 0.1f);
    EXPECT_FALSE(vehicles::GameControl::run);
    // The car now stands 50 m away, so these frames let the zone notice that it is empty and take
    // the warning down.
    stand.runFrames(2);
    EXPECT_FALSE(checker.wrongimage->isActiveSelf()) << "left behind";

    Object& hero = stand.world.create("Hero", {0, 0, 0});
    hero.setTag(tags::playerbot);
    // Kinematic, so neither gravity nor a push can shift him and any movement would be the
    // checker's doing.
    hero.add<Body>().kinematic = true;
    hero.add<CapsuleCollider>();
    stand.runFrames(2);
    EXPECT_THAT(hero.position(), IsNear(Vec3{0, 0, 0}, 0.01f)) << "the hero on foot is not moved";
    EXPECT_TRUE(checker.wrongimage->isActiveSelf());
    EXPECT_EQ(describeStops(stand.world), "");
}

// Both gates read their state from the integer "gateclose", where 1 is closed and 0 open. One
// follows the car in and out of its zone, the other runs on time alone and stands 200 m off, away
// from the car's path.
TEST(Gates, OpenForACarAndTheSelfRunningOneCyclesEveryFourSeconds) {
    SchoolStand stand;
    StateMachine machine;
    // Starts at 1, so a 0 read later proves that a controller opened the gate.
    machine.parameters = {{"gateclose", StateMachine::Kind::Int, 1}};
    machine.layers = {{.states = {{.name = "Idle"}}}};
    const auto barrier = [&] {
        Object& bar = stand.world.create("Barrier");
        // The animator starts switched off; the gate has to enable it as well as set the
        // parameter.
        bar.add<Animator>(share(machine)).setEnabled(false);
        return Ref<Object>(bar);
    };
    auto& gate = stand.zone("Gate", {0, 0, 0}).add<gatecontroller>();
    gate.gatebar = barrier();
    auto& cycling = stand.world.create("Gate 2", {0, 0, 200}).add<gatecontroller1>();
    cycling.gatebar = barrier();
    // A child of the car, so this tagged trigger enters and leaves the gate's zone along with it.
    Object& feeler = stand.carObject->addChild("Gate feeler");
    feeler.setTag("gatecube");
    feeler.add<BoxCollider>(Vec3{2, 2, 2}).setTrigger();
    stand.runFrames(1);
    const auto closed = [](const Ref<Object>& bar) { return bar->get<Animator>()->getInt("gateclose"); };
    EXPECT_EQ(closed(cycling.gatebar), 0) << "opens at its start";
    stand.driveTo({0, 0, 0});
    EXPECT_EQ(closed(gate.gatebar), 0);
    EXPECT_TRUE(gate.gatebar->get<Animator>()->isEnabled());
    stand.driveTo({0, 0, -100});
    EXPECT_EQ(closed(gate.gatebar), 1);
    // The extra 0.1 s carries the check past the switch to closed. The 4 s that follow hold one
    // more switch, which opens the gate again.
    stand.run(4.1f);
    EXPECT_EQ(closed(cycling.gatebar), 1);
    stand.run(4);
    EXPECT_EQ(closed(cycling.gatebar), 0);
    EXPECT_EQ(describeStops(stand.world), "");
}

TEST(GateCamera, TakesTheViewFromTheFollowCameraAndGivesItBack) {
    TestWorld stand;
    // Starts in the opposite state to the follow camera, so cameraon has to change both to pass.
    // The gate's view is switched as an object, the follow camera as a component.
    const Ref<Object> gateView = stand.world.create("Gate camera").setActive(false);
    auto& follow = stand.world.create("Follow camera").add<vehicles::Zelt_Camera>();
    follow.setEnabled(true);
    auto& cameras = stand.world.create("Gate").add<gatecameracontroller>();
    cameras.camera = gateView;
    cameras.zelt = follow;
    cameras.cameraon();
    EXPECT_TRUE(gateView->isActiveSelf());
    EXPECT_FALSE(follow.isEnabled());
    cameras.cameraoff();
    EXPECT_FALSE(gateView->isActiveSelf());
    EXPECT_TRUE(follow.isEnabled());
}

TEST(SignTurn, KeepsFacingThePlayerAsHeMoves) {
    TestWorld stand;
    Object& sign = stand.world.create("Sign", {0, 2, 0});
    const Ref<Object> player = stand.world.create("Player", {0, 2, 10});
    sign.add<SIGNSLOOKAT>().player = player;
    // Both places lie in other directions than the starting one at +Z, so the sign has to turn
    // each time. For {-5, 2, -5} the offset is {-5, 0, -5}, which gives a forward of about {-0.71,
    // 0, -0.71}.
    for (const Vec3& at : {Vec3{10, 2, 0}, Vec3{-5, 2, -5}}) {
        player->setPosition(at);
        stand.runFrames(1);
        EXPECT_THAT(sign.forward(), IsNear(normalized(at - sign.position()), 1e-3f));
    }
}

} // namespace
} // namespace korvanta::school
