#pragma once

#include "platform/scene/resources.h"

namespace korvanta::vehicles {

/// The settings that all cars share: one asset for the whole run.
struct Zelt_Settings {
    static constexpr std::string_view path = "Zelt Assets/Zelt_Settings";

    enum class MobileController { TouchScreen, Gyro, SteeringWheel, Joystick };

    static Zelt_Settings& Instance(Resources& resources) { return resources.get<Zelt_Settings>(path); }

    MobileController mobileController = MobileController::TouchScreen;
};

} // namespace korvanta::vehicles
