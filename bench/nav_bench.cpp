// One crowd update per frame through the navigation layer (NavMeshAgent components driven by the
// NavigationSystem, positions written to transforms) against the same crowd driven by direct DetourCrowd
// calls on the same mesh, in the same iterations. Reported: layer time per frame (the benchmark time),
// raw_us per frame and ratio = layer / raw.
#include <benchmark/benchmark.h>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/EngineModule.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavigationSystem.h"

namespace {

using Engine::Vec3;
constexpr float Dt = 1.0f / 30.0f;
constexpr float Speed = 3.5f;

// A 160 m square block city: 8 x 8 m buildings on a 16 m grid, streets between them.
struct CrowdScene {
    Engine::World world;
    Engine::NavigationSystem* nav = nullptr;
    std::vector<Engine::Ref<Engine::NavMeshAgent>> agents;
    std::vector<Engine::Ref<Engine::Transform>> rawObjects;
    std::vector<Vec3> spots;
    // Per agent, the index in spots it is walking to. The two sides advance separately, since
    // their agents need not arrive in the same frame.
    std::vector<size_t> layerTarget, rawTarget;
    dtCrowd* raw = nullptr;
    long layerArrivals = 0, rawArrivals = 0;

    // The order matters: the sources must exist before EnsureMesh, the spots are sampled from the
    // finished mesh, and the raw crowd is opened on that same mesh. Each agent is then made twice,
    // with the same start, target, size and speed.
    explicit CrowdScene(int count) {
        Engine::Log::SetEchoToStderr(false);
        Engine::RegisterEngineTypes();
        nav = &world.GetOrAddSystem<Engine::NavigationSystem>();
        nav->Attach(world);
        nav->SetCacheDirectory("");
        auto* ground = world.CreateObject("Ground")->AddComponent<Engine::NavMeshSource>();
        ground->size = Vec3(160, 1, 160);
        // The box is 1 m thick and centred at -0.5, so its top face, the street, lies at height 0.
        ground->GetTransform().SetPosition({0, -0.5f, 0});
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j) {
                auto* b = world.CreateObject("Block")->AddComponent<Engine::NavMeshSource>();
                b->size = Vec3(8, 10, 8);
                b->area = Engine::NavMeshSource::NotWalkableArea;
                // Centres run from -72 to 72 in steps of 16. With 4 m to each side of a centre, 8
                // m of street is left between neighbours, and a 10 m box centred at height 5
                // stands on the ground.
                b->GetTransform().SetPosition({-72.0f + 16.0f * i, 5.0f, -72.0f + 16.0f * j});
            }
        nav->EnsureMesh();

        Engine::Random random(7);
        // Random points are kept only where the mesh has walkable ground within reach, until there
        // are two per agent: the first half are starts, the second half first targets. With 128
        // agents, agent 0 starts at spot 0 and heads for spot 128. The fixed seed repeats the
        // layout in every run.
        while (static_cast<int>(spots.size()) < count * 2) {
            Engine::NavMeshHit hit;
            Vec3 p(random.Range(-78.0f, 78.0f), 0.0f, random.Range(-78.0f, 78.0f));
            if (nav->SamplePosition(p, 2.0f, 1, hit)) spots.push_back(hit.position);
        }

        raw = dtAllocCrowd();
        // Detour's query hands out its mesh as const while init wants it mutable, hence the cast.
        // Both crowds then walk on one mesh.
        raw->init(Engine::NavigationSystem::MaxCrowdAgents, 2.0f, const_cast<dtNavMesh*>(nav->Query()->getAttachedNavMesh()));
        dtQueryFilter* f = raw->getEditableFilter(0);
        // Paths depend on the area costs, so the raw filter copies the layer's. Agents use filter
        // 0 because their zeroed parameters leave the filter type at 0.
        for (int a = 0; a < Engine::NavBuildSettings::AreaCount; ++a) f->setAreaCost(a, nav->Settings().areaCosts[static_cast<size_t>(a)]);
        for (int i = 0; i < count; ++i) {
            auto* go = world.CreateObject("Agent");
            go->GetTransform().SetPosition(spots[static_cast<size_t>(i)]);
            auto* agent = go->AddComponent<Engine::NavMeshAgent>();
            agent->speed = Speed;
            // RawFrame writes positions only, so the layer is kept from turning its objects as
            // well.
            agent->updateRotation = false;
            agents.emplace_back(agent);
            layerTarget.push_back(static_cast<size_t>(count + i));
            agent->SetDestination(spots[layerTarget.back()]);

            auto* rawGo = world.CreateObject("RawAgent");
            rawGo->GetTransform().SetPosition(spots[static_cast<size_t>(i)]);
            rawObjects.emplace_back(&rawGo->GetTransform());
            dtCrowdAgentParams p{};
            p.radius = agent->radius;
            p.height = agent->height;
            p.maxAcceleration = agent->acceleration;
            p.maxSpeed = Speed;
            // The ranges grow with the agent: a radius of 0.5 m would give 6 m for neighbours and
            // 15 m for path shortcuts.
            p.collisionQueryRange = p.radius * 12.0f;
            p.pathOptimizationRange = p.radius * 30.0f;
            p.separationWeight = 2.0f;
            p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                            DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
            const Vec3& s = spots[static_cast<size_t>(i)];
            const float pos[3] = {s.x, s.y, s.z};
            // A new crowd fills its slots in order, so idx equals i here. RawFrame relies on that
            // when it uses the position in rawObjects as the agent index.
            int idx = raw->addAgent(pos, &p);
            rawTarget.push_back(static_cast<size_t>(count + i));
            RawRequest(idx, spots[rawTarget.back()]);
        }
        // Two simulated seconds (60 frames of 1/30 s) get both crowds moving before anything is
        // timed.
        for (int i = 0; i < 60; ++i) {
            LayerFrame();
            RawFrame();
        }
    }
    // The body runs before the members are destroyed, so the crowd is freed while the world still
    // holds the mesh it points into.
    ~CrowdScene() { dtFreeCrowd(raw); }

