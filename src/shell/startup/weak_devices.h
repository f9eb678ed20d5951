#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::shell {

/// Destroys its object on a low-end device.
/// No scene places it: the scenes leave out what a weak phone cannot carry as they are built.
class phonecheck final : public Behaviour {
    void onEnable() override;
};

/// Switches its object off on a low-end device.
/// No scene places it: the scenes leave out what a weak phone cannot carry as they are built.
class Disable_onenable final : public Behaviour {
    void onEnable() override;
};

/// Switches its object off on a device with 2048 MB of memory or less.
/// No scene places it: the scenes leave out what a small memory cannot carry as they are built.
class ramcheck final : public Behaviour {
    void onEnable() override;
};

} // namespace korvanta::shell
