/*
 * Pushes and turns the helicopter's rigid body from one direction and one turn per call, then
 * rewrites its rotation from the heading alone.
 */
#include "game/vehicles/helicopter/HelicopterControls.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/ComponentLookupExtensions.h"

namespace App::Vehicles {

void HelicopterControls::Awake() { _body.Reset(GetComponentSafe<Engine::Rigidbody>(*this)); }

void HelicopterControls::Move(Engine::Vec3 direction, float turn) {
    Engine::Rigidbody* body = _body.Get();
    if (!body) return;
    // A direction that is not finite drops the whole move, heading included, since it would spread
    // into the body's velocity and position.
    if (!std::isfinite(direction.x) || !std::isfinite(direction.y) || !std::isfinite(direction.z)) return;
    if (glm::length(direction) > 1.0f) direction = glm::normalize(direction);
    body->AddRelativeForce(direction * maxForce, Engine::ForceMode::Acceleration);
    float yaw = Engine::Math::Yaw(body->Rotation());
    if (turn != 0.0f && std::isfinite(turn)) yaw += maxTorque * GetWorld().GetTime().DeltaTime() * turn;
    body->SetRotation(Engine::Math::Euler(0.0f, yaw, 0.0f));
    // Stops any spin a collision has given, which would turn the body away from the heading just
    // set.
    body->SetAngularVelocity(Engine::Vec3(0.0f));
}

}  // namespace App::Vehicles
