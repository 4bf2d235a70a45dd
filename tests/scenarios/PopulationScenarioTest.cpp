// The city's population in the real city at the lowest quality: people appear on the pavements around the player
// up to the cap and go back to their pools once the player has left them behind; traffic appears on the road
// network, crewed from the matching pools, and is taken away behind the player; a dead pedestrian is taken away
// 45 s after dying, leaving its loot where it fell, its death told to the quests.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavigationSystem.h"
#include "game/ai/AITransitions.h"
#include "game/ai/AmbulanceAI.h"
#include "game/ai/NavAreas.h"
#include "game/ai/NavmeshWalker.h"
#include "game/ai/PoliceAIModule.h"
#include "game/ai/PoliceCarAI.h"
#include "game/ai/RescuerAIModule.h"
#include "game/core/ConfigContainer.h"
#include "game/core/DamageTypes.h"
#include "game/core/Health.h"
#include "game/core/Tags.h"
#include "game/levels/QuestKills.h"
#include "game/levels/QuestsManager.h"
#include "game/spawn/Despawner.h"
#include "game/spawn/EnemyPooler.h"
#include "game/spawn/HumanSpawner.h"
#include "game/spawn/VehicleSpawner.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/bicycle/StreetVehicleModesHelper.h"
#include "game/vehicles/traffic/AIVehicle.h"
#include "game/vehicles/traffic/Node.h"
#include "game/vehicles/traffic/NodeConnector.h"
#include "scenarios/FireCityScenario.h"
#include "scenarios/TrafficCityScenario.h"

namespace {

using App::Spawn::Despawner;
using App::Spawn::EnemyPooler;
using App::Spawn::HumanSpawner;
using App::Spawn::VehicleSpawner;
using Engine::Vec3;

// Quality 0 (no key stored): 25 m and four people, 50 m and four vehicles; people leave beyond 49 m, vehicles
// beyond 60 m.
constexpr float PeopleRadius = 25.0f;
constexpr int PeopleCap = 4;
constexpr float PeopleLeaveAt = 49.0f;
constexpr float MeshReach = 4.0f;
constexpr float TrafficRadius = 50.0f;
constexpr float TrafficLeaveAt = 60.0f;
// On the north-south road west of the start, a hundred metres from it.
const Vec3 FarAway(-104.0f, 0.1f, 8.0f);

class PopulatedCity : public Scenario::FireCity {
public:
    PopulatedCity() : FireCity(nullptr, true) {}

