/*
 * Sets up a world on its own temporary folder and steps it in sixtieths of a second.
 */
#include "support/test_world.h"

#include <fmt/core.h>

namespace korvanta::inline support {

// The world is declared last in the struct, so the services handed to it are built before it and
// destroyed after it.
TestWorld::TestWorld(DeviceProfile profile, Settings given, std::uint64_t seed)
    : settings(std::move(given)), device(std::move(profile)), world({files, prefs, settings, input, device, seed}) {}

void TestWorld::runFrames(int count, Drawing drawing) {
    for (int i = 0; i < count; ++i) world.runFrame(frameSeconds, drawing);
}

// Rounds to whole frames: 0.25 s runs 15.
void TestWorld::run(float seconds) { runFrames(roundToInt(seconds / frameSeconds)); }

std::string describeStops(const World& world) {
    std::string text;
    for (const Stop& stop : world.stops())
        text += fmt::format("{}.{}: {} (x{})\n", stop.component, stop.callback, stop.reason, stop.count);
    return text;
}

std::filesystem::path buildFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

} // namespace korvanta::inline support
