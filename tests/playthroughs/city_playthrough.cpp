#include "avatar/keys.h"
#include "common/tags.h"
#include "hero/camera/player_camera.h"
#include "hero/locomotion/third_person_character.h"
#include "openworld/environment/sky_modes.h"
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
    /// The sky changes by itself at random; a shot of one look asks for it, as no control does.
    void setSky(void (openworld::SkyboxChanger::*look)()) {
        (*openworld::SkyboxChanger::instance.*look)();
        wait(0.5f);
    }
    /// Swings the camera round him with the look pad, `degrees` to the right.
    void lookRound(float degrees) {
        const auto& camera = *world().find<hero::PlayerCamera>();
        drag("Look pad", {degrees / (camera.xSpeed * 0.02f * 0.1f), 0}, 0.4f);
        wait(0.6f);
    }

    Ref<Object> hero;
};

TEST_F(CityPlaythrough, WalksTheStreetPausesAndGoesHome) {
    reachCity();
    wait(1);
    const Vec3 start = heroAt();
    const Ref<Object> car = openWorldManager::instance->currentplayer;
    ASSERT_TRUE(car);
    setSky(&openworld::SkyboxChanger::setDayMode);
    lookRound(-50);
    shot("city-foot");
    moveStick({0, 1});
    wait(3);
    releaseAll();
    wait(0.5f);
    EXPECT_GT(distance(heroAt(), start), 5) << "the stick walks him down the street";
    lookRound(60);
    shot("city-day");
    setSky(&openworld::SkyboxChanger::setNightMode);
    shot("city-night");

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

TEST_F(CityPlaythrough, LaysTheContainersInOnlyAboveTwoGigabytes) {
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
    }
}

} // namespace
} // namespace korvanta
