// CPU cost per frame of turning the scene into draw lists: culling, detail levels and the per-batch instance
// arrays for a city block of 5000 instanced objects, and the effect geometry of particles, lines and trails.
// No GL is involved; this is the part of a frame the renderer spends before handing buffers to the driver.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/EngineModule.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace {

using namespace Engine;

// A 50 x 100 grid of buildings, lamps, people's limbs and props 4 m apart, a street camera above one corner
// looking across it; roughly half of the grid is inside the view.
std::unique_ptr<World> MakeCity(int objects, bool moving) {
    RegisterEngineTypes();
    auto world = std::make_unique<World>();
    InstallEngineSystems(*world, EngineOptions{true});
    const MeshKind kinds[] = {MeshKind::Box, MeshKind::Box, MeshKind::Cylinder, MeshKind::Sphere, MeshKind::Limb,
                              MeshKind::Capsule};
    for (int i = 0; i < objects; ++i) {
        GameObject* go = world->CreateObject("O" + std::to_string(i));
        go->GetTransform().SetPosition({static_cast<float>(i % 50) * 4.0f, 0.0f, static_cast<float>(i / 50) * 4.0f});
        go->GetTransform().SetLocalScale({1.0f, 1.0f + static_cast<float>(i % 7), 1.0f});
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetMesh(kinds[i % 6]);
        r->SetColor({static_cast<float>(i % 3) * 0.5f, 0.5f, 1.0f, 1.0f});
    }
    GameObject* cam = world->CreateObject("Cam");
    cam->GetTransform().SetPosition({-10.0f, 20.0f, -10.0f});
    cam->GetTransform().LookAt(Vec3(100.0f, 0.0f, 200.0f));
    cam->AddComponent<Camera>()->farClipPlane = 400.0f;
    if (moving) world->RunFrames(1, 0.02f);
    return world;
}

void BM_DrawList5000Objects(benchmark::State& state) {
    auto world = MakeCity(5000, false);
    Camera* cam = world->FindObjectOfType<Camera>();
    DrawList list;
    int drawn = 0;
    for (auto _ : state) {
        const CameraView view = cam->MakeView(16.0f / 9.0f);
        DrawListBuilder::Build(world->Slot<RenderScene>(), world->Slot<RenderSettings>(), view, list);
        drawn = list.InstanceCount();
        benchmark::DoNotOptimize(list.batches.data());
    }
    state.counters["drawn"] = drawn;
    state.counters["batches"] = list.BatchCount();
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_DrawList5000Objects)->Unit(benchmark::kMicrosecond);

// The same, with every transform changed since the last frame (world matrices recomputed).
void BM_DrawList5000MovingObjects(benchmark::State& state) {
    auto world = MakeCity(5000, true);
    Camera* cam = world->FindObjectOfType<Camera>();
    std::vector<Transform*> transforms;
    world->Slot<RenderScene>().meshes.ForEach([&](MeshRenderer& r) { transforms.push_back(&r.GetTransform()); });
    DrawList list;
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.01f;
        for (Transform* tr : transforms) tr->SetLocalEulerAngles({0.0f, t, 0.0f});
        const CameraView view = cam->MakeView(16.0f / 9.0f);
        DrawListBuilder::Build(world->Slot<RenderScene>(), world->Slot<RenderSettings>(), view, list);
        benchmark::DoNotOptimize(list.batches.data());
    }
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_DrawList5000MovingObjects)->Unit(benchmark::kMicrosecond);

// Twenty smoke emitters at full flow plus twenty four-point ropes.
void BM_EffectGeometry(benchmark::State& state) {
    auto world = MakeCity(0, false);
    for (int i = 0; i < 20; ++i) {
        GameObject* go = world->CreateObject("Fx" + std::to_string(i));
        go->GetTransform().SetPosition({static_cast<float>(i) * 3.0f, 0.0f, 30.0f});
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->emissionRate = 100.0f;
        auto* line = go->AddComponent<LineRenderer>();
        line->SetPositions({{0, 0, 20}, {0, 5, 20}, {3, 5, 20}, {3, 0, 20}});
    }
    world->RunFrames(100, 0.02f);
    Camera* cam = world->FindObjectOfType<Camera>();
    DrawList list;
    for (auto _ : state) {
        list.Reset();
        DrawListBuilder::AddEffects(world->Slot<RenderScene>(), cam->MakeView(16.0f / 9.0f), list);
        benchmark::DoNotOptimize(list.effects.data());
    }
    state.counters["triangles"] = static_cast<double>(list.effects.size() / 3);
}
BENCHMARK(BM_EffectGeometry)->Unit(benchmark::kMicrosecond);

// The whole frame through GL, waiting for the rasteriser to finish: needs a display (run it under xvfb-run with
// LIBGL_ALWAYS_SOFTWARE=1 for the software figure).
void BM_GlFrame5000Objects(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display");
        return;
    }
    Window window;
    if (!window.Open("render bench", 1280, 720, false)) {
        state.SkipWithError("no window");
        return;
    }
    {
        auto world = MakeCity(5000, false);
        world->GetOrAddSystem<RenderSystem>();
        int draws = 0;
        for (auto _ : state) {
            window.BeginFrame();
            world->Render();
            glFinish();
            window.EndFrame();
            draws = world->GetSystem<RenderSystem>()->LastCounters().drawCalls;
        }
        state.counters["draws"] = draws;
    }
    window.Close();
}
BENCHMARK(BM_GlFrame5000Objects)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
