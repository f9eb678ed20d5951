#include "platform/storage/settings.h"

#include "platform/core/fault.h"
#include "platform/storage/data_folder.h"

namespace korvanta::inline storage {

Settings Settings::load(const std::filesystem::path& dataFolder) {
    const std::filesystem::path path = dataFolder / "settings.json";
    if (std::error_code ignored; !std::filesystem::exists(path, ignored)) return {};
    std::optional<Json> record = Json::parse(readFile(path, 1 << 20).value_or(""));
    if (!record || !record->isRecord()) throw LaunchError(path.string() + " cannot be read as a JSON object");
    return Settings(std::move(*record));
}

} // namespace korvanta::inline storage
