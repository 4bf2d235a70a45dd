/*
 * Animates a ridden bicycle from its agent: each frame the change in heading becomes a handlebar
 * angle, passed to the animator together with the agent's desired speed. The last heading and
 * steering angle carry over between frames.
 */
#include "game/vehicles/bicycle/AIBicycleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/vehicles/bicycle/BicycleAnimator.h"

namespace App::Vehicles::Bicycle {

void AIBicycleController::Awake() {
    AIStreetVehicleController::Awake();
    if (!bicycleAnimator) bicycleAnimator.Reset(GetComponent<BicycleAnimator>());
}

void AIBicycleController::OnEnable() {
    // Starting from the current heading keeps a turn made while disabled from showing up as a
    // sudden swerve.
    lastYAngle = Engine::Math::Yaw(GetTransform().Rotation());
    lastSteerAngle = 0.0f;
    AIStreetVehicleController::OnEnable();
}

void AIBicycleController::Animate() {
    BicycleAnimator* animator = bicycleAnimator.Get();
    Engine::NavMeshAgent* a = agent.Get();
    const float dt = GetWorld().GetTime().DeltaTime();
    const float yaw = Engine::Math::Yaw(GetTransform().Rotation());
    // A frame of zero length would divide by zero.
    if (dt > 0.0f) {
        const float turnRate = Engine::Math::DeltaAngle(lastYAngle, yaw) / dt;
        // Turning at 40 degrees per second asks for 20 degrees of steering; 90 would ask for 45
        // and is cut to 30.
        const float wanted = Engine::Math::Clamp(turnRate * SteerPerTurnRate, -MaxSteer, MaxSteer);
        lastSteerAngle = Engine::Math::MoveTowards(lastSteerAngle, wanted, SteerSpeed * dt);
    }
    lastYAngle = yaw;
    if (animator) animator->SetSpeed(a ? glm::length(a->DesiredVelocity()) : 0.0f, lastSteerAngle);
}

void AIBicycleController::StopAnimation() {
    if (BicycleAnimator* animator = bicycleAnimator.Get()) animator->Stop();
}

}  // namespace App::Vehicles::Bicycle
