/*
 * Latches the touched car's VehicleComponents instead of its collider, so Components can return
 * the nearby car without another lookup.
 */
#include "game/player/VehicleSensor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/Tags.h"
#include "game/vehicles/VehicleComponents.h"

namespace App::Player {

Vehicles::VehicleComponents* VehicleSensor::Components() const {
    return dynamic_cast<Vehicles::VehicleComponents*>(vehicleTrigger.GetTrigger());
}

void VehicleSensor::FixedUpdate() { vehicleTrigger.AdvanceStep(); }

void VehicleSensor::OnTriggerStay(Engine::Collider& other) {
    Engine::GameObject& go = other.GetGameObject();
    if (!go.CompareTag(Tags::Vehicle)) return;
    // A tagged object that carries no VehicleComponents marks nothing, and neither does a vehicle
    // of another type.
    auto* components = go.GetComponent<Vehicles::VehicleComponents>();
    if (components && components->type == Vehicles::VehicleType::Car) vehicleTrigger.MarkTrigger(components);
}

}  // namespace App::Player
