#pragma once
// The hub on a vehicle's root that names its parts and occupants.
// This is the minimal version that the character's wiring asks about; the full version comes with the vehicles.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/vehicles/CameraViewSetting.h"
#include "game/vehicles/VehicleType.h"

namespace App::Vehicles {

class VehicleComponents : public Engine::Behaviour {
public:
    VehicleType type = VehicleType::Car;
    Engine::Ref<Engine::Transform> handleTrigger;
    // The occupant at the wheel (nothing when empty), and the collider that stands for the driver's body in hits.
    Engine::Ref<Engine::Transform> driver;
    Engine::Ref<Engine::Collider> driverCollider;
    // Set on the fire truck only.
    Engine::Ref<Engine::Behaviour> playerFiretruckControl;
    // The point the vehicle camera glides to instead of chasing (and the helicopter camera follows).
    Engine::Ref<Engine::Transform> cameraTarget;
    CameraViewSetting cameraViewSetting;

    // The driver's object when `collider` stands for the driver and there is one.
    Engine::GameObject* GetPersonByCollider(const Engine::Collider* collider) const;
};

}  // namespace App::Vehicles
