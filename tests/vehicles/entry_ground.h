#pragma once

#include "content/screens/driving/driving_screen.h"
#include "hero/proving_ground.h"
#include "vehicles/companions/recorder.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/hud/game_ui.h"
#include "vehicles/registry/ai_controller.h"

namespace korvanta::vehicles {

/// The hero's yard with two cars in it, one to get into and one parked, the driving screen beside his HUD, and the
/// open world's registry and HUD switch, as the city has them.
class EntryGround : public hero::ProvingGround {
protected:
    /// The car he gets into faces -X, its left side toward -Z; the other is parked behind him.
    static constexpr Vec3 carAt{2, 0, -5}, parkedAt{0, 0, 3};
    static constexpr float carHeading = 270;

    EntryGround();

    /// Where he stands to open the left door of `car`.
    Vec3 standPoint(const Zelt_CarControllerV3& car) const;

    Ref<Zelt_CarControllerV3> car, parked;
    Ref<DriveVehicle> walker;
    Ref<AIContoller> registry;
    Ref<GameUI> screens;
    Ref<Object> followCamera, drivingScreen;

private:
    Zelt_CarControllerV3& park(Vec3 at, float heading);
};

} // namespace korvanta::vehicles
