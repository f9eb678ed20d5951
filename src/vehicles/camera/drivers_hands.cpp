/*
 * Switches two sets of objects against each other, one for the hood view and one for the outside
 * view; it starts outside and then follows the camera's flag.
 */
#include "vehicles/camera/drivers_hands.h"

#include "vehicles/camera/follow_camera.h"

namespace korvanta::vehicles {

void activedriverhands::start() {
    instance = this;
    showView(false);
}

void activedriverhands::camerachange() { showView(Zelt_Camera::camerachangebool); }

void activedriverhands::showView(bool hood) {
    const auto show = [&](int index, bool shown) {
        if (const Ref<Object>& held = objects.at(std::size_t(index))) held->setActive(shown);
    };
    for (const int index : driversView) show(index, hood);
    for (const int index : outsideView) show(index, !hood);
    // Done last, so it stays hidden even if a view lists it.
    show(neverShown, false);
}

} // namespace korvanta::vehicles
