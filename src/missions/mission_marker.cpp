/*
 * Turns a trigger volume into a mission offer. Entering picks a branch by the marker's kind,
 * stores the level read from the object's name, sets the manager's mode flags, fades the
 * navigation HUD and raises an offer canvas. Leaving clears the flags and brings the HUD back.
 * `enterfirst` ties the callbacks together: an offer clears it, and an exit or a disable sets it
 * again.
 */
#include "missions/mission_marker.h"

#include "common/tags.h"
#include "missions/keys.h"
#include "openworld/open_world_manager.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "vehicles/controller/car_controller.h"

#include <charconv>

namespace korvanta::missions {

using openworld::openWorldManager;

namespace {

// Changes the group's opacity alone, so the HUD object stays active while it is invisible.
void setNavigation(openWorldManager& manager, float alpha) {
    if (manager.hudnav)
        if (const auto group = manager.hudnav->get<ui::CanvasGroup>()) group->alpha = alpha;
}

void show(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

bool isVehiclePart(const Collider& other) {
    return other.object().hasTag(tags::vehicleChild) || other.object().hasTag(tags::player);
}

} // namespace

// Entry 0 is a filler that lets the level index the table directly: 1 gives "Rescue Dog on roof".
std::string_view stuntmode_trigger::spiderText(int level) {
    static constexpr std::string_view texts[] = {"",
                                                 "Rescue Dog on roof",
                                                 "Capture Bank Robbery Van",
                                                 "Bus accident",
                                                 "Capture hit and run car",
                                                 "Elimnate the target",
                                                 "Rescue Girl on roof",
                                                 "Elimnate the all gangsters"};
    // Other levels, among them the 0 of a marker whose name is no number, give an empty text,
    // which `setObjective` takes as "leave the words as they are".
    return level >= 1 && level <= 7 ? texts[level] : std::string_view{};
}

int stuntmode_trigger::level() const {
    const std::string& name = object().name();
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole name must be the number: "12" gives 12, while "12a" parses as 12 but stops short
    // of the end and so gives 0. An empty or overflowing name is an error and gives 0 too.
    return error == std::errc{} && end == name.data() + name.size() ? number : 0;
}

void stuntmode_trigger::awake() {
    if (const auto manager = openWorldManager::instance)
        manager->racemode = manager->bonusmode = manager->spidermode = false;
}

void stuntmode_trigger::setObjective(const Ref<ui::Text>& text, std::string_view words) {
    if (text && !words.empty()) text->text = std::string(words);
}

// Returns whether anything was offered. A vehicle can touch with several colliders, so once
// `enterfirst` is cleared the later ones are turned away here. The manager is used untested
// because `onTriggerEnter` has already checked it.
bool stuntmode_trigger::offerToVehicle(const Collider& other) {
    if (!isVehiclePart(other) || !enterfirst) return false;
    openWorldManager& manager = *openWorldManager::instance;
    const int n = level();
    const Ref<Body> body = other.body();
    // The stunts, races and time challenges drive the car's controller: the motorbike is offered none of them.
    const bool canDrive = body && body->object().get<vehicles::Zelt_CarControllerV3>();
    bool offered = false;
    // The kind offered becomes the manager's only mission mode of the three.
    const auto offer = [&](std::string_view key, std::string_view text, bool openWorldManager::*mode) {
        prefs().setInt(key, n);
        setObjective(objective, text);
        // Clearing the three before setting one means that on a marker with several kinds the last
        // offered wins. With stunt and race both on, both keys are written, but the text and the
        // flag left standing are the race's.
        manager.stuntmode = manager.racemode = manager.bonusmode = false;
        manager.*mode = true;
        setNavigation(manager, 0);
        show(stunt_mode_canvas, true);
        offered = true;
    };
    if (stuntmode && canDrive) offer(keys::stuntOffered, stuntText, &openWorldManager::stuntmode);
    if (racemode && canDrive) offer(keys::raceOffered, raceText, &openWorldManager::racemode);
    // The dive asks for no car controller, so a motorbike gets this offer. It writes no level key
    // and leaves the mode flags alone.
    if (scubamode) {
        setObjective(objective_scuba, scubaText);
        setNavigation(manager, 0);
        show(scuba_mode_canvas, true);
        offered = true;
    }
    if (bonusmode && canDrive) offer(keys::bonusOffered, bonusText, &openWorldManager::bonusmode);
    return offered;
}

void stuntmode_trigger::onTriggerEnter(Collider& other) {
    const Ref<openWorldManager> manager = openWorldManager::instance;
    if (!manager) return;
    bool offered = false;
    // A marker of the dive alone offers it to a vehicle as the others do.
    if (offersVehicleMission() || scubamode) {
        offered = offerToVehicle(other);
    } else if (spidermode) {
        // This offer is for the hero on foot, so a car driving through changes nothing.
        // `enterfirst` is not asked here: a repeated entry just makes the same offer again.
        if (!other.object().hasTag(tags::playerbot)) return;
        const int n = level();
        prefs().setInt(keys::spiderOffered, n);
        setObjective(objective, spiderText(n));
        manager->spidermode = true;
        manager->stuntmode = manager->racemode = manager->bonusmode = manager->archermode = false;
        setNavigation(*manager, 0);
        show(manager->hudbtns, false);
        show(stunt_mode_canvas, true);
        offered = true;
    } else if (archerymode) {
        if (!other.object().hasTag(tags::playerbot) && !isVehiclePart(other)) return;
        prefs().setInt(keys::archeryOffered, level());
        setObjective(objective, archeryText);
        manager->archermode = true;
        manager->stuntmode = manager->racemode = manager->bonusmode = manager->spidermode = false;
        setNavigation(*manager, 0);
        show(manager->hudbtns, false);
        show(stunt_mode_canvas, true);
        offered = true;
    }
    // Cleared only after a real offer, so a motorbike that was offered nothing does not use up the
    // marker for the car that comes next.
    if (offered) enterfirst = false;
}

void stuntmode_trigger::onTriggerExit(Collider& other) {
    const Ref<openWorldManager> manager = openWorldManager::instance;
    if (!manager) return;
    if (offersVehicleMission() || scubamode) {
        if (!isVehiclePart(other)) return;
        enterfirst = true;
        // The running level goes back to 0, but the offered level's key keeps its value until the
        // next offer overwrites it.
        prefs().setInt(keys::stuntLevel, 0);
        if (bonusmode) prefs().setInt(keys::bonusLevel, 0);
        manager->stuntmode = manager->racemode = manager->bonusmode = manager->archermode = false;
        setNavigation(*manager, 1);
    } else if (spidermode || archerymode) {
        // Mirrors the entry test: archery was offered to walker and vehicle alike, so either one's
        // leaving counts, while a passing car must not withdraw a spider offer.
        const bool counts = other.object().hasTag(tags::playerbot) || (archerymode && isVehiclePart(other));
        if (!counts) return;
        enterfirst = true;
        prefs().setInt(keys::stuntLevel, 0);
        prefs().setInt(keys::spiderLevel, 0);
        if (archerymode) prefs().setInt(keys::archeryLevel, 0);
        manager->stuntmode = manager->racemode = manager->bonusmode = manager->spidermode = manager->archermode = false;
        setNavigation(*manager, 1);
        show(manager->hudbtns, true);
    } else {
        // A marker with no kind switched on made no offer, so it must not hide canvases that
        // another marker may have raised.
        return;
    }
    show(stunt_mode_canvas, false);
    show(scuba_mode_canvas, false);
}

void stuntmode_trigger::onDisable() {
    // Hidden while it offers (a mission has started, or the hero left his car), it hears of no exit: it withdraws
    // its offer itself, and offers again when it is back.
    if (enterfirst) return;
    // Only the readiness and the canvases are reset. The manager's flags, the stored levels and
    // the faded navigation stay, since a mission that has just started still runs on them.
    enterfirst = true;
    show(stunt_mode_canvas, false);
    show(scuba_mode_canvas, false);
}

} // namespace korvanta::missions
