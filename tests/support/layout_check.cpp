#include "support/layout_check.h"

#include "support/key_check.h"

#include "content/screens/style.h"
#include "platform/input/keys.h"
#include "platform/ui/controls.h"
#include "platform/ui/pointer.h"
#include "platform/ui/survey.h"

#include <fmt/core.h>

#include <map>

namespace korvanta::inline support {

namespace {

constexpr float tolerance = 2; ///< Pixels.

/// A text or a control, and the part of the window that it takes.
struct Patch {
    std::string name;
    const Object* object;
    Rect area;
};

using Faults = std::vector<std::string>;

Rect overlapOf(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

bool overlap(const Rect& a, const Rect& b) {
    const Vec2 size = overlapOf(a, b).size();
    return std::min(size.x, size.y) > tolerance;
}

bool liesIn(const Rect& inner, const Rect& outer) {
    const Vec2 beyond = glm::max(outer.min - inner.min, inner.max - outer.max);
    return std::max(beyond.x, beyond.y) <= tolerance;
}

bool isInList(const Object& object) { return object.parent() && object.parent()->getInParents<ui::ScrollList>(); }

/// Without the room between lines above and below it.
Rect inkOf(const ui::Text& text, const ui::Element& element) {
    const Vec2 leading{0, 0.15f * text.setting().size};
    const Vec2 a = element.localToScreen(text.linesRect().min + leading);
    const Vec2 b = element.localToScreen(text.linesRect().max - leading);
    return {glm::min(a, b), glm::max(a, b)};
}

/// Whether a later panel or veil lies on the area. A control that lies on a text is a fault, not a cover.
bool isCovered(std::span<const ui::Shown> later, const Rect& area) {
    return std::ranges::any_of(later, [&](const ui::Shown& item) {
        return item.graphic->catchesPointer && ui::isVisible(item) && !item.element->get<ui::Control>() &&
               overlap(overlapOf(item.element->screenRect(), item.clip), area);
    });
}

void checkText(const ui::Shown& item, const ui::Text& text, const Patch& patch, Faults& faults) {
    if (text.setting().size < ui::style::smallestText) faults.push_back(patch.name + " is too small");
    if (!liesIn(patch.area, item.element->screenRect())) faults.push_back(patch.name + " does not fit its place");
    if (!liesIn(patch.area, item.clip) && !isInList(*patch.object)) faults.push_back(patch.name + " is cut off");
    for (const Object* inner = patch.object; inner->parent(); inner = inner->parent().get()) {
        const Ref<ui::Element> element = inner->get<ui::Element>(), holder = inner->parent()->get<ui::Element>();
        if (!element || !holder || element->floats || !holder->get<ui::Layout>()) break;
        if (!liesIn(patch.area, holder->screenRect()))
            faults.push_back(patch.name + " spills out of " + holder->name());
    }
}

void checkControl(const ui::Shown& item, const Patch& patch, Faults& faults) {
    const Vec2 size = item.element->size();
    if (std::min(size.x, size.y) < ui::style::smallestTarget - 0.5f)
        faults.push_back(fmt::format("{} is only {} by {}", patch.name, size.x, size.y));
    if (!liesIn(patch.area, item.clip) && !isInList(*patch.object)) faults.push_back(patch.name + " is cut off");
}

bool isTouchTarget(const ui::Shown& item) {
    const Object& object = item.element->object();
    const bool listBar = object.get<ui::ScrollBar>() && isInList(object);
    const bool cover = liesIn(item.clip, item.element->screenRect()) && !isInList(object);
    return item.graphic->catchesPointer && item.takesPointer && object.get<ui::Control>() && !listBar && !cover;
}

} // namespace

std::vector<std::string> layoutFaults(World& world) {
    Faults faults;
    std::vector<Patch> patches;
    const std::vector<ui::Shown> shown = ui::survey(world);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const ui::Shown& item = shown[i];
        const Object& object = item.element->object();
        const auto* text = componentAs<ui::Text>(*item.graphic);
        if (text ? text->decorative || text->text.empty() || text->color.a == 0 : !isTouchTarget(item)) continue;
        Patch patch = text ? Patch{"the text \"" + text->text + '"', &object, inkOf(*text, *item.element)}
                           : Patch{"the control \"" + object.name() + '"', &object, item.element->screenRect()};
        if (!overlap(patch.area, item.clip) || isCovered(std::span(shown).subspan(i + 1), patch.area)) continue;
        text ? checkText(item, *text, patch, faults) : checkControl(item, patch, faults);

        patch.area = overlapOf(patch.area, item.clip);
        for (const Patch& earlier : patches)
            if (!object.isWithin(*earlier.object) && overlap(earlier.area, patch.area))
                faults.push_back(patch.name + " overlaps " + earlier.name);
        patches.push_back(patch);
    }
    for (std::string& clash : keyClashes(world, shown)) faults.push_back(std::move(clash));
    return faults;
}

} // namespace korvanta::inline support
