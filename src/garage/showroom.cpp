/*
 * Lists the wheels of a car as it is shown, glides the camera between views, turns its pivot by
 * dragging, and times two tyre hooks. Showing a model stores its number under keys::currentCar,
 * while the camera follows the car under keys::whichcar. For the camera, delay1 only picks a view
 * and sets flags; lateUpdate then does the moving, frame by frame, for as long as the component
 * stays enabled. Fades and the delayed switch-off run as routines beside it.
 */
#include "garage/showroom.h"

#include "garage/car_loaders.h"
#include "garage/car_selection.h"
#include "garage/keys.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/storage/preferences.h"
#include "platform/ui/screen.h"

namespace korvanta::garage {

namespace {

// The order is that of the entries in Zones, because zoneOf uses a name's position here as the
// index: "right" reads entry 1.
constexpr std::array<std::string_view, CameraController1::zoneCount> zoneNames{"top", "right", "left", "front", "back"};

} // namespace

// The wheels of a car model

void get_targets::gettires() {
    instance = this;
    carnum = carNumberOf(object()).value_or(0);
    prefs().setInt(keys::currentCar, carnum);
    log::debug("ccuurrnt" + std::to_string(carnum));
    point_parent = object().find(layout::wheelModels);
    wheelcolliderparent = object().find(layout::wheelColliders);
    // Every showing refills both lists. They are emptied before the check below, so a model
    // without these nodes leaves them empty instead of holding another showing's wheels.
    targets.clear();
    wheelcolliders.clear();
    if (!point_parent || !wheelcolliderparent) return;
    // Stopping at the shorter parent keeps both lists equally long, with one index for a wheel's
    // model and its collider.
    for (int k = 0; k < point_parent->childCount() && k < wheelcolliderparent->childCount(); ++k) {
        targets.push_back(point_parent->child(k));
        wheelcolliders.push_back(wheelcolliderparent->child(k));
    }
}

// The camera

void CameraController1::awake() {
    target = world().findByTag("target");
    if (const Ref<Object> pivot = object().parent()) restingYaw = pivot->localEuler().y;
}

Ref<Object> CameraController1::chosenCar() const {
    const Ref<car_selection> garage = car_selection::instance;
    if (!garage) return {};
    const int chosen = prefs().getInt(keys::whichcar);
    if (!garage->vehicleSetting.hasIndex(chosen)) return {};
    const Ref<Object> model = garage->vehicleSetting[chosen].vehicle;
    // The camera aims at the model's first child when it has one, and at the model itself
    // otherwise.
    return model && model->childCount() > 0 ? Ref<Object>(model->child(0)) : model;
}

void CameraController1::update() {
    // While resetpos is set this repeats each frame, until switchOff clears it. With a chosen car,
    // lookAt replaces the rotation just copied from view 1.
    if (resetpos && views.hasIndex(1)) {
        object().setRotation(views[1]->rotation());
        if (const Ref<Object> car = chosenCar()) object().lookAt(car->position());
    }
    if (initbool) {
        camposition("top");
        initbool = false;
    }
}

void CameraController1::lateUpdate() {
    if (!views.hasIndex(currentView)) return;
    const Object& view = *views[currentView];
    // The share of the remaining way covered this frame: 0.02 s at speed 5 gives 0.1. The clamp
    // makes a long frame land on the view instead of passing it.
    const float f = clamp01(time().delta() * transitionSpeed);
    object().setPosition(lerp(object().position(), view.position(), f));
    // fmod keeps the sign of its argument, so one pass isn't enough: -30 stays -30, then becomes
    // 330 after the addition and the second fmod.
    const auto positive = [](Vec3 angles) {
        for (int axis = 0; axis < 3; ++axis) angles[axis] = std::fmod(std::fmod(angles[axis], 360.f) + 360, 360.f);
        return angles;
    };
    const Vec3 now = positive(object().euler()), wanted = positive(view.euler());
    Vec3 next;
    for (int axis = 0; axis < 3; ++axis) {
        // Takes the shorter way round. From 10 to 350 the difference is 340, which becomes -20, so
        // the camera turns back through 0 and not almost a full circle.
        float d = std::fmod(wanted[axis] - now[axis] + 360, 360.f);
        if (d > 180) d -= 360;
        next[axis] = now[axis] + f * d;
    }
    object().setEuler(next);
    // Looking at the car overrides the rotation set above, so the glided angles last only with
    // deactivatelookat set or no car chosen.
    if (!deactivatelookat)
        if (const Ref<Object> car = chosenCar()) object().lookAt(car->position());
}

void CameraController1::fade() {
    if (!fadescreen) return;
    fadescreen->setActive(true);
    startRoutine(hideFade());
}

Routine CameraController1::hideFade() {
    co_await wait::seconds(fadeSeconds);
    if (fadescreen) fadescreen->setActive(false);
}

// The component stays enabled through the wait, so lateUpdate goes on gliding to the view behind
// the fade before everything stops.
Routine CameraController1::switchOff() {
    co_await wait::seconds(fadeSeconds);
    setEnabled(false);
    if (fadescreen) fadescreen->setActive(false);
    resetpos = false;
}

void CameraController1::delay1(int view) {
    fade();
    // The views are framed from a level pivot. Leant by a drag, the low views behind the car would sink under the
    // floor, so the pivot levels out again behind the fade, keeping the way it faces.
    if (const Ref<Object> pivot = object().parent()) {
        Vec3 angles = pivot->localEuler();
        angles.x = 0;
        pivot->setLocalEuler(angles);
    }
    switch (view) {
    case 0:
        // The plate view frames the rear plate only from where the pivot faced before a drag turned it.
        if (const Ref<Object> pivot = object().parent()) pivot->setLocalEuler({0, restingYaw, 0});
        // platebool makes delay() leave the component enabled for this view; delaynew() clears it
        // and switches off regardless.
        platebool = true, currentView = 0;
        break;
    case 1: currentView = 1, deactivatelookat = true; break;
    case 3: {
        deactivatelookat = true;
        const Ref<Object> pivot = object().parent();
        // The side that the pivot faces picks the view: a yaw of 90 gives view 3, and -90 is read
        // as 270 and gives view 7. A yaw up to 10, or no pivot, keeps the current view.
        const float yaw = pivot ? std::fmod(std::fmod(pivot->euler().y, 360.f) + 360, 360.f) : 0;
        if (yaw > 10 && yaw < 160)
            currentView = 3;
        else if (yaw > 160)
            currentView = 7;
        break;
    }
    case 4: deactivatelookat = false, currentView = 4; break;
    case 5:
        currentView = 5;
        startRoutine(switchOff());
        break;
    case 2:
    case 6:
    case 8:
    case 9: currentView = view; break;
    default: break;
    }
}

void CameraController1::disablecameracontroller() {
    resetpos = true;
    deactivatelookat = true;
    if (fadescreen) fadescreen->setActive(true);
    startRoutine(switchOff());
}

void CameraController1::delay() {
    if (!platebool) setEnabled(false);
}

void CameraController1::delaynew() {
    platebool = false;
    setEnabled(false);
}

std::optional<Vec2> CameraController1::zoneOf(int car, std::string_view zone) const {
    const auto named = std::ranges::find(zoneNames, zone);
    if (!zones.hasIndex(car) || named == zoneNames.end()) return {};
    return zones[car][std::size_t(named - zoneNames.begin())];
}

// For a car or zone without an entry, the cursor goes to the last xpos and ypos. Its depth is left
// alone.
void CameraController1::camposition(const std::string& zone) {
    if (const auto found = zoneOf(prefs().getInt(keys::whichcar), zone)) xpos = found->x, ypos = found->y;
    if (pointer) pointer->setLocalPosition({xpos, ypos, pointer->localPosition().z});
}

// Dragging

void DragCamera::update() {
    if (!camera || ui::isPointerOverUi(world()) || !input().isHeld(Key::MouseLeft)) return;
    turn({-input().axis(axes::mouseY) * sensitivity, input().axis(axes::mouseX) * sensitivity, 0});
}

void DragCamera::turn(Vec3 by) {
    camera->rotate(by);
    // However long the drag, the camera stays above the floor and never turns over.
    Vec3 angles = camera->localEuler();
    // Angles above 180 stand for a lean the other way. 350 becomes -10 and is within the limits;
    // clamped as 350 it would jump to mostPitch.
    const float pitch = angles.x > 180 ? angles.x - 360 : angles.x;
    angles.x = std::clamp(pitch, leastPitch, mostPitch);
    angles.z = 0;
    camera->setLocalEuler(angles);
}

void DragCamera::onDrag(const ui::PointerEvent& event) {
    if (!camera) return;
    float a = event.delta.y * sensitivity;
    if (a < -360) a += 360;
    if (a > 360) a -= 360;
    a = std::clamp(a, minX, maxX);
    if (a < maxX) turn({-a, event.delta.x * sensitivity, 0});
    lastDragPosition = event.position;
}

// Animation hooks

void wheelshowanim::awake() {
    instance = this;
    animator = get<Animator>();
}

void wheelshowanim::update() {
    // Goes on looking each frame until an Animator is found, so one added after awake still works.
    if (!animator) animator = get<Animator>();
}

Routine wheelshowanim::setShown(bool shown) {
    co_await wait::seconds(delaySeconds);
    if (animator) animator->setBool("tireshow", shown);
}

Routine wheelshowanim::tireshow() { return setShown(true); }
Routine wheelshowanim::tirehide() { return setShown(false); }

void moveontirepanel::awake() {
    // Taken before either routine moves the panel, since MoveToPositionback returns it here.
    restPosition = object().position();
    instance = this;
}

Routine moveontirepanel::MoveToPosition() {
    co_await wait::seconds(startDelay);
    float elapsed = 0;
    while (elapsed < speed) {
        // The loop lasts `speed` seconds but the blend is measured against `time`. With 0.03 and
        // 0.3 the factor stays below 0.1, so the final setPosition covers most of the way.
        object().setPosition(lerp(object().position(), targetPosition, clamp01(elapsed / time)));
        // The qualifier is needed because the field `time` hides the inherited function of that
        // name.
        elapsed += Component::time().delta();
        co_await wait::frame();
    }
    object().setPosition(targetPosition);
}

Routine moveontirepanel::MoveToPositionback() {
    co_await wait::seconds(startDelay);
    float elapsed = 0;
    while (elapsed < time) {
        // The panel is held at the target for `time` seconds and then put back in one step.
        object().setPosition(targetPosition);
        elapsed += Component::time().delta();
        co_await wait::frame();
    }
    object().setPosition(restPosition);
}

} // namespace korvanta::garage
