/*
 * Carries the state of the player's car to the screen and the driver's button presses back to the
 * car. Zelt_DashboardInputs copies the readings from the active car and turns the needles;
 * Zelt_UIDashboardDisplay, on the same object, writes those copies to the labels and lamps,
 * chooses the visible panels and moves the chase camera during a boost. Zelt_UIDashboardButton
 * changes the car directly, so its effect comes back through the next copy. The active car is
 * looked up through the scene manager each time, and unset widgets are skipped.
 */
#include "vehicles/dashboard/dashboard.h"

#include "common/scene_numbers.h"
#include "openworld/open_world_manager.h"
#include "platform/render/quality.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphics.h"
#include "shell/keys.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/companions/recorder.h"
#include "vehicles/entry/car_components.h"
#include "vehicles/scene/scene_manager.h"

#include <fmt/format.h>

namespace korvanta::vehicles {

namespace {

using Indicators = Zelt_CarControllerV3::IndicatorsOn;

/// The share of the true speed that the dashboard shows.
constexpr float shownSpeedShare = 0.87f;
constexpr float kmhToMph = 0.62f;
/// Scale of the gauges: engine speed and km/h at the end of the needle's sweep.
constexpr float rpmScale = 8000, kmhScale = 260;

/// The names of the large vehicles, whose chase distance grows from their own.
bool isLarge(const std::string& name) {
    return name == "26" || name == "28" || name == "29" || name == "30" || name == "31";
}

// Null when there is no scene manager or no active vehicle, so callers must check. Fetching it on
// each call means that a change of car is picked up at once.
Zelt_CarControllerV3* playerCar() {
    const auto manager = Zelt_SceneManager::instance;
    return manager && manager->activePlayerVehicle ? manager->activePlayerVehicle.get() : nullptr;
}

// Clamping holds the needle at its stop when a reading runs off the scale. With a sweep of 270, a
// share of 0 gives 135, 0.5 gives 0 and 1 gives -135.
void turnNeedle(const Ref<Object>& needle, float share, float sweep) {
    if (needle) needle->setLocalEuler({0, 0, sweep / 2 - clamp01(share) * sweep});
}

} // namespace

void Zelt_DashboardInputs::update() {
    Zelt_CarControllerV3* car = playerCar();
    // Without a car the last readings and needle positions stay as they were.
    if (!car) return;
    RPM = car->engineRPM;
    KMH = car->speed;
    direction = car->direction;
    Gear = car->currentGear;
    changingGear = car->changingGear;
    NGear = car->NGear;
    ABS = car->ABSAct;
    ESP = car->ESPAct;
    Park = car->handbrakeInput > 0.1f;
    Headlights = car->lowBeamHeadLightsOn || car->highBeamHeadLightsOn;
    indicators = car->indicatorsOn;
    const auto show = [](const Ref<Object>& gauge, bool used) {
        if (gauge && gauge->isActiveSelf() != used) gauge->setActive(used);
    };
    show(turboGauge, car->useTurbo);
    show(NOSGauge, car->useNOS);
    show(heatGauge, car->useEngineHeat);
    show(fuelGauge, car->useFuelConsumption);
    const bool mph = Zelt_Settings::Instance(resources()).units == Zelt_Settings::Units::MPH;
    RPMNeedleRotation = RPM / 50;
    KMHNeedleRotation = KMH * (mph ? kmhToMph : 1);
    BoostNeedleRotation = car->turboBoost;
    NoSNeedleRotation = car->NoS;
    heatNeedleRotation = car->engineHeat;
    fuelNeedleRotation = car->fuelTank;
    turnNeedle(RPMNeedle, RPM / rpmScale, needleSweep);
    turnNeedle(KMHNeedle, KMHNeedleRotation / kmhScale, needleSweep);
    turnNeedle(turboNeedle, car->turboBoost / 30, needleSweep);
    turnNeedle(NoSNeedle, car->NoS / 100, needleSweep);
    // A heat of 15 rests at the start of the sweep and 120 reaches its end.
    turnNeedle(heatNeedle, (car->engineHeat - 15) / 105, needleSweep);
    // The floor of 1 avoids dividing by zero for a car with no tank capacity.
    turnNeedle(fuelNeedle, car->fuelTank / std::max(car->fuelTankCapacity, 1.f), needleSweep);
}

// Falls back in order from the remembered dashboard to one found in the world, then to a new one
// on its own object. The result is kept in `instance`, so later calls skip the search.
Zelt_UIDashboardDisplay& Zelt_UIDashboardDisplay::Instance(World& world) {
    if (instance) return *instance;
    if (const auto found = world.find<Zelt_UIDashboardDisplay>()) return *(instance = found);
    return *(instance = world.create(Zelt_SceneManager::holderName).add<Zelt_UIDashboardDisplay>());
}

void Zelt_UIDashboardDisplay::awake() {
    instance = this;
    inputs = object().get<Zelt_DashboardInputs>();
    if (!inputs) setEnabled(false); // A bare dashboard, such as one made by Instance, stays idle.
}

// Resets the one time scale that the SlowMo button also uses, so it ends that slow motion too.
void Zelt_UIDashboardDisplay::nos_dact() {
    fast = false;
    time().setScale(1);
}

void Zelt_UIDashboardDisplay::update() {
    const int scene = scenes().active().number();
    if (scene == sceneNumbers::splash || scene == sceneNumbers::openWorld) speedBlast();
    showPanels();
}

// Eases the chase camera back during a boost and home again afterwards. For an ordinary car the
// distance grows by 5 units a second from 7 until it passes 9, then holds; after the boost it
// shrinks at the same rate and stops at 7. A large vehicle whose config says 12 works between 7
// and 14 and returns to 12.
void Zelt_UIDashboardDisplay::speedBlast() {
    const auto manager = openworld::openWorldManager::instance;
    if (!manager || !manager->currentplayer || !camera) return;
    Object& car = *manager->currentplayer;
    const float step = 5 * time().delta();
    const bool large = isLarge(car.name());
    const auto config = car.get<Zelt_CameraConfig>();
    const float base = large && config ? config->distance : 7;
    const float low = large ? base - 5 : 6.8f, high = large ? base + 2 : 9;
    const bool blasting = fast && Zelt_CarControllerV3::Instance(world()).direction >= 1;
    float& distance = camera->TPSDistance;
    if (blasting) {
        if (distance >= low && distance <= high) distance += step;
    } else if (distance > base) {
        distance = std::max(distance - step, base);
    }
    const auto show = [blasting](const Ref<Object>& effect) {
        if (effect && effect->isActiveSelf() != blasting) effect->setActive(blasting);
    };
    show(speedblast);
    if (const auto parts = car.get<CarComponents>()) show(parts->burnobject);
}

// Works the panels out afresh from displayType on each call, so changing that value is enough to
// switch them. The top buttons show in two modes, while the stored preference picks one of the two
// control layouts in Full alone.
void Zelt_UIDashboardDisplay::showPanels() {
    const bool full = displayType == DisplayType::Full, top = full || displayType == DisplayType::TopButtonsOnly;
    const bool rightHanded = prefs().getInt(shell::keys::pakistaniToggle) == 1;
    const auto show = [](const Ref<Object>& panel, bool shown) {
        if (panel && panel->isActiveSelf() != shown) panel->setActive(shown);
    };
    show(topButtons, top);
    show(controllerButtons, full && rightHanded);
    show(controllerButtonslefthand, full && !rightHanded);
    show(gauges, full);
    show(customizationMenu, displayType == DisplayType::Customization);
}

void Zelt_UIDashboardDisplay::lateUpdate() {
    if (!inputs) return;
    const bool mph = Zelt_Settings::Instance(resources()).units == Zelt_Settings::Units::MPH;
    if (RPMLabel) RPMLabel->text = fmt::format("{:.0f}", inputs->RPM);
    const float shown = inputs->KMH * shownSpeedShare;
    if (mph) {
        if (KMHLabel) KMHLabel->text = fmt::format("{:.0f}\nMPH", inputs->KMH * kmhToMph);
        if (KMHLabel_america) KMHLabel_america->text = fmt::format("{:.0f}", shown);
    } else {
        // At 100 km/h the labels read 87, because the shown share has already been applied.
        if (KMHLabel) KMHLabel->text = fmt::format("{:.0f}", shown);
        if (KMHLabel_america) KMHLabel_america->text = fmt::format("{:.0f}", shown);
        speed = shown;
    }
    // Neutral and a shift in progress are tested first, so "N" wins even while the direction is
    // -1. Forward gears count from 0, so gear 0 reads "1".
    if (GearLabel)
        GearLabel->text = inputs->NGear || inputs->changingGear ? "N"
                          : inputs->direction == -1             ? "R"
                                                                : std::to_string(inputs->Gear + 1);
    if (recordingLabel) {
        const auto manager = Zelt_SceneManager::instance;
        const auto mode = manager ? manager->recordMode : Zelt_SceneManager::RecordMode::Neutral;
        const bool neutral = mode == Zelt_SceneManager::RecordMode::Neutral;
        recordingLabel->text = neutral ? "" : mode == Zelt_SceneManager::RecordMode::Record ? "Recording" : "Playing";
        // The label should be active exactly when the mode is not neutral, so the two being equal
        // means that it needs switching.
        if (recordingLabel->object().isActiveSelf() == neutral) recordingLabel->object().setActive(!neutral);
    }
    lamps(playerCar());
}

// `car` may be null. The indicators then stay dark, and the heat, fuel and engine speed lamps keep
// their last colour, as they read the car itself.
void Zelt_UIDashboardDisplay::lamps(const Zelt_CarControllerV3* car) {
    const auto lamp = [this](const Ref<ui::Image>& image, bool lit, Color color) {
        if (image) image->color = lit ? color : lampOff;
    };
    const Color red = rgb(0xef4444), amber = rgb(0xffb020), green = rgb(0x22c55e), blue = rgb(0x4aa8ff);
    lamp(ABS, inputs->ABS, amber);
    lamp(ESP, inputs->ESP, amber);
    lamp(Park, inputs->Park, red);
    lamp(Headlights, inputs->Headlights, blue);
    // The car's own timer sets the rhythm, so both sides flash together under All.
    const bool blinkOn = car && car->indicatorTimer < 0.5f;
    const bool left = inputs->indicators == Indicators::Left || inputs->indicators == Indicators::All;
    const bool right = inputs->indicators == Indicators::Right || inputs->indicators == Indicators::All;
    lamp(leftIndicator, left && blinkOn, green);
    lamp(rightIndicator, right && blinkOn, green);
    if (!car) return;
    lamp(heatIndicator, car->engineHeat >= 100, red);
    lamp(fuelIndicator, car->fuelTank < 10, red);
    // With a maximum of 7000 the lamp lights from 6500.
    lamp(rpmIndicator, car->engineRPM >= car->maxEngineRPM - 500, red);
}

void Zelt_UIDashboardButton::OnClicked() {
    Zelt_CarControllerV3* car = playerCar();
    if (!car) return;
    switch (_buttonType) {
    case ButtonType::Start: car->StartEngine(); break;
    case ButtonType::ABS: car->ABS = !car->ABS; break;
    case ButtonType::ESP: car->ESP = !car->ESP; break;
    case ButtonType::TCS: car->TCS = !car->TCS; break;
    case ButtonType::SH: car->steeringHelper = !car->steeringHelper; break;
    case ButtonType::Headlights:
        // Presses step from off to low beam, then to low and high together, then back to off.
        if (!car->lowBeamHeadLightsOn) {
            car->lowBeamHeadLightsOn = true;
        } else if (!car->highBeamHeadLightsOn) {
            car->highBeamHeadLightsOn = true;
            animation = true;
        } else {
            car->lowBeamHeadLightsOn = car->highBeamHeadLightsOn = false;
        }
        break;
    case ButtonType::LeftIndicator: {
        // Pressing the side that is already on turns it off; from the other side or the hazard
        // lights it switches straight over.
        const bool on = car->indicatorsOn != Indicators::Left;
        car->indicatorsOn = on ? Indicators::Left : Indicators::Off;
        Zelt_CarControllerV3::Instance(world()).leftblink = on;
        break;
    }
    case ButtonType::RightIndicator: {
        const bool on = car->indicatorsOn != Indicators::Right;
        car->indicatorsOn = on ? Indicators::Right : Indicators::Off;
        car->rightblink = on;
        break;
    }
    case ButtonType::HazardLights:
        car->indicatorsOn = car->indicatorsOn == Indicators::All ? Indicators::Off : Indicators::All;
        break;
    case ButtonType::GearUp: car->GearShiftUp(); break;
    case ButtonType::GearDown: car->GearShiftDown(); break;
    case ButtonType::Low: world().system<Quality>().setLevel(1); break;
    case ButtonType::Med: world().system<Quality>().setLevel(3); break;
    case ButtonType::High: world().system<Quality>().setLevel(5); break;
    case ButtonType::SlowMo: time().setScale(time().scale() == 0.2f ? 1 : 0.2f); break;
    case ButtonType::Record: Zelt::StartStopRecord(world()); break;
    case ButtonType::Replay: Zelt::StartStopReplay(world()); break;
    case ButtonType::Neutral: Zelt::StopRecordReplay(world()); break;
    case ButtonType::Gear: break;
    }
}

// Needs a live scene manager, since the record and replay cases use it unchecked. `update` meets
// this by calling only once playerCar has found a car, which comes from that manager.
bool Zelt_UIDashboardButton::isLit(const Zelt_CarControllerV3& car) const {
    switch (_buttonType) {
    case ButtonType::ABS: return car.ABS;
    case ButtonType::ESP: return car.ESP;
    case ButtonType::TCS: return car.TCS;
    case ButtonType::SH: return car.steeringHelper;
    case ButtonType::Headlights: return car.lowBeamHeadLightsOn || car.highBeamHeadLightsOn;
    case ButtonType::LeftIndicator: return car.indicatorsOn == Indicators::Left;
    case ButtonType::RightIndicator: return car.indicatorsOn == Indicators::Right;
    case ButtonType::HazardLights: return car.indicatorsOn == Indicators::All;
    // The exact comparison relies on OnClicked setting this same literal.
    case ButtonType::SlowMo: return time().scale() == 0.2f;
    case ButtonType::Record: return Zelt_SceneManager::instance->recordMode == Zelt_SceneManager::RecordMode::Record;
    case ButtonType::Replay: return Zelt_SceneManager::instance->recordMode == Zelt_SceneManager::RecordMode::Play;
    // Buttons with no on and off state, such as the gear shifts and quality levels, count as lit.
    default: return true;
    }
}

void Zelt_UIDashboardButton::update() {
    const Zelt_CarControllerV3* car = playerCar();
    if (!car) return;
    const bool lit = isLit(*car);
    // Recolours only decorative text of size 24 or more, so other text keeps its colour. Repeating
    // it on each update lets the glyph follow changes made elsewhere, such as nos_dact resetting
    // the time scale.
    for (const Ref<ui::Text>& glyph : object().getAllInChildren<ui::Text>())
        if (glyph->decorative && glyph->size >= 24) glyph->color = lit ? rgb(0xffc533) : colors::white;
}

} // namespace korvanta::vehicles