    // Detour takes a target as a polygon and a point on it, so the spot is first snapped to the
    // nearest polygon within 5 m along each axis.
    void RawRequest(int idx, const Vec3& target) {
        const float p[3] = {target.x, target.y, target.z};
        const float ext[3] = {5, 5, 5};
        dtPolyRef ref = 0;
        float nearest[3];
        nav->Query()->findNearestPoly(p, ext, raw->getFilter(0), &ref, nearest);
        raw->requestMoveTarget(idx, ref, nearest);
    }

    // Arrived agents walk on to the next spot, the same way on both sides.
    void LayerFrame() {
        nav->UpdateCrowd(Dt);
        for (size_t i = 0; i < agents.size(); ++i) {
            Engine::NavMeshAgent* a = agents[i].Get();
            if (glm::length(a->GetTransform().Position() - spots[layerTarget[i]]) < 1.0f) {
                ++layerArrivals;
                // The index wraps round, so agents never run out of targets: with 256 spots, 255
                // is followed by 0.
                layerTarget[i] = (layerTarget[i] + 1) % spots.size();
                a->SetDestination(spots[layerTarget[i]]);
            }
        }
    }
    void RawFrame() {
        raw->update(Dt, nullptr);
        for (size_t i = 0; i < rawObjects.size(); ++i) {
            const dtCrowdAgent* ag = raw->getAgent(static_cast<int>(i));
            Vec3 p(ag->npos[0], ag->npos[1], ag->npos[2]);
            // Writing the transform is part of the layer's work too, so the raw side pays for it
            // as well.
            rawObjects[i]->SetPosition(p);
            if (glm::length(p - spots[rawTarget[i]]) < 1.0f) {
                ++rawArrivals;
                rawTarget[i] = (rawTarget[i] + 1) % spots.size();
                RawRequest(static_cast<int>(i), spots[rawTarget[i]]);
            }
        }
    }
};

void BM_CrowdUpdate(benchmark::State& state) {
    CrowdScene scene(static_cast<int>(state.range(0)));
    using Clock = std::chrono::steady_clock;
    double layerTotal = 0.0, rawTotal = 0.0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        scene.LayerFrame();
        auto t1 = Clock::now();
        scene.RawFrame();
        auto t2 = Clock::now();
        double layer = std::chrono::duration<double>(t1 - t0).count();
        layerTotal += layer;
        rawTotal += std::chrono::duration<double>(t2 - t1).count();
        // Only the layer's share becomes the benchmark time. The raw frame runs in the same
        // iteration, so both meet the same machine conditions, and is reported through the
        // counters.
        state.SetIterationTime(layer);
    }
    state.counters["raw_us"] = benchmark::Counter(rawTotal * 1e6 / static_cast<double>(state.iterations()));
    // Both sides should do the same walking: similar arrival counts show neither is stuck.
    state.counters["arrivals"] = benchmark::Counter(static_cast<double>(scene.layerArrivals));
    state.counters["raw_arrivals"] = benchmark::Counter(static_cast<double>(scene.rawArrivals));
    // A ratio of 1.2 means that the layer takes 20% longer than the direct calls; 0 stands for no
    // raw time measured.
    state.counters["ratio"] = benchmark::Counter(rawTotal > 0.0 ? layerTotal / rawTotal : 0.0);
}
BENCHMARK(BM_CrowdUpdate)->Arg(128)->Arg(512)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
