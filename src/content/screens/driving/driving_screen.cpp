/*
 * Builds the objects a scene needs for driving and wires them together once, at build time. The
 * camera rig comes first, because the screen's dashboard takes a reference to it. The screen then
 * adds its input reader and dashboard, and the helpers hang gauges, lamps and controls on the
 * canvas, storing references to them in those two components. The order inside the screen matters:
 * the helpers write into the dashboard, so it must exist before them, and the top buttons come
 * last because one of them calls into a finished control layout.
 */
#include "content/screens/driving/driving_screen.h"

#include "common/tags.h"
#include "content/screens/layers.h"
#include "content/screens/theme.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/dashboard/dashboard.h"
#include "vehicles/dashboard/mobile_buttons.h"
#include "vehicles/scene/scene_manager.h"

namespace korvanta::content {

namespace {

using vehicles::Zelt_DashboardInputs;
using vehicles::Zelt_MobileButtons;
using vehicles::Zelt_UIController;
using vehicles::Zelt_UIDashboardButton;
using vehicles::Zelt_UIDashboardDisplay;
using ButtonType = Zelt_UIDashboardButton::ButtonType;

/// A control that the player holds: its input rises while pressed.
Ref<Zelt_UIController> held(const ui::Widget<ui::Button>& control) { return control.add<Zelt_UIController>(); }

/// A dial with a needle that the gauge reader turns, a big reading in the middle and a note below it.
Ref<Object> dial(ui::Parent parent, std::string_view name, Ref<ui::Text>& reading, std::string_view unit,
                 Ref<Object>& needle) {
    // The face is the parent of the other parts, so the dial moves as one piece. They are added
    // from back to front: scale, needle, hub, then the texts, so that the hub covers the foot of
    // the needle.
    const auto face = ui::shape(parent, name, ui::style::Shape::GlassDisc, colors::white).size(160, 160).compact();
    ui::shape(face, "Scale", ui::style::Shape::Ring, colors::white.withAlpha(0.35f)).fill(ui::Margins::all(10));
    const auto pointer = ui::shape(face, "Needle", ui::style::Shape::Rounded, ui::style::accent).size(8, 62);
    // The pivot is the needle's foot, so that a turn swings the tip round the hub instead of
    // spinning the bar about its own middle.
    pointer.element().setPivot(ui::at::bottom);
    pointer.at(ui::at::center, {0, 0});
    // The needle goes out through the parameter, straight into the input reader's field, while the
    // face is the return value.
    needle = pointer;
    ui::shape(face, "Hub", ui::style::Shape::Disc, rgb(0x2a2f3a)).size(26, 26).at(ui::at::center);
    reading = ui::heading(face, "0").named(std::string(name) + " reading").at(ui::at::center, {0, -30});
    // A reading that grows from one digit to several stays on one line.
    reading->wraps = false;
    ui::note(face, unit).at(ui::at::bottom, {0, 12});
    return face;
}

void addGauges(Object& canvas, Zelt_UIDashboardDisplay& dashboard, Zelt_DashboardInputs& inputs) {
    // The row lays out its children in the order they are made: tachometer, readout, speedometer.
    // Moving a block here moves it on the screen.
    const auto gauges = ui::row(canvas, "Gauges").spacing(12).at(ui::at::bottom, {0, 16});
    dashboard.gauges = gauges;
    // `dial` writes through a `Ref<ui::Text>&`, so a local takes the label before the dashboard's
    // field does.
    Ref<ui::Text> rpm;
    dial(gauges, "Tachometer", rpm, "rpm", inputs.RPMNeedle);
    dashboard.RPMLabel = rpm;
    const auto middle = ui::column(gauges, "Readout").spacing(6);
    dashboard.GearLabel = ui::title(middle, "1").named("Gear");
    // Four columns and eight lamps make two rows: left, beam, handbrake and right above, then ABS,
    // ESP, heat and limiter.
    const auto lamps = ui::grid(middle, 4, {40, 40}, "Lamps");
    const auto lamp = [&](icons::Icon glyph, std::string_view name) {
        // The unlit colour is read from the dashboard, so a new lamp matches what the display
        // itself holds as "off". The lambda returns the disc's image rather than the icon's, so a
        // recolour lights the disc and leaves the glyph alone.
        const auto disc = ui::shape(lamps, name, ui::style::Shape::Disc, dashboard.lampOff).size(40, 40);
        ui::icon(disc, glyph, 26);
        return Ref<ui::Image>(*disc);
    };
    dashboard.leftIndicator = lamp(icons::turnLeft, "Left lamp");
    dashboard.Headlights = lamp(icons::headlight, "Beam lamp");
    dashboard.Park = lamp(icons::parking, "Handbrake lamp");
    dashboard.rightIndicator = lamp(icons::turnRight, "Right lamp");
    const auto worded = [&](std::string_view word) {
        const auto disc = ui::shape(lamps, std::string(word) + " lamp", ui::style::Shape::Disc, dashboard.lampOff);
        disc.size(40, 40);
        ui::note(disc, word).font(Font::Bold).textSize(18).at(ui::at::center);
        return Ref<ui::Image>(*disc);
    };
    dashboard.ABS = worded("ABS");
    dashboard.ESP = worded("ESP");
    dashboard.heatIndicator = lamp(icons::thermometer, "Heat lamp");
    dashboard.rpmIndicator = lamp(icons::speed, "Limiter lamp");
    Ref<ui::Text> speed;
    dial(gauges, "Speedometer", speed, "km/h", inputs.KMHNeedle);
    dashboard.KMHLabel = speed;
}

ui::Widget<ui::Button> topButton(ui::Parent parent, icons::Icon glyph, std::string_view name, Key key,
                                 ButtonType type) {
    // The component on the button holds its type, and the same `OnClicked` serves every button
    // made here; the type is what tells them apart. A new button therefore needs its own
    // `ButtonType`, not a new handler.
    const auto button = ui::roundButton(parent, glyph, name, 72).key(key);
    auto& rule = button.add<Zelt_UIDashboardButton>();
    rule._buttonType = type;
    button.onClick(rule, &Zelt_UIDashboardButton::OnClicked);
    return button;
}

void addTopButtons(Object& canvas, Zelt_UIDashboardDisplay& dashboard, Zelt_MobileButtons& controls) {
    const auto top = ui::row(canvas, "Top buttons").spacing(12).at(ui::at::topRight, {24, 24});
    dashboard.topButtons = top;
    topButton(top, icons::turnLeft, "Left blinker", Key::Q, ButtonType::LeftIndicator);
    topButton(top, icons::warning, "Hazard lights", Key::Z, ButtonType::HazardLights);
    topButton(top, icons::turnRight, "Right blinker", Key::E, ButtonType::RightIndicator);
    topButton(top, icons::headlight, "Lights", Key::L, ButtonType::Headlights);
    topButton(top, icons::record, "Record", Key::R, ButtonType::Record);
    topButton(top, icons::replay, "Replay", Key::P, ButtonType::Replay);
    // The camera button has no `ButtonType`: it calls the control layout directly, which is why
    // this function needs `controls`.
    ui::roundButton(top, icons::camera, "Camera", 72).key(Key::C).onClick(controls, &Zelt_MobileButtons::ChangeCamera);
    dashboard.recordingLabel = ui::label(canvas, "").named("Recording").at(ui::at::topLeft, {24, 24}).hidden();
}

/// One of the two layouts of the controls; `steeringLeft` puts the steering on the left and the pedals on the right.
Object& addControls(Object& canvas, std::string_view name, bool steeringLeft, Zelt_UIDashboardDisplay& dashboard) {
    // Runs once for each layout, so each panel has its own `Zelt_MobileButtons` with its own set
    // of widgets.
    const auto panel = ui::area(canvas, name).fill();
    auto& controls = panel.add<Zelt_MobileButtons>();
    // The two sides are mirrored by swapping corners, and the same offsets serve either one. With
    // `steeringLeft` true the arrows sit {32, 32} from the bottom left and the pedals {32, 32}
    // from the bottom right.
    const Vec2 steerSide = steeringLeft ? ui::at::bottomLeft : ui::at::bottomRight;
    const Vec2 pedalSide = steeringLeft ? ui::at::bottomRight : ui::at::bottomLeft;

    const auto arrows = ui::row(panel, "Arrows").spacing(16).at(steerSide, {32, 32});
    controls.leftButton = held(ui::pedal(arrows, icons::turnLeft, "Steer left", {120, 120}).key(Key::A).key(Key::Left));
    controls.rightButton =
        held(ui::pedal(arrows, icons::turnRight, "Steer right", {120, 120}).key(Key::D).key(Key::Right));

    // The arrows, the wheel and the stick share one corner. The wheel and the stick start hidden,
    // so the arrows are what shows first.
    const auto wheel = ui::shape(panel, "Steering wheel", ui::style::Shape::GlassDisc, colors::white).size(230, 230);
    wheel.at(steerSide, {24, 24});
    const auto rim =
        ui::shape(wheel, "Rim", ui::style::Shape::Ring, colors::white.withAlpha(0.85f)).fill(ui::Margins::all(12));
    ui::shape(rim, "Spoke", ui::style::Shape::Rounded, colors::white.withAlpha(0.85f)).size(150, 14).at(ui::at::center);
    ui::shape(rim, "Top mark", ui::style::Shape::Rounded, ui::style::accent).size(14, 30).at(ui::at::top, {0, 6});
    // Without this a drag on the wheel would fall through to the "Look around" veil that lies
    // under the controls.
    wheel->catchesPointer = true;
    controls.steeringWheel = wheel.add<vehicles::Zelt_UISteeringWheelController>();
    // The controller gets the rim, not the glass disc. The spoke and the top mark are children of
    // the rim, so they follow whatever is done to it.
    controls.steeringWheel->steeringWheelTexture = rim;
    wheel.hidden();

    const auto stick = ui::joystick(panel, "Steering stick").at(steerSide, {40, 40});
    controls.joystick = stick.add<vehicles::Zelt_UIJoystick>();
    stick.hidden();

    const auto pedals = ui::row(panel, "Pedals").spacing(14).at(pedalSide, {32, 32});
    const auto foot = [&](ui::Parent at, icons::Icon glyph, std::string_view label, Key key, Key also) {
        return held(ui::pedal(at, glyph, label, {118, 160}).key(key).key(also));
    };
    // The pedals start 32 from the bottom and are 160 high, so they end at 192; at 212 this row
    // clears them by 20.
    const auto hand = ui::row(panel, "Hand").spacing(14).at(pedalSide, {40, 212});
    const auto nitro = ui::roundButton(hand, icons::flame, "Nitro", 96).key(Key::F);
    // Press and release go to the dashboard, while the controller added below gives the same
    // button an input that rises as it is held.
    nitro.onPress(dashboard, &Zelt_UIDashboardDisplay::nos_act)
        .onRelease(dashboard, &Zelt_UIDashboardDisplay::nos_dact);
    controls.NOSButton = held(nitro);
    controls.handbrakeButton = held(ui::roundButton(hand, icons::parking, "Handbrake", 96).key(Key::Space));
    controls.brakeButton = foot(pedals, icons::down, "Brake", Key::S, Key::Down);
    controls.gasButton = foot(pedals, icons::up, "Gas", Key::W, Key::Up);
    // The wheel starts 24 from the side and is 230 wide, so it ends at 254; at 270 this button
    // stands 16 clear of it.
    controls.NOSButtonSteeringWheel =
        held(ui::roundButton(panel, icons::flame, "Wheel nitro", 96).key(Key::F).at(steerSide, {270, 40}).hidden());
    controls.NOSButton->object().setActive(false);
    return panel.object();
}

} // namespace

vehicles::Zelt_Camera& buildFollowCamera(Scene& scene) {
    // The follow component sits on the rig and the camera on the lens, with the pivot between
    // them, so the view can be swung about the pivot without turning the rig. A search by the car
    // camera's tag finds the rig, one by the main tag finds the lens.
    Object& rig = scene.create("Follow Camera");
    rig.setTag(tags::carCamera);
    Object& pivot = rig.addChild("Pivot");
    Object& lens = pivot.addChild("Lens");
    lens.setTag(Camera::mainTag);
    auto& camera = lens.add<Camera>();
    camera.fieldOfView = 60;
    camera.farClip = 900;
    lens.add<AudioListener>();
    return rig.addWith<vehicles::Zelt_Camera>([&](vehicles::Zelt_Camera& follow) {
        follow.thisCam = camera;
        follow.pivot = pivot;
        follow.useOrbitInTPSCameraMode = true; // A finger on the empty screen swings the chase view round.
    });
}

vehicles::Zelt_UIDashboardDisplay& buildDrivingScreen(Scene& scene, vehicles::Zelt_Camera& camera) {
    const auto canvas = ui::screen(scene, "Driving screen", layers::controls);
    Object& root = canvas.object();
    // Made first, so that it lies under everything else and gets just the touches that no control
    // above it catches.
    ui::veil(root, "Look around", colors::clear).add<vehicles::Zelt_UIDrag>();
    const auto blast = ui::veil(root, "Speed blast", ui::style::accent.withAlpha(0.08f));
    // The blast covers the whole screen, so it must let touches through or it would block looking
    // around while it shows.
    blast->catchesPointer = false;
    blast.hidden();
    auto& inputs = root.add<Zelt_DashboardInputs>();
    auto& dashboard = root.addWith<Zelt_UIDashboardDisplay>([&](Zelt_UIDashboardDisplay& display) {
        display.inputs = inputs;
        display.camera = camera;
        display.speedblast = blast;
    });
    addGauges(root, dashboard, inputs);
    dashboard.controllerButtonslefthand = addControls(root, "Left-hand controls", true, dashboard);
    dashboard.controllerButtons = addControls(root, "Right-hand controls", false, dashboard);
    // This must follow `addControls`, as it dereferences the left-hand layout that was stored in
    // the dashboard just above.
    addTopButtons(root, dashboard, *dashboard.controllerButtonslefthand->get<Zelt_MobileButtons>());
    return dashboard;
}

DrivingRig buildDrivingRig(Scene& scene) {
    scene.create("Car Scene Manager").add<vehicles::Zelt_SceneManager>();
    vehicles::Zelt_Camera& camera = buildFollowCamera(scene);
    // The struct holds references, so it is of use only while the scene's objects live.
    return {camera, buildDrivingScreen(scene, camera)};
}

} // namespace korvanta::content
