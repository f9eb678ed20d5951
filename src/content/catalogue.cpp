/*
 * Gathers the recipes of the game's scenes into one list and registers them, together with the
 * resources, in a `World`. The list starts with the fixed scenes, then takes the parts of the
 * city, the races and the spider missions, each of these marked with a text on how it is reached.
 * `defineCatalogue` walks that list and then fills the world's resource table.
 */
#include "content/catalogue.h"

#include "common/scene_numbers.h"
#include "content/archery/archery.h"
#include "content/models/cars/car_effects.h"
#include "content/parking/parking_lot.h"
#include "content/people/people_scene.h"
#include "content/races/race_scenes.h"
#include "content/scenes/city.h"
#include "content/scenes/creator/creator.h"
#include "content/scenes/creator/creator_wardrobe.h"
#include "content/scenes/menu.h"
#include "content/scenes/open_world.h"
#include "content/scenes/side_modes.h"
#include "content/scenes/splash.h"
#include "content/school/school.h"
#include "content/screens/service_screens.h"
#include "content/scuba/scuba.h"
#include "content/spider/spider_missions.h"
#include "content/traffic/traffic_scene.h"

namespace korvanta::content {

const std::vector<SceneRecipe>& allScenes() {
    // Built on the first call and kept for the rest of the run, so later calls return the same
    // list and references to it stay good.
    static const std::vector<SceneRecipe> scenes = [] {
        // Later groups are appended at the back, which keeps splash at the front, where the
        // starting scene has to be.
        std::vector<SceneRecipe> all = {
            {"splash", sceneNumbers::splash, buildSplash},
            {"menu", sceneNumbers::menu, buildMenu},
            {"openworld", sceneNumbers::openWorld, buildOpenWorld},
            {"school", sceneNumbers::school, buildSchool},
            {"creator", sceneNumbers::creator, buildCreator},
            {"archery", sceneNumbers::archery, buildArchery},
            {"scuba", sceneNumbers::scuba, buildScuba},
            {"parking", sceneNumbers::parking, parking::buildParking},
            {"onetap", sceneNumbers::oneTap, parking::buildOneTap},
            // Reached only by name: nothing in the game leads there.
            {"rooftop", SceneRecipe::unnumbered, buildRooftop},
            {"runner", SceneRecipe::unnumbered, buildRunner},
        };
        // Laid into the open world additively, never opened alone: they need its manager, the player's car and
        // the mission start.
        constexpr std::string_view cityPart = "a part of the open world, laid in as the city loads (--scene openworld)";
        using Build = void (*)(Scene&);
        // The first pair spells out its type because the loop can't deduce one from bare braces;
        // the others follow it.
        for (auto [name, build] : {std::pair<const char*, Build>{"citytest", buildCity},
                                   {"sidestunts", buildSideStunts},
                                   {"container_level", buildContainers},
                                   {"people", buildPeople},
                                   {"traffic", buildTraffic}})
            all.push_back({name, SceneRecipe::unnumbered, build, std::string(cityPart)});
        for (SceneRecipe& race : races::raceScenes()) {
            // Set before the move: once `race` has been moved into the list it no longer holds the
            // recipe.
            race.reachedIn = "a race of the open world, started at its marker in the city (--scene openworld)";
            all.push_back(std::move(race));
        }
        for (SceneRecipe& level : spiderScenes()) {
            level.reachedIn =
                "a spider mission of the open world, started at its marker in the city (--scene openworld)";
            all.push_back(std::move(level));
        }
        return all;
    }();
    return scenes;
}

void defineResources(Resources& resources) {
    defineServiceScreens(resources);
    defineCarAssets(resources);
    creator::defineCreatorResources(resources);
    races::defineRaceResources(resources);
}

// Scenes are defined from the shared list by reference, so a scene added to `allScenes` is
// registered here with no further change.
void defineCatalogue(World& world) {
    for (const SceneRecipe& recipe : allScenes()) world.scenes().define(recipe);
    defineResources(world.resources());
}

void prepareDirectStart(World& world) { startServicesAtOnce(world); }

} // namespace korvanta::content
