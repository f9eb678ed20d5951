#include "vehicles/entry/car_components.h"

#include "platform/physics/body.h"
#include "vehicles/controller/car_controller.h"

namespace korvanta::vehicles {

void CarComponents::awake() {
    controller = get<Zelt_CarControllerV3>();
    instance = this;
    rb = get<Body>();
}

} // namespace korvanta::vehicles
