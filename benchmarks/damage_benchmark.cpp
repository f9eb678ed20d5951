#include "content/models/cars/fleet.h"
#include "content/templates/car_damage.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "support/proving_ground.h"
#include "support/test_world.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/damage/car_damage.h"

#include <benchmark/benchmark.h>

namespace korvanta {
namespace {

using vehicles::DamageDetector;
using vehicles::MeshDeformer;

/// The first car of the fleet, ready to be dented, in view of a camera on the proving ground.
struct DentableCar {
    DentableCar() {
        car.setEnabled(false);
        content::fitCarDamage(car.object(), content::fleetSpec(0).shape);
        Camera& lens = test.world.create("Camera", {-3.5f, 1.5f, 5}).setTag(Camera::mainTag).add<Camera>();
        lens.object().lookAt({0, 0.6f, 0});
        test.runFrames(3, Drawing::On);
        detector = car.get<DamageDetector>();
    }

    /// A knock on a wall ahead: the car's box meets it at four corners.
    void knock() const {
        for (const Vec3& corner :
             {Vec3{0.92f, 0.36f, 2.3f}, {-0.92f, 0.36f, 2.3f}, {0.92f, 0.92f, 2.3f}, {-0.92f, 0.92f, 2.3f}})
            detector->PropagateDamage(car.object().pointToWorld(corner), 2.5f);
    }

    int vertices() const {
        int count = 0;
        for (const Ref<MeshDeformer>& part : car.object().getAllInChildren<MeshDeformer>())
            count += int(part->object().get<MeshRenderer>()->mesh->positions.size());
        return count;
    }

    TestWorld test;
    ProvingGround ground{test.world, ProvingGround::Screen::None};
    vehicles::Zelt_CarControllerV3& car = ground.spawn(0);
    Ref<DamageDetector> detector;
};

/// A counted hit's dents: every vertex of every body part pushed once for each of the four contact points, and the
/// normals worked out again.
void carKnock(benchmark::State& state) {
    DentableCar dentable;
    for ([[maybe_unused]] auto _ : state) dentable.knock();
    state.counters = {{"vertices", dentable.vertices()}};
}
BENCHMARK(carKnock)->Unit(benchmark::kMicrosecond);

/// The repair: every part put back as it was made.
void carRepair(benchmark::State& state) {
    DentableCar dentable;
    dentable.knock();
    for ([[maybe_unused]] auto _ : state)
        for (const Ref<MeshDeformer>& part : dentable.test.world.findAll<MeshDeformer>())
            part->RestoreOriginalVertices();
}
BENCHMARK(carRepair)->Unit(benchmark::kMicrosecond);

/// A drawn frame of the car as it stands, and one in which it has just been dented, whose body is sent to the
/// rasteriser again.
void carFrame(benchmark::State& state) {
    DentableCar dentable;
    const bool dented = state.range(0) != 0;
    for ([[maybe_unused]] auto _ : state) {
        if (dented) dentable.knock();
        dentable.test.runFrames(1, Drawing::On);
    }
}
BENCHMARK(carFrame)->ArgName("dented")->Arg(0)->Arg(1)->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvanta
