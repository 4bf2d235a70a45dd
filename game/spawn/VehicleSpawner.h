#pragma once
// Keeps the streets around the player driven. Every CheckInterval it draws a kind of vehicle by the kinds'
// weights (the motorbikes only while fewer than maxBikeCount ride) and a template of that kind from the
// catalogue, and, while fewer than maxVehicleCount vehicles are counted and the kind's driver pool has someone,
// puts it on a traffic node between NearShare of maxDistance and maxDistance from the player (nodes within
// NodeSearchDistance only) with nobody and no vehicle within NodeClearance, on the ground under the node, in a
// lane, facing along the street, its route set and a driver from the pool at the wheel (an officer in a patrol
// car and a paramedic in an ambulance know it for their own). The count grows by one a spawn and is taken
// afresh from the scene every VehicleCountInterval: the active objects tagged "Vehicle" that carry a despawner
// (the cars parked in the scene, which never leave, do not hold the traffic's places).
//
// The node is the first that passes in the traffic-node list, starting at a random place in it. On a two-way
// street the vehicle heads for the player's end of the street two times in three and keeps the node's width
// right of the centre line; on a one-way street it drives the street's way within half the width of the centre.
//
// The two motorbike kinds draw from the catalogue's motorbikes when it has any and are ordinary cars otherwise
// (a patrol car for a police motorbike); those cars do not count as motorbikes. A motorbike is ridden by the
// traffic like a car, its rider seated through the BikeDriver. The fire trucks drive as ordinary traffic until
// their service comes.
//
// SpawnCarInFire puts a burning ordinary car, with nobody in it and no despawner, on a random node, the car
// itself standing at least `minimalDistance` from `origin`, for the fire brigade.
//
// "Quality" scales the radius and the caps, once, when the spawner is created: 50 m, 4 vehicles, 1 motorbike;
// 80 m, 7, 2; 110 m, 18, 3. They are plain fields afterwards (the population benchmark raises them).
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/data/TemplateRef.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/core/DurationTimer.h"
#include "game/economy/VehicleCatalogue.h"
#include "game/spawn/VehicleSpawnKind.h"

namespace App::Vehicles {
class Node;
class TrafficNodes;
}  // namespace App::Vehicles

namespace App::Spawn {

class EnemyPooler;

class VehicleSpawner : public Engine::Behaviour {
public:
    static constexpr float CheckInterval = 0.7f;
    static constexpr float VehicleCountInterval = 2.6f;
    static constexpr float NodeSearchDistance = 100.0f;
    static constexpr float NearShare = 0.67f;
    static constexpr float NodeClearance = 20.0f;
    static constexpr int InFireTries = 20;

    struct QualityRow {
        int32_t maxDistance;
        int32_t maxVehicleCount;
        int32_t maxBikeCount;
    };
    static QualityRow ForQuality(int quality);

    int32_t maxVehicleCount = 15;
    int32_t maxBikeCount = 2;
    int32_t maxDistance = 0;  // metres
    Engine::Ref<EnemyPooler> enemyPooler;
    Engine::AssetRef<VehicleCatalogue> vehicleCatalogue;
    Engine::Ref<Vehicles::TrafficNodes> trafficNodes;
    DurationTimer checkTimer;
    DurationTimer vehicleCountTimer;
    int vehicleCount = 0;
    int bikeCount = 0;
    int optimalNum = 0;

    // For the report (the despawners count what they take back).
    int spawned = 0;
    int despawned = 0;
    std::array<int, VehicleSpawnKinds::Count> spawnedByKind{};

    Engine::GameObject* SpawnCarInFire(const Engine::Vec3& origin, float minimalDistance);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void TrySpawn();
    void Recount();
    bool HasDriverFor(VehicleSpawnKind kind) const;
    Engine::TemplateRef TemplateFor(VehicleSpawnKind kind);
    bool TryFindPosition(Vehicles::Node*& node, Engine::RaycastHit& hit);
    bool ValidateNode(Vehicles::Node* node, Engine::RaycastHit& hit) const;
    Engine::GameObject* InstantiateVehicle(const Engine::TemplateRef& vehicleTemplate, VehicleSpawnType type,
                                           Vehicles::Node& node, const Engine::RaycastHit& hit);
    void Crew(Engine::GameObject& vehicle, VehicleSpawnType type);
};

}  // namespace App::Spawn
