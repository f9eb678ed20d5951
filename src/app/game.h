#pragma once

#include "app/options.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"

namespace korvanta::app {

/// One run of the whole game, as the window, the probe and the playthroughs all put it together.
/// Its first scene is loaded by the first frame.
class Game {
public:
    /// Throws a LaunchError, having changed nothing, when the game cannot start.
    explicit Game(const Options& options, DeviceHooks hooks = {});

    World& world() { return run; }
    Input& input() { return controls; }
    Device& device() { return phone; }
    Preferences& prefs() { return progress; }

private:
    Settings settings;
    DataFolder files;
    Preferences progress;
    Input controls;
    Device phone;
    World run;
};

} // namespace korvanta::app
