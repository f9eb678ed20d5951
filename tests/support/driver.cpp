/*
 * Turns what a player does, such as tapping, dragging, typing and scrolling, into input events
 * posted to the world's host, then runs frames so that the world can answer them. Frames run in
 * step() alone; waits, taps, drags and key presses go through it, so a stop in a frame ends
 * whatever was under way with a PlayFailure. Controls are looked up by name and surveyed anew for
 * each action, because the screen may change with each frame. Touches that stay down between calls
 * live in `fingers`, while taps and drags take a fresh number and lift it before they return. A
 * world must be attached first.
 */
#include "support/driver.h"

#include "platform/core/utf8.h"
#include "platform/scene/scenes.h"
#include "platform/ui/controls.h"
#include "platform/ui/survey.h"
#include "support/layout_check.h"
#include "support/shots.h"
#include "support/test_world.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace korvanta::inline support {

namespace {

// Bounds the loop in scrollTo, which returns without a failure once the swipes are used up.
constexpr int mostSwipes = 100;

// Rounds to the nearest frame: at 60 frames a second 0.2 s is 12 frames, and less than half a
// frame is none.
int framesIn(float seconds) { return roundToInt(seconds / frameSeconds); }

// The control must have a ui::Element, as its rectangle is read without a test.
std::string whyOutOfReach(const std::vector<ui::Shown>& shown, const Object& control) {
    if (!ui::isUsable(control)) return "disabled";
    const Vec2 middle = control.get<ui::Element>()->screenRect().center();
    // A control's own object may draw nothing, so a graphic of its children counts too. The clip
    // must hold the middle, or a row scrolled out of its list would be called covered by whatever
    // lies there.
    const bool drawn = std::ranges::any_of(shown, [&](const ui::Shown& item) {
        return item.element->object().isWithin(control) && item.clip.contains(middle);
    });
    const Ref<Object> cover = ui::objectAt(shown, middle);
    return drawn && cover ? "covered by \"" + cover->name() + '"' : "hidden";
}

} // namespace

// Held fingers are dropped without an Ended event, as they touched the former world. nextFinger
// runs on, so no number comes back.
void Driver::attach(World* world) {
    played = world;
    fingers.clear();
}

World& Driver::world() const {
    // Thrown directly, because giveUp() asks world() for the scene and would recurse without end.
    if (!played) throw PlayFailure("the game has not been launched");
    return *played;
}

void Driver::giveUp(const std::string& reason) const {
    throw PlayFailure(fmt::format("{}\n  scene: {}, at {:.1f} s\n  on screen: {}", reason,
                                  world().scenes().active().name(), world().time().realNow(),
                                  fmt::join(texts(), " | ")));
}

// Time

void Driver::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        world().runFrame(frameSeconds);
        // Asked after each frame, so that the report shows the scene and the time of the stop
        // itself.
        if (!world().stops().empty()) giveUp("stop: " + describeStops(world()));
    }
}

void Driver::wait(float seconds) { step(framesIn(seconds)); }

void Driver::waitUntil(std::string_view what, const Condition& condition, float atMost) {
    // The condition is asked before the first frame, so one that already holds costs no time. With
    // 10 s it gets 600 frames and is asked once more after the last of them.
    for (int left = framesIn(atMost); !condition(); step())
        if (left-- <= 0) giveUp(fmt::format("waited {} s in vain for {}", atMost, what));
}

void Driver::waitForScene(std::string_view name, float atMost) {
    const Scenes& scenes = world().scenes();
    waitUntil(
        fmt::format("the scene {}", name), [&] { return scenes.active().name() == name && !scenes.isBusy(); }, atMost);
}

void Driver::waitForScene(int number, float atMost) {
    const Scenes& scenes = world().scenes();
    waitUntil(
        fmt::format("scene {}", number), [&] { return scenes.active().number() == number && !scenes.isBusy(); },
        atMost);
}

void Driver::waitForText(std::string_view part, float atMost) {
    waitUntil(
        fmt::format("the text \"{}\"", part), [&] { return sees(part); }, atMost);
}

void Driver::waitForControl(std::string_view control, float atMost) {
    waitUntil(
        fmt::format("the control \"{}\"", control), [&] { return canTap(control); }, atMost);
}

// Finding controls

