#include "support/layout_check.h"

#include "support/key_check.h"

#include "content/screens/style.h"
#include "platform/input/keys.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/pointer.h"
#include "platform/ui/survey.h"

#include <fmt/core.h>

#include <map>
#include <set>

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

bool isKeyHint(const Object& object) { return object.parent() && object.parent()->name() == "Key hint"; }

bool isInList(const Object& object) { return object.parent() && object.parent()->getInParents<ui::ScrollList>(); }

/// Without the room between lines above and below it.
Rect inkOf(const ui::Text& text, const ui::Element& element) {
    const Vec2 leading{0, 0.15f * text.setting().size};
    const Vec2 a = element.localToScreen(text.linesRect().min + leading);
    const Vec2 b = element.localToScreen(text.linesRect().max - leading);
    return {glm::min(a, b), glm::max(a, b)};
}

/// A panel or veil that takes the taps that land on it. A control, or a part of one, or an icon that lies on a text
/// is a fault, not a cover.
bool isCover(const ui::Shown& item) {
    return item.graphic->catchesPointer && ui::isVisible(item) && !ui::controlAt(item.element->object()) &&
           !componentAs<ui::Text>(*item.graphic);
}

Rect areaOf(const ui::Shown& item) { return overlapOf(item.element->screenRect(), item.clip); }

/// Whether a later panel or veil lies on the area and hides it. One that lets it show through, as a dimmer or a pane of
/// glass does, hides nothing: what shows through it must not clash with what is on it.
bool isCovered(std::span<const ui::Shown> later, const Rect& area) {
    constexpr float opaque = 0.75f;
    return std::ranges::any_of(later, [&](const ui::Shown& item) {
        return isCover(item) && item.tint.a * item.graphic->color.a >= opaque && overlap(areaOf(item), area);
    });
}

/// The screen that an object is drawn with: its outermost canvas.
const Object* screenOf(const Object& object) {
    const Object* screen = nullptr;
    for (const Object* at = &object; at; at = at->parent().get())
        if (at->get<ui::Canvas>()) screen = at;
    return screen;
}

/// What is drawn over a panel or veil that lies over something, and belongs neither to the cover's own page nor to a
/// cover of its own screen laid there first: a bar left bright over the big map or the pause's dimmer, an objective
/// over a dialog. A backdrop, with nothing under it, is no such cover.
void checkLayers(const std::vector<ui::Shown>& shown, Faults& faults) {
    std::vector<const Object*> screens;
    screens.reserve(shown.size());
    for (const ui::Shown& item : shown) screens.push_back(screenOf(item.element->object()));
    const auto lies = [&](std::size_t item, const Rect& area) {
        return ui::isVisible(shown[item]) && overlap(areaOf(shown[item]), area);
    };
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!isCover(shown[i])) continue;
        const Object& cover = shown[i].element->object();
        const Rect area = areaOf(shown[i]);
        bool liesOverSomething = false;
        for (std::size_t k = 0; k < i && !liesOverSomething; ++k) liesOverSomething = lies(k, area);
        if (!liesOverSomething) continue;
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const Object& object = shown[j].element->object();
            if (isCover(shown[j]) || !lies(j, area)) continue;
            if (screens[j] == screens[i] && cover.parent() && object.isWithin(*cover.parent())) continue;
            bool onOwnCover = false;
            for (std::size_t k = i + 1; k < j && !onOwnCover; ++k)
                onOwnCover =
                    screens[k] == screens[j] && isCover(shown[k]) && overlap(areaOf(shown[k]), areaOf(shown[j]));
            if (!onOwnCover) faults.push_back(fmt::format("\"{}\" is drawn over \"{}\"", object.name(), cover.name()));
        }
    }
}

