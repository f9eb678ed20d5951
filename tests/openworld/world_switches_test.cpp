/*
 * Checks the small components that switch parts of the city on and off or keep its scenery moving.
 * The switches read saved flags, the chosen level, the phone's memory or a mission in progress,
 * and the tests look at which objects are active afterwards. The water zones are tested by moving
 * a body in and out and reading the fog and sky of the scene. The wind, the scrolling textures and
 * the billboard are stepped through time and compared with the value or picture due at that
 * moment. Several components are reached through static members, which outlive a single world.
 */
#include "openworld/environment/scene_switches.h"
#include "openworld/environment/scenery_motion.h"
#include "openworld/environment/underwater.h"
#include "openworld/open_world_manager.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/lighting.h"
#include "platform/render/renderer.h"
#include "shell/keys.h"
#include "shell/menu/level_selection.h"
#include "support/world_test.h"

#include <fmt/core.h>

namespace korvanta::openworld {
namespace {

TEST(scenemanager, ShowsTheChosenStyleAndItsBridgeOnlyInBridgeLevels) {
    const struct {
        bool american, pakistani;
        int level;
        // All four objects start active, so true means either chosen or left alone, and only false
        // shows that something was switched off.
        bool americanOn, pakistaniOn, americanBridgeOn, pakistaniBridgeOn;
    } cases[] = {
        {true, false, 28, true, false, true, false},
        {true, false, 14, true, false, true, true}, // No bridge in this level: both left as they were.
        {true, true, 28, false, true, false, true}, // The Pakistani style wins.
        {false, true, 13, false, true, false, true},
        {false, false, 28, true, true, true, true}, // Nothing chosen, nothing switched.
    };
    for (const auto& c : cases) {
        TestWorld test;
        test.prefs.setFlag(shell::keys::americanStyle, c.american);
        test.prefs.setFlag(shell::keys::pakistaniStyle, c.pakistani);
        // The level number is static and outlives each world, so every case sets it anew and does
        // not rely on what an earlier test left.
        shell::Levelselection::levelnum = c.level;
        Object &american = test.world.create("american"), &pakistani = test.world.create("pakistani");
        Object &americanBridge = test.world.create("bridge"), &pakistaniBridge = test.world.create("pakbridge");
        test.world.create("styles").addWith<scenemanager>([&](scenemanager& s) {
            s.american_style = american;
            s.Pakistani_style = pakistani;
            s.AmericanBridge = americanBridge;
            s.pakbridge = pakistaniBridge;
        });
        test.runFrames(1);
        const std::string name = fmt::format("{} {} level {}", c.american, c.pakistani, c.level);
        EXPECT_EQ(american.isActive(), c.americanOn) << name;
        EXPECT_EQ(pakistani.isActive(), c.pakistaniOn) << name;
        EXPECT_EQ(americanBridge.isActive(), c.americanBridgeOn) << name;
        EXPECT_EQ(pakistaniBridge.isActive(), c.pakistaniBridgeOn) << name;
        EXPECT_EQ(describeStops(test.world), "") << name;
    }
}

TEST(scenemanager, ASceneWithoutBridgesIsFineInABridgeLevel) {
    TestWorld test;
    test.prefs.setFlag(shell::keys::americanStyle, true);
    // Level 17 calls for a bridge, but neither bridge reference is filled in. The style must still
    // be switched and no stop reported.
    shell::Levelselection::levelnum = 17;
    Object &american = test.world.create("american"), &pakistani = test.world.create("pakistani");
    test.world.create("styles").addWith<scenemanager>([&](scenemanager& s) {
        s.american_style = american;
        s.Pakistani_style = pakistani;
    });
    test.runFrames(1);
    EXPECT_FALSE(pakistani.isActive());
    EXPECT_EQ(describeStops(test.world), "");
}

TEST(checkpeople, KeepsThePedestriansAwayDuringAStuntOrARaceAndBringsThemBackOnlyWithMemoryToSpare) {
    for (const int memory : {2048, 2049}) {
        TestWorld test(DeviceProfile{.memoryMb = memory});
        auto& manager = test.world.create("manager").add<openWorldManager>();
        // Starts inactive, so finding the people active later shows that the component brought
        // them in.
        Object& people = test.world.create("people").setActive(false);
        test.world.create("check").addWith<checkpeople>([&](checkpeople& c) { c.peoplecontainer = people; });
        test.runFrames(2);
        EXPECT_EQ(people.isActiveSelf(), memory > 2048) << memory;
        // Switched on by hand because on the smaller phone they are still off, and the first
        // mission would then have nothing to hide.
        people.setActive(true);
        // Pointers to the two flags let one loop show that either mission alone hides the people
        // and that its end is enough to bring them back.
        for (bool* mission : {&manager.stuntinplay, &manager.raceinplay}) {
            *mission = true;
            test.runFrames(1);
            EXPECT_FALSE(people.isActiveSelf()) << memory;
            *mission = false;
            test.runFrames(1);
            EXPECT_EQ(people.isActiveSelf(), memory > 2048) << memory;
        }
        // The static instance must refer to the component of this world and not to the one from
        // the previous pass of the loop.
        EXPECT_EQ(checkpeople::instance.get(), test.world.find<checkpeople>().get());
    }
}

TEST(checkram, AddsThePathsOnlyAboveItsMemory) {
    // The limit itself does not count as enough: 2048 MB leaves the path off and 2049 MB adds it.
    for (const int memory : {2048, 2049}) {
        TestWorld test(DeviceProfile{.memoryMb = memory});
        Object& path = test.world.create("path").setActive(false);
        test.world.create("ram").addWith<checkram>([&](checkram& c) { c.paths = {path}; });
        test.runFrames(1);
        EXPECT_EQ(path.isActiveSelf(), memory > 2048) << memory;
    }
}

TEST(SceneHolders, SwitchTheirPartsAndTheEnvironmentComesOnAtTheStart) {
    TestWorld test;
    Object& city = test.world.create("city").setActive(false);
    Object& stunt = test.world.create("stunt");
    test.world.create("env").addWith<checksceneavailable>([&](checksceneavailable& c) { c.cityEnv = city; });
    test.world.create("stunts").addWith<activeon>([&](activeon& a) { a.stunts = {stunt}; });
    test.runFrames(1);
    EXPECT_TRUE(city.isActive());
    // These calls go through the static instances, so both holders must already be in the world.
    // The frame above has also let the city come on, which gives this call something to switch
    // off.
    checksceneavailable::instance->deactive_environment();
    activeon::instance->offlogic();
    EXPECT_FALSE(city.isActive());
    EXPECT_FALSE(stunt.isActive());
    activeon::instance->onlogic();
    EXPECT_TRUE(stunt.isActive());
    EXPECT_EQ(describeStops(test.world), "");
}

/// A zone of water four metres across at the origin, and a body that can swim into it.
struct ZoneWorld : WorldTest {
    // Works for any zone type with underwater, layers and material fields, so both kinds get
    // exactly the same set-up.
    template <class Zone> Zone& addZone() {
        return world.create("zone").addWith<Zone>([&](Zone& z) {
            z.underwater = underwater;
            z.layers = {first, second, third};
            z.material = own;
            // The word template is needed because the type of z.object() depends on Zone, and
            // without it the compiler would read the bracket as a less-than sign. The box is 4 m
            // across and reaches 2 m from the origin.
            z.object().template add<BoxCollider>(Vec3{4}).setTrigger();
        });
    }
    Object& swimmer(std::string_view tag) {
        // Begins 10 m away, well clear of the water, so that entering it is a separate step.
        Object& body = world.create("swimmer", {0, 0, 10}).setTag(tag);
        body.add<Body>().kinematic = true;
        body.add<SphereCollider>(0.5f);
        return body;
    }

