/*
 * Walks the objects of the canvases into one flat list of graphics, back to front, and answers
 * from it what is seen, hit and usable. gather() hands a copy of its state down the tree, so
 * fading, clipping and the look of a pressed control reach what lies below an object but not its
 * siblings. objectAt() reads the list from its end, and reachPoint() builds on that.
 * controlsNamed() searches the world's elements instead, so it also finds controls that are
 * covered.
 */
#include "platform/ui/survey.h"

#include "platform/device/device.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"

#include <ranges>

namespace korvanta::ui {

namespace {

constexpr float faintest = 0.01f;
constexpr float pressedShrink = 0.06f, pressedShade = 0.16f, hoveredShade = 0.05f;

// Rects that do not meet give a min beyond the max, which hasArea() turns down: 0 to 10 and 20 to
// 30 give 20 to 10.
Rect overlap(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
bool hasArea(const Rect& rect) { return rect.min.x < rect.max.x && rect.min.y < rect.max.y; }

/// Whether the objects above `object` bear the names of `path`, in that order.
bool liesBelow(const Object& object, std::string_view path) {
    for (Ref<Object> above = object.parent(); above && !path.empty(); above = above->parent()) {
        const std::size_t slash = path.rfind('/');
        // Names are matched from the last one upwards, and objects with other names are passed
        // over, so "Menu/Shop" also fits a Shop several levels below Menu. Without a slash, npos +
        // 1 wraps to 0 and the whole path is compared.
        if (above->name() == path.substr(slash + 1)) path = path.substr(0, slash == path.npos ? 0 : slash);
    }
    return path.empty();
}

bool answersTo(const Object& object, std::string_view wording, std::string_view name) {
    if (wording.empty() || !name.ends_with(wording)) return false;
    name.remove_suffix(wording.size());
    // "Shop/Close" less the wording "Close" leaves "Shop/". The slash is required, or an object
    // called "Close" would answer to "AutoClose".
    return name.empty() || (name.ends_with('/') && liesBelow(object, name.substr(0, name.size() - 1)));
}

void showState(const Control& control, Shown& state) {
    state.greyed |= !control.interactable && control.dims;
    if (!control.interactable || !control.sinks || !state.element) return;
    const float depth = control.pressDepth(), zoom = 1 - pressedShrink * depth;
    state.tint = state.tint.shaded(1 - std::max(pressedShade * depth, control.isHovered() ? hoveredShade : 0));
    if (depth == 0) return;
    // Shrinks the control about its middle: at full depth the zoom is 0.94, so a centre at 500
    // gets a shift of 30 and stays put. The shift needs the zoom inherited from above, so it must
    // be worked out before state.zoom changes.
    state.shift += state.element->screenRect().center() * (1 - zoom) * state.zoom;
    state.zoom *= zoom;
}

void gather(const Object& object, Shown state, std::vector<Shown>& shown) {
    state.element = object.get<Element>().get();
    for (const auto& part : object.components()) {
        if (!part->isEnabled()) {
            // A canvas that is switched off hides everything below it; other parts that are off
            // merely have no effect.
            if (componentAs<Canvas>(*part)) return;
        } else if (const auto* group = componentAs<CanvasGroup>(*part)) {
            state.tint.a *= clamp01(group->alpha);
            state.takesPointer &= group->blocksPointer;
        } else if (const auto* control = componentAs<Control>(*part)) {
            showState(*control, state);
        } else if (state.element && componentAs<Clip>(*part)) {
            state.clip = overlap(state.clip, state.element->screenRect());
        }
    }
    if (state.tint.a < faintest) return;
    // Graphics wait for this second pass, so that a group, control or clip listed after them still
    // counts.
    for (const auto& part : object.components())
        if (state.element && part->isEnabled() && (state.graphic = componentAs<Graphic>(*part))) shown.push_back(state);
    for (const Object* child : object.children())
        if (child->isActive()) gather(*child, state, shown);
}

} // namespace

List<Ref<Canvas>> canvasesInOrder(World& world) {
    List<Ref<Canvas>> canvases = world.findAll<Canvas>();
    // gather() reaches inner canvases on its way down; if they stayed in this list, their graphics
    // would be shown twice.
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas->isOutermost(); });
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->sortOrder; });
    return canvases;
}

