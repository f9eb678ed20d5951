/*
 * Keeps track of the scene's cars and of which one the player drives, by listening to the spawn
 * and destroy events of cars, drivers and cameras. The events fill the list and the active
 * references; registering a player's car also points the known camera at it. Each update then sets
 * the dashboard's display, handles the recording and slow-motion keys, and copies the main camera
 * and the recorder's mode into public fields for others to read.
 */
#include "vehicles/scene/scene_manager.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/companions/recorder.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/dashboard/dashboard.h"
#include "vehicles/kit/ai_car_controller.h"

namespace korvanta::vehicles {

Zelt_SceneManager& Zelt_SceneManager::Instance(World& world) {
    // The found or created manager is cached, so the search through the world is not repeated
    // while the reference holds.
    if (instance) return *instance;
    if (const auto found = world.find<Zelt_SceneManager>()) return *(instance = found);
    return *(instance = world.create(holderName).add<Zelt_SceneManager>());
}

void Zelt_SceneManager::awake() {
    instance = this;
    // Taken once, on waking; releasing the slow-motion key returns to this scale, not to the one
    // in force when the key went down.
    orgTimeScale = time().scale();
    recorder = object().getOrAdd<Zelt_Recorder>();
}

void Zelt_SceneManager::onEnable() {
    Zelt_CarControllerV3::OnZeltPlayerSpawned.connect(*this, &Zelt_SceneManager::carSpawned);
    Zelt_CarControllerV3::OnZeltPlayerDestroyed.connect(*this, &Zelt_SceneManager::carDestroyed);
    Zelt_Camera::OnQuendrixCameraSpawned.connect(*this, &Zelt_SceneManager::cameraSpawned);
    Zelt_AICarController::OnZeltAISpawned.connect(*this, &Zelt_SceneManager::aiSpawned);
    Zelt_AICarController::OnZeltAIDestroyed.connect(*this, &Zelt_SceneManager::aiDestroyed);
    activePlayerCanvas = world().find<Zelt_UIDashboardDisplay>();
}

// Mirrors onEnable: an event connected there needs its disconnect here, or a disabled manager
// would still be called.
void Zelt_SceneManager::onDisable() {
    Zelt_CarControllerV3::OnZeltPlayerSpawned.disconnect(*this);
    Zelt_CarControllerV3::OnZeltPlayerDestroyed.disconnect(*this);
    Zelt_Camera::OnQuendrixCameraSpawned.disconnect(*this);
    Zelt_AICarController::OnZeltAISpawned.disconnect(*this);
    Zelt_AICarController::OnZeltAIDestroyed.disconnect(*this);
}

void Zelt_SceneManager::carSpawned(Zelt_CarControllerV3& car) {
    if (std::ranges::find(allVehicles, Ref(car)) == allVehicles.end()) allVehicles.push_back(car);
    // With the flag set, this runs for each car that spawns, so the latest one becomes the
    // player's.
    if (registerFirstVehicleAsPlayer) RegisterPlayer(car);
}

void Zelt_SceneManager::carDestroyed(Zelt_CarControllerV3& car) { std::erase(allVehicles, Ref(car)); }

void Zelt_SceneManager::aiSpawned(Zelt_AICarController& driver) {
    // A driver may have no car yet. His car joins the list once at most and is not registered as
    // the player's.
    if (driver.carController && std::ranges::find(allVehicles, driver.carController) == allVehicles.end())
        allVehicles.push_back(driver.carController);
}

void Zelt_SceneManager::aiDestroyed(Zelt_AICarController& driver) {
    if (driver.carController) std::erase(allVehicles, driver.carController);
}

void Zelt_SceneManager::cameraSpawned(Object& camera) { activePlayerCamera = camera.get<Zelt_Camera>(); }

// Leaves control and engine as they are; the longer overloads call this first and then set them.
void Zelt_SceneManager::RegisterPlayer(Zelt_CarControllerV3& car) {
    activePlayerVehicle = car;
    if (activePlayerCamera) activePlayerCamera->SetTarget(car.object());
}

void Zelt_SceneManager::RegisterPlayer(Zelt_CarControllerV3& car, bool controllable) {
    RegisterPlayer(car);
    car.canControl = controllable;
}

void Zelt_SceneManager::RegisterPlayer(Zelt_CarControllerV3& car, bool controllable, bool engineRunning) {
    RegisterPlayer(car, controllable);
    car.SetEngine(engineRunning);
}

void Zelt_SceneManager::DeRegisterPlayer() {
    // Control is taken away while the reference still leads to the car; the engine is left as it
    // is.
    if (activePlayerVehicle) activePlayerVehicle->canControl = false;
    activePlayerVehicle = {};
    if (activePlayerCamera) activePlayerCamera->RemoveTarget();
}

void Zelt_SceneManager::update() {
    using Display = Zelt_UIDashboardDisplay::DisplayType;
    // The dashboard may appear after onEnable has searched for it, so an empty reference is tried
    // again on each update.
    if (!activePlayerCanvas) activePlayerCanvas = Zelt_UIDashboardDisplay::instance;
    if (disableUIWhenNoPlayerVehicle && activePlayerCanvas &&
        activePlayerCanvas->displayType != Display::Customization) {
        // A car that is inactive or has its controller disabled counts as not driving, and the
        // display goes off. The customization display is left alone either way.
        const bool driving =
            activePlayerVehicle && activePlayerVehicle->object().isActive() && activePlayerVehicle->isEnabled();
        activePlayerCanvas->displayType = driving ? Display::Full : Display::Off;
    }
    const Zelt_Settings& settings = Zelt_Settings::Instance(resources());
    // The keyboard's own keys; with on-screen controls the dashboard's buttons carry these keys instead.
    if (settings.controllerType == Zelt_Settings::ControllerType::Keyboard) {
        if (input().wasPressed(settings.recordKB)) recorder->Record();
        if (input().wasPressed(settings.playbackKB)) recorder->Play();
        // At 0.2, one real second advances the game by a fifth of a second. The scale is restored
        // only in the frame of the release, so at other times this code leaves it alone.
        if (input().isHeld(settings.slowMotionKB))
            time().setScale(0.2f);
        else if (input().wasReleased(settings.slowMotionKB))
            time().setScale(orgTimeScale);
    }
    activeMainCamera = Camera::main(world());
    // Read after the keys, so a mode that they changed in this frame already shows.
    recordMode = recorder->mode == Zelt_Recorder::Mode::Play     ? RecordMode::Play
                 : recorder->mode == Zelt_Recorder::Mode::Record ? RecordMode::Record
                                                                 : RecordMode::Neutral;
}

} // namespace korvanta::vehicles
