#pragma once
// Keeps the pavements around the player peopled. Every CheckInterval it takes a person out of the pools (an
// officer PoliceChance times in a hundred, a civilian otherwise) and puts it at a free spot of the walkable area
// between MinimalDistanceShare of maxDistance and maxDistance from the player, wandering, while fewer than
// maxHumanCount people are counted. The count grows by one a spawn and is taken afresh from the scene every
// HumanCountInterval: the active root objects tagged "Enemy" (the seated ones ride with their vehicles), so a
// despawned person frees its place at the next count. An empty pool, or no free spot in MaxSamplingCount tries,
// skips the spawn until the next check. A person placed here measures its walker's far-walker throttle from the
// player.
//
// Half the people drawn ride a bicycle or a gyroboard of the catalogue, made where they were put: seated on it
// from the start, its agent moves them on the pedestrian mesh (their own agent and wandering off); the vehicle
// is taken away with its rider when the player has left it behind.
//
// TryFindPosition is also the wander search of the walkers (through RandomPositionFinder). It samples around
// `origin` when one is given (a walker wanders around where it stands) and around the player otherwise.
//
// "Quality" scales the radius and the cap, once, when the spawner is created: 25 m and 4 people, 40 m and 7,
// 50 m and 10. Both are plain fields afterwards (the population benchmark raises them).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "game/core/DurationTimer.h"
#include "game/economy/VehicleCatalogue.h"
#include "game/spawn/EnemyType.h"

namespace Engine {
class GameObject;
class Transform;
}

namespace App::Spawn {

class EnemyPooler;
class Resetor;

class HumanSpawner : public Engine::Behaviour {
public:
    static constexpr float CheckInterval = 0.4f;
    static constexpr float HumanCountInterval = 2.3f;
    static constexpr int MaxSamplingCount = 8;
    // Nobody and no vehicle within it of a spot that is not crowded.
    static constexpr float CollisionTestRadius = 10.0f;
    // Spawns keep out of this share of the radius around the player.
    static constexpr float MinimalDistanceShare = 0.7f;
    // A draw in 0..100 below it makes an officer.
    static constexpr float PoliceChance = 17.0f;
    // A draw in 0..99: a bicycle up to BicycleUpTo, a gyroboard up to RidingUpTo, walking above.
    static constexpr int BicycleUpTo = 24;
    static constexpr int RidingUpTo = 49;

    struct QualityRow {
        int32_t maxDistance;
        int32_t maxHumanCount;
    };
    static QualityRow ForQuality(int quality);

    enum class Ride { Walk, Bicycle, Gyroboard };
    static EnemyType KindFor(float draw);
    static Ride RideFor(int draw);

    int32_t maxHumanCount = 10;
    int32_t maxDistance = 0;  // metres
    Engine::Ref<EnemyPooler> enemyPooler;
    Engine::AssetRef<VehicleCatalogue> vehicleCatalogue;
    DurationTimer checkTimer;
    DurationTimer humanCountTimer;
    int humanCount = 0;
    int optimalNum = 0;
    bool initialized = false;

    // For the report (the despawners count what they take back).
    int spawned = 0;
    int spawnedPolice = 0;
    int spawnedRiders = 0;
    int despawned = 0;

    // A random point of the mesh on the areas of `layerMask` within maxDistance + maxDistanceExtra of `origin`
    // (of the player without one): with useMinimalDistance not within MinimalDistanceShare of that radius; unless
    // skipCollisionTest, with nobody and no vehicle within CollisionTestRadius. `position` is the world's origin
    // when none is found.
    bool TryFindPosition(Engine::Vec3& position, const Engine::Transform* origin, int layerMask, float maxDistanceExtra,
                         bool useMinimalDistance, bool skipCollisionTest);
    // Puts a person taken out of a pool at a spot of the mesh, upright, wandering, its walker measuring its
    // distance from the player.
    void Place(Resetor& person, const Engine::Vec3& at);
    // Seats a person just placed at `at` on a new street vehicle of the kind, there, ridden on the mesh; the
    // vehicle, or nullptr when the catalogue has none of the kind (the person walks).
    Engine::GameObject* SeatRider(Resetor& person, const Engine::Vec3& at, Ride ride);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Initialize();
    void TrySpawn();
    void Recount();
    bool Crowded(const Engine::Vec3& point) const;
};

}  // namespace App::Spawn
