#pragma once

#include "platform/storage/json.h"

#include <filesystem>

namespace korvanta::inline storage {

/// The addresses, keys and remote values of "settings.json" in the data folder. The game never writes it.
class Settings {
public:
    Settings() = default;
    explicit Settings(Json record) : values(std::move(record)) {}
    /// A missing file is no settings at all; one that is not a JSON record throws a LaunchError.
    static Settings load(const std::filesystem::path& dataFolder);

    const Json& operator[](std::string_view name) const { return values[name]; }

private:
    Json values;
};

} // namespace korvanta::inline storage