Object& Driver::control(std::string_view name) const {
    // One survey serves both the choice and the explanation of a failure, so the two cannot
    // disagree.
    const std::vector<ui::Shown> shown = ui::survey(world());
    const List<Ref<Object>> named = ui::controlsNamed(world(), name);
    if (named.empty()) giveUp(fmt::format("no control \"{}\" is shown", name));
    List<Ref<Object>> inReach = named;
    std::erase_if(inReach, [&](const Ref<Object>& control) { return !ui::isInReach(shown, *control); });
    if (inReach.empty()) giveUp(fmt::format("\"{}\" is {}", name, whyOutOfReach(shown, *named.back())));
    // Only controls in reach count as duplicates: of two named "Close", one under a dialog does
    // not make the name ambiguous.
    if (inReach.count() > 1) giveUp(fmt::format("{} controls answer to \"{}\"", inReach.count(), name));
    return *inReach.front();
}

// Also true when several controls of that name are in reach, where control() would give up.
bool Driver::canTap(std::string_view control) const {
    const std::vector<ui::Shown> shown = ui::survey(world());
    return std::ranges::any_of(ui::controlsNamed(world(), control),
                               [&](const Ref<Object>& found) { return ui::isInReach(shown, *found); });
}

Vec2 Driver::pointOf(const Object& control) const {
    const std::vector<ui::Shown> shown = ui::survey(world());
    if (!ui::isInReach(shown, control))
        giveUp(fmt::format("\"{}\" is {}", control.name(), whyOutOfReach(shown, control)));
    // The check above has to come first, since the result is dereferenced untested.
    return *ui::reachPoint(shown, control);
}

// Fingers

void Driver::touch(int finger, Vec2 position, TouchPhase phase) {
    // Only posts the event; nothing reacts until a frame runs.
    world().host().input.post(events::Finger{finger, position, phase});
}

void Driver::tap(std::string_view name) { tap(control(name)); }

void Driver::tap(const Object& control) { tapAt(pointOf(control)); }

void Driver::tapAt(Vec2 screenPoint) {
    const int finger = nextFinger++;
    touch(finger, screenPoint, TouchPhase::Began);
    // Frames run between the two events so that the press is seen before the lift, and again
    // afterwards so that the tap has had its effect when the call returns.
    step(2);
    touch(finger, screenPoint, TouchPhase::Ended);
    step(2);
}

// The reference points into `fingers` and is good only until the next hold or release.
Driver::Held& Driver::holding(std::string_view name) {
    const auto held = std::ranges::find(fingers, name, &Held::control);
    // An object that was destroyed or switched off since the touch began no longer counts as held;
    // its finger is lifted and a new one put down.
    if (held != fingers.end() && held->object && held->object->isActive()) return *held;
    release(name);
    Object& target = control(name);
    Held& added = fingers.emplace_back(Held{std::string(name), target, nextFinger++, pointOf(target)});
    touch(added.finger, added.position, TouchPhase::Began);
    return added;
}

void Driver::hold(std::string_view control) { holding(control); }

void Driver::release(std::string_view control) {
    const auto held = std::ranges::find(fingers, control, &Held::control);
    if (held == fingers.end()) return;
    touch(held->finger, held->position, TouchPhase::Ended);
    fingers.erase(held);
}

// Lifts the newest finger first. The name is copied because release() erases the entry that owns
// it.
void Driver::releaseAll() {
    while (!fingers.empty()) release(std::string(fingers.back().control));
}

void Driver::moveStick(Vec2 tilt, std::string_view control) {
    Held& held = holding(control);
    const Rect base = held.object->get<ui::Element>()->screenRect();
    // On a base 200 pixels wide with its middle at x = 300, a tilt of 1 puts the finger at 400 and
    // a tilt of 0 at 300. The tilt is not clamped.
    held.position = base.center() + tilt * base.size() / 2.f;
    touch(held.finger, held.position, TouchPhase::Moved);
}

void Driver::drag(std::string_view name, Vec2 distance, float seconds) {
    const Object& target = control(name);
    const Vec2 from = pointOf(target);
    // Canvas units become pixels through the x scale, which serves both axes: at a scale of 2, 100
    // units are 200 pixels.
    dragAt(from, from + distance * target.worldScale().x, seconds);
}

