#pragma once

#include "platform/physics/breakable.h"
#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace audio {
class AudioSource;
}
inline namespace physics {
class Body;
}
} // namespace korvanta

namespace korvanta::vehicles {

class Zelt_CarControllerV3;

/// A player car's side of getting in and out: where the hero stands at each door, the door hinges, the seat, the door
/// sound and the views that the vehicle camera takes while he drives.
class CarComponents final : public Behaviour {
public:
    /// The vehicle camera's views of this car.
    struct CameraViewSetting {
        List<Ref<Object>> cameraViews;
        float distance = 5, height = 1, Angle = 20; ///< Metres, metres, degrees.
    };
    struct CarSounds {
        Ref<AudioSource> closeDoor, openDoor;
    };

    /// The car that started last, or the one that the hero sat down in last.
    static inline Ref<CarComponents> instance;

    Ref<Object> handleTrigger;       ///< Where the hero stands to open the left door.
    Ref<Object> handleTrigger_right; ///< And the right.
    Ref<Object> door, door_right;    ///< The hinges; their local yaw is the door's angle.
    Ref<Object> sitPoint;            ///< The driver's seat. It has one child of its own; the seated hero is the next.
    CameraViewSetting cameraViewSetting;
    Ref<Object> burnobject; ///< The nitro's burn at the exhaust, hidden until the dashboard shows it.
    bool driving = true;    ///< A driver sits in the car; cleared when the hero opens its door.
    CarSounds carSounds;
    Ref<Zelt_CarControllerV3> controller;
    Ref<Body> rb;
    Attack lastattack; ///< The blow that the car deals to a crate that it runs into.

private:
    void awake() override;
    void onTriggerEnter(Collider& other) override;
};

} // namespace korvanta::vehicles
