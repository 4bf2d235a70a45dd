#include "game/vehicles/VehicleComponents.h"

#include "engine/core/GameObject.h"

namespace App::Vehicles {

Engine::GameObject* VehicleComponents::GetPersonByCollider(const Engine::Collider* collider) const {
    Engine::Transform* person = driver.Get();
    if (!collider || !person || driverCollider.Get() != collider) return nullptr;
    return &person->GetGameObject();
}

}  // namespace App::Vehicles
