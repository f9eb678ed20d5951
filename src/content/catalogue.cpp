#include "content/catalogue.h"

namespace korvanta::content {

const std::vector<SceneRecipe>& allScenes() {
    static const std::vector<SceneRecipe> scenes = {
        {.name = "empty", .build = [](Scene&) {}},
    };
    return scenes;
}

void defineResources(Resources& /*resources*/) {}

void prepareDirectStart(World& /*world*/) {}

} // namespace korvanta::content
