/*
 * Turns touches, the mouse, shortcut keys and the wheel into calls on the handlers of scene
 * objects. A Press lives in `presses` from begin through move to end, whether a finger or a key
 * drives it. Within route the order matters: presses are updated first, then hover, and colliders
 * last, since they count only where hover found no screen element.
 */
#include "platform/ui/pointer_router.h"

#include "platform/device/device.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"
#include "platform/ui/survey.h"

#include <ranges>

namespace korvanta::ui {

namespace {

constexpr float dragThreshold = 12;  ///< Canvas units that a finger may slip on a control in a list and still tap it.
constexpr float notchesPerUnit = 10; ///< Of the wheel's axis.

/// For the events that begin something. Those that end it go through Object::send, which reaches hidden objects too.
template <class Handler, class... Params, class... Args>
void sendToRunning(const Ref<Object>& target, const char* callback, void (Handler::*method)(Params...), Args... args) {
    if (!target) return;
    const auto& parts = target->components();
    // The count is taken up front, so a component that a callback adds does not hear of this
    // event.
    for (std::size_t i = 0, count = parts.size(); i < count; ++i)
        if (Handler* handler = componentAs<Handler>(*parts[i]); handler && parts[i]->isRunning())
            parts[i]->guard(callback, [&] { (handler->*method)(args...); });
}

} // namespace

Input& PointerRouter::input() const { return home.host().input; }

// After a touch, the mouse position counts again only once it differs from the one that routeTouch
// noted, so hover does not linger where nothing points.
bool PointerRouter::isPointing() const { return !input().touches().empty() || input().mousePosition() != restingAt; }

void PointerRouter::route() {
    // A press whose target has gone or been hidden ends before new input is looked at, and without
    // a click.
    for (Press& press : presses) {
        const Ref<Object> target = press.pressed ? press.pressed : press.dragged;
        if (!target || !target->isActive()) end(press, false);
    }
    for (const Touch& touch : input().touches()) routeTouch(touch);
    // While a text field has the focus, keys belong to its typing. The test is repeated for each
    // key because a shortcut's press may itself give a field the focus.
    for (int key = 0; key < static_cast<int>(Key::Count) && !focused; ++key)
        if (input().wasPressed(static_cast<Key>(key))) pressShortcut(static_cast<Key>(key));
    // Runs after the new shortcuts have begun, so a stick's key pushes it in the very frame of the
    // press.
    for (Press& press : presses)
        if (press.byKey && !press.over) followKeys(press);
    // end only marks a press as over, because it is called from loops that walk this list; the
    // erasing waits until they are done.
    std::erase_if(presses, [](const Press& press) { return press.over; });
    routeHover();
    routeColliders();
}

void PointerRouter::routeTouch(const Touch& touch) {
    if (touch.finger != Input::mouseFinger) restingAt = input().mousePosition();
    if (touch.phase == TouchPhase::Began) return begin({.finger = touch.finger}, touch.position);
    for (Press& press : presses) {
        if (press.byKey || press.over || press.finger != touch.finger) continue;
        move(press, touch.position);
        // A cancelled touch still gets its closing events but cannot click.
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
            end(press, touch.phase == TouchPhase::Ended);
    }
}

void PointerRouter::pressShortcut(Key key) {
    // Of several controls with one key the newest wins: a dialog is built after the page that it lies on.
    const List<Ref<Shortcut>> shortcuts = home.findAll<Shortcut>();
    for (auto newest = shortcuts.rbegin(); newest != shortcuts.rend(); ++newest) {
        const Ref<Shortcut>& shortcut = *newest;
        if (!shortcut->isEnabled() || std::ranges::count(shortcut->bindings, key, &Shortcut::Binding::key) == 0)
            continue;
        // Another key of this shortcut already holds it. followKeys takes the new key into
        // account, and returning keeps older shortcuts from reacting to it.
        if (std::ranges::count(presses, shortcut, &Press::shortcut) > 0) return;
        // A shortcut that cannot be used, or has no point that can be reached, leaves the key to
        // the next older one.
        if (!isUsable(shortcut->object())) continue;
        if (const auto point = reachPoint(survey(home), shortcut->object()))
            return begin({.shortcut = shortcut, .byKey = true}, *point);
    }
}

void PointerRouter::followKeys(Press& press) {
    // The shortcut has been destroyed while its key was held.
    if (!press.shortcut) return end(press, false);
    bool held = false;
    Vec2 push;
    for (const Shortcut::Binding& binding : press.shortcut->bindings) {
        if (!input().isHeld(binding.key)) continue;
        held = true;
        // Pushes add up: right (1, 0) and up (0, 1) normalize to about (0.71, 0.71), which on an
        // area 200 wide and high lies 71 pixels from the middle on each axis. Opposite keys cancel
        // out and return the press to where it began.
        push += binding.push;
    }
    // If the keys are up because the window lost the focus, the press ends without a click.
    if (!held) return end(press, home.host().device.isFocused());
    const Rect area = press.shortcut->get<Element>()->screenRect();
    move(press, push == Vec2{} ? press.event.pressPosition : area.center() + normalized(push) * area.size() / 2.f);
}

void PointerRouter::begin(Press press, Vec2 position) {
    const Ref<Object> hit = objectAt(home, position);
    // Pressing anywhere outside the focused field ends its edit, even where the press itself then
    // comes to nothing.
    if (focused && !(hit && hit->isWithin(focused->object()))) focused->endEdit();
    if (!hit || !groupsAllowUse(*hit)) return;
    // The two may be different objects, such as a button and the list that holds it; move decides
    // later which of them keeps the press.
    press.pressed = nearestWith<PressHandler>(hit);
    press.dragged = nearestWith<DragHandler>(hit);
    press.event = {position, {}, position};
    presses.push_back(press);
    sendToRunning(press.pressed, "onPointerDown", &PressHandler::onPointerDown, press.event);
}

void PointerRouter::move(Press& press, Vec2 position) {
    PointerEvent& event = press.event;
    event.delta = position - std::exchange(event.position, position);
    if (!press.dragged) return;
    if (!press.dragging) {
        // True when the object that drags is not the pressed one or below it. Only then must the
        // pointer pass the threshold, 24 pixels at a scale of 2; otherwise any movement starts the
        // drag.
        const bool takesOver = press.pressed && !press.dragged->isWithin(*press.pressed);
        const float threshold = takesOver ? dragThreshold * press.dragged->worldScale().x : 0;
        if (distance(position, event.pressPosition) <= threshold) return;
        // Emptying `pressed` keeps end from sending a second onPointerUp or a click.
        if (takesOver) std::exchange(press.pressed, nullptr)->send("onPointerUp", &PressHandler::onPointerUp, event);
        press.dragging = true;
        sendToRunning(press.dragged, "onBeginDrag", &DragHandler::onBeginDrag, event);
    }
    // The frame that begins the drag comes here too, so onBeginDrag is followed at once by onDrag.
    sendToRunning(press.dragged, "onDrag", event.delta == Vec2{} ? &DragHandler::onDragRest : &DragHandler::onDrag,
                  event);
}

void PointerRouter::end(Press& press, bool mayClick) {
    press.over = true;
    // The press stays listed until route erases it; without this, pressShortcut would take the
    // shortcut as still held.
    press.shortcut = nullptr;
    if (press.pressed) {
        // Decided before onPointerUp, whose handler may move or hide what lies under the pointer.
        const bool clicks =
            mayClick && nearestWith<PressHandler>(objectAt(home, press.event.position)) == press.pressed;
        press.pressed->send("onPointerUp", &PressHandler::onPointerUp, press.event);
        if (clicks) sendToRunning(press.pressed, "onPointerClick", &PressHandler::onPointerClick, press.event);
    }
    // Sent only if the drag had begun, so onEndDrag pairs with onBeginDrag.
    if (press.dragging && press.dragged) press.dragged->send("onEndDrag", &DragHandler::onEndDrag, press.event);
}

void PointerRouter::routeHover() {
    const Vec2 mouse = input().mousePosition();
    const PointerEvent event{mouse, {}, mouse};
    const Ref<Object> hit = isPointing() ? objectAt(home, mouse) : nullptr;
    List<Ref<Object>> now;
    // The chain takes in all ancestors, so moving between two children of one panel sends the
    // panel neither an exit nor an enter.
    for (Ref<Object> object = hit; object; object = object->parent()) now.push_back(object);
    const List<Ref<Object>> before = std::exchange(hovered, now);
    for (const Ref<Object>& left : before)
        if (left && !now.contains(left)) left->send("onPointerExit", &HoverHandler::onPointerExit, event);
    for (const Ref<Object>& entered : now)
        if (!before.contains(entered)) sendToRunning(entered, "onPointerEnter", &HoverHandler::onPointerEnter, event);

    if (const float turned = input().axis(axes::scrollWheel); turned != 0)
        sendToRunning(nearestWith<WheelHandler>(hit), "onWheel", &WheelHandler::onWheel, turned * notchesPerUnit);
}

Ref<Object> PointerRouter::colliderUnderMouse() const {
    Physics* physics = home.findSystem<Physics>();
    // An empty `hovered` means that no screen element is under the pointer, which holds for this
    // frame only because routeHover has just run.
    const Ref<Camera> camera = physics && isPointing() && hovered.empty() ? Camera::main(home) : nullptr;
    if (!camera || !camera->pixelRect().contains(input().mousePosition())) return {};
    // The ray meets only layers that the camera has too, and nothing beyond its far plane.
    const auto hit = physics->castRay(camera->screenRay(input().mousePosition()), camera->farClip,
                                      {.layers = camera->layers & defaultCastLayers});
    return hit ? &hit->object() : nullptr;
}

void PointerRouter::routeColliders() {
    using Handler = ColliderPointerHandler;
    const Ref<Object> under = colliderUnderMouse();
    if (const Ref<Object> left = std::exchange(hoveredCollider, under); left && left != under)
        left->send("onMouseExit", &Handler::onMouseExit);
    sendToRunning(under, "onMouseOver", &Handler::onMouseOver);

    // The collider under the mouse at the press keeps the drag and the release, wherever the
    // pointer goes. A press on nothing stores null, so nothing hears of that hold.
    if (input().wasPressed(Key::MouseLeft))
        sendToRunning(pressedCollider = under, "onMouseDown", &Handler::onMouseDown);
    else if (input().isHeld(Key::MouseLeft))
        sendToRunning(pressedCollider, "onMouseDrag", &Handler::onMouseDrag);
    else if (pressedCollider)
        std::exchange(pressedCollider, nullptr)->send("onMouseUp", &Handler::onMouseUp);
}

} // namespace korvanta::ui
