#pragma once

#include "platform/core/per_run.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/signals.h"

namespace korvanta {
inline namespace render {
class Camera;
}
inline namespace physics {
class Body;
}
inline namespace render {
class Drawable;
}
} // namespace korvanta

namespace korvanta::vehicles {

class Zelt_CarControllerV3;
class Zelt_HoodCamera;
class Zelt_WheelCamera;

/// The camera rig that follows the player's car: a chase view, a hood view, a wheel view and a finger orbit.
class Zelt_Camera final : public Behaviour {
public:
    enum class CameraMode { TPS, FPS, WHEEL, FIXED, CINEMATIC, TOP };

    static inline Ref<Zelt_Camera> instance;
    static inline Signal<Object&> OnQuendrixCameraSpawned;
    static inline PerScene<bool> camerachangebool{false}; ///< True while the hood view is on.

    bool isRendering = true;
    Ref<Zelt_CarControllerV3> playerCar;
    Ref<Body> playerRigid;
    float playerSpeed = 0; ///< km/h, smoothed.
    Vec3 playerVelocity;   ///< In the car's space.
    Ref<Camera> thisCam;
    Ref<Object> pivot;
    CameraMode cameraMode = CameraMode::TPS, lastCameraMode = CameraMode::TPS;

    bool useHoodCameraMode = true, useOrbitInTPSCameraMode = false, useOrbitInHoodCameraMode = false;
    bool useWheelCameraMode = true, useOcclusion = true, useAutoChangeCamera = false;
    LayerMask occlusionLayerMask = allLayers;
    float autoChangeCameraTimer = 0;
    int direction = 1;

    float TPSDistance = 6, TPSHeight = 2, TPSHeightDamping = 10, TPSRotationDamping = 5;
    float TPSTiltMaximum = 15, TPSTiltMultiplier = 2, TPSTiltAngle = 0, TPSPitchAngle = 7;
    float targetFieldOfView = 60, TPSMinimumFOV = 50, TPSMaximumFOV = 70, hoodCameraFOV = 54, wheelCameraFOV = 60;
    int cameraSwitchCount = 0;
    Ref<Zelt_HoodCamera> hoodCam;
    Ref<Zelt_WheelCamera> wheelCam;

    Vec3 collisionPos, collisionRot;
    float index = 0;
    Quat orbitRotation;
    float orbitX = 0, orbitY = 0, minOrbitY = -20, maxOrbitY = 80, orbitXSpeed = 7.5f, orbitYSpeed = 5;
    float orbitResetTimer = 0;
    Quat currentRotation, wantedRotation;
    float currentHeight = 0, wantedHeight = 0;
    float targetHeight = 0; ///< Of the middle of the car's body above its origin.

    void SetTarget(Object& car);
    void RemoveTarget();
    void GetTarget();
    /// The camera button: chase, hood, wheel and round again. The driver's hands follow.
    void ChangeCamera();
    void ChangeCamera(CameraMode mode) { cameraMode = mode; }
    void ToggleCamera(bool rendering) { isRendering = rendering; }
    /// A finger dragged over the driving screen by `delta` pixels.
    void OnDrag(Vec2 delta);
    void viewcam(float x, float y);
    /// Takes the chase distance and height of the open world's last stunt camera preset.
    void setdistance();
    void ResetCamera();

private:
    void awake() override;
    void onEnable() override;
    void onDisable() override { hideDriver(false); }
    void update() override;
    void lateUpdate() override;
    void nextView();
    void chase();
    void orbit();
    void hood();
    void wheel();
    void occlude();
    /// In the hood view the eyes are the driver's own, so whoever sits in the driver's seat is not drawn.
    void hideDriver(bool hide);

    std::vector<Ref<Drawable>> hiddenDriver;
};

/// Chase distance and height for one car, from its size.
class Zelt_CameraConfig final : public Behaviour {
public:
    static inline Ref<Zelt_CameraConfig> instance;

    bool automatic = true;
    float distance = 10, height = 5;

    /// Gives the active follow camera this car's distance and height.
    void SetCameraSettings();

private:
    void onEnable() override;
    void start() override { instance = this; }
};

/// Where the hood view hangs on a car.
class Zelt_HoodCamera final : public Behaviour {
public:
    Ref<Object> driverSeat; ///< Whoever sits here is left out of the view.
};

/// Where the wheel view hangs on a car.
class Zelt_WheelCamera final : public Behaviour {};

} // namespace korvanta::vehicles
