/*
 * Drives one wheel from the pedal and turns the body directly from the steering, once per physics
 * step. The steering is eased towards the controls first, so a turn builds up and dies away
 * instead of switching.
 */
#include "game/vehicles/bicycle/PlayerGyroboardController.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/vehicles/bicycle/StreetVehicleInput.h"

namespace App::Vehicles::Bicycle {

void PlayerGyroboardController::Awake() {
    if (!_body) _body.Reset(GetComponentSafe<Engine::Rigidbody>(*this));
}

// Each ride begins with the steering centred.
void PlayerGyroboardController::OnEnable() { horizontalInput = 0.0f; }

void PlayerGyroboardController::FixedUpdate() {
    Engine::Rigidbody* body = _body.Get();
    if (!body) return;
    const float step = GetWorld().GetTime().FixedDeltaTime();
    const Engine::Input& input = GetWorld().Slot<Engine::Input>();
    horizontalInput = Engine::Math::MoveTowards(horizontalInput, StreetVehicleInput::SteerTarget(input),
                                                StreetVehicleInput::SteerRate * step);
    const float pedal = StreetVehicleInput::Pedal(input);

    float heading = Engine::Math::Yaw(body->Rotation());
    // At full lock and a 0.02 s step this adds 30 * 0.02 = 0.6 degrees.
    if (horizontalInput != 0.0f) heading += rotationSpeed * step * horizontalInput;
    // Rebuilt from the heading alone, which drops pitch and roll.
    body->SetRotation(Engine::Math::Euler(0.0f, heading, 0.0f));
    if (Engine::WheelCollider* w = wheel.Get()) w->SetMotorTorque(pedal * motorPower);
}

}  // namespace App::Vehicles::Bicycle
