#pragma once

#include "platform/scene/object.h"

namespace korvanta::vehicles {
class GameControl;
class GameUI;
} // namespace korvanta::vehicles

namespace korvanta::content {

/// The "Get in" button of the on-foot HUD, which shows while the hero stands at a car's door. Key G.
Ref<Object> buildGetInButton(Object& onFootCanvas, vehicles::GameControl& control);
/// The "Get out" button of the driving screen. Key G.
Ref<Object> buildGetOutButton(Object& drivingScreen, vehicles::GameControl& control);

/// The open world's HUD switch between the on-foot controls and the driving screen, on `holder`.
vehicles::GameUI& buildHudSwitch(Object& holder, Object& onFootCanvas, Object& drivingScreen);

} // namespace korvanta::content
