/*
 * Turns mouse movement into rotation of the object, by yaw, pitch or both. Pitch is accumulated in
 * a field so that it can be bounded, while yaw builds on the object's current angle.
 */
#include "parking/mouse_look.h"

#include "platform/input/input.h"
#include "platform/physics/body.h"

namespace korvanta::parking {

void MouseLook1::start() {
    // Keeps physics from turning the body against the mouse.
    if (const auto body = get<Body>()) body->frozenRotation = allAxes;
}

void MouseLook1::update() {
    const Vec3 angles = object().localEuler();
    const auto pitch = [this] {
        rotationY = clamp(rotationY + input().axis("Mouse Y") * sensitivityY, minimumY, maximumY);
        // Negated for the object's angle: a stored 60 becomes -60.
        return -rotationY;
    };
    switch (axes) {
    case RotationAxes::MouseXAndY: {
        const float yaw = angles.y + input().axis("Mouse X") * sensitivityX;
        object().setLocalEuler({pitch(), yaw, 0});
        break;
    }
    case RotationAxes::MouseX: object().rotate({0, input().axis("Mouse X") * sensitivityX, 0}); break;
    case RotationAxes::MouseY: object().setLocalEuler({pitch(), angles.y, 0}); break;
    }
}

} // namespace korvanta::parking
