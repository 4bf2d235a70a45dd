#pragma once
// The eight kinds of vehicle the street traffic is drawn from, with the weight each is drawn by, the catalogue
// list it comes from, how it is spawned and the pool its driver comes from.
#include <cstdint>

#include "game/spawn/EnemyType.h"
#include "game/spawn/VehicleSpawnType.h"

namespace App::Spawn {

enum class VehicleSpawnKind : int32_t {
    NormalCar = 0,
    SuperSport = 1,
    Police = 2,
    Taxi = 3,
    Rescuer = 4,
    Firetruck = 5,
    Bike = 6,
    PoliceBike = 7,
};

struct VehicleSpawnKinds {
    static constexpr int Count = 8;
    static constexpr float NormalCarProbability = 60.0f;
    static constexpr float SuperSportProbability = 5.0f;
    static constexpr float PoliceProbability = 20.0f;
    static constexpr float TaxiProbability = 15.0f;
    static constexpr float RescuerProbability = 20.0f;
    static constexpr float FiretruckProbability = 20.0f;
    static constexpr float BikeProbability = 30.0f;
    static constexpr float PoliceBikeProbability = 10.0f;
    // The draw runs up to the sum of all the weights, or of the cars' alone once the motorbikes are capped.
    static constexpr float AllWeights = 180.0f;
    static constexpr float CarWeights = 140.0f;

    // The kind a draw r in [0, AllWeights] picks: the first whose cumulative weight is r or more.
    static VehicleSpawnKind ForDraw(float r);
    static VehicleSpawnType SpawnType(VehicleSpawnKind kind);
    static EnemyType DriverPool(VehicleSpawnKind kind);
    static bool IsBike(VehicleSpawnKind kind) { return kind == VehicleSpawnKind::Bike || kind == VehicleSpawnKind::PoliceBike; }
    static const char* Name(VehicleSpawnKind kind);
};

}  // namespace App::Spawn
