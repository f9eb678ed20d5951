#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::shell {

/// Starts the adverts on the city's boards and tells them which camera is in use. Once enabled it lasts for the run.
class InGameAdsScript final : public Behaviour {
public:
    static inline Ref<InGameAdsScript> instance;

    bool isInitialized = false;

    /// Dropped until the service has been started.
    void OnCameraChange(Ref<Object> camera);
    void StopInGameAds();

private:
    void onEnable() override;
    void InGameAdsInitialization();
};

/// Reports its camera to the in-game adverts whenever it is switched on.
/// No scene places it: the in-game adverts learn of camera changes from the vehicle control manager, and our other
/// cameras come and go by their component, or, as the stunt view does, hand back to the car's camera without being
/// switched on, which would leave the adverts looking through a hidden camera.
class CameraChangeInGameAds final : public Behaviour {
public:
    Ref<Object> _camera; ///< Its own object when left empty.

private:
    void onEnable() override;
    void DelaySet();
};

} // namespace korvanta::shell
