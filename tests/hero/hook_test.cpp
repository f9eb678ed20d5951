/*
 * Tries the grappling hook on a crate in the proving ground and checks how it shares the hero with
 * his walking and the ground reset. The fixture fits the hero with the hook and climb, places the
 * crate ahead and lets a few frames pass. A stop position decides whether the hook offers a pull,
 * a tap fires it, and walking is switched off until the crate arrives.
 */
#include "content/spider/hero_hook.h"
#include "content/spider/spider_missions.h"
#include "hero/climbing/wall_climb.h"
#include "hero/hook/grappling_hook.h"
#include "hero/locomotion/third_person_user_control.h"
#include "hero/proving_ground.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_time.h"
#include "platform/ui/graphics.h"

namespace korvanta::hero {
namespace {

/// The yard, with the hero's hook and climb, and a crate ahead of him that the hook can pull.
class HookGround : public ProvingGround {
protected:
    HookGround() {
        // Must come before hero->get<GrapplingHook>() below, since this call is what gives the
        // hero the hook. The layer passed in is the one the crate is put on.
        content::fitHeroForClimbing(*hero, camera->object(), hud, layerBit(content::spiderLayers::pullable));
        Object& crate = world.create("Crate", {0, 0, 8});
        crate.setTag("Hookable_obj").setLayer(content::spiderLayers::pullable);
        crate.add<Body>().mass = 200;
        // Tall enough, down into the ground, that the camera's aim meets it.
        crate.add<BoxCollider>(Vec3{6, 8, 1});
        // The local reference hides the member of the same name, hence this->.
        this->crate = crate;
        step(5);
        hook = hero->get<GrapplingHook>();
    }

    Ref<Object> crate;
    Ref<GrapplingHook> hook;
};

TEST_F(HookGround, OffersToPullOnlyWhatHasAPlaceToStopAndPullsItThere) {
    EXPECT_FALSE(hook->isTargeting_obj) << "with nowhere to stop, the pull would hold him for ever";
    EXPECT_FALSE(hook->hookbtn->isActive());

    const Ref<Object> stop = world.create("Stop", {0, 0, 4});
    // Giving the hook a stop is the one change made before the offer appears. The crate then
    // travels from z = 8 to z = 4.
    hook->stopposition = stop;
    step(3);
    EXPECT_TRUE(hook->isTargeting_obj);
    EXPECT_EQ(hook->hooklabel->text, GrapplingHook::pullLabel);
    tap(GrapplingHook::pullLabel);
    EXPECT_TRUE(hook->firedHook_obj);
    waitUntil(
        "the crate at its stop", [&] { return !hook->onTheHook(); }, 6);
    EXPECT_NEAR(distance(crate->position(), stop->position()), 0, 0.001f);
    EXPECT_FALSE(crate->get<BoxCollider>()->isEnabled());
    EXPECT_FALSE(hud.buttons->isActive()) << "the mission's end follows";
    EXPECT_TRUE(body->isEnabled()) << "he walks again";
}

TEST_F(HookGround, TheGroundResetLeavesAPauseAndTheHookAlone) {
    Checkwall& reset = *hero->get<Checkwall>();
    ASSERT_TRUE(reset.isEnabled());
    // The reset must not put the scale back to normal while he is simply standing on the ground.
    world.time().setScale(0.1f);
    step(5);
    EXPECT_EQ(world.time().scale(), 0.1f) << "a pause holds while he stands on the ground";
    world.time().setScale(1);

    // While the hook flies, it has his walking.
    hook->stopposition = world.create("Stop", {0, 0, 4});
    step(3);
    tap(GrapplingHook::pullLabel);
    step(3);
    ASSERT_TRUE(hook->onTheHook());
    // Both parts of his walking must stay off during the flight; if the reset switched them on, he
    // could walk while the hook pulls.
    EXPECT_FALSE(body->isEnabled());
    EXPECT_FALSE(hero->get<ThirdPersonUserControl>()->isEnabled());
}

} // namespace
} // namespace korvanta::hero
