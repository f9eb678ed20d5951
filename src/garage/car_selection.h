#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::garage {

/// The menu's garage: the cars that can be owned and driven.
class car_selection final : public Behaviour {
public:
    struct VehicleSetting {
        Ref<Object> vehicle; ///< The showroom model, named by the car's number.
    };

    static inline Ref<car_selection> instance;

    List<VehicleSetting> vehicleSetting;

private:
    void awake() override { instance = this; }
};

} // namespace korvanta::garage
