#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::parking {

/// Looks about with the mouse.
/// No scene places it: no view of this phone game looks about with the mouse.
class MouseLook1 final : public Behaviour {
public:
    enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 15, sensitivityY = 15; ///< Degrees for a unit of the mouse axis.
    float minimumY = -60, maximumY = 60;        ///< The bounds of the pitch, degrees.
    float rotationY = 0;                        ///< The pitch, degrees.

private:
    void start() override;
    void update() override;
};

} // namespace korvanta::parking
