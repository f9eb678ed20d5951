#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::garage {

/// The garage's panel for camber, wheel offset and suspension.
class detailtunecar final : public Behaviour {
public:
    static inline Ref<detailtunecar> instance;

    float FrontCamber = 0, BackCamber = 0; ///< Degrees.
    float FrontOffset = 0;
    float Frontsuspension = 0.1f;

    // Each stores the panel's values for the car on the stand.
    void saveCamber() const;
    void saveSuspension() const;

private:
    void awake() override { instance = this; }
};

} // namespace korvanta::garage
