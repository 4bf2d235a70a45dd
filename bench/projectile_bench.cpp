// Projectiles in the city: one physics step with 300 tracers in flight and the impacts they make (kept at 300 by
// launching a new one for each that went off), taking a bullet out of the effects pool and putting it back, and
// what a pistol shot costs once everything it uses has been round the pool (allocs_per_shot: heap allocations
// made by the shot itself; 0 means a warm shot allocates nothing).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "BenchWorld.h"
#include "engine/EngineModule.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/SceneManager.h"
#include "game/GameModule.h"
#include "game/spawn/SmartPooler.h"
#include "game/weapons/Damage.h"
#include "game/weapons/ProjectileRemoval.h"
#include "game/weapons/ShotController.h"
#include "game/weapons/WeaponLauncher.h"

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

constexpr float Step = 0.02f;

std::unique_ptr<Engine::World> MakeCity() {
    auto world = Bench::MakeCityWorld(false);
    world->RunSeconds(1.0f, Step);
    return world;
}

// Tracers fired from above the start in every direction, down towards the streets and the buildings' walls.
class TracerStorm {
public:
    explicit TracerStorm(Engine::World& world) : world(world) {
        pooler = world.FindObjectOfType<App::Spawn::SmartPooler>();
    }
    // Launches tracers until `count` are in flight; returns how many it launched.
    int TopUp(int count) {
        std::erase_if(flying, [](const Engine::Ref<App::Weapons::Damage>& d) {
            return !d || !d->IsActiveAndEnabled() || d->GoneOff();
        });
        int launched = 0;
        while (static_cast<int>(flying.size()) < count) {
            const float a = 0.618034f * static_cast<float>(next++) * 6.2831853f;
            const Engine::Vec3 from(8.0f, 6.0f, 8.0f);
            const Engine::Vec3 dir = Engine::Math::Normalized(Engine::Vec3(std::cos(a), -0.15f, std::sin(a)));
            Engine::GameObject* copy =
                pooler->Pop(Engine::TemplateRef{"tracer_minigun"}, from + dir * 1.5f, Engine::Math::LookRotation(dir));
            if (!copy) break;
            auto* damage = copy->GetComponent<App::Weapons::Damage>();
            damage->PrepareFlight();
            flying.emplace_back(damage);
            ++launched;
        }
        return launched;
    }

private:
    Engine::World& world;
    App::Spawn::SmartPooler* pooler = nullptr;
    std::vector<Engine::Ref<App::Weapons::Damage>> flying;
    int next = 0;
};

void BM_StepWith300TracersInTheCity(benchmark::State& state) {
    auto world = MakeCity();
    TracerStorm storm(*world);
    storm.TopUp(300);
    for (int i = 0; i < 100; ++i) {  // warm: the pools hold what a steady storm needs
        world->Frame(Step);
        storm.TopUp(300);
    }
    long impacts = 0, steps = 0;
    for (auto _ : state) {
        world->Frame(Step);  // one physics step: the movers, the simulation, the contacts and impacts
        state.PauseTiming();
        impacts += storm.TopUp(300);
        ++steps;
        state.ResumeTiming();
    }
    state.counters["impacts_per_step"] = steps ? static_cast<double>(impacts) / static_cast<double>(steps) : 0.0;
}
BENCHMARK(BM_StepWith300TracersInTheCity)->Unit(benchmark::kMillisecond);

void BM_PooledBulletTakeAndReturn(benchmark::State& state) {
    auto world = MakeCity();
    auto* pooler = world->FindObjectOfType<App::Spawn::SmartPooler>();
    const Engine::TemplateRef ref{"bullet_pistol"};
    App::Weapons::ProjectileRemoval::Remove(*pooler->Pop(ref));
    world->Frame(Step);
    long cycles = 0;
    const long before = allocations.load();
    for (auto _ : state) {
        Engine::GameObject* copy = pooler->Pop(ref, Engine::Vec3(8, 1.5f, 8), Engine::Math::Identity);
        App::Weapons::ProjectileRemoval::Remove(*copy);
        ++cycles;
    }
    state.counters["allocs_per_cycle"] =
        cycles ? static_cast<double>(allocations.load() - before) / static_cast<double>(cycles) : 0.0;
}
BENCHMARK(BM_PooledBulletTakeAndReturn)->Unit(benchmark::kMicrosecond);

// The player's pistol, drawn, fired once a frame at the street ahead (bullet, impact, muzzle flash, shell).
void BM_WarmPistolShot(benchmark::State& state) {
    auto world = MakeCity();
    Engine::GameObject* player = world->FindWithTag("Player");
    auto* shot = player->GetComponent<App::Weapons::ShotController>();
    shot->gunType = App::GunType::Pistol;
    shot->Run();
    shot->Control(false, false);
    auto* pistol = dynamic_cast<App::Weapons::WeaponLauncher*>(shot->GetWeapon());
    pistol->InfinityAmmo = true;
    pistol->FireRate = -1000.0f;  // every call fires
    pistol->GetTransform().LookAt(Engine::Vec3(8.0f, 0.0f, 20.0f));
    for (int i = 0; i < 200; ++i) {
        pistol->Shoot();
        world->Frame(1.0f / 60.0f);
    }
    long shots = 0, shotAllocations = 0;
    for (auto _ : state) {
        const long before = allocations.load();
        pistol->Shoot();
        shotAllocations += allocations.load() - before;
        ++shots;
        state.PauseTiming();
        world->Frame(1.0f / 60.0f);
        state.ResumeTiming();
    }
    state.counters["allocs_per_shot"] = shots ? static_cast<double>(shotAllocations) / static_cast<double>(shots) : 0.0;
}
BENCHMARK(BM_WarmPistolShot)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
