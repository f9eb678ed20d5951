#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::shell {

/// Destroys its object on a low-end device.
class phonecheck final : public Behaviour {
    void onEnable() override;
};

/// Switches its object off on a low-end device.
class Disable_onenable final : public Behaviour {
    void onEnable() override;
};

/// Switches its object off on a device with 2048 MB of memory or less.
class ramcheck final : public Behaviour {
    void onEnable() override;
};

} // namespace korvanta::shell
