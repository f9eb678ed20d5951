#include "vehicles/control/game_control.h"

#include "platform/input/input.h"

namespace korvanta::vehicles {

void GameControl::runing() {
    *run = true;
    if (getInVehicle) getInVehicle->setActive(false);
}

void GameControl::update() {
    if (input().wasPressed(Key::F)) runing();
}

} // namespace korvanta::vehicles
