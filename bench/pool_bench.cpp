// What taking a copy of an effect out of its pool and putting it back costs, for a copy with a body, a collider
// and a renderer (the punching dummy), and how many heap allocations a warm cycle still makes
// (allocs_per_cycle; 0 means the pool is allocation-free once warm).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "BenchWorld.h"
#include "engine/EngineModule.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/ProjectSettings.h"
#include "game/GameModule.h"
#include "game/spawn/Poolable.h"
#include "game/spawn/SmartPooler.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Counting replacements of the global allocation functions; the compiler cannot see that they pair up.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

std::unique_ptr<Engine::World> MakeWorld() {
    auto world = Bench::MakeWorld(false);
    return world;
}

void TakeAndReturn(benchmark::State& state, const char* templateId) {
    auto world = MakeWorld();
    auto* pooler = world->CreateObject("Pools")->AddComponent<App::Spawn::SmartPooler>();
    const Engine::TemplateRef ref{templateId};
    // Warm: the copy exists and has been round the pool once.
    pooler->Pop(ref)->GetComponent<App::Spawn::Poolable>()->Push();
    world->Frame(1.0f / 60.0f);
    long cycles = 0;
    const long before = allocations.load();
    for (auto _ : state) {
        Engine::GameObject* copy = pooler->Pop(ref, Engine::Vec3(1, 2, 3), Engine::Quat(1, 0, 0, 0));
        copy->GetComponent<App::Spawn::Poolable>()->Push();
        ++cycles;
    }
    state.counters["allocs_per_cycle"] =
        cycles ? static_cast<double>(allocations.load() - before) / static_cast<double>(cycles) : 0.0;
}

void BM_PooledBodyTakeAndReturn(benchmark::State& state) { TakeAndReturn(state, "dummy"); }
BENCHMARK(BM_PooledBodyTakeAndReturn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
