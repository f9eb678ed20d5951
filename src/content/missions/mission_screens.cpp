/*
 * Builds the missions' screens in code and ties their buttons to the open world manager's methods.
 * buildMissionScreens makes the canvases, calls one builder for each screen, stores the end
 * panels, the clock and the advert screen in the manager, and returns the offer, its title and the
 * clock for the markers. Every screen starts hidden and nothing here shows one; that is left to
 * whoever holds the references. A button only calls its manager method, which has to do the rest,
 * such as hiding the panel.
 */
#include "content/missions/mission_screens.h"

#include "content/screens/layers.h"
#include "content/screens/theme.h"
#include "missions/checkpoints.h"
#include "missions/mission_end.h"
#include "openworld/open_world_manager.h"

namespace korvanta::content {

using openworld::openWorldManager;
namespace style = ui::style;

namespace {

/// Below the compass bar, in the middle of the top edge. The clock keeps below the car's damage bar, which lies under
/// the compass too; the offer is a card that hides the bar while it is up.
constexpr float offerTop = 96, clockTop = 184;

// Gives back two things: the panel as its result, and the title's text through `objective`, so the
// heading can be changed for each offer without searching the panel for it.
Ref<Object> buildOffer(ui::Parent canvas, openWorldManager& manager, Ref<ui::Text>& objective) {
    // Not a dialog: the driver keeps his pedals, and drives on to leave it.
    const auto offer = ui::panel(canvas, "Mission offer", 600)
                           .padding(ui::Margins::sides(28, 16))
                           .spacing(10)
                           .at(ui::at::top, {0, offerTop})
                           .hidden();
    const auto head = ui::row(offer, "Head").spacing(style::smallGap);
    ui::icon(head, icons::flag, 40).color(style::gold);
    objective = Ref<ui::Text>(ui::title(head, "Time Challenge").named("Title").textSize(36));
    ui::label(offer, "Take it on now, or move on to leave it for later.");
    const auto answers = ui::row(offer, "Stakes").spacing(style::gap);
    // The reward is only words here and in the end panels. Nothing in these builders pays it, so a
    // change of the sum has to be made in each of them as well as where it is paid.
    ui::chip(answers, icons::coin, "5,000");
    // The one answer on the card. There is no button to refuse, as driving away does that.
    ui::button(answers, icons::play, "Start").grow().key(Key::Enter).onClick(manager, &openWorldManager::setlevel);
    return offer.object();
}

// Builds the pill and hands its text and the table of times to the clockTimer that sits on the
// same object.
Ref<Object> buildClock(ui::Parent canvas) {
    const auto frame = ui::shape(canvas, "Mission clock", style::Shape::Pill, style::glass)
                           .size(220, 64)
                           .at(ui::at::top, {0, clockTop})
                           .hidden();
    const auto inside = ui::row(frame, "Time").spacing(style::smallGap);
    ui::icon(inside, icons::timer, 34).color(style::gold);
    // The width is fixed, so the icon and the pill's contents don't shift as the digits change.
    // The text is just a start value.
    const auto seconds = ui::label(inside, "60.00").textSize(34).font(Font::Bold).width(130);
    frame.object().addWith<missions::clockTimer>([&](missions::clockTimer& clock) {
        clock.text = Ref<ui::Text>(seconds);
        for (const city::TimeChallenge& challenge : city::timeChallenges()) {
            // The table is indexed by level, and grows as needed, so challenges may come in any
            // order. With an empty table, level 3 resizes it to 4 and fills index 3; indices 0 to
            // 2 wait for challenges of their own. Levels must be zero or more, and if two
            // challenges share a level the later one's seconds win.
            if (clock.leveltimes.count() <= challenge.level) clock.leveltimes.resize(std::size_t(challenge.level) + 1);
            clock.leveltimes[std::size_t(challenge.level)] = challenge.seconds;
        }
    });
    return frame.object();
}

// The end of a time challenge that was won. Home and Drive on go to different manager methods, and
// Enter takes Drive on.
Ref<Object> buildComplete(ui::Parent canvas, openWorldManager& manager) {
    const auto panel = ui::dialog(canvas, "Challenge complete!", 620).hidden().named("Mission complete");
    ui::icon(panel, icons::trophy, 72).color(style::gold);
    ui::chip(panel, icons::coin, "+5,000 coins");
    ui::label(panel, "Every checkpoint in time. Your driving score has gone into your wallet too.");
    const auto answers = ui::row(panel, "Answers").spacing(style::gap);
    ui::button(answers, icons::home, "Home", ui::Tone::Plain).grow().onClick(manager, &openWorldManager::home);
    ui::button(answers, icons::car, "Drive on").grow().key(Key::Enter).onClick(manager, &openWorldManager::gameplay);
    return panel.object();
}

/// The panel of a stunt course's end point, or of a roadside stunt.
Ref<Object> buildStuntComplete(ui::Parent canvas, openWorldManager& manager, std::string_view title,
                               std::string_view words, void (openWorldManager::*back)()) {
    // The title is also the object's name, so rewording the heading renames the panel. `back` is
    // the manager method that Drive on calls, which is the one real difference between the two
    // stunt panels besides their words.
    const auto panel = ui::dialog(canvas, title, 620).hidden().named(title);
    ui::icon(panel, icons::trophy, 72).color(style::gold);
    ui::chip(panel, icons::coin, "+5,000 coins");
    ui::label(panel, words);
    const auto answers = ui::row(panel, "Answers").spacing(style::gap);
    ui::button(answers, icons::home, "Home", ui::Tone::Plain).grow().onClick(manager, &openWorldManager::home);
    ui::button(answers, icons::car, "Drive on").grow().key(Key::Enter).onClick(manager, back);
    return panel.object();
}

Ref<Object> buildFail(ui::Parent canvas, openWorldManager& manager) {
    const auto panel = ui::dialog(canvas, "Out of time", 620).hidden().named("Mission failed");
    ui::icon(panel, icons::timer, 72).color(style::danger);
    ui::label(panel, "The clock beat you this time. Take the corners a little later and keep your foot down.");
    const auto answers = ui::row(panel, "Answers").spacing(style::gap);
    ui::button(answers, icons::replay, "Restart", ui::Tone::Plain).grow().onClick(manager, &openWorldManager::restart);
    // Enter belongs to Drive on, not Restart, so a quick key press gives the challenge up and goes
    // back to driving.
    ui::button(answers, icons::car, "Drive on").grow().key(Key::Enter).onClick(manager, &openWorldManager::gameplay);
    return panel.object();
}

// A full page with a shade behind its words. It has no button, so the player can't close it from
// here.
Ref<Object> buildAdvertScreen(ui::Parent canvas) {
    const auto screen = ui::page(canvas, "Advert screen").hidden();
    ui::veil(screen, "Shade", style::navy);
    const auto middle = ui::column(screen, "Words").spacing(style::gap).at(ui::at::center);
    ui::icon(middle, icons::video, 64).color(style::accent);
    ui::heading(middle, "A word from our sponsors");
    screen.object().add<missions::advertscreen>();
    return screen.object();
}

} // namespace

MissionScreens buildMissionScreens(Scene& scene, openWorldManager& manager) {
    const auto canvas = ui::screen(scene, "Mission screens", layers::missionScreens);
    MissionScreens screens;
    // `objective` is filled by this call, so both members are set together.
    screens.offer = buildOffer(canvas, manager, screens.objective);
    screens.clock = buildClock(canvas);
    // The manager and the returned struct refer to the same clock object.
    manager.clock = screens.clock;
    // Mind the names: levelcomplete_panel is for time challenges, while level_complete_panel below
    // is for the stunt course. Swapping them would compile and show the wrong panel.
    manager.levelcomplete_panel = buildComplete(canvas, manager);
    manager.level_fail_panel = buildFail(canvas, manager);
    // Leaving the course goes through quitstunt, where the roadside stunt's panel goes straight to
    // gameplay.
    manager.level_complete_panel =
        buildStuntComplete(canvas, manager, "Stunt course complete!",
                           "Every ramp flown and landed. Back down to the city streets?", &openWorldManager::quitstunt);
    manager.level_complete_panel_sidestunts = buildStuntComplete(
        canvas, manager, "Roadside stunt!", "A clean jump and a clean landing.", &openWorldManager::gameplay);
    // On a canvas and layer of its own, apart from the other mission screens, so its order over
    // them is set by the layer alone.
    manager.adloadingscreen = buildAdvertScreen(ui::screen(scene, "Advert break", layers::advertBreak));
    return screens;
}

} // namespace korvanta::content
