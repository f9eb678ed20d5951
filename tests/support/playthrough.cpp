/*
 * Runs the real game for a test, one run at a time, over a data folder that outlasts the runs.
 * launch() builds the game and hands its world to the driver; quit() undoes both, and restart()
 * joins the two. Settings go through prefs(), which reaches the running game or, between runs,
 * opens the folder itself.
 */
#include "support/playthrough.h"
#include "avatar/keys.h"

namespace korvanta::inline support {

Playthrough::Playthrough() {
    options.dataDir = dataFolder.path();
    options.seed = 1;
    hooks.openPage = [this](const std::string& address) {
        openedPages.push_back(address);
        return true;
    };
}

void Playthrough::launch(std::string_view scene) {
    if (running) throw PlayFailure("the game is running already");
    // Closes the folder before the game opens it. A reference got from prefs() earlier is dead
    // from here on.
    stored.reset();
    options.scene = scene;
    running = std::make_unique<app::Game>(options, hooks);
    attach(&running->world());
    step();
}

void Playthrough::quit() {
    // The driver lets go of the world before the game that owns it is destroyed.
    attach(nullptr);
    running.reset();
}

void Playthrough::restart(std::string_view scene) {
    quit();
    launch(scene);
}

void Playthrough::reachMenu(bool firstRun) {
    if (firstRun) {
        launch();
        waitForControl("Accept");
        tap("Accept");
    } else {
        // Quits first, so this works with or without a game running, whereas launch() throws if
        // there is one.
        restart();
    }
    waitForScene("menu");
    step(2);
}

void Playthrough::returningPlayer(std::string_view name, int preset) {
    prefs().setInt(avatar::keys::creatorVisited, 1);
    prefs().setString(avatar::keys::userName, std::string(name));
    prefs().setInt(avatar::keys::presetNumber, preset);
}

void Playthrough::watchAdvert() {
    waitForText("Reward earned", 15);
    // Held over two steps and then released, rather than tapped.
    hold("Close");
    step(2);
    release("Close");
    step(3);
}

app::Game& Playthrough::game() {
    if (!running) throw PlayFailure("the game has not been launched");
    return *running;
}

Preferences& Playthrough::prefs() {
    if (running) return running->prefs();
    // Opened on first use and kept, so repeated calls between runs share one set of preferences.
    if (!stored) stored = std::make_unique<Stored>(options.dataDir);
    return stored->prefs;
}

} // namespace korvanta::inline support
