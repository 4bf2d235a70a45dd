#pragma once
// Turns a turret about its vertical axis and its barrel up and down, toward a goal, at limited angular speeds
// (degrees per second of frame time): back to the rest pose, along the camera's view, or at a target. Angles are
// the turret's yaw in its parent's frame and the barrel's elevation, positive upward; the elevation is held
// within [minCannonAngle, maxCannonAngle]. Without a camera rotator the main camera's view is followed.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/vehicles/firetruck/TankTowerState.h"

namespace App::Vehicles {

class TankTowerControl : public Engine::Behaviour {
public:
    // Designer data.
    float horizontalSpeed = 1.5f;
    float verticalSpeed = 3.0f;
    float minCannonAngle = -10.0f;
    float maxCannonAngle = 60.0f;
    float cannonAngleOffset = 0.0f;
    Engine::Ref<Engine::Transform> cameraRotator;
    Engine::Ref<Engine::Transform> cannonTransform;
    Engine::Ref<Engine::Transform> virtualTarget;

    Engine::Ref<Engine::Transform> targetTransform;
    // The rest poses, local Euler degrees, taken before the first frame.
    Engine::Vec3 initialEuler{0.0f};
    Engine::Vec3 initialCannonEuler{0.0f};
    TankTowerState currentState = TankTowerState::PlayerControl;

    float Yaw() const { return yaw; }
    float Elevation() const { return elevation; }

    void Start() override;
    void Update() override;

private:
    // The yaw and elevation that point along `direction` (world space) from the turret.
    void GoalAlong(const Engine::Vec3& direction, float& goalYaw, float& goalElevation) const;
    void TurnToward(float goalYaw, float goalElevation, float dt);
    void Apply();

    float yaw = 0.0f;
    float elevation = 0.0f;
    bool started = false;
};

}  // namespace App::Vehicles
