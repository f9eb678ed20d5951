#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::garage {

/// What the tuning panel's sliders reach, and so what a stored tuning may be.
namespace tuningRange {
inline constexpr float leastCamber = -15, mostCamber = 15;         ///< Degrees.
inline constexpr float leastSuspension = 0.1f, mostSuspension = 1; ///< Metres of travel.
inline constexpr float leastWheelSize = 1, mostWheelSize = 2.5f;   ///< The wheel models' x scale.
/// A wheel model this wide or wider was sized by hand and is left alone.
inline constexpr float handSizedWheel = 2;
} // namespace tuningRange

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
