#include <benchmark/benchmark.h>

#include "engine/core/clock.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/scene/frame_loop.h"
#include "tests/support/plain_car.h"

using namespace engine;
using namespace test;

namespace {

void ClearScene() {
    if (!World::CanLoad("Empty")) World::RegisterScene("Empty", [](Scene&) {});
    World::LoadSceneNow("Empty");
}

/// One frame with one step: eight cars circling on 400 cubes, among 30 loose parts that have come to rest.
void PhysicsStep(benchmark::State& state) {
    Physics::Install();
    ClearScene();
    AddCubeFloor(20, 10);
    for (int i = 0; i < 30; ++i) AddBlock({i * 6 - 90, 0.1f, 0}, {1, 0.1f, 0.6f}).Add<RigidBody>().SetMass(10);
    for (int i = 0; i < 8; ++i) {
        PlainCar({i % 4 * 48 - 90, 0, i < 4 ? -50 : 50}, kNoRotation, 12).Drive(350, 10);
    }
    for (int i = 0; i < 200; ++i) FrameLoop::RunFrame(Clock::FixedDelta());
    for (auto _ : state) FrameLoop::RunFrame(Clock::FixedDelta());
}
BENCHMARK(PhysicsStep)->Unit(benchmark::kMillisecond)->Iterations(3000);

/// The first nav mesh of a 200 m floor of cubes, summed over all threads.
void NavMeshBuild(benchmark::State& state) {
    ClearScene();
    for (SceneObject* cube : AddCubeFloor(20, 10)) cube->Add<NavMeshSource>();
    NavMeshBuilder& builder = World::Create("Builder").Add<NavMeshBuilder>();
    builder.size = {200, 20, 200};
    for (auto _ : state) {
        builder.SetEnabled(false);
        builder.SetEnabled(true);
        benchmark::DoNotOptimize(NavMesh::NearestPoint({}, 1));
    }
}
BENCHMARK(NavMeshBuild)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
