/*
 * Puts a run of the game together from its options: they are checked first, then storage, input,
 * device and world are built in turn, and at last the opening scene is asked for. The world is
 * handed the other members, so they have to be built before it and outlive it.
 */
#include "app/game.h"

#include "content/catalogue.h"
#include "platform/core/log.h"
#include "platform/render/font.h"
#include "platform/scene/scenes.h"

#include <random>

namespace korvanta::app {

namespace {

std::filesystem::path dataPath(const Options& options) {
    return options.dataDir.empty() ? DataFolder::defaultPath() : options.dataDir;
}

/// Asked before the data folder is opened, so that a missing font or a misspelt name changes nothing.
const Options& checked(const Options& options) {
    requireFonts();
    if (options.scene.empty()) return options;
    const auto& scenes = content::allScenes();
    const auto found = std::ranges::find(scenes, options.scene, &SceneRecipe::name);
    if (found == scenes.end())
        throw LaunchError("there is no scene \"" + options.scene + "\" (korvanta-probe --list-scenes names them)");
    // A scene with reachedIn filled in depends on being entered from elsewhere; its text completes
    // the message.
    if (!found->reachedIn.empty())
        throw LaunchError("\"" + options.scene + "\" cannot be started by itself: it is " + found->reachedIn);
    return options;
}

} // namespace

// Members are built in the order the class declares them, so checked has to stay in the
// initialiser of settings, the first, to run before files opens the folder. Without a seed in the
// options the world gets a random one.
Game::Game(const Options& options, DeviceHooks hooks)
    : settings(Settings::load(dataPath(checked(options)))), files(dataPath(options)), progress(files),
      phone(options.device, std::move(hooks)),
      run({files, progress, settings, controls, phone, options.seed ? *options.seed : std::random_device{}()}) {
    log::setVerbose(options.verbose);
    content::defineCatalogue(run);

    const std::string& first = content::allScenes().front().name;
    if (options.scene.empty() || options.scene == first) {
        run.scenes().load(first);
    } else {
        // A scene other than the first skips what normally comes before it, so the run is prepared
        // before the load.
        content::prepareDirectStart(run);
        run.scenes().load(options.scene);
    }
}

} // namespace korvanta::app
