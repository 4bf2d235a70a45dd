// Cost of one animation update with posing for a crowd of 500 humanoids on the shared humanoid controller.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/EngineModule.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"

namespace {

constexpr int Crowd = 500;

void Populate(Engine::World& world) {
    world.GetOrAddSystem<Engine::AssetDatabase>();
    world.GetOrAddSystem<Engine::AnimationSystem>();
    for (int i = 0; i < Crowd; ++i) {
        Engine::GameObject* go = world.CreateObject("Pedestrian" + std::to_string(i));
        go->GetTransform().SetPosition(Engine::Vec3(static_cast<float>(i % 25) * 2.0f, 0.0f, static_cast<float>(i / 25) * 2.0f));
        go->AddComponent<Engine::HumanoidRig>();
        auto* a = go->AddComponent<Engine::Animator>();
        a->SetController(world.GetSystem<Engine::AnimationSystem>()->LoadController(world, "humanoid"));
        // A street's mix: mostly walking at different paces, some fighting, sitting in cars, aiming.
        a->SetFloat("Forward", static_cast<float>(i % 10) / 9.0f);
        a->SetFloat("Turn", static_cast<float>(i % 7 - 3) * 0.3f);
        if (i % 10 == 3) a->SetBool("Fight", true);
        if (i % 10 == 5) a->SetBool("UseCar", true);
        if (i % 10 == 7) {
            a->SetFloat("Gun", 2.0f);
            a->SetLayerWeight(1, 1.0f);
        }
    }
}

void BM_AnimatorUpdateAndPose500Humanoids(benchmark::State& state) {
    Engine::RegisterEngineTypes();
    Engine::World world;
    Populate(world);
    auto* system = world.GetSystem<Engine::AnimationSystem>();
    for (int i = 0; i < 120; ++i) system->OnAnimate(world, 1.0f / 60.0f);  // settle into their states
    for (auto _ : state) system->OnAnimate(world, 1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * Crowd);
}
BENCHMARK(BM_AnimatorUpdateAndPose500Humanoids)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
