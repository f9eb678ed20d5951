/*
 * Scrolls a list's content by finger, wheel or bar, and lets it glide on after a drag. Each way of
 * moving ends in scrollTo(), which clamps the distance, places the content and sets the bar to
 * match; onDrag() also measures the speed that update() uses up once the drag is over.
 */
#include "platform/ui/controls.h"

namespace korvanta::ui {

namespace {

constexpr float unitsPerNotch = 70;
constexpr float speedKeptPerSecond = 0.05f, slowestGlide = 10;
constexpr float speedSmoothing = 0.5f; ///< The share of a fling that comes from the finger's last frame.
constexpr float shortestHandle = 0.1f;

} // namespace

float ScrollList::range() const { return std::max(0.f, (content->size() - get<Element>()->size())[vertical]); }

void ScrollList::scrollTo(float distance) {
    travelled = clamp(distance, 0, range());
    content->setAnchoredPosition(vertical ? Vec2{0, travelled} : Vec2{-travelled, 0});
    if (!bar) return;
    bar->object().setActive(range() > 0);
    // Content 1000 long in a view of 400 has a range of 600, which makes the handle 0.4 of the
    // bar.
    bar->size = std::max(shortestHandle, 1 - inverseLerp(0, content->size()[vertical], range()));
    const float share = inverseLerp(0, range(), travelled);
    // A vertical bar stands at 1 when the list is at its top. Notifying here would call
    // followBar(), which ends a glide.
    bar->setValue(vertical ? 1 - share : share, Notify::No);
}

void ScrollList::awake() {
    if (!bar) return;
    bar->onChanged.disconnect(*this);
    bar->onChanged.connect(*this, &ScrollList::followBar);
}

void ScrollList::followBar(float value) {
    speed = 0;
    scrollTo((vertical ? 1 - value : value) * range());
}

void ScrollList::onDrag(const PointerEvent& event) {
    const float moved = (vertical ? event.delta.y : -event.delta.x) / object().worldScale()[vertical];
    if (time().realDelta() > 0) speed = lerp(speed, moved / time().realDelta(), speedSmoothing);
    scrollTo(travelled + moved);
}

void ScrollList::onWheel(float notches) {
    speed = 0;
    scrollTo(travelled - notches * unitsPerNotch);
}

void ScrollList::update() {
    if (dragging) return;
    const float target = travelled + speed * time().realDelta();
    scrollTo(target);
    speed *= std::pow(speedKeptPerSecond, time().realDelta());
    // If scrollTo() cut the target short, the list is at an end and the glide is over.
    if (travelled != target || std::abs(speed) < slowestGlide) speed = 0;
}

} // namespace korvanta::ui