std::vector<Shown> survey(World& world) {
    std::vector<Shown> shown;
    const Rect window{{}, Vec2(world.host().device.display().size())};
    for (const Ref<Canvas>& canvas : canvasesInOrder(world))
        gather(canvas->object(), {.clip = window, .scale = canvas->scaleFactor()}, shown);
    return shown;
}

Ref<Object> objectAt(const std::vector<Shown>& shown, Vec2 point) {
    for (auto item = shown.rbegin(); item != shown.rend(); ++item)
        if (item->graphic->catchesPointer && item->takesPointer && item->clip.contains(point) &&
            item->element->containsScreenPoint(point))
            return item->element->object();
    return {};
}

Ref<Object> controlAt(Ref<Object> hit) {
    const Ref<Object> pressed = nearestWith<PressHandler>(hit), dragged = nearestWith<DragHandler>(hit);
    // The inner handler wins: a button in a scroll list takes the press, while a drag handler
    // inside a pressable panel comes before the panel.
    return pressed && (!dragged || pressed->isWithin(*dragged)) ? pressed : dragged;
}

bool groupsAllowUse(const Object& object) {
    const Ref<CanvasGroup> group = object.get<CanvasGroup>();
    if (group && group->isEnabled() && !group->interactable) return false;
    return !object.parent() || groupsAllowUse(*object.parent());
}

bool isUsable(const Object& object) {
    const Ref<Control> control = object.get<Control>();
    return (!control || (control->isEnabled() && control->interactable)) && groupsAllowUse(object);
}

std::optional<Vec2> reachPoint(const std::vector<Shown>& shown, const Object& object) {
    const Ref<Element> element = object.get<Element>();
    if (!element || !object.isActive()) return {};
    const Rect area = element->rect();
    // The middle is tried first, then the rest of its row: in an element of 200 by 100 that is
    // (100, 50), (50, 50), (150, 50), and next (100, 25). An object covered at all nine points
    // counts as out of reach.
    for (const float y : {0.5f, 0.25f, 0.75f})
        for (const float x : {0.5f, 0.25f, 0.75f}) {
            const Vec2 point = element->localToScreen(area.min + area.size() * Vec2{x, y});
            const Ref<Object> hit = objectAt(shown, point), control = controlAt(hit);
            // A control inside the object would take the press for itself.
            if (hit && hit->isWithin(object) && (!control || object.isWithin(*control))) return point;
        }
    return {};
}

List<Ref<Object>> reachableControls(World& world) {
    const std::vector<Shown> shown = survey(world);
    List<Ref<Object>> controls;
    for (const Shown& item : shown) {
        const Ref<Object> control = item.graphic->catchesPointer ? controlAt(item.element->object()) : nullptr;
        // A button's picture and the words on it can lead to the same control, which is listed
        // once, at its rearmost graphic.
        if (control && !controls.contains(control) && isUsable(*control) && reachPoint(shown, *control))
            controls.push_back(control);
    }
    return controls;
}

bool isInReach(const std::vector<Shown>& shown, const Object& control) {
    return isUsable(control) && reachPoint(shown, control);
}

List<Ref<Object>> controlsNamed(World& world, std::string_view name) {
    List<Ref<Object>> found;
    for (const Ref<Element>& element : world.findAll<Element>()) {
        Object& object = element->object();
        const Ref<Text> text = object.get<Text>();
        Ref<Object> control;
        // controlAt() sees running components only; asking for a Control as well lets in one that
        // is switched off.
        if (answersTo(object, object.name(), name) && (object.get<Control>() || controlAt(object) == object))
            control = object;
        else if (text && !text->decorative && answersTo(object, text->text, name))
            control = nearestWith<PressHandler>(object);
        if (control && !found.contains(control)) found.push_back(control);
    }
    return found;
}

bool isVisible(const Shown& item) {
    // gather() tested the inherited alpha alone. Here 0.1 of that on a graphic with 0.05 of its
    // own makes 0.005, which is too faint.
    return item.tint.a * item.graphic->color.a >= faintest && hasArea(overlap(item.clip, item.element->screenRect()));
}

std::vector<std::string> visibleTexts(World& world) {
    std::vector<std::string> texts;
    for (const Shown& item : survey(world))
        if (const Text* text = componentAs<Text>(*item.graphic))
            if (!text->decorative && !text->text.empty() && isVisible(item)) texts.push_back(text->text);
    return texts;
}

} // namespace korvanta::ui
