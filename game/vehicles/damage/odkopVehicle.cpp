/*
 * Gives the object's rigid body one explosion impulse on Start, and does nothing when there is no
 * body.
 */
#include "game/vehicles/damage/odkopVehicle.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace App::Vehicles {

void odkopVehicle::Start() {
    if (Engine::Rigidbody* body = GetComponent<Engine::Rigidbody>())
        body->AddExplosionForce(power, GetTransform().Position(), radius, UpwardsModifier, Engine::ForceMode::Impulse);
}

}  // namespace App::Vehicles
