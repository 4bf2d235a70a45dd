// Frame cost of the city's services at work among its people: 200 pedestrians made from the game's templates
// wandering the pavements (as in the population benchmark), two ambulances in the traffic, each with a body on
// the pavement 30 m ahead, crewed by paramedics, and two fire trucks, each with a burning wreck 34 m ahead in its
// lane, all four within 60 m of the player's start (a body farther away would be taken back to its pool). The
// frames are measured from the start of their calls: the ambulances drive up, pull over and let their paramedics
// out, who run to the bodies and treat them; the fire trucks drive up, turn their turrets and spray until the
// fires are out.
// Counters: p50_ms and p99_ms of the measured frames; treating and spraying (the most paramedics treating and fire
// trucks spraying at one time), revived (bodies revived), fires_out, and at the end on_call (ambulances still
// on a call) and at_work (paramedics still out of their ambulances), and at full strength people and vehicles
// (out in the city); with the police helicopter, heli_active
// (it flew its ring), and at the end heli_rounds and heli_rockets (what it fired, while it is still flying).
//
// At full strength, the services and the police helicopter work in the city of the population benchmark
// (PopulationSetup.h): 400 people and 100 vehicles from the spawners, their caps raised, in place of the 200
// wandering people; the services are put in the streets round the player's start once the city has settled.
// Run it on one core, as a phone's main thread would have: taskset -c 0 build/release/bench/services_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BenchWorld.h"
#include "PopulationSetup.h"

#include "engine/EngineModule.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/RunReport.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SceneManager.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavigationSystem.h"
#include "game/GameModule.h"
#include "game/ai/CrimeManager.h"
#include "game/ai/NavAreas.h"
#include "game/ai/NavmeshWalker.h"
#include "game/core/Health.h"
#include "game/vehicles/traffic/Node.h"
#include "game/vehicles/traffic/NodeConnector.h"
#include "game/vehicles/traffic/WaysControl.h"
#include "game/weapons/FireManager.h"

