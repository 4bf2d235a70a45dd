// Per-frame cost of lifecycle dispatch and of tag queries.
#include <benchmark/benchmark.h>

#include "engine/EngineModule.h"
#include "engine/core/World.h"
#include "engine/data/ProjectSettings.h"

namespace {

// Each hook does a single float operation, so a frame over many of these measures the cost of
// reaching the hooks rather than the work inside them.
class Spinner : public Engine::Behaviour {
public:
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
    void FixedUpdate() override { angle -= 0.5f; }
    void LateUpdate() override { angle *= 0.999f; }
};

void BM_LifecycleDispatch10k(benchmark::State& state) {
    Engine::World world;
    for (int i = 0; i < 10000; ++i) world.CreateObject("B" + std::to_string(i))->AddComponent<Spinner>();
    world.Frame(0.02f);
    for (auto _ : state) world.Frame(0.02f);  // one physics step + update + late update each
    // An item is one object per frame, not one call: it covers that object's fixed update, update
    // and late update.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_LifecycleDispatch10k)->Unit(benchmark::kMicrosecond);

void BM_TagQueries10kObjects(benchmark::State& state) {
    Engine::World world;
    world.DefineTag("Enemy");
    world.DefineTag("Lamp");
    world.DefineTag("Player");
    for (int i = 0; i < 10000; ++i) {
        auto* go = world.CreateObject("O" + std::to_string(i));
        // Of the 10,000 objects 200 are given Enemy and 20 Lamp. Multiples of 500 are also
        // multiples of 50, so object 500 gets both calls, Lamp last.
        if (i % 50 == 0) go->SetTag("Enemy");
        if (i % 500 == 0) go->SetTag("Lamp");
    }
    world.CreateObject("Hero")->SetTag("Player");
    size_t found = 0;
    for (auto _ : state) {
        // The results are summed and handed to DoNotOptimize after the loop, so the compiler
        // cannot drop the queries as unused.
        found += world.FindWithTag("Player") != nullptr;
        found += world.FindGameObjectsWithTag("Enemy").size();
        found += world.FindGameObjectsWithTag("Lamp").size();
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_TagQueries10kObjects)->Unit(benchmark::kMicrosecond);

void BM_FindObjectOfType10kObjects(benchmark::State& state) {
    Engine::World world;
    for (int i = 0; i < 10000; ++i) world.CreateObject("O" + std::to_string(i));
    // The only Spinner sits on the object created last, after 10,000 without one.
    world.CreateObject("Last")->AddComponent<Spinner>();
    for (auto _ : state) benchmark::DoNotOptimize(world.FindObjectOfType<Spinner>());
}
BENCHMARK(BM_FindObjectOfType10kObjects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
