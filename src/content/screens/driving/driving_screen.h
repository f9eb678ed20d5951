#pragma once

#include "platform/scene/scenes.h"

namespace korvanta::vehicles {
class Zelt_Camera;
class Zelt_UIDashboardDisplay;
} // namespace korvanta::vehicles

namespace korvanta::content {

/// What a scene needs to drive a car: the kit's scene manager, the follow camera and the driving screen.
struct DrivingRig {
    vehicles::Zelt_Camera& camera;
    vehicles::Zelt_UIDashboardDisplay& dashboard;
};

/// The chase camera rig, tagged as the car camera, whose lens is the scene's main camera.
vehicles::Zelt_Camera& buildFollowCamera(Scene& scene);

/// The driving screen: gauges and lamps, the top buttons, and the controls in both road-style layouts, each with
/// buttons, tilt, wheel and stick steering.
vehicles::Zelt_UIDashboardDisplay& buildDrivingScreen(Scene& scene, vehicles::Zelt_Camera& camera);

/// The three together, with the scene manager first so that it hears of the car and the camera.
DrivingRig buildDrivingRig(Scene& scene);

} // namespace korvanta::content