    EnemyPooler& Pools() const { return *world->FindObjectOfType<EnemyPooler>(); }
    // The bicycle or gyroboard the person rides, or nullptr.
    static App::Vehicles::VehicleComponents* Ridden(const Engine::GameObject& person) {
        if (!person.GetTransform().Parent()) return nullptr;
        auto* hub = person.GetTransform().Root()->GetGameObject().GetComponent<App::Vehicles::VehicleComponents>();
        return hub && StreetVehicle(*hub) ? hub : nullptr;
    }
    static bool StreetVehicle(const App::Vehicles::VehicleComponents& hub) {
        return hub.type == App::Vehicles::VehicleType::Bicycle || hub.type == App::Vehicles::VehicleType::Gyroboard;
    }
    // The people out of the pools in the city, walking or riding (not in the traffic, not waiting in a pool).
    std::vector<Engine::GameObject*> People() const {
        std::vector<Engine::GameObject*> out;
        for (Despawner* d : world->FindObjectsOfType<Despawner>())
            if (d->IsPedestrian() && (!d->GetTransform().Parent() || Ridden(d->GetGameObject())))
                out.push_back(&d->GetGameObject());
        return out;
    }
    // The traffic on the roads (the pedestrians' bicycles and gyroboards are not).
    std::vector<Engine::GameObject*> Traffic() const {
        std::vector<Engine::GameObject*> out;
        for (Despawner* d : world->FindObjectsOfType<Despawner>()) {
            if (d->IsPedestrian()) continue;
            const auto* hub = d->GetComponent<App::Vehicles::VehicleComponents>();
            if (!hub || !StreetVehicle(*hub)) out.push_back(&d->GetGameObject());
        }
        return out;
    }
    bool Pooled(const Engine::GameObject& person) const {
        const Engine::Transform* parent = person.GetTransform().Parent();
        const EnemyPooler& pools = Pools();
        for (const App::Spawn::HumanPooler* pool : {pools.civilPooler.Get(), pools.policePooler.Get(), pools.rescuerPooler.Get()})
            if (parent == pool->ParentForUnused()) return !person.ActiveInHierarchy();
        return false;
    }
    static float Flat(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
    float Distance(const Engine::GameObject& go) const {
        const Vec3 a = go.GetTransform().Position(), b = Position();
        return std::hypot(a.x - b.x, a.z - b.z);
    }
};

}  // namespace

TEST(PopulationScenario, PeopleAppearAroundThePlayerUpToTheCapAndAreRecycledBehind) {
    PopulatedCity city;
    ASSERT_TRUE(city.loaded);
    auto* nav = city.world->GetSystem<Engine::NavigationSystem>();
    std::set<Engine::GameObject*> seen;
    int maxOut = 0, riders = 0;
    // Each new person is seen the frame it is put down: on the pavement, in the ring around the player.
    auto watch = [&](float seconds) {
        for (float t = 0.0f; t < seconds; t += Scenario::PlayerCity::FrameTime) {
            city.Run(Scenario::PlayerCity::FrameTime);
            const std::vector<Engine::GameObject*> people = city.People();
            maxOut = std::max(maxOut, static_cast<int>(people.size()));
            for (Engine::GameObject* person : people) {
                if (!seen.insert(person).second) continue;
                const float d = city.Distance(*person);
                EXPECT_GE(d, HumanSpawner::MinimalDistanceShare * PeopleRadius - 0.5f) << person->Name();
                // The mesh's point nearest a sample within the radius: a few metres more over a road or a building.
                EXPECT_LE(d, PeopleRadius + MeshReach) << person->Name();
                // A rider sits on its bicycle or gyroboard, which stands on the pavement and is ridden on the mesh.
                App::Vehicles::VehicleComponents* ridden = PopulatedCity::Ridden(*person);
                const Engine::GameObject& onGround = ridden ? ridden->GetGameObject() : *person;
                Engine::NavMeshHit hit;
                EXPECT_TRUE(nav->SamplePosition(onGround.GetTransform().Position(), 0.5f, App::AI::NavAreas::WalkableMask, hit))
                    << person->Name() << " off the pavement";
                auto* walker = person->GetComponentInChildren<App::AI::NavmeshWalker>();
                EXPECT_EQ(walker->hrac.Get(), city.Player()) << "its walker measures from the player";
                if (ridden) {
                    ++riders;
                    EXPECT_EQ(ridden->driver.Get(), &person->GetTransform());
                    EXPECT_EQ(ridden->streetVehicleModesHelper->Mode(), App::Vehicles::Bicycle::StreetVehicleMode::AI);
                } else {
                    EXPECT_EQ(person->GetComponentInChildren<App::AI::AITransitions>()->RunningModule(),
                              App::AI::AIModuleKind::FreeWalk);
                }
            }
        }
    };
    watch(8.0f);
    EXPECT_EQ(city.People().size(), static_cast<size_t>(PeopleCap));
    EXPECT_LE(maxOut, PeopleCap) << "never more than the cap at once";
    const std::set<Engine::GameObject*> first(seen.begin(), seen.end());
    for (Engine::GameObject* person : first) EXPECT_GT(person->GetTransform().Position().y, -1.0f) << person->Name();

    // The player goes a hundred metres away: those left behind go back to their pools, new ones come.
    city.Place(FarAway, 0.0f);
    watch(6.0f);
    // Each is back in its pool, or out of it again: around the player, or at the wheel of the traffic.
    for (Engine::GameObject* person : first) {
        const bool seated = person->GetTransform().Parent() && !city.Pooled(*person);
        EXPECT_TRUE(city.Pooled(*person) || seated || city.Distance(*person) < PeopleLeaveAt)
            << person->Name() << " left behind, " << city.Distance(*person) << " m away";
    }
    const std::vector<Engine::GameObject*> now = city.People();
    EXPECT_EQ(now.size(), static_cast<size_t>(PeopleCap));
    for (Engine::GameObject* person : now) EXPECT_LT(city.Distance(*person), PeopleLeaveAt) << person->Name();
    const auto* spawner = city.world->FindObjectOfType<HumanSpawner>();
    EXPECT_GE(spawner->despawned, PeopleCap);
    EXPECT_EQ(spawner->spawned - spawner->despawned, PeopleCap);
    EXPECT_GT(riders, 0) << "some of them on bicycles or gyroboards";
}

TEST(PopulationScenario, TrafficAppearsOnTheRoadsCrewedFromItsPoolsAndIsTakenAwayBehind) {
    PopulatedCity city;
    ASSERT_TRUE(city.loaded);
    std::set<Engine::GameObject*> seen;
    std::map<std::string, int> crews;
    std::map<Engine::GameObject*, std::pair<Vec3, float>> born;  // where and when each car was put down
    float now = 0.0f;
    auto watch = [&](float seconds) {
        for (float t = 0.0f; t < seconds; t += Scenario::PlayerCity::FrameTime) {
            city.Run(Scenario::PlayerCity::FrameTime);
            now += Scenario::PlayerCity::FrameTime;
            for (Engine::GameObject* car : city.Traffic()) {
                if (!seen.insert(car).second) continue;
                born[car] = {car->GetTransform().Position(), now};
                const float d = city.Distance(*car);
                EXPECT_GE(d, VehicleSpawner::NearShare * TrafficRadius - 5.0f) << car->Name();
                EXPECT_LE(d, TrafficRadius + 5.0f) << car->Name();
                auto* brain = car->GetComponent<App::Vehicles::AIVehicle>();
                EXPECT_EQ(brain->vehicleStatus, App::Vehicles::VehicleStatus::AI);
                ASSERT_TRUE(brain->currentNodeConnector) << "on the road network";
                EXPECT_LT(std::hypot(car->GetTransform().Position().x - brain->currentNodeConnector->GetTransform().Position().x,
                                     car->GetTransform().Position().z - brain->currentNodeConnector->GetTransform().Position().z),
                          5.0f)
                    << "at its node, in its lane";
                // The driver comes from the pool of the car's kind: officers drive the patrol cars.
                auto* hub = car->GetComponent<App::Vehicles::VehicleComponents>();
                ASSERT_TRUE(hub->driver) << car->Name();
                Engine::GameObject& driver = hub->driver->GetGameObject();
                auto* arbiter = driver.GetComponentInChildren<App::AI::AITransitions>(true);
                ASSERT_TRUE(arbiter);
                // A civilian's motorbike carries the police duty switched off.
                const auto* duty = car->GetComponent<App::AI::PoliceCarAI>();
                const bool patrol = duty && duty->IsEnabled();
                EXPECT_EQ(arbiter->temperament == App::AI::AITemperament::Policeman, patrol) << car->Name();
                if (patrol) {
                    EXPECT_EQ(driver.GetComponentInChildren<App::AI::PoliceAIModule>(true)->myVehicle.Get(), hub);
                    EXPECT_TRUE(city.Pools().policePooler->OwningItem(driver.GetComponent<App::Spawn::Resetor>()));
                }
                const bool ambulance = car->GetComponent<App::AI::AmbulanceAI>() != nullptr;
                if (ambulance) {
                    EXPECT_EQ(driver.GetComponentInChildren<App::AI::RescuerAIModule>(true)->myVehicle.Get(), hub);
                    EXPECT_TRUE(city.Pools().rescuerPooler->OwningItem(driver.GetComponent<App::Spawn::Resetor>()));
                }
                ++crews[patrol ? "police" : ambulance ? "ambulance" : "other"];
            }
        }
    };
    watch(12.0f);
    const std::vector<Engine::GameObject*> driving = city.Traffic();
    ASSERT_FALSE(driving.empty());
    EXPECT_LE(driving.size(), 4u);
    EXPECT_GT(crews["police"], 0) << "a patrol car among them";
    EXPECT_GT(crews["ambulance"], 0) << "an ambulance among them";
    EXPECT_GT(crews["other"], 0);
    // The cars out for a few seconds drive on along the streets, on the road.
    int driven = 0;
    for (Engine::GameObject* car : driving) {
        const auto& [from, when] = born[car];
        if (now - when < 5.0f) continue;
        const Vec3 p = car->GetTransform().Position();
        EXPECT_GT(std::hypot(p.x - from.x, p.z - from.z), 4.0f) << car->Name() << " stands where it was put";
        EXPECT_TRUE(Scenario::TrafficCity::OnRoad(p, 0.5f)) << car->Name() << " at " << p.x << ", " << p.z;
        ++driven;
    }
    EXPECT_GT(driven, 0);
    std::vector<Engine::GameObject*> drivers;
    for (Engine::GameObject* car : driving) drivers.push_back(&car->GetComponent<App::Vehicles::VehicleComponents>()->driver->GetGameObject());

    // Left behind, a car is taken away and its driver goes back to the pool.
    city.Place(FarAway, 0.0f);
    city.Run(1.0f);
    // (A driver back in its pool may already be out of it again, around the player.)
    for (Engine::GameObject* driver : drivers)
        EXPECT_TRUE(city.Pooled(*driver) || city.Distance(*driver) < PeopleLeaveAt)
            << driver->Name() << " left behind, " << city.Distance(*driver) << " m away";
    const auto* spawner = city.world->FindObjectOfType<VehicleSpawner>();
    EXPECT_EQ(spawner->despawned, spawner->spawned - static_cast<int>(city.Traffic().size()));
    for (Engine::GameObject* car : city.Traffic()) EXPECT_LT(city.Distance(*car), TrafficLeaveAt);
}

TEST(PopulationScenario, ADeadOfficerDropsLootAndIsTakenAway45SecondsAfterDyingCountedForTheQuests) {
    PopulatedCity city;
    ASSERT_TRUE(city.loaded);
    city.StopPopulation();
    city.PlaceOnRoad();
    // Every armed body drops money in this city (its other loot is left to chance).
    App::GameConfigAsset* config = city.world->FindObjectOfType<App::ConfigContainer>()->gameConfig.Get();
    ASSERT_TRUE(config);
    const int moneyChance = config->killMoneyPercentage;
    config->killMoneyPercentage = 100;
    App::Spawn::Resetor* officer = city.Pools().Pop(App::Spawn::EnemyType::Police);
    ASSERT_TRUE(officer);
    city.world->FindObjectOfType<HumanSpawner>()->Place(*officer, city.Ahead(8.0f, 8.0f, 0.2f));
    Engine::GameObject& body = officer->GetGameObject();
    ASSERT_EQ(App::Levels::QuestKills::KindOf(body.Name()), App::Levels::QuestKills::Kind::Cop) << body.Name();
    auto* quests = city.world->FindObjectOfType<App::Levels::QuestsManager>();
    ASSERT_TRUE(quests);
    const int cops = quests->cop, gang = quests->gang;
    city.Run(0.5f);
    body.GetComponent<App::Health>()->ApplyDamage(10000.0f, App::DamageTypes::Shot, city.Player());
    city.Run(0.5f);
    config->killMoneyPercentage = moneyChance;
    EXPECT_EQ(quests->cop, cops + 1) << "an officer killed, for the quests";
    const std::vector<Engine::GameObject*> money = city.world->FindGameObjectsWithTag(App::Tags::Money);
    ASSERT_EQ(money.size(), 1u) << "his money lies beside him";
    const Engine::Ref<Engine::GameObject> loot(money.front());
    EXPECT_LT(city.Flat(loot->GetTransform().Position(), body.GetTransform().Position()), 2.0f);

    city.world->RunSeconds(Despawner::DeathDelay - 1.5f, 0.05f);
    EXPECT_FALSE(city.Pooled(body)) << "the body still lies there";
    city.world->RunSeconds(1.5f, 0.05f);
    EXPECT_TRUE(city.Pooled(body)) << "taken away";
    EXPECT_TRUE(loot) << "the money stays when the body goes";
    EXPECT_EQ(quests->cop, cops + 1) << "counted once";
    EXPECT_EQ(quests->gang, gang);
}
