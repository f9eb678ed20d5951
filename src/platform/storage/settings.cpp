/*
 * Reads the settings once into a JSON record, and tells a missing file, which is allowed, from an
 * unusable one, which stops the launch with its path and the reason.
 */
#include "platform/storage/settings.h"

#include "platform/core/fault.h"
#include "platform/storage/data_folder.h"

#include <fmt/core.h>

namespace korvanta::inline storage {

namespace {

constexpr std::size_t largestFile = 1 << 20;

} // namespace

Settings Settings::load(const std::filesystem::path& dataFolder) {
    const std::filesystem::path path = dataFolder / "settings.json";
    // With the error code, a failed check does not throw but counts as a missing file.
    if (std::error_code ignored; !std::filesystem::exists(path, ignored)) return {};
    const std::optional<std::string> text = readFile(path, largestFile);
    // Set before parsing, so that valid JSON of another kind, such as a list, still has a reason
    // to show.
    std::string problem = text ? "it holds no JSON object" : "it cannot be read, or is larger than 1 MB";
    std::optional<Json> record = text ? Json::parse(*text, &problem) : std::nullopt;
    if (!record || !record->isRecord())
        throw LaunchError(fmt::format("{} cannot be read as a JSON object: {}", path.string(), problem));
    return Settings(std::move(*record));
}

} // namespace korvanta::inline storage
