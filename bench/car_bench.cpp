/*
 * Times the vehicle code in two ways: one damaging hit on a single car, and whole undrawn frames
 * of eight cars on the move. Both benchmarks go through BuildGround first, which installs the
 * systems, registers the cars and loads the scene, and only then place cars from one template.
 * Frames advance by a fixed step, so the simulated time does not depend on the speed of the
 * machine.
 */
#include <benchmark/benchmark.h>

#include "content/cars/cars.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "game/vehicle/damage/vehicle_damage_controller.h"
#include "game/vehicle/drive/car_controller.h"

namespace {

using namespace engine;
using namespace game;

constexpr double kFrame = 1.0 / 60;

void BuildScene(Scene& scene) {
    // The box is 2 high and sits at y = -1, which puts its top at y = 0, the height at which the
    // cars are added.
    scene.Add("Ground", {0, -1, 0}).Add<BoxCollider>(Vec3{2000, 2, 2000});
    scene.Add("Camera", {100, 60, -150}).Add<Camera>();
}

void BuildGround() {
    Tween::Install();
    ui::Install();
    Physics::Install();
    Renderer::Install();
    content::RegisterCars();
    // A benchmark function may be called several times in one process, so the name is registered
    // only once, while the scene is loaded anew on each call.
    if (!World::CanLoad("CarBench")) World::RegisterScene("CarBench", BuildScene);
    World::LoadSceneNow("CarBench");
}

CarController& AddCar(Vec3 position) {
    return *content::CarTemplate("vaz2109").Instantiate(position).Get<CarController>();
}

/// One hit of the widest radius on a whole car, with its normals and its hulls rebuilt.
void CarHit(benchmark::State& state) {
    BuildGround();
    CarController& car = AddCar({});
    VehicleDamageController& damage = *car.DamageController();
    FrameLoop::RunFrame(kFrame);
    const auto rebuildHulls = [] { benchmark::DoNotOptimize(Physics::CastRay({0, 5, 1}, -kUp)); };
    for (auto _ : state) {
        damage.SetDamage({.DamagePoint = {0.8f, 0.7f, 0.3f}, .DamageForce = -kRight * 28.f, .Normal = -kRight});
        damage.FinalizeDamage();
        rebuildHulls();

        // The repair is not timed. Without it, each hit after the first would land on a car that
        // is already dented.
        state.PauseTiming();
        damage.SetHealth(1);
        car.EngineDamageableObject->SetHealth(1);
        damage.FixCar(1);
        FrameLoop::RunFrame(kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(CarHit)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

/// Whole frames, with nothing drawn, of eight cars that drive in circles.
void EightCarsDriving(benchmark::State& state) {
    BuildGround();
    for (float x = 0; x < 8; ++x) {
        CarController& car = AddCar({x * 30, 0, 0});
        car.CarControl = car.Object().Add<MultiplayerControl>();
        car.CarControl->SetParameters(0.6f, 0, 1, 0, false, false);
    }
    for (auto _ : state) FrameLoop::RunFrame(kFrame);
    // The counter is multiplied by the iterations and divided by the time, which gives simulated
    // seconds per second: a frame of 2 ms reads as about 8.3.
    state.counters["times_real_time"] = {kFrame, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(EightCarsDriving)->Unit(benchmark::kMicrosecond);

}  // namespace
