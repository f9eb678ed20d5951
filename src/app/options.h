#pragma once

#include "platform/device/device.h"

#include <filesystem>
#include <optional>
#include <variant>
#include <vector>

namespace korvanta::app {

/// How one run of the game is set up.
struct Options {
    std::filesystem::path dataDir; ///< Empty for the user's own.
    std::string scene;             ///< Empty for the normal start.
    std::optional<std::uint64_t> seed;
    DeviceProfile device;
    bool verbose = false;
};

/// An option that a tool has beyond the game's.
struct ExtraOption {
    std::string name;
    std::variant<bool*, int*, float*, std::string*> target;
    std::string help;
};

/// Nothing when the command line asked for the help, which has then been printed. Throws a LaunchError for a bad one.
std::optional<Options> parseOptions(int argc, const char* const* argv, const std::string& description,
                                    const std::vector<ExtraOption>& extras = {});

/// Runs a program's body. An exception becomes one line on stderr and a non-zero exit code.
int runProgram(const std::function<void()>& body);

} // namespace korvanta::app
