#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::ui {
class Slider;
}

namespace korvanta::vehicles {
class Zelt_WheelCollider;
}

namespace korvanta::garage {

/// What the tuning panel's sliders reach, and so what a stored tuning may be.
namespace tuningRange {
inline constexpr float leastCamber = -15, mostCamber = 15;         ///< Degrees.
inline constexpr float leastSuspension = 0.1f, mostSuspension = 1; ///< Metres of travel.
inline constexpr float leastWheelSize = 1, mostWheelSize = 2.5f;   ///< The wheel models' x scale.
/// A wheel model this wide or wider was sized by hand and is left alone.
inline constexpr float handSizedWheel = 2;
/// The shared camber slider reads straight wheels strictly inside this many degrees either way.
inline constexpr float camberDeadZone = 2;
/// The left wheels sit this far across from the right ones, in metres of the offset slider.
inline constexpr float offsetSpan = 2.83f;
} // namespace tuningRange

/// The garage's panel for camber, wheel offset, wheel size and suspension of the car on the stand. Size and offset are
/// kept at once; camber and suspension after a rewarded advert, which the adverts manager pays with `saveCamber` and
/// `saveSuspension`.
class detailtunecar final : public Behaviour {
public:
    static constexpr float setUpDelay = 0.4f; ///< Seconds, for the car's wheels to be listed.

    static inline Ref<detailtunecar> instance;

    List<Ref<Object>> transformToAdd;          ///< The wheel models, 0 and 2 on the left.
    List<Ref<Object>> transformwheelscollider; ///< The wheel colliders, in the same order.
    float FrontCamber = 0, BackCamber = 0;     ///< Degrees.
    float Frontsuspension = 0.1f;              ///< Metres of travel.
    float FrontOffset = 0;
    float scaleMultiplier = 1, minScale = tuningRange::leastWheelSize, maxScale = tuningRange::mostWheelSize;
    float originalX = 0; ///< The base x of the wheels, across the car.
    float offsetX = 0, offsetXleft = 0;
    Vec3 newPosition, newPositionleft;
    bool frontcamberbool = true, backcamberbool = false;
    bool camberbool = false, suspensionbool = false;
    bool once = true, oncesize = true;
    int carnum = 0;
    Ref<ui::Slider> offsetslider;
    Ref<Object> camberpanel, suspensionsavepanel, cambersavechange, tuningpanel_open;

    // Camber
    void SetFrontCamber(float degrees);
    void SetFrontCamber_btn(float degrees);
    void SetbackCamber_btn(float degrees);
    void SetBackCamber(float degrees);
    void frontbool() { frontcamberbool = true, backcamberbool = false; }
    void backtbool() { backcamberbool = true, frontcamberbool = false; }
    void backcamber();
    void Back();
    void defaultvalues();
    // Suspension
    void suspension(float distance);
    void Backsuspension();
    void defaultsuspension();
    // Wheel size and offset
    void OnSliderValueChanged(float value);
    void OnSliderValueChanged2(float ignored);
    void ApplyOffset();
    void SetFrontOffSet(float offset);
    void SetUIelementsValues() {}

    void AssignTransforms();
    void Load();

    // Each stores the panel's values for the car on the stand.
    void saveCamber();
    void saveSuspension() const;

private:
    void awake() override;
    void onEnable() override;
    List<Ref<vehicles::Zelt_WheelCollider>> wheelsOfStand() const;
    void setCamber(bool front, float degrees);
    void setTravel(float distance);
    void sizeWheels(float scale);

    bool setUp = false;
};

/// Raises one wheel's suspension by a slider's fill, frame after frame, on the car at hand.
/// No scene places it: the wheel tuning page sets the suspension itself, once, rather than adding a slider's fill each
/// frame.
class upgradevehicle final : public Behaviour {
public:
    struct VehicleSetting {
        Ref<Object> vehicle;
        bool Bought = false;
    };
    List<VehicleSetting> vehicleSetting;
    Ref<Object> slidersusp; ///< An image whose fill is the amount.

private:
    void update() override;
};

} // namespace korvanta::garage
