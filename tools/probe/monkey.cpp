/*
 * Posts random touches and key presses into the game's input to exercise its screens without a
 * person. Each act() first notes whether the game has left the scene to keep to, then moves the
 * current holds on by a frame, and only then may begin a new one. A hold spans several calls: its
 * start is posted when it is chosen, and continueHolds() counts it down and posts its end. While a
 * scene is to be kept to, the last control touched is remembered, so that one that led out can be
 * barred by its path.
 */
#include "monkey.h"

#include "platform/scene/scenes.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"
#include "platform/ui/survey.h"

namespace korvanta::probe {

namespace {

constexpr std::size_t mostHolds = 3;
// In a frame that is free to act the chance is 0.08, or about five actions in sixty such frames; a
// quarter of them are keys.
constexpr float actionsPerFrame = 0.08f, keyShare = 0.25f;
constexpr int tapFrames = 3, longestHoldFrames = 180;

/// The keys that behaviours read for themselves, and the mouse buttons beside the first.
constexpr Key freeKeys[] = {Key::W,        Key::A,      Key::S,          Key::D,          Key::Up,         Key::Down,
                            Key::Left,     Key::Right,  Key::Space,      Key::LeftShift,  Key::RightShift, Key::C,
                            Key::E,        Key::F,      Key::L,          Key::R,          Key::B,          Key::PageUp,
                            Key::PageDown, Key::Escape, Key::MouseRight, Key::MouseMiddle};

bool isOffLimits(const Object& object) { return static_cast<bool>(object.getInParents<ui::OffLimits>()); }

/// The names of the object and those above it, from the top, which stay the same when its scene is loaded again.
std::string pathOf(const Object& object) {
    std::string path = object.name();
    // Names go in front as the walk climbs: a button "OK" in "Shop" under "Canvas" gives
    // "Canvas/Shop/OK". Siblings of the same name share a path, so barring one bars the other.
    for (Ref<Object> above = object.parent(); above; above = above->parent())
        path = above->name() + '/' + std::move(path);
    return path;
}

} // namespace

void Monkey::act() {
    learnWaysOut();
    // A release may change the screen, so what to press next is chosen in a later frame.
    if (continueHolds() || holds.size() >= mostHolds || !random.chance(actionsPerFrame)) return;
    if (ui::isTyping(home)) home.host().input.post(events::Text{std::to_string(random.range(0, 1000))});
    random.chance(keyShare) ? pressKey() : touchControl();
}

void Monkey::learnWaysOut() {
    if (stayingIn.empty()) return;
    Scenes& scenes = home.scenes();
    const std::string& scene = scenes.active().name();
    if (scene == stayingIn) arrived = true;
    // Blames the control touched last, in the first frame that finds another scene active. After a
    // key `lastControl` is empty, so no control is barred for what a key did.
    if (scene != stayingIn && lastScene == stayingIn && !lastControl.empty()) waysOut.insert(lastControl);
    lastScene = scene;
    // Straight back, as the probe first came there.
    if (arrived && scene != stayingIn && !scenes.isBusy()) scenes.load(stayingIn);
}

bool Monkey::continueHolds() {
    Input& input = home.host().input;
    for (Hold& hold : holds) {
        // The count drops before it is tested, so a tap of 3 frames posts two moves and ends on
        // the third call.
        const bool ends = --hold.framesLeft == 0;
        hold.position += hold.drift;
        if (hold.key == Key::None)
            input.post(events::Finger{hold.finger, hold.position, ends ? TouchPhase::Ended : TouchPhase::Moved});
        else if (ends)
            input.post(events::KeyChange{hold.key, false});
    }
    // Tells whether a hold has just ended, not whether any is still down.
    return std::erase_if(holds, [](const Hold& hold) { return hold.framesLeft == 0; }) > 0;
}

int Monkey::holdFrames(bool lengthy) { return lengthy ? random.range(tapFrames, longestHoldFrames) : tapFrames; }

void Monkey::touchControl() {
    List<Ref<Object>> controls = ui::reachableControls(home);
    std::erase_if(controls, [&](const Ref<Object>& control) {
        return isOffLimits(*control) || waysOut.contains(pathOf(*control));
    });
    if (controls.empty()) return;
    Object& control = *random.pick(controls);
    if (!stayingIn.empty()) lastControl = pathOf(control);
    const Ref<ui::Button> button = control.get<ui::Button>();
    // True only if the control handles drags itself, not if it merely sits inside something that
    // does.
    const bool dragged = ui::nearestWith<ui::DragHandler>(control).get() == &control;

    // Drags, and buttons with nothing in `onClick`, may be held for up to 180 frames; other
    // controls get the short tap.
    Hold hold{.finger = nextFinger++,
              .position = *ui::reachPoint(ui::survey(home), control),
              .framesLeft = holdFrames(dragged || (button && button->onClick.empty()))};
    const Vec2 size = control.get<ui::Element>()->screenRect().size();
    // Spreads one random offset, no longer than the control's own size, over the hold: 60 pixels
    // across 30 frames is 2 a frame.
    if (dragged) hold.drift = random.inUnitCircle() * size / static_cast<float>(hold.framesLeft);
    home.host().input.post(events::Finger{hold.finger, hold.position, TouchPhase::Began});
    holds.push_back(hold);
}

void Monkey::pressKey() {
    // One off-limits shortcut bars its key, even if the key is also in the fixed list or bound to
    // an allowed shortcut.
    List<Key> keys(std::begin(freeKeys), std::end(freeKeys)), barred;
    for (const Ref<ui::Shortcut>& shortcut : home.findAll<ui::Shortcut>())
        for (const ui::Shortcut::Binding& binding : shortcut->bindings)
            (isOffLimits(shortcut->object()) ? barred : keys).push_back(binding.key);
    const Key key = random.pick(keys);
    // Tested after the draw, so a barred pick means no action this time. A key that is already
    // down is passed over too, since the end of the first hold would release it under the second.
    if (barred.contains(key) || std::ranges::count(holds, key, &Hold::key) > 0) return;
    lastControl.clear();
    home.host().input.post(events::KeyChange{key, true});
    holds.push_back({.key = key, .framesLeft = holdFrames(random.chance(0.5f))});
}

} // namespace korvanta::probe
