#pragma once

#include "avatar/keys.h"
#include "content/catalogue.h"
#include "platform/services/local_providers.h"
#include "platform/services/services.h"
#include "support/test_world.h"

namespace korvanta::inline support {

/// A world with the game's scenes, about to load the splash, for tests that look inside rather than play.
/// The player has been to the creator, and consent is not required unless `settings` says otherwise.
struct LaunchedGame : TestWorld {
    explicit LaunchedGame(DeviceProfile profile = {}, Json::Record values = {{"consent_required", false}})
        : TestWorld(std::move(profile), Settings(std::move(values))) {
        content::defineCatalogue(world);
        prefs.setInt(avatar::keys::creatorVisited, 1);
        world.scenes().load("splash");
    }

    services::LocalHost& services() { return world.system<services::Services>().local(); }
    std::string journal() {
        services().journal().flush();
        return files.read(services::Journal::fileName).value_or("");
    }
};

} // namespace korvanta::inline support
