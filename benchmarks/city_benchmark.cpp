#include "content/catalogue.h"
#include "content/scenes/city_sky.h"
#include "content/tables/street_plan.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/quality.h"
#include "support/test_world.h"

#include <benchmark/benchmark.h>

namespace korvanta {
namespace {

/// The open city's scenes in a world of their own, seen from a car at a start point.
struct CityView {
    explicit CityView(bool night) {
        for (const SceneRecipe& recipe : content::allScenes())
            if (recipe.name == "citytest" || recipe.name == "sidestunts" || recipe.name == "container_level") {
                test.world.scenes().define(recipe);
                test.world.scenes().load(recipe.name, LoadMode::Additive);
            }
        test.runFrames(1);
        Object& sun = test.world.create("Sun");
        sun.add<Light>(LightKind::Sun);
        content::applySky(test.world, night ? content::nightSky() : content::daySky(), sun);
        const content::city::Spot& start = content::city::cityPlan().startPoints[0];
        Camera& camera = test.world.create("Camera", start.position + Vec3{0, 1.3f, 0}, fromEuler(2, start.yaw, 0))
                             .setTag(Camera::mainTag)
                             .add<Camera>();
        camera.farClip = 1200;
    }

    TestWorld test;
};

/// Building the three scenes of the city.
void cityLoad(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) CityView view(false);
}
BENCHMARK(cityLoad)->Iterations(3)->Unit(benchmark::kMillisecond);

/// A frame of the street at 1280 by 720. The CPU column adds up the rasteriser's threads.
void cityStreet(benchmark::State& state) {
    CityView view(state.range(1) != 0);
    view.test.world.system<Quality>().setLevel(static_cast<int>(state.range(0)));
    view.test.runFrames(3, Drawing::On);
    for ([[maybe_unused]] auto _ : state) view.test.runFrames(1, Drawing::On);
    const DrawStats& cost = view.test.world.system<Graphics>().stats();
    state.counters = {{"triangles", cost.triangles}, {"draw_calls", cost.drawCalls}};
}
BENCHMARK(cityStreet)
    ->ArgNames({"quality", "night"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(30)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvanta
