#pragma once

#include "platform/core/per_run.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/graphics.h"
#include "vehicles/controller/car_controller.h"

namespace korvanta::vehicles {

class Zelt_Camera;

/// Reads the player's car for the gauges and turns their needles.
class Zelt_DashboardInputs final : public Behaviour {
public:
    Ref<Object> RPMNeedle, KMHNeedle, turboGauge, turboNeedle, NOSGauge, NoSNeedle, heatGauge, heatNeedle, fuelGauge,
        fuelNeedle;
    float RPMNeedleRotation = 0, KMHNeedleRotation = 0, BoostNeedleRotation = 0, NoSNeedleRotation = 0;
    float heatNeedleRotation = 0, fuelNeedleRotation = 0;
    float RPM = 0, KMH = 0;
    int direction = 1, Gear = 0;
    bool changingGear = false, NGear = false, ABS = false, ESP = false, Park = false, Headlights = false;
    Zelt_CarControllerV3::IndicatorsOn indicators = Zelt_CarControllerV3::IndicatorsOn::Off;
    /// Degrees that a needle sweeps from its rest, for the full scale of its gauge.
    float needleSweep = 240;

private:
    void update() override;
};

/// The driving screen: speed, engine speed and gear, the warning lamps, and the nitro speed blast.
class Zelt_UIDashboardDisplay final : public Behaviour {
public:
    enum class DisplayType { Full, Customization, TopButtonsOnly, Off };

    static inline Ref<Zelt_UIDashboardDisplay> instance;
    /// The dashboard found first, else a new one on a new object.
    static Zelt_UIDashboardDisplay& Instance(World& world);

    Ref<Zelt_DashboardInputs> inputs;
    DisplayType displayType = DisplayType::Full;
    Ref<Object> topButtons, controllerButtons, controllerButtonslefthand, gauges, customizationMenu;
    Ref<ui::Text> RPMLabel, KMHLabel, kmh, KMHLabel_america;
    float speed = 0; ///< What the screen shows: 87 % of the true speed.
    Ref<ui::Text> GearLabel, recordingLabel;
    Ref<ui::Image> ABS, ESP, Park, Headlights, leftIndicator, rightIndicator, heatIndicator, fuelIndicator,
        rpmIndicator;
    Ref<Object> nos, speedblast;
    Ref<Zelt_Camera> camera;
    bool fast = false;
    Ref<Object> endpointparticels, startgrid, complete_level, fx_coins;
    Color lampOff = rgb(0x5a6270, 0.6f); ///< A lamp that is dark.

    void nos_act() { fast = true; }
    void nos_dact();
    void SetDisplayType(DisplayType type) { displayType = type; }

private:
    void awake() override;
    void update() override;
    void lateUpdate() override;
    void speedBlast();
    void showPanels();
    void lamps(const Zelt_CarControllerV3* car);
};

/// A button of the dashboard: lights, blinkers, assists, gears, quality, slow motion, record and replay.
class Zelt_UIDashboardButton final : public Behaviour {
public:
    enum class ButtonType {
        Start,
        ABS,
        ESP,
        TCS,
        Headlights,
        LeftIndicator,
        RightIndicator,
        Gear,
        Low,
        Med,
        High,
        SH,
        GearUp,
        GearDown,
        HazardLights,
        SlowMo,
        Record,
        Replay,
        Neutral
    };

    static inline PerScene<bool> animation{false}; ///< Raised when the headlights go to high beam.

    ButtonType _buttonType = ButtonType::Start;

    void OnClicked();

private:
    void update() override;
    bool isLit(const Zelt_CarControllerV3& car) const;
};

} // namespace korvanta::vehicles