void Driver::dragAt(Vec2 from, Vec2 to, float seconds) {
    // At least one frame, so that a drag of no duration still moves and the division below is by
    // no zero.
    const int finger = nextFinger++, frames = std::max(1, framesIn(seconds));
    touch(finger, from, TouchPhase::Began);
    for (int frame = 1; frame <= frames; ++frame) {
        // The frame runs before the move, so the touch is seen at its start first. The last move
        // has a share of 1 and lands on `to`.
        step();
        touch(finger, lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)), TouchPhase::Moved);
    }
    // The finger comes to rest before it lifts, so that a list is not flung.
    wait(0.2f);
    touch(finger, to, TouchPhase::Ended);
    step(2);
}

void Driver::slide(std::string_view name, float share) {
    const Object& target = control(name);
    const Ref<ui::Slider> slider = target.get<ui::Slider>();
    if (!slider) giveUp(fmt::format("\"{}\" is no slider", name));
    // The handle itself must be in reach, not only some other part of the slider.
    const Vec2 handle = slider->screenPointAt(slider->share());
    const Ref<Object> under = ui::objectAt(ui::survey(world()), handle);
    if (!under || !under->isWithin(target))
        giveUp(fmt::format("the handle of \"{}\" is covered by \"{}\"", name, under ? under->name() : "nothing"));
    // Both ends come from the slider itself, so its direction needs no case here.
    dragAt(handle, slider->screenPointAt(share), 0.1f);
}

void Driver::scrollTo(std::string_view name) {
    for (int swipes = 0; swipes < mostSwipes; ++swipes) {
        // Looked up again for each swipe, since the frames of the last one may have rebuilt the
        // list. The control may be out of reach here, so control() would not do.
        const List<Ref<Object>> named = ui::controlsNamed(world(), name);
        const Ref<ui::ScrollList> list = named.empty() ? nullptr : named.back()->getInParents<ui::ScrollList>();
        if (!list) giveUp(fmt::format("\"{}\" is in no list", name));
        const Rect window = list->get<ui::Element>()->screenRect();
        // True becomes 1, the y axis, and false 0, the x axis.
        const int axis = list->vertical;
        const float away = (named.back()->get<ui::Element>()->screenRect().center() - window.center())[axis];
        // In a window 500 pixels high the reach is 200: a control nearer than that to the middle
        // is left where it is, and one farther off gets swipes of 200.
        const float reach = window.size()[axis] * 0.4f, before = list->scrolled();
        if (std::abs(away) < reach) return;
        // Along the left or the top edge, where the swipe lands on no slider and not on the bar.
        Vec2 from{window.min.x + 2, window.max.y - 2}, swipe;
        from[axis] = window.center()[axis];
        // The content follows the finger, so the swipe goes against the direction in which the
        // control lies.
        swipe[axis] = -signOf(away) * reach;
        dragAt(from, from + swipe);
        // A swipe that moved nothing means the list is at its end, where the outermost rows cannot
        // come nearer to the middle.
        if (list && list->scrolled() == before) return;
    }
}

// Keys

void Driver::type(std::string_view name, std::string_view text) {
    const Ref<ui::InputField> field = control(name).get<ui::InputField>();
    if (!field) giveUp(fmt::format("\"{}\" is no input field", name));
    tap(field->object());
    // Counts code points rather than bytes, so "é" takes one Backspace and not two. The count is
    // taken once, before the text shrinks.
    for (std::size_t left = decodeUtf8(field->text()).size(); left > 0; --left) press(Key::Backspace);
    world().host().input.post(events::Text{std::string(text)});
    // The text gets a frame of its own before Enter goes down.
    step();
    press(Key::Enter);
}

// Takes four frames, two down and two up, so that one press is over before the next begins.
void Driver::press(Key key) {
    setHeld(key, true);
    step(2);
    setHeld(key, false);
    step(2);
}

void Driver::setHeld(Key key, bool held) { world().host().input.post(events::KeyChange{key, held}); }

// Looking

std::vector<std::string> Driver::texts() const { return ui::visibleTexts(world()); }

bool Driver::sees(std::string_view part) const {
    // Case counts, and an empty part matches as soon as one text is visible.
    return std::ranges::any_of(texts(), [&](const std::string& text) { return text.find(part) != text.npos; });
}

void Driver::shot(std::string_view name) {
    saveShot(world(), name);
    // Each fault is recorded without ending the test, so one shot can report several.
    for (const std::string& fault : layoutFaults(world())) ADD_FAILURE() << "in the shot " << name << ": " << fault;
}

} // namespace korvanta::inline support
