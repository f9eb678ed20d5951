/*
 * Runs three small widgets from their frame updates: a message label, a slider's number and a
 * picture tint. The label's visibility hangs on one timer, which a plain message resets and a
 * timed one suspends. The other two copy slider values to their targets on every update, so a
 * value written there by other code does not last.
 */
#include "vehicles/kit/kit_ui.h"

#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

#include <fmt/format.h>

namespace korvanta::vehicles {

Ref<Zelt_InfoLabel> Zelt_InfoLabel::Instance(World& world) {
    if (!instance) instance = world.find<Zelt_InfoLabel>();
    return instance;
}

void Zelt_InfoLabel::awake() { instance = this; }

void Zelt_InfoLabel::ShowInfo(std::string_view words) {
    if (!text) return;
    text->text = std::string(words);
    timer = 0;
}

void Zelt_InfoLabel::ShowInfoCo(std::string_view words, float seconds) {
    if (!text) return;
    text->text = std::string(words);
    startRoutine(showingFor(seconds));
}

Routine Zelt_InfoLabel::showingFor(float seconds) {
    // The timed message holds the label; the frame's own count stays out of its way until it is done.
    timer = -INFINITY;
    text->setEnabled(true);
    co_await wait::seconds(seconds);
    // Minus infinity plus a frame's time is still minus infinity, so this assignment ends the
    // hold; update then finds the timer at its limit and keeps the text hidden.
    timer = shownFor;
    if (text) text->setEnabled(false);
}

void Zelt_InfoLabel::update() {
    if (!text) return;
    text->setEnabled(timer < shownFor);
    timer += time().delta();
}

void Zelt_UISliderTextReader::awake() {
    if (!slider) slider = object().getInParents<ui::Slider>();
    if (!text) text = object().getInChildren<ui::Text>();
}

void Zelt_UISliderTextReader::update() {
    if (slider && text) text->text = fmt::format("{:.1f}", slider->value());
}

void Zelt_DashboardColors::start() {
    if (huds.empty()) {
        setEnabled(false);
        return;
    }
    // The sliders take the configured colour before the first update reads them back, or that
    // update would replace it with whatever they held.
    if (hudColor_R) hudColor_R->setValue(hudColor.r);
    if (hudColor_G) hudColor_G->setValue(hudColor.g);
    if (hudColor_B) hudColor_B->setValue(hudColor.b);
}

void Zelt_DashboardColors::update() {
    if (!hudColor_R || !hudColor_G || !hudColor_B) return;
    // No slider gives alpha, so it is carried over.
    hudColor = {hudColor_R->value(), hudColor_G->value(), hudColor_B->value(), hudColor.a};
    for (const Ref<ui::Image>& hud : huds)
        if (hud) hud->color = hudColor;
}

} // namespace korvanta::vehicles
