/*
 * Moves a level from its opening view to play and sets up what the player sees first. The intro
 * script finds both cameras and the canvas by tag when enabled, holds them back, and gives them
 * back when the animation calls its end method. The two switch classes do a simpler handover on
 * objects given by the scene. The remaining classes are small and independent; several of them
 * read stored preferences to decide whether a hint, a button group or a briefing appears.
 */
#include "parking/level_start.h"

#include "common/scene_numbers.h"
#include "common/tags.h"
#include "openworld/keys.h"
#include "platform/core/utf8.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "shell/keys.h"

namespace korvanta::parking {

namespace {

void setAlpha(const Ref<Object>& holder, float alpha) { holder->get<ui::CanvasGroup>()->alpha = alpha; }

/// The built-in briefings, by the value of their preference.
std::string_view builtInBriefing(int number) {
    switch (number) {
    case 1:
        return "The City full of crowd! Labourers are busy in working! Your task is to Load the excavator onto the "
               "Trailer... ";
    case 2: return "Take the Truck to the Farm House... ";
    default: return {};
    }
}

} // namespace

void starcam_script::onEnable() {
    carCamera = world().findByTag(tags::carCamera);
    playerCamera = world().findByTag(Camera::mainTag);
    canvas = world().findByTag(drivingCanvasTag);
    // The lookups must come first, as holdBack uses all three references unchecked. The start
    // method holds them back a second time.
    holdBack();
}

void starcam_script::holdBack() {
    carCamera->getInChildren<Camera>(Search::IncludeInactive)->setEnabled(false);
    playerCamera->child(0).setActive(false);
    // Only the alpha goes to 0; the canvas object itself stays active.
    setAlpha(canvas, 0);
}

void starcam_script::end_anim() {
    // The rig's view of the car is its fourth child; a rig with fewer has none to show.
    if (carCamera->childCount() > 3) carCamera->child(3).setActive(true);
    // The search takes in inactive children, so a camera on a hidden object is found too.
    carCamera->getInChildren<Camera>(Search::IncludeInactive)->setEnabled(true);
    playerCamera->child(0).setActive(true);
    setAlpha(canvas, 1);
    stat_cam->setActive(false);
}

void switchgameplay::stargameplay() {
    maincamera->setActive(false);
    playercontroller->setActive(true);
    setAlpha(playercontroller, 1);
    object().setActive(true);
}

void SwitchtoGamePlay::stargameplay() {
    maincamera->setEnabled(true);
    playercontroller->setActive(true);
    setAlpha(playercontroller, 1);
    object().setActive(true);
}

void checkenginestart::onEnable() {
    const bool shown = prefs().getInt(openworld::keys::firsttimeEngine) != 0;
    enginepanel->setActive(!shown);
    // Stored as soon as the panel is shown, so the next enable already hides it.
    if (!shown) prefs().setInt(openworld::keys::firsttimeEngine, 1);
}

void checknavigation::check() { hud->setActive(scenes().active().number() > sceneNumbers::menu); }

void checknavigation::update() {
    // One look for each time the flag is set; setting mapbool again asks for another.
    if (std::exchange(mapbool, false)) check();
}

void buttonactive_ongameplay::start() {
    if (prefs().getInt(shell::keys::showButtons) == 0) get<ui::CanvasGroup>()->alpha = 0;
}

void buttonactive_ongameplay::update() {
    // The one-tap levels and the scenes after them keep their own buttons.
    if (prefs().getInt(shell::keys::showButtons) == 1 && scenes().active().number() < sceneNumbers::oneTap)
        get<ui::CanvasGroup>()->alpha = 1;
}

void buttonactive_ongameplay::delay() { prefs().setInt(shell::keys::showButtons, 0); }

void TextTyperScript::start() {
    // Only preference values 1 and 2 replace fullText; any other keeps the text that was already
    // set.
    if (const std::string_view briefing = builtInBriefing(prefs().getInt(briefingKey)); !briefing.empty())
        fullText = briefing;
    startRoutine(typing());
}

Routine TextTyperScript::typing() {
    const Ref<ui::Text> shown = get<ui::Text>();
    // Cut by code point rather than by byte, so that no multi-byte character is split while it is
    // being typed.
    const std::u32string characters = decodeUtf8(fullText);
    // Runs from no characters up to all of them: three characters take four steps, or 0.4 seconds
    // at the default delay.
    for (std::size_t typed = 0; typed <= characters.size(); ++typed) {
        currentText = encodeUtf8(characters.substr(0, typed));
        shown->text = currentText;
        co_await wait::seconds(delay);
    }
}

void activeshiner::onEnable() {
    // Level 11 is the first that lights it.
    if (prefs().getInt(shell::keys::drivingLevel) > 10) object().child(0).setActive(true);
}

void activevehicle::active_vehicle() { vehicelOBJ->setActive(true); }

Routine disapear::vanishing() {
    co_await wait::seconds(10);
    object().destroy();
}

} // namespace korvanta::parking
