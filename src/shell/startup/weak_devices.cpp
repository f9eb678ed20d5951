/*
 * Each behaviour switches or destroys its own object when enabled, going by the stored low-end
 * flag or by the memory read at that moment.
 */
#include "shell/startup/weak_devices.h"

#include "platform/device/device.h"
#include "platform/storage/preferences.h"
#include "shell/keys.h"

namespace korvanta::shell {

void phonecheck::onEnable() {
    if (prefs().getFlag(keys::lowEndDevice)) object().destroy();
}

void Disable_onenable::onEnable() {
    if (prefs().getFlag(keys::lowEndDevice)) object().setActive(false);
}

void ramcheck::onEnable() { object().setActive(device().memoryMb() > 2048); }

} // namespace korvanta::shell
