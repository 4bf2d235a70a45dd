#pragma once
// On every pedestrian and every vehicle the spawners make: empties the city behind the player. A pedestrian goes
// back to its pool when it is farther than clearDistance from the player or DeathDelay seconds after it died
// (wherever it lies; one that is healed in time stays); a vehicle farther than clearDistance is destroyed and
// its driver and passenger go back to their pools. A pedestrian with a parent (seated in a vehicle, or waiting in
// a pool) is left alone, and one waiting for a taxi is not taken away by distance.
//
// When a pedestrian dies its death is reported to the quests by its object's name: gang members ("RebelAICharacter",
// "TandemGangster", "TandemPrisoner"...) and police officers ("StreetCopAI", "streetcop_inspector",
// "Policeman_AI", "TandemCop"...), numbered copies included.
//
// "Quality" sets the distance when the component is created: 60, 90 or 120 m for a vehicle; for a pedestrian
// 70, 92 or 141 m, times RootFactor for one that is a scene root when it is enabled (as a person taken out of
// a pool is), so 49, 64.4 or 98.7 m.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/DurationTimer.h"

namespace App {
class Health;
}

namespace App::Spawn {

class EnemyPooler;
class Resetor;

class Despawner : public Engine::Behaviour {
public:
    static constexpr float DeathDelay = 45.0f;
    static constexpr float RootFactor = 0.7f;

    static float VehicleDistance(int quality);
    static float PedestrianDistance(int quality);

    // Designer data: what this component sits on, and the distance beyond which it despawns.
    float clearDistance = 100.0f;
    bool human = false;
    bool vehicle = false;

    Engine::Ref<Health> health;
    Engine::Ref<Engine::Behaviour> taxiStopperAIModule;  // may be empty
    Engine::Ref<Resetor> resetor;
    Engine::Ref<EnemyPooler> enemyPooler;
    DurationTimer deathTimer;
    float playerDistance = 0.0f;
    int optimalNum = 0;
    float maxDistance = 100.0f;

    bool IsPedestrian() const { return human && !vehicle; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Despawn();
};

}  // namespace App::Spawn
