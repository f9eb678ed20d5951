#pragma once

#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/scene/behaviour.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/storage/temporary_folder.h"

namespace korvanta::inline support {

inline constexpr float frameSeconds = 1.f / 60;

/// An empty world on a scratch data folder, with none of the game's content.
struct TestWorld {
    explicit TestWorld(DeviceProfile profile = {}, Settings given = {}, std::uint64_t seed = 1);

    void runFrames(int count, Drawing drawing = Drawing::Off);
    /// Runs that much real time at 60 frames a second.
    void run(float seconds);

    TemporaryFolder scratch;
    DataFolder files{scratch.path()};
    Preferences prefs{files};
    Settings settings;
    Input input;
    Device device;
    World world;
};

/// One line for each stop of the world; empty when there was none.
std::string describeStops(const World& world);

/// The folder that holds the built programs.
std::filesystem::path buildFolder();

} // namespace korvanta::inline support
