#pragma once

#include "platform/device/device.h"
#include "platform/scene/world.h"
#include "platform/storage/settings.h"

namespace korvanta::shell {

/// Opens the page whose address the settings hold under `settingName`, if they hold one.
inline void openPage(World& world, std::string_view settingName) {
    world.host().device.openPage(world.host().settings[settingName].asString());
}

} // namespace korvanta::shell
