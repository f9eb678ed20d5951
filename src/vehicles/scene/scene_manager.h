#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace render {
class Camera;
}
} // namespace korvanta

namespace korvanta::vehicles {

class Zelt_CarControllerV3;
class Zelt_Camera;
class Zelt_UIDashboardDisplay;
class Zelt_Recorder;
class Zelt_AICarController;

/// The car scene's one manager: the cars, the player's car, its camera and dashboard, and record and replay.
class Zelt_SceneManager final : public Behaviour {
public:
    enum class RecordMode { Neutral, Play, Record };

    /// The name of the object that an accessor makes when the scene has none of its kind.
    static constexpr std::string_view holderName = "_ZeltSceneManager";
    static inline Ref<Zelt_SceneManager> instance;
    /// The manager found first, else a new one on a new object.
    static Zelt_SceneManager& Instance(World& world);

    Ref<Zelt_CarControllerV3> activePlayerVehicle;
    Ref<Zelt_Camera> activePlayerCamera;
    Ref<Zelt_UIDashboardDisplay> activePlayerCanvas;
    Ref<Camera> activeMainCamera;
    bool registerFirstVehicleAsPlayer = true;
    bool disableUIWhenNoPlayerVehicle = false;
    Ref<Zelt_Recorder> recorder;
    RecordMode recordMode = RecordMode::Neutral;
    float orgTimeScale = 1;
    List<Ref<Zelt_CarControllerV3>> allVehicles;

    void RegisterPlayer(Zelt_CarControllerV3& car);
    void RegisterPlayer(Zelt_CarControllerV3& car, bool controllable);
    void RegisterPlayer(Zelt_CarControllerV3& car, bool controllable, bool engineRunning);
    void DeRegisterPlayer();

private:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void carSpawned(Zelt_CarControllerV3& car);
    void carDestroyed(Zelt_CarControllerV3& car);
    void aiSpawned(Zelt_AICarController& driver);
    void aiDestroyed(Zelt_AICarController& driver);
    void cameraSpawned(Object& camera);
};

} // namespace korvanta::vehicles
