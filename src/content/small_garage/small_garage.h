#pragma once

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/scene/scenes.h"

#include <array>

namespace korvanta::garage {
class CameraController1;
}

namespace korvanta::small_garage {
class carselection;
class paintcontroller;
class textureController;
class platecontroller;
class upgradestore;
} // namespace korvanta::small_garage

namespace korvanta::content {

/// The three-car garage of the menu: a small workshop beside the main hall, with its own stand, camera and shops.
struct SmallGarage {
    Object& holder; ///< Of the garage and its shops; the page wakes it.
    small_garage::carselection& garage;
    small_garage::paintcontroller& paint;
    small_garage::textureController& textures;
    small_garage::platecontroller& plates;
    small_garage::upgradestore& upgrades;
    garage::CameraController1& cameraRig;
    Camera& camera;
};

/// What the workshop sells, in the order of its buttons.
namespace smallGarageStock {
inline constexpr int paletteSize = 24, textureCount = 12, plateStyles = 24, engineCount = 8, hornCount = 6;
/// The flags come from the main garage's set, the first ones of it.
inline constexpr int flagCount = 16;
/// What the three cars are called on the stand, and their stat bars: speed, acceleration and handling.
inline constexpr std::string_view statNames[] = {"Speed", "Acceleration", "Handling"};

/// The factory colours of every car after its own, which comes first.
inline constexpr std::array factoryShades{Color{}, rgb(0xF4F5F7), rgb(0x22252C), rgb(0xB9C1CC)};

const List<TexturePtr>& bodyTextures();
const List<TexturePtr>& plateStyleTextures();
std::string_view textureName(int index);
std::string_view engineName(int index);
std::string_view hornName(int index);
} // namespace smallGarageStock

/// The camera's views of the workshop, as its camera rig numbers them. The rig looks the way each view does: its
/// numbers that would turn it towards the main hall's car are left out.
namespace smallGarageViews {
inline constexpr int plate = 0, main = 2, rear = 6, wheel = 8, front = 9;
}

SmallGarage buildSmallGarage(Scene& scene);

} // namespace korvanta::content
