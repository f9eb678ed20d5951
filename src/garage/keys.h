#pragma once

#include <string>

/// The preference keys of the garage. A car's own keys join its number, or its model's name, with a fixed word.
namespace korvanta::garage::keys {

inline constexpr std::string_view currentCar = "currentcar";
inline constexpr std::string_view tuningToSave = "Reward_Chamber";

inline std::string frontCamber(const std::string& model) { return model + "_FrontCamber"; }
inline std::string backCamber(const std::string& model) { return model + "_BackCamber"; }
inline std::string wheelOffset(const std::string& model) { return model + "_offset"; }
inline std::string frontHeight(const std::string& model) { return model + "_FrontHeight"; }
inline std::string camberSaved(int car) { return std::to_string(car) + "camber"; }
inline std::string suspensionSaved(int car) { return std::to_string(car) + "suspension"; }

} // namespace korvanta::garage::keys