namespace {

using Engine::Vec3;
constexpr float Frame = 1.0f / 60.0f;
constexpr int People = 200;
const char* const Kinds[] = {"civilian_red", "civilian_green", "civilian_yellow", "civilian_white",
                             "gangster",     "gunman_pistol",  "civilian_red",    "policeman"};
// The streets round the player's start the services set out on, each from its first node: ambulances on the
// east-west ones, fire trucks on the north-south ones.
const char* const Streets[] = {"Street EW 3-3", "Street NS 3-3", "Street EW 3-2", "Street NS 4-3"};

std::unique_ptr<Engine::World> MakeCity() {
    auto world = Bench::MakeCityWorld();
    return world;
}

// A service vehicle at node 1 of the street, crewed, with what it is to attend `ahead` metres along the street
// and `side` metres right of its centre line.
void PlaceService(Engine::World& world, nlohmann::json& objects, const std::string& street, const char* vehicle,
                  const char* crew, const char* call, float ahead, float side, int index) {
    Engine::GameObject* nodeObject = world.Find(std::string("Anchors/Road Network/") + street + "/1");
    auto* node = nodeObject ? nodeObject->GetComponent<App::Vehicles::Node>() : nullptr;
    if (!node || !node->nextNodeConnector) return;
    const Vec3 from = node->GetTransform().Position();
    Vec3 dir = node->nextNodeConnector->GetTransform().Position() - from;
    dir.y = 0.0f;
    dir = Engine::Math::Normalized(dir);
    const Vec3 right(dir.z, 0.0f, -dir.x);
    const Vec3 at = from + right * 3.5f;
    const Vec3 target = from + dir * ahead + right * side;
    const float yaw = std::atan2(dir.x, dir.z) * Engine::Math::Rad2Deg;
    const std::string name = std::string(vehicle) + " " + std::to_string(index);
    const std::string network = "/Anchors/Road Network/";
    objects.push_back(
        {{"template", vehicle},
         {"name", name},
         {"position", {at.x, 0.04f, at.z}},
         {"rotation", {0.0f, yaw, 0.0f}},
         {"set",
          {{"AIVehicle",
            {{"vehicleStatus", 2},
             {"currentNodeConnector", network + street + "/1"},
             {"nextNodeConnector", network + street + "/" + node->nextNodeConnector->Name()},
             {"wayMove", 2},
             {"myStatus", "PreviousPoint"},
             {"widthDistance", 3.5f}}}}},
         {"components", {{{"type", "CrewOnStart"}, {"driverTemplate", crew}, {"driverName", name + " Crew"}}}}});
    objects.push_back({{"template", call},
                       {"name", name + " Call"},
                       {"position", {target.x, 0.1f, target.z}},
                       {"rotation", {0.0f, yaw + 90.0f, 0.0f}}});
}

// With `wanted`, the player is wanted with three stars from the start: the police helicopter flies its ring over
// the middle of the city and fires at the player whenever its line of fire reaches him (the police on the ground
// come too).
// With `fullStrength`, in the city of 400 people and 100 vehicles of the population benchmark.
void RunServices(benchmark::State& state, bool wanted, bool fullStrength = false) {
    auto world = fullStrength ? Bench::MakeCity(400, 100) : MakeCity();
    if (fullStrength) Bench::Populate(*world, 400, 100);
    auto* nav = world->GetSystem<Engine::NavigationSystem>();
    nav->EnsureMesh();
    Engine::Random random(17);
    nlohmann::json objects = nlohmann::json::array();
    for (int placed = 0; placed < (fullStrength ? 0 : People);) {
        Engine::NavMeshHit hit;
        const Vec3 p(random.Range(-160.0f, 160.0f), 0.2f, random.Range(-160.0f, 160.0f));
        if (!nav->SamplePosition(p, 2.0f, App::AI::NavAreas::WalkableMask, hit)) continue;
        objects.push_back({{"template", Kinds[placed % std::size(Kinds)]},
                           {"name", "Person " + std::to_string(placed)},
                           {"position", {hit.position.x, hit.position.y + 0.05f, hit.position.z}}});
        ++placed;
    }
    for (int i = 0; i < 4; ++i) {
        const bool ambulance = i % 2 == 0;
        PlaceService(*world, objects, Streets[i], ambulance ? "car_ambulance" : "car_firetruck",
                     ambulance ? "paramedic" : "driver", ambulance ? "civilian_white" : "wreck_sedan",
                     ambulance ? 30.0f : 34.0f, ambulance ? 7.5f : 3.5f, i);
    }
    Engine::SceneLoader::BuildScene(*world, {{"objects", objects}}, "services.json");
    Engine::GameObject* player = world->FindWithTag("Player");
    for (auto* walker : world->FindObjectsOfType<App::AI::NavmeshWalker>())
        if (!walker->isPlayer) walker->hrac.Reset(player);
    if (wanted)
        if (auto* crime = world->FindObjectOfType<App::AI::CrimeManager>()) crime->SetCrime(1000.0f);
    world->RunFrames(2, Frame);
    for (const char* kind : {"car_ambulance 0", "car_ambulance 2"})
        if (Engine::GameObject* body = world->Find(std::string(kind) + " Call"))
            if (auto* health = body->GetComponent<App::Health>()) health->Kill(0);

    std::vector<App::Util::FireManager*> fires;
    for (const char* kind : {"car_firetruck 1", "car_firetruck 3"})
        if (Engine::GameObject* wreck = world->Find(std::string(kind) + " Call"))
            fires.push_back(wreck->GetComponent<App::Util::FireManager>());
    std::vector<Engine::Ref<App::Util::FireManager>> burning(fires.begin(), fires.end());
    std::vector<double> frames;
    int treating = 0, spraying = 0, out = 0, helicopterActive = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        world->Frame(Frame);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
        if (frames.size() % 30 == 0) {
            const nlohmann::json services = Engine::RunReport::Build(*world)["services"];
            treating = std::max(treating, services.value("paramedicsTreating", 0));
            spraying = std::max(spraying, services.value("fireTrucksSpraying", 0));
            helicopterActive = std::max(helicopterActive, services.value("policeHelicoptersActive", 0));
            for (Engine::Ref<App::Util::FireManager>& fire : burning)
                if (fire && !fire->IsInFire()) {
                    ++out;
                    fire.Reset();
                }
        }
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["p50_ms"] = frames[frames.size() / 2];
        state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    }
    const nlohmann::json services = Engine::RunReport::Build(*world)["services"];
    state.counters["treating"] = treating;
    state.counters["spraying"] = spraying;
    state.counters["revived"] = services.value("bodiesRevived", 0);
    state.counters["fires_out"] = out;
    state.counters["on_call"] = services.value("ambulancesOnCall", 0);
    state.counters["at_work"] = services.value("paramedicsAtWork", 0);
    if (wanted) {
        state.counters["heli_active"] = helicopterActive;
        state.counters["heli_rounds"] = services.value("policeHelicopterRoundsFired", 0);
        state.counters["heli_rockets"] = services.value("policeHelicopterRocketsFired", 0);
    }
    if (fullStrength) {
        state.counters["people"] = Bench::CountOut(*world, true);
        state.counters["vehicles"] = Bench::CountOut(*world, false);
    }
}

void BM_CityServicesAtWork(benchmark::State& state) { RunServices(state, false); }
void BM_CityServicesAndThePoliceHelicopterAtWork(benchmark::State& state) { RunServices(state, true); }
void BM_CityAtFullStrengthWithItsServicesAndThePoliceHelicopterAtWork(benchmark::State& state) {
    RunServices(state, true, true);
}
// 70 s of the services' work from the moment the bodies fall.
BENCHMARK(BM_CityServicesAtWork)->Iterations(4200)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CityServicesAndThePoliceHelicopterAtWork)->Iterations(4200)->UseManualTime()->Unit(benchmark::kMicrosecond);
// 50 s of it in the full city.
BENCHMARK(BM_CityAtFullStrengthWithItsServicesAndThePoliceHelicopterAtWork)
    ->Iterations(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
