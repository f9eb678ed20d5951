#include "common/direct_keys.h"
#include "content/tables/street_plan.h"
#include "openworld/open_world_manager.h"
#include "platform/input/keys.h"
#include "support/city_visit.h"
#include "support/key_check.h"
#include "vehicles/bike/bike_components.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/keys.h"

#include <fmt/core.h>

namespace korvanta {
namespace {

namespace city = content::city;
using openworld::openWorldManager;

/// Walks the screens of every scene, and on each holds every key to one meaning: the hints of the controls in reach
/// and the keys that behaviours read for themselves there and then.
class KeysPlaythrough : public CityVisit {
protected:
    KeysPlaythrough() { prefs().setInt(vehicles::keys::startfirsttime, 1); }

    void check(std::string_view screen) {
        ++screens;
        for (const std::string& clash : keyClashes(world())) ADD_FAILURE() << screen << ": " << clash;
    }
    /// Opens a page by its control, checks it, and leaves it by the back key.
    void page(std::string_view control, std::string_view screen) {
        tap(control);
        wait(1);
        check(screen);
        press(Key::Escape);
        wait(0.6f);
    }

    int screens = 0;
};

TEST_F(KeysPlaythrough, EachKeyMeansOneThingOnEveryScreenOfEveryScene) {
    std::printf("keys that behaviours read for themselves:\n");
    for (const common::DirectKey& read : common::directKeys::all)
        std::printf("  %-10s %-24s %s\n", std::string(keyLabel(read.key)).c_str(), std::string(read.reader).c_str(),
                    std::string(read.meaning).c_str());

    // Each scene that opens by itself, on the screen that it opens with.
    for (const char* scene : {"creator", "school", "archery", "scuba", "parking", "onetap", "rooftop", "runner"}) {
        launch(scene);
        wait(4);
        check(scene);
        quit();
    }

    // The menu and its pages.
    launch();
    waitForScene("menu");
    check("the menu");
    for (const char* name : {"Daily reward", "Settings", "Levels"}) page(name, name);
    tap("Garage");
    wait(1.5f);
    check("the garage");
    for (const char* shop : {"Paint", "Parts", "Tuning", "Livery"}) {
        tap(shop);
        wait(1);
        if (canTap("Got it")) tap("Got it");
        check(shop);
        press(Key::Escape);
        wait(0.6f);
    }
    press(Key::Escape);
    wait(0.6f);

    // The city on foot, with the phone, the map and the pause panel.
    reachCity(true);
    passIntro();
    check("the city on foot");
    tap("Phone");
    wait(0.8f);
    check("the phone");
    tap("Put away");
    wait(1.5f);
    tap("Map");
    wait(0.5f);
    check("the big map");
    press(Key::Escape);
    wait(0.5f);
    tap("Pause");
    check("the pause panel");
    tap("Resume");

    // At the wheel, and on a stunt course.
    intoTheCar();
    check("the driving screen");
    for (const city::MarkerSpot& marker : city::cityPlan().markerSpots)
        if (marker.kind == city::MissionKind::Stunt) {
            nearTheMarker(marker.spot);
            break;
        }
    driveIntoTheOffer();
    check("a mission's offer");
    tap("Start");
    waitUntil(
        "the car let go", [&] { return car().isEnabled(); }, 10);
    wait(2.1f);
    check("a stunt course");
    tap("Pause");
    tap("Home");
    waitForScene("menu");
    reachCity(true);
    passIntro();

    // On the motorbike.
    toTheMotorbike();
    check("at the motorbike");
    tap("Get in");
    waitUntil(
        "him on the motorbike", [&] { return walker->inbikesit; }, 12);
    step(2);
    check("the motorbike");
    tap("Get out");
    waitUntil(
        "him off", [&] { return !walker->gettingOnBike && canTap("Phone"); }, 8);

    std::printf("%d screens looked at\n", screens);
}

} // namespace
} // namespace korvanta