/// The pieces that the screens lay out, each the outermost shape or picture of its branch: two that lie on each other,
/// as a mission's clock on the car's damage bar, are a fault. Covers are left to checkLayers.
void checkPanels(const std::vector<ui::Shown>& shown, Faults& faults) {
    const auto isPiece = [](const ui::Shown& item) {
        const bool backdrop = liesIn(item.clip, item.element->screenRect());
        return !isCover(item) && !backdrop && !componentAs<ui::Text>(*item.graphic) && ui::isVisible(item) &&
               item.tint.a * item.graphic->color.a >= 0.05f;
    };
    std::set<const Object*> drawn;
    for (const ui::Shown& item : shown)
        if (isPiece(item)) drawn.insert(&item.element->object());
    std::vector<const ui::Shown*> pieces;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const ui::Shown& item = shown[i];
        const Object& object = item.element->object();
        // One that a later cover hides is not seen, and lies on nothing.
        if (!isPiece(item) || isCovered(std::span(shown).subspan(i + 1), areaOf(item))) continue;
        bool outermost = true;
        for (const Object* at = object.parent().get(); at && outermost; at = at->parent().get())
            outermost = !drawn.contains(at);
        if (!outermost) continue;
        for (const ui::Shown* earlier : pieces)
            if (overlap(areaOf(*earlier), areaOf(item)))
                faults.push_back(
                    fmt::format("\"{}\" lies on \"{}\"", object.name(), earlier->element->object().name()));
        pieces.push_back(&item);
    }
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

/// Whether the icon and the words are one thing, as a button's or a map mark's are, which places them apart itself.
bool isItsOwn(const Object& icon, const Object& words) {
    const Ref<Object> group = icon.parent();
    return group && group == words.parent() && !group->get<ui::Canvas>();
}

/// An icon on the screen, by the middle of its square, and its place in the order of drawing.
struct Icon {
    Patch patch;
    std::size_t drawn;
};

/// An icon drawn over words hides them.
std::vector<Icon> iconsOf(const std::vector<ui::Shown>& shown) {
    std::vector<Icon> icons;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const ui::Shown& item = shown[i];
        const auto* text = componentAs<ui::Text>(*item.graphic);
        if (!text || text->font != Font::Icons || text->text.empty() || text->color.a < 0.5f || !ui::isVisible(item))
            continue;
        // A glyph takes a square as wide as its size, whatever room its element has.
        const Vec2 middle = item.element->screenRect().center(), half{0.5f * text->size * item.scale};
        icons.push_back({{item.element->object().name(), &item.element->object(),
                          overlapOf({middle - half, middle + half}, item.clip)},
                         i});
    }
    return icons;
}

std::vector<std::string> layoutFaults(World& world) {
    Faults faults;
    std::vector<Patch> patches;
    const std::vector<ui::Shown> shown = ui::survey(world);
    const std::vector<Icon> icons = iconsOf(shown);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const ui::Shown& item = shown[i];
        const Object& object = item.element->object();
        const auto* text = componentAs<ui::Text>(*item.graphic);
        if (text && isKeyHint(object) && text->setting().size < ui::style::smallestKeyHint && ui::isVisible(item))
            faults.push_back(fmt::format("the key hint \"{}\" is too small", text->text));
        // Any words, a map's names and the keys' hints too, are lost under an icon drawn over them.
        if (text && text->font != Font::Icons && !text->text.empty() && text->color.a > 0 && ui::isVisible(item)) {
            const Rect ink = overlapOf(inkOf(*text, *item.element), item.clip);
            for (const auto& [icon, drawn] : icons)
                if (drawn > i && overlap(icon.area, ink) && !isItsOwn(*icon.object, object) &&
                    !isCovered(std::span(shown).subspan(i + 1), ink))
                    faults.push_back(fmt::format("the text \"{}\" lies under an icon", text->text));
        }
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
    checkLayers(shown, faults);
    checkPanels(shown, faults);
    for (std::string& clash : keyClashes(world, shown)) faults.push_back(std::move(clash));
    return faults;
}

} // namespace korvanta::inline support