    Object &underwater = world.create("underwater").setActive(false), &first = world.create("1").setActive(false),
           &second = world.create("2").setActive(false), &third = world.create("3").setActive(false);
    MaterialPtr own = skyMaterial(), other = skyMaterial({.stars = 1});
};

TEST_F(ZoneWorld, LeavingTheWaterGivesBackTheZonesOwnSkyWhateverWasBefore) {
    const struct {
        const char* zone;
        const char* tag;
        bool dives;
    } cases[] = {{"undermanag", "Player", true},
                 {"undermanag", "Playerbot", false},
                 {"wrongwaychecker1", "Player", true},
                 {"wrongwaychecker1", "Playerbot", true}};
    // The cases share one world, so each also shows that the one before left nothing on: the
    // Playerbot that does not dive must find the fog off after a Player has dived.
    for (const auto& c : cases) {
        Object& zone = std::string_view(c.zone) == "undermanag" ? addZone<undermanag>().object()
                                                                : addZone<wrongwaychecker1>().object();
        Object& body = swimmer(c.tag);
        // Differs from the zone's own material, so the check after leaving can tell whether the
        // sky was replaced by the zone's or never touched.
        lightingOf(world).sky = other;
        runFrames(2);
        body.setPosition({});
        // Setting the position only moves the body. The zone learns of it when the physics step
        // finds the overlap, so a few frames have to pass.
        runFrames(3);
        const std::string name = fmt::format("{} {}", c.zone, c.tag);
        EXPECT_EQ(underwater.isActive(), c.dives) << name;
        EXPECT_EQ(first.isActive() && second.isActive(), c.dives) << name;
        EXPECT_FALSE(third.isActive()) << name;
        EXPECT_EQ(lightingOf(world).fog.enabled, c.dives) << name;
        EXPECT_EQ(lightingOf(world).sky == nullptr, c.dives) << name;
        body.setPosition({0, 0, 10});
        runFrames(3);
        EXPECT_FALSE(underwater.isActive()) << name;
        // A body that dived leaves the zone's own sky behind, not the one that was there before. A
        // body the zone ignores leaves the earlier sky in place.
        EXPECT_EQ(lightingOf(world).sky, c.dives ? own : other) << name;
        // The zone and the body go before the next case, or the old zone would react to the next
        // swimmer as well.
        zone.destroy();
        body.destroy();
        runFrames(1);
    }
}

TEST(FlagController, TheWindCatchesUpAtOnceWhenTheFrameIsLongerThanTheTurbulenceAllows) {
    TestWorld test;
    auto& wind = test.world.create("wind").add<WindZone>();
    auto& flags = test.world.create("flags").addWith<FlagController>([](FlagController& f) {
        f.turbulenceIntensity = 100; // Unclamped, a frame of 1/60 s would carry it past its target.
    });
    test.runFrames(1);
    // No wind zone was assigned above, so the controller must have found the one in the scene by
    // itself.
    EXPECT_EQ(flags.windZone.get(), &wind);
    for (int frame = 0; frame < 60; ++frame) {
        test.runFrames(1);
        // At 100 a frame of 1/60 s gives a step of about 1.67 times the gap. Held to 1, it lands
        // on the target in every frame, even while the target moves.
        EXPECT_FLOAT_EQ(flags.currentWindStrength, flags.targetWindStrength);
        EXPECT_GE(wind.strength, flags.minWindStrength);
        EXPECT_LE(wind.strength, flags.maxWindStrength);
    }
    flags.turbulenceIntensity = 1; // Now it trails the target.
    test.run(2);
    // The wind zone is given the current strength, not the target, and the two now differ because
    // each frame covers only a small part of the gap.
    EXPECT_FLOAT_EQ(wind.strength, flags.currentWindStrength);
    EXPECT_NE(flags.currentWindStrength, flags.targetWindStrength);
}

// The renderer gets its material before the scroller is added, so the scroller finds it there from
// the start.
template <class Scroller> Ref<MeshRenderer> addScroller(World& world, const MaterialPtr& shared) {
    Object& o = world.create("scroller");
    o.add<MeshRenderer>().setMaterial(shared);
    o.add<Scroller>();
    return o.get<MeshRenderer>();
}

TEST(TextureScrollers, SharedMaterialsScrollTogetherAndOwnCopiesAlone) {
    TestWorld test;
    const MaterialPtr shared = litMaterial();
    const Ref<MeshRenderer> together[] = {addScroller<textureMoving1>(test.world, shared),
                                          addScroller<textureMoving1>(test.world, shared)};
    test.run(2);
    const float t = test.world.time().now();
    EXPECT_EQ(&together[0]->material(), &together[1]->material());
    // Two scrollers work on this one material, yet the offset is that of one: about 2 * 0.25 = 0.5
    // after two seconds, not 1.
    EXPECT_NEAR(shared->textureOffset().x, t * 0.25f, 0.02f);
    EXPECT_EQ(shared->textureOffset().y, 0);

    // Clears the offset built up so far, so that what the next scrollers show is their own
    // movement. The first pair is still in the world and goes on moving the shared material.
    shared->setTextureOffset(property::texture, {});
    const Ref<MeshRenderer> apart[] = {addScroller<textureMoving>(test.world, shared),
                                       addScroller<textureMoving>(test.world, shared),
                                       addScroller<textureoffset>(test.world, shared)};
    test.run(1);
    // Addresses are compared, since copies of one material could look alike. Each scroller here
    // must have its own, or they would push one another's texture along.
    EXPECT_NE(&apart[0]->material(), &apart[1]->material());
    EXPECT_NE(&apart[0]->material(), shared.get());
    EXPECT_GT(apart[0]->material().textureOffset().y, 0);
    EXPECT_GT(apart[2]->material().textureOffset().x, 0);
    EXPECT_EQ(apart[2]->material().textureOffset().y, 0);
    EXPECT_NE(&apart[2]->material(), shared.get());
}

TEST(TextureScrollers, CausticsWithoutARendererSwitchThemselvesOffAndTheTriggerPausesThem) {
    TestWorld test;
    auto& bare = test.world.create("bare").add<ScrollUV_Caustics>();
    Object& water = test.world.create("water");
    water.add<MeshRenderer>().setMaterial(litMaterial());
    auto& ripple = water.add<ScrollUV_Caustics>();
    test.run(0.5f);
    // The component has no renderer to scroll, so it is expected to disable itself without being
    // reported as stopped.
    EXPECT_FALSE(bare.isEnabled());
    ripple.DoActivateTrigger();
    // Keeps a copy of the offset at the moment of pausing. Half a second later it must be exactly
    // the same, which a ripple still running could not satisfy.
    const Vec2 paused = water.get<MeshRenderer>()->material().textureOffset();
    EXPECT_GT(paused.x, 0);
    test.run(0.5f);
    EXPECT_EQ(water.get<MeshRenderer>()->material().textureOffset(), paused);
    EXPECT_EQ(describeStops(test.world), "");
}

TEST(billboardanim, TurnsTheSharedMaterialThroughThreeAdvertsAndRoundAgain) {
    TestWorld test;
    const MaterialPtr face = litMaterial();
    List<TexturePtr> adverts;
    for (int i = 0; i < 3; ++i) adverts.push_back(std::make_shared<Texture>(Texture{Bitmap(Int2{2})}));
    test.world.create("billboard").addWith<billboardanim>([&](billboardanim& b) {
        b.advertise = face;
        b.advertisetexture = adverts;
        b.WaitBeforeTurnTime = 1;
    });
    // Half a second puts every later check in the middle of a turn: at 1.5, 2.5, 3.5 and 4.5 s the
    // adverts are 0, 1, 2 and 0 again. Until the first wait of 1 s is over, the material has no
    // texture.
    test.run(0.5f);
    EXPECT_EQ(face->texture(), nullptr);
    for (const int shown : {0, 1, 2, 0}) {
        test.run(1);
        EXPECT_EQ(face->texture(), adverts[shown]) << shown;
    }
}

} // namespace
} // namespace korvanta::openworld
