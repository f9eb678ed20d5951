/*
 * Finds keys that would do two different things if pressed now. A first pass notes which control
 * in reach shows each key; a second goes through the direct-key table, asks listening() whether
 * each reader would act at this moment, and compares it with that control and with the readers
 * before it. The first pass must be complete before the second looks anything up. Both keep the
 * first holder of a key and measure later ones against it. No frame runs in between, so the
 * pointers they keep stay good.
 */
#include "support/key_check.h"

#include "avatar/creator_camera.h"
#include "common/direct_keys.h"
#include "hero/climbing/other_climbers.h"
#include "hero/locomotion/third_person_user_control.h"
#include "platform/scene/game_time.h"
#include "platform/ui/pointer.h"
#include "shell/menu/main_menu.h"
#include "small_garage/standalone_picker.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/camera/vehicle_camera.h"
#include "vehicles/control/game_control.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/registry/ai_controller.h"
#include "vehicles/scene/scene_manager.h"
#include "vehicles/scene_kit/camera_zooms.h"
#include "vehicles/settings/vehicle_settings.h"
#include "vehicles/traffic/ai_vehicle.h"
#include "vehicles/traffic/vehicle_control.h"

#include <fmt/core.h>

#include <functional>
#include <map>
#include <ranges>

namespace korvanta::inline support {

namespace {

using common::DirectKey;

// An empty `also` accepts each running component; a given one is asked only about those that run.
// T has to be spelled out by the caller, as it cannot be deduced from a lambda.
template <class T> bool anyRunning(World& world, const std::function<bool(const T&)>& also = {}) {
    return std::ranges::any_of(world.findAll<T>(),
                               [&](const Ref<T>& found) { return found->isRunning() && (!also || also(*found)); });
}

/// Asked only where a car of the kit is, whose settings are then loaded.
bool kitKeyboard(World& world) {
    return vehicles::Zelt_Settings::Instance(world.resources()).controllerType ==
           vehicles::Zelt_Settings::ControllerType::Keyboard;
}

/// Whether the reader of a direct key listens for it now, as its own code decides: by reader.
const std::map<std::string_view, std::function<bool(World&)>>& listening() {
    using namespace vehicles;
    // Built once, on the first call. The names must equal the `reader` texts of the direct-key
    // table letter for letter, or keyClashes reports the entry as one it cannot judge.
    static const std::map<std::string_view, std::function<bool(World&)>> readers{
        {"AIContoller", [](World& w) { return anyRunning<AIContoller>(w); }},
        {"DriveVehicle in the simple mode",
         [](World& w) {
             // Without a manager the mode is unknown, and the reader counts as not listening.
             const Ref<GameControl> relay = GameControl::manager;
             return anyRunning<DriveVehicle>(w) && relay && relay->controlMode == ControlMode::simple;
         }},
        {"DriveVehicle on the motorbike",
         [](World& w) {
             // The same component stands here under two reader names, because its keys depend on
             // its state: these count only while the walker sits on the bike.
             return anyRunning<DriveVehicle>(w, [](const DriveVehicle& walker) {
                 return walker.gettingOnBike && walker.playerBikeStatus == DriveVehicle::PlayerBikeStatus::Sit;
             });
         }},
        {"VehicleCamera", [](World& w) { return anyRunning<VehicleCamera>(w); }},
        {"ThirdPersonUserControl", [](World& w) { return anyRunning<hero::ThirdPersonUserControl>(w); }},
        {"BikeControl",
         [](World& w) {
             return anyRunning<BikeControl>(w, [](const BikeControl& bike) { return bike.activeControl; });
         }},
        {"VehicleControl",
         [](World& w) {
             // A car without the script, or with another status, is not the player's and ignores
             // the keys.
             return anyRunning<VehicleControl>(w, [](const VehicleControl& car) {
                 return car.AIVScript && car.AIVScript->vehicleStatus == VehicleStatus::Player;
             });
         }},
        {"Climbing", [](World& w) { return anyRunning<hero::Climbing>(w); }},
        {"Zelt_CarControllerV3",
         [](World& w) {
             // The car is looked for before kitKeyboard() is asked, and the && keeps that order:
             // the settings are read only once such a car is found. The entries below do the same.
             return anyRunning<Zelt_CarControllerV3>(
                        w, [](const Zelt_CarControllerV3& car) { return car.canControl && !car.externalController; }) &&
                    kitKeyboard(w);
         }},
        {"Zelt_SceneManager", [](World& w) { return anyRunning<Zelt_SceneManager>(w) && kitKeyboard(w); }},
        {"Zelt_Camera", [](World& w) { return anyRunning<Zelt_Camera>(w) && kitKeyboard(w); }},
        {"zoom", [](World& w) { return anyRunning<zoom>(w); }},
        {"CarSelector", [](World& w) { return anyRunning<small_garage::CarSelector>(w); }},
        {"MenuManager",
         [](World& w) {
             // Suspended time silences the menu altogether. Otherwise it listens while its own
             // object is active and the quit dialog is not; a missing dialog counts as closed.
             return !w.time().isSuspended() && anyRunning<shell::MenuManager>(w, [](const shell::MenuManager& menu) {
                 return menu.menuobj && menu.menuobj->isActive() && !(menu.quitdialog && menu.quitdialog->isActive());
             });
         }},
        {"CameraController", [](World& w) { return anyRunning<avatar::CameraController>(w); }},
    };
    return readers;
}

/// A direct read agrees with a control that does the same: one of those that its entry names.
bool agrees(const DirectKey& read, std::string_view control) {
    // Without this test an empty entry would match a control whose name is empty.
    if (read.control.empty()) return false;
    // Walks the names between the bars. For "Gas|Brake" and the control "Brake", the first round
    // compares "Gas", the second has only "Brake" left and matches. Whole names are compared, so
    // "Bra" would not.
    for (std::string_view rest = read.control;;) {
        const std::size_t bar = rest.find('|');
        // With no bar left, `bar` is npos and substr() yields all of the rest, so the last name
        // needs no case of its own.
        if (rest.substr(0, bar) == control) return true;
        if (bar == std::string_view::npos) return false;
        rest.remove_prefix(bar + 1);
    }
}

} // namespace

std::vector<std::string> keyClashes(World& world, const std::vector<ui::Shown>& shown) {
    std::vector<std::string> clashes;
    // Two controls in reach on one key: it presses only one of them, which may not be the one on top.
    std::map<Key, const Object*> shownOn;
    for (const Ref<ui::Shortcut>& shortcut : world.findAll<ui::Shortcut>()) {
        const Object& control = shortcut->object();
        // A shortcut that is switched off, or whose control is covered or hidden, claims no key.
        if (!shortcut->isEnabled() || !ui::isInReach(shown, control)) continue;
        for (const ui::Shortcut::Binding& binding : shortcut->bindings) {
            // The first control keeps the key, so with three on one key the second and the third
            // are each reported against the first.
            const auto [first, isFirst] = shownOn.try_emplace(binding.key, &control);
            // One control that lists the same key twice does not clash with itself.
            if (!isFirst && first->second != &control)
                clashes.push_back(fmt::format("the controls \"{}\" and \"{}\" both answer to {}", first->second->name(),
                                              control.name(), keyLabel(binding.key)));
        }
    }
    std::map<Key, const DirectKey*> readNow;
    for (const DirectKey& read : common::directKeys::all) {
        const auto judge = listening().find(read.reader);
        // Reported before anything is asked of the world, so a new reader in the table without a
        // judge shows up in whatever scene the check runs.
        if (judge == listening().end()) {
            clashes.push_back(fmt::format("nothing tells whether {} reads {}", read.reader, keyLabel(read.key)));
            continue;
        }
        // A reader that is not listening must not enter readNow, or it would clash with one that
        // works in another mode.
        if (!judge->second(world)) continue;
        const auto control = shownOn.find(read.key);
        // Only the first control on the key is compared; others on it have been reported above.
        if (control != shownOn.end() && !agrees(read, control->second->name()))
            clashes.push_back(fmt::format("{} shows on \"{}\", but {} reads it and {}", keyLabel(read.key),
                                          control->second->name(), read.reader, read.meaning));
        const auto [other, isFirst] = readNow.try_emplace(read.key, &read);
        // Two readers that name no control are compared by meaning, otherwise by the whole control
        // text. Two that both name "Brake" agree even if their meanings are worded differently,
        // while "Gas" and "Gas|Brake" do not, nor does a named control with an empty one.
        const auto sameEnd = [](const DirectKey& a, const DirectKey& b) {
            return a.control.empty() && b.control.empty() ? a.meaning == b.meaning : a.control == b.control;
        };
        if (!isFirst && !sameEnd(*other->second, read))
            clashes.push_back(fmt::format("{} reads {} and {}, but {} reads it and {}", other->second->reader,
                                          keyLabel(read.key), other->second->meaning, read.reader, read.meaning));
    }
    // Clashes between controls come first, then those of the table in its own order. An empty list
    // means that no key clashes.
    return clashes;
}

// For callers without a survey at hand; layoutFaults passes the one it has already made.
std::vector<std::string> keyClashes(World& world) { return keyClashes(world, ui::survey(world)); }

} // namespace korvanta::inline support
