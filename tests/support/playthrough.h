#pragma once

#include "app/game.h"
#include "platform/storage/temporary_folder.h"
#include "support/driver.h"

#include <gmock/gmock.h>

namespace korvanta::inline support {

/// The fixture of tests that play the real game, on a scratch data folder and with a fixed seed.
///
///     TEST_F(Playthrough, BuysACar) {
///         prefs().setInt(keys::money, 50000);
///         launch("MainMenu");
///         tap("Garage");
///         shot("garage/showroom");
class Playthrough : public testing::Test, public Driver {
protected:
    Playthrough();

    /// Starts the game as `options` and `hooks` say, at its beginning or in the named scene, and runs its first frame.
    void launch(std::string_view scene = {});
    /// Ends the run as a player who closes the window does.
    void quit();
    /// A new run on the same data folder.
    void restart(std::string_view scene = {});
    /// Into the menu: on a first run past the consent form, else by a new run.
    void reachMenu(bool firstRun);
    /// Watches the rewarded advert that a tap asked for to its end.
    void watchAdvert();
    /// Makes the player one who has been to the creator, named and with the look of that preset.
    void returningPlayer(std::string_view name, int preset);

    app::Game& game();
    /// Those of the running game; between runs, those that the next will find.
    Preferences& prefs();

    TemporaryFolder dataFolder;
    app::Options options;
    DeviceHooks hooks;
    std::vector<std::string> openedPages; ///< Unless the hook has been replaced.

private:
    /// The data folder while no game has it open.
    struct Stored {
        explicit Stored(const std::filesystem::path& path) : files(path) {}

        DataFolder files;
        Preferences prefs{files};
    };

    std::unique_ptr<Stored> stored;
    std::unique_ptr<app::Game> running;
};

} // namespace korvanta::inline support
