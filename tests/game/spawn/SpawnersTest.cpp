// The spawners' tables: the eight kinds of vehicle by their weights (the bounds of the draw, and a seeded run of
// draws against the weights), the pedestrians' officers and riders, and the "Quality" key scaling every radius and
// cap when the spawners and despawners are created.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "game/SaveTestSupport.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/spawn/Despawner.h"
#include "game/spawn/HumanSpawner.h"
#include "game/spawn/VehicleSpawnKind.h"
#include "game/spawn/VehicleSpawner.h"
#include "engine/core/Log.h"

using namespace App::Spawn;

TEST(SpawnerTables, EachDrawPicksTheKindWhoseCumulativeWeightFirstReachesIt) {
    struct Case {
        float r;
        VehicleSpawnKind kind;
    } cases[] = {
        {0.0f, VehicleSpawnKind::NormalCar},   {60.0f, VehicleSpawnKind::NormalCar},
        {60.01f, VehicleSpawnKind::SuperSport}, {65.0f, VehicleSpawnKind::SuperSport},
        {65.5f, VehicleSpawnKind::Police},     {85.0f, VehicleSpawnKind::Police},
        {85.5f, VehicleSpawnKind::Taxi},       {100.0f, VehicleSpawnKind::Taxi},
        {110.0f, VehicleSpawnKind::Rescuer},   {120.0f, VehicleSpawnKind::Rescuer},
        {139.9f, VehicleSpawnKind::Firetruck}, {140.0f, VehicleSpawnKind::Firetruck},
        {140.1f, VehicleSpawnKind::Bike},      {170.0f, VehicleSpawnKind::Bike},
        {170.1f, VehicleSpawnKind::PoliceBike}, {180.0f, VehicleSpawnKind::PoliceBike},
    };
    for (const Case& c : cases) EXPECT_EQ(VehicleSpawnKinds::ForDraw(c.r), c.kind) << c.r;
    // Who drives each kind, and how it is spawned.
    EXPECT_EQ(VehicleSpawnKinds::DriverPool(VehicleSpawnKind::Police), EnemyType::Police);
    EXPECT_EQ(VehicleSpawnKinds::DriverPool(VehicleSpawnKind::PoliceBike), EnemyType::Police);
    EXPECT_EQ(VehicleSpawnKinds::DriverPool(VehicleSpawnKind::Rescuer), EnemyType::Rescuer);
    EXPECT_EQ(VehicleSpawnKinds::DriverPool(VehicleSpawnKind::Firetruck), EnemyType::Civil);
    EXPECT_EQ(VehicleSpawnKinds::SpawnType(VehicleSpawnKind::Firetruck), VehicleSpawnType::Firetruck);
    EXPECT_EQ(VehicleSpawnKinds::SpawnType(VehicleSpawnKind::Taxi), VehicleSpawnType::Default);
}

