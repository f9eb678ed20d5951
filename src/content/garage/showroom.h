#pragma once

#include "garage/car_loaders.h"
#include "garage/car_selection.h"
#include "garage/showroom.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"

namespace korvanta::content {

/// The lit garage of the menu, with the garage's ten cars on a turntable and the camera that looks at them.
struct Showroom {
    garage::car_selection& garage;
    garage::CameraController1& cameraRig;
    Camera& camera;
    Object& pivot; ///< What dragging turns; the views and the camera hang on it.
};

/// The views of the showroom camera, by number.
namespace showroomViews {
inline constexpr int plate = 0, high = 1, frontCorner = 2, side = 3, main = 4, away = 5, rearCorner = 6, wheel = 8,
                     top = 9;
}

Showroom buildShowroom(Scene& scene);

/// Builds the car of that number as it stands on show: its controls off, its body held where it is and its engine
/// still, so no smoke.
void buildParkedCar(Object& root, int number);

} // namespace korvanta::content
