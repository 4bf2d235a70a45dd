#pragma once
// Switches a bicycle or a gyroboard between its four modes, each with its own physics:
//   EmptyStanding  wheels off, the default colliders, default mass and drags, held upright (it cannot roll over);
//                  after a second it becomes Free.
//   Free           as standing but with the free-state drags and nothing held: it may fall over.
//   Player         the wheels on, the rider's collider set, the player-state mass and drags; a bicycle cannot
//                  pitch about the world's z axis, a gyroboard can only turn about the vertical; the player's
//                  controller on.
//   AI             the rider's collider set, held in place and upright: the AI controller moves it on the
//                  pedestrian navigation mesh.
// The bicycle animator stops when nobody rides.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/DurationTimer.h"
#include "game/vehicles/VehicleType.h"
#include "game/vehicles/bicycle/StreetVehicleMode.h"

namespace Engine {
class Collider;
class Rigidbody;
class WheelCollider;
}  // namespace Engine

namespace App::Vehicles::Bicycle {

class BicycleAnimator;

class StreetVehicleModesHelper : public Engine::Behaviour {
public:
    // How long an empty vehicle stands before it may fall.
    static constexpr float EmptyStandingTime = 1.0f;
    // Stood up from lying, it looks for the ground from this far above its root down to as far below.
    static constexpr float GroundProbeLift = 1.0f;

    // Designer data.
    std::vector<Engine::Ref<Engine::WheelCollider>> wheelHubs;
    std::vector<Engine::Ref<Engine::Collider>> defaultColliders;
    std::vector<Engine::Ref<Engine::Collider>> playerStateColliders;
    float playerStateMass = 80.0f;
    float playerStateDrag = 0.5f;
    float playerStateAngularDrag = 2.0f;
    float freeStateDrag = 0.3f;
    float freeStateAngularDrag = 0.5f;
    VehicleType vehicleType = VehicleType::Bicycle;
    Engine::Ref<Engine::Behaviour> aIVehicleController;
    Engine::Ref<Engine::Behaviour> playerVehicleController;
    Engine::Ref<BicycleAnimator> bicycleAnimator;  // bicycles only

    Engine::Ref<Engine::Rigidbody> _body;
    DurationTimer emptyStandingTimer;
    // Read from the rigid body on creation.
    float defaultMass = 1.0f;
    float defaultDrag = 0.0f;
    float defaultAngularDrag = 0.05f;

    StreetVehicleMode Mode() const { return mode; }
    void SetEmptyStanding();
    void SetFreeState();
    void SetPlayerState();
    void SetAIState();

    void Awake() override;
    void Update() override;

private:
    void Apply(StreetVehicleMode next);
    void KeepHeadingOnly();

    StreetVehicleMode mode = StreetVehicleMode::EmptyStanding;
    bool applied = false;
};

}  // namespace App::Vehicles::Bicycle
