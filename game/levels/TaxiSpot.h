#pragma once
// One place of the city where a taxi (or ambulance) job picks a customer up or sets one down. While enabled it
// shows its marker; as the pick-up spot it places a waiting civilian from the pool at its spawn position (as soon
// as the pool has one free), hands it the mission vehicle's passenger door and the mission's key, and starts its
// wait for the taxi. Disabled, it hides the marker and forgets the customer.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
class Rigidbody;
class Transform;
}  // namespace Engine
namespace App::Spawn {
class EnemyPooler;
}

namespace App::Missions {

class TaxiSpot : public Engine::Behaviour {
public:
    // Designer data: where the customer stands, and the marker shown while the spot is a mission's target.
    Engine::Ref<Engine::Transform> waiterSpawnPosition;
    Engine::Ref<Engine::GameObject> spotObject;

    Engine::Ref<Spawn::EnemyPooler> enemyPooler;
    // The pick-up spot of the current mission, as opposed to its destination.
    bool isWaiter = false;
    Engine::Ref<Engine::Rigidbody> vehicleBody;
    Engine::Ref<Engine::Transform> doorHandle;
    int32_t missionKey = -1;

    Engine::GameObject* WaitingCustomer() const { return waitingCustomer.Get(); }
    // Where the customer waits (the spot itself without a spawn position).
    Engine::Transform& WaiterTransform();

    void Update() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaceCustomer();

    Engine::Ref<Engine::GameObject> waitingCustomer;
};

}  // namespace App::Missions