// The draws a spawner makes, from the world's seeded numbers: each kind comes up by its share of the weights;
// with the motorbikes capped, neither motorbike kind comes up at all.
TEST(SpawnerTables, ASeededRunOfDrawsFollowsTheWeights) {
    Engine::Random random(1234);
    constexpr int Draws = 36000;
    const std::array<float, VehicleSpawnKinds::Count> weights = {60, 5, 20, 15, 20, 20, 30, 10};
    std::array<int, VehicleSpawnKinds::Count> all{}, capped{};
    for (int i = 0; i < Draws; ++i) {
        ++all[static_cast<size_t>(VehicleSpawnKinds::ForDraw(random.Range(0.0f, VehicleSpawnKinds::AllWeights)))];
        ++capped[static_cast<size_t>(VehicleSpawnKinds::ForDraw(random.Range(0.0f, VehicleSpawnKinds::CarWeights)))];
    }
    for (size_t k = 0; k < weights.size(); ++k) {
        EXPECT_NEAR(all[k] / static_cast<double>(Draws), weights[k] / 180.0, 0.01) << k;
        const double carShare = k < 6 ? weights[k] / 140.0 : 0.0;
        EXPECT_NEAR(capped[k] / static_cast<double>(Draws), carShare, 0.01) << k;
    }
    EXPECT_EQ(capped[static_cast<size_t>(VehicleSpawnKind::Bike)] + capped[static_cast<size_t>(VehicleSpawnKind::PoliceBike)], 0);

    // A pedestrian is an officer 17 times in a hundred; a quarter would ride a bicycle and a quarter a gyroboard.
    int officers = 0, bicycles = 0, gyroboards = 0;
    for (int i = 0; i < Draws; ++i) {
        if (HumanSpawner::KindFor(random.Range(0.0f, 100.0f)) == EnemyType::Police) ++officers;
        switch (HumanSpawner::RideFor(random.Range(0, 100))) {
            case HumanSpawner::Ride::Bicycle: ++bicycles; break;
            case HumanSpawner::Ride::Gyroboard: ++gyroboards; break;
            case HumanSpawner::Ride::Walk: break;
        }
    }
    EXPECT_NEAR(officers / static_cast<double>(Draws), 0.17, 0.01);
    EXPECT_NEAR(bicycles / static_cast<double>(Draws), 0.25, 0.01);
    EXPECT_NEAR(gyroboards / static_cast<double>(Draws), 0.25, 0.01);
}

namespace {

// The spawners and a pedestrian's and a vehicle's despawners made with "Quality" in the store (none: no key).
struct QualityWorld : GameTests::StoreWorld {
    explicit QualityWorld(const int* quality) {
        if (quality) store->SetInt("Quality", *quality);
        world->MakeCurrent();
        TestSupport::BuildScene(*world, R"({"objects": [{"name": "Player", "tag": "Player"},
          {"name": "Services", "components": [{"type": "HumanSpawner"}, {"type": "VehicleSpawner"}]},
          {"name": "Walker", "components": [{"type": "Despawner", "human": true}]},
          {"name": "Car", "components": [{"type": "Despawner", "vehicle": true}]}]})");
    }
    template <class T>
    T& Get(const char* name) const {
        return *world->Find(name)->GetComponent<T>();
    }
};

}  // namespace

TEST(SpawnerTables, QualityScalesEveryRadiusAndCapWhenTheSpawnersAreCreated) {
    struct Case {
        const char* name;
        int quality;
        bool stored;
        int people, peopleRadius, vehicles, bikes, trafficRadius;
        float walkerLeaves, carLeaves;
    } cases[] = {
        {"no key", 0, false, 4, 25, 4, 1, 50, 49.0f, 60.0f},
        {"low", 0, true, 4, 25, 4, 1, 50, 49.0f, 60.0f},
        {"medium", 1, true, 7, 40, 7, 2, 80, 64.4f, 90.0f},
        {"high", 2, true, 10, 50, 18, 3, 110, 98.7f, 120.0f},
        {"out of range", 7, true, 10, 50, 18, 3, 110, 98.7f, 120.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::LogCapture log;
        QualityWorld w(c.stored ? &c.quality : nullptr);
        const auto& people = w.Get<HumanSpawner>("Services");
        EXPECT_EQ(people.maxHumanCount, c.people);
        EXPECT_EQ(people.maxDistance, c.peopleRadius);
        const auto& traffic = w.Get<VehicleSpawner>("Services");
        EXPECT_EQ(traffic.maxVehicleCount, c.vehicles);
        EXPECT_EQ(traffic.maxBikeCount, c.bikes);
        EXPECT_EQ(traffic.maxDistance, c.trafficRadius);
        // A person taken out of a pool is a scene root, and leaves at seven tenths of a seated one's distance.
        EXPECT_NEAR(w.Get<Despawner>("Walker").clearDistance, c.walkerLeaves, 0.01f);
        EXPECT_NEAR(w.Get<Despawner>("Car").clearDistance, c.carLeaves, 0.01f);
        EXPECT_EQ(log.CountContaining("Stored Quality 7 is not 0, 1 or 2; 2 is used."), c.quality == 7 ? 1 : 0);
    }
}
