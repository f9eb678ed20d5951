#include "avatar/keys.h"
#include "common/tags.h"
#include "hero/locomotion/third_person_character.h"
#include "openworld/open_world_manager.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "support/playthrough.h"
#include "vehicles/registry/ai_controller.h"

#include <fmt/core.h>

namespace korvanta {
namespace {

using openworld::openWorldManager;

/// Plays the open city from the menu: on foot, at the wheel, on the map and back home.
class CityPlaythrough : public Playthrough {
protected:
    CityPlaythrough() {
        prefs().setInt(avatar::keys::creatorVisited, 1);
        prefs().setString(avatar::keys::userName, "Mira");
        prefs().setInt(avatar::keys::gender, avatar::maleCode);
        options.device.reachable = false;
    }

    void reachCity() {
        launch();
        waitForScene("menu");
        tap("Open world");
        waitForScene("openworld");
        waitUntil("the city", [&] { return bool(world().findByName("City")); });
        hero = world().findByTag(tags::playerbot);
        ASSERT_TRUE(hero);
    }

    Vec3 heroAt() const { return hero->position(); }

    Ref<Object> hero;
};

TEST_F(CityPlaythrough, WalksTheStreetPausesAndGoesHome) {
    reachCity();
    wait(1);
    const Vec3 start = heroAt();
    const Ref<Object> car = openWorldManager::instance->currentplayer;
    ASSERT_TRUE(car);
    shot("city-foot");
    moveStick({0, 1});
    wait(3);
    releaseAll();
    wait(0.5f);
    EXPECT_GT(distance(heroAt(), start), 5) << "the stick walks him down the street";

    tap("Pause");
    step(2);
    EXPECT_FLOAT_EQ(world().time().scale(), openWorldManager::pausedTimeScale);
    tap("Resume");
    step(2);
    EXPECT_FLOAT_EQ(world().time().scale(), 1);
    tap("Pause");
    tap("Home");
    waitForScene("menu");
    EXPECT_FLOAT_EQ(world().time().scale(), 1);
}

} // namespace
} // namespace korvanta
