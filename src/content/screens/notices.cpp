/*
 * Builds the pieces that several scenes share: a backdrop, a loading page, message dialogs and the
 * click sound. The loading page is a hidden backdrop with a logo and a spinner, and the two
 * ready-made dialogs are messageDialog with fixed texts. Pages and dialogs are returned hidden, so
 * the caller decides when to show them.
 */
#include "content/screens/notices.h"

#include "content/sounds/menu_sounds.h"
#include "content/textures/artwork.h"
#include "platform/ui/screen.h"
#include "shell/helpers/sounds.h"
#include "shell/helpers/timers.h"

namespace korvanta::content {

ui::Widget<ui::Element> skylineBackdrop(ui::Parent parent, std::string_view name) {
    const auto page = ui::area(parent, name).fill();
    // Lets the backdrop run to the window's edges, past the margins kept for a phone's notch or
    // rounded corners.
    page->inSafeArea = false;
    ui::veil(page, "Sky", artwork::skylineZenith);
    // Large enough for the widest phone, so that it is cropped rather than stretched.
    ui::picture(page, "Picture", artwork::skyline(), {1600, 900}).at(ui::at::bottom, {0, -20});
    return page;
}

ui::Widget<ui::Image> spinner(ui::Parent parent, float diameter) {
    const auto holder = ui::area(parent, "Spinner").size(diameter, diameter);
    const auto ring = ui::picture(holder, "Ring", artwork::spinner(), Vec2{diameter});
    ring.add<shell::Spinning>();
    // The widget pairs the ring's image with the holder's object: placing or hiding it moves the
    // still holder, while only the ring inside turns.
    return {*ring, holder.object(), holder.object()};
}

Ref<Object> loadingPage(ui::Parent parent, std::string_view text) {
    const auto page = skylineBackdrop(parent, "Loading page").hidden();
    ui::picture(page, "Logo", artwork::logo(), {644, 140}).at(ui::at::top, {0, 110});
    const auto line = ui::row(page).at(ui::at::bottomLeft, {48, 40});
    spinner(line);
    ui::heading(line, text);
    return page;
}

Ref<Object> messageDialog(ui::Parent parent, ui::Icon icon, std::string_view title, std::string_view text) {
    const auto dialog = ui::dialog(parent, title, 560).hidden();
    ui::icon(dialog, icon, 72).color(ui::style::accent);
    ui::label(dialog, text);
    ui::button(dialog, icons::check, "OK").key(Key::Enter).hides(dialog);
    return dialog;
}

Ref<Object> noVideoDialog(ui::Parent parent) {
    return messageDialog(parent, icons::video, "No video available",
                         "There is no video to watch just now. Try again soon.");
}

Ref<Object> noNetworkDialog(ui::Parent parent) {
    return messageDialog(parent, icons::offline, "No connection", "This needs a network connection.");
}

void addClickSound(Object& holder) {
    Object& speaker = holder.addChild("Clicks");
    auto& player = speaker.add<shell::ButtonSound>();
    player.Source = speaker.add<AudioSource>();
    player.Clips = {sounds::tap()};
    // The callback is registered with the world, not with the speaker, so it holds a Ref and tests
    // it. Once the player is gone, a click is silent. Index 0 is the single clip set above.
    ui::setClickSound(holder.world(), [player = Ref(player)] {
        if (player) player->MakeSound(0);
    });
}

} // namespace korvanta::content
