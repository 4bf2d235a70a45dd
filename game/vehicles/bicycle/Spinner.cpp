/*
 * Adds rate times frame time to the local rotation every frame.
 */
#include "game/vehicles/bicycle/Spinner.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace App::Vehicles::Bicycle {

void Spinner::Update() {
    if (rate == 0.0f) return;
    const float degrees = rate * GetWorld().GetTime().DeltaTime();
    if (degrees == 0.0f) return;
    Engine::Transform& self = GetTransform();
    // Multiplying on the right keeps the axis in the object's own frame.
    self.SetLocalRotation(self.LocalRotation() * Engine::Math::AngleAxis(degrees, axis));
}

}  // namespace App::Vehicles::Bicycle
