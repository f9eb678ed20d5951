#pragma once

#include "platform/storage/data_folder.h"

namespace korvanta::avatar {

inline constexpr std::string_view saveFileName = "/Vestara.json";

/// Leaves the save file with no avatars in it. False when it cannot be written.
[[nodiscard]] bool resetSaveFile(const DataFolder& files);

} // namespace korvanta::avatar
