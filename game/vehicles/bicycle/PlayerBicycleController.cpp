/*
 * Turns the controls into wheel torque, brake and steering angle once per physics step.
 * FixedUpdate eases the steering, takes out the roll, measures the speed along the heading and
 * hands that speed and angle to the animator, so the visible parts match the physics. Without a
 * rigid body each step ends at once.
 */
#include "game/vehicles/bicycle/PlayerBicycleController.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/vehicles/bicycle/BicycleAnimator.h"
#include "game/vehicles/bicycle/StreetVehicleInput.h"

namespace App::Vehicles::Bicycle {

void PlayerBicycleController::Awake() {
    if (!_body) _body.Reset(GetComponentSafe<Engine::Rigidbody>(*this));
    if (!animator) animator.Reset(GetComponent<BicycleAnimator>());
}

// Steering left from the last ride must not carry into the next.
void PlayerBicycleController::OnEnable() { horizontalInput = 0.0f; }

void PlayerBicycleController::FixedUpdate() {
    Engine::Rigidbody* body = _body.Get();
    if (!body) return;
    const float step = GetWorld().GetTime().FixedDeltaTime();
    const Engine::Input& input = GetWorld().Slot<Engine::Input>();
    // With a 0.02 s step the input moves by at most 0.1, so centre to full lock takes ten steps.
    horizontalInput = Engine::Math::MoveTowards(horizontalInput, StreetVehicleInput::SteerTarget(input),
                                                StreetVehicleInput::SteerRate * step);
    const float pedal = StreetVehicleInput::Pedal(input);

    // Upright whatever it met: the roll goes, the pitch (a ramp) and the heading stay.
    const Engine::Vec3 euler = Engine::Math::EulerAngles(body->Rotation());
    body->SetRotation(Engine::Math::Euler(euler.x, euler.y, 0.0f));

    const float forwardSpeed = glm::dot(body->Velocity(), GetTransform().Forward());
    // Backward speed is negative: at -2.5 m/s the back pedal gives no torque, while the forward
    // pedal still does.
    const bool reversingTooFast = pedal < 0.0f && forwardSpeed < -maxBackSpeed;
    const float torque = reversingTooFast ? 0.0f : pedal * motorPower;
    // Written every step, so the brake lets go as soon as a pedal is pressed.
    const float brake = pedal == 0.0f && std::fabs(forwardSpeed) < tresholdStopSpeed ? breakTorque : 0.0f;
    const float steer = horizontalInput * maxSteerAngle;
    for (Engine::WheelCollider* wheel : {backWheel.Get(), frontWheel.Get()}) {
        if (!wheel) continue;
        wheel->SetMotorTorque(torque);
        wheel->SetBrakeTorque(brake);
    }
    if (Engine::WheelCollider* front = frontWheel.Get()) front->SetSteerAngle(steer);
    if (BicycleAnimator* a = animator.Get()) a->SetSpeed(forwardSpeed, steer);
}

}  // namespace App::Vehicles::Bicycle
