#include "openworld/open_world_manager.h"

#include "vehicles/entry/drive_vehicle.h"

namespace korvanta::openworld {

void openWorldManager::updateplayer() { currentplayer = vehicles::DriveVehicle::instance->currentplayer; }

void openWorldManager::showMarkersFor(bool inVehicle) {
    if (openworldcheck) openworldcheck->setActive(inVehicle);
    if (skorvel_checkpoints) skorvel_checkpoints->setActive(!inVehicle);
}

} // namespace korvanta::openworld
