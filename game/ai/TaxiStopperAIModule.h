#pragma once
// The customer of a taxi or ambulance job: waits at the pick-up spot, walks to the job vehicle's passenger door
// once it stands within BoardDistance of the spot below StopSpeed, gets in and rides along, and gets out once the
// vehicle stands within BoardDistance of the destination below StopSpeed, which wins the job. The customer gives
// up (and the arbiter fails the job) when the player is more than LeaveDistance from the vehicle; a customer whose
// job is no longer the current mission gets out and walks on. The taxi spot that places the customer sets the
// vehicle, its door and the job's key and enables the module.
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/ai/AbstractAIScript.h"
#include "game/spawn/IResetable.h"

namespace Engine {
class NavMeshAgent;
class Rigidbody;
class Transform;
}  // namespace Engine
namespace App::Missions {
class MissionManager;
class TaxiSpots;
}  // namespace App::Missions
namespace App::Player {
class VehicleHandleSensor;
}
namespace App::Vehicles {
class CarDriver;
}

namespace App::AI {

class NavmeshWalker;

class TaxiStopperAIModule : public AbstractAIScript, public Spawn::IResetable {
public:
    static constexpr float LeaveDistance = 30.0f;
    static constexpr float BoardDistance = 10.0f;
    static constexpr float StopSpeed = 4.0f;  // km/h

    Engine::Ref<Engine::Transform> targetHandle;
    Engine::Ref<Engine::Rigidbody> carBody;
    int32_t missionKey = -1;
    Engine::Ref<Engine::NavMeshAgent> agent;
    Engine::Ref<NavmeshWalker> walker;
    Engine::Ref<Vehicles::CarDriver> carDriver;
    Engine::Ref<Player::VehicleHandleSensor> vehicleHandleSensor;
    Engine::Ref<Missions::TaxiSpots> taxiSpots;
    Engine::Ref<Missions::MissionManager> missionManager;

    bool Riding() const;

    void ResetStates() override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    void Awake() override;

private:
    void Release();
    bool Stopped() const;
};

}  // namespace App::AI
