#pragma once
// An officer's duty when not fighting: walk to a dead body (one its patrol car found, or one within
// SearchDistance of where it stands) and investigate it in one of two poses, switching every 4 to 6 s, until the
// body is gone; then walk back to the patrol car and board it. The arbiter enables it while the officer has a
// vehicle or a valid body to attend.
#include "engine/core/Ref.h"
#include "game/ai/AbstractAIScript.h"
#include "game/ai/DeathTarget.h"
#include "game/core/DurationTimer.h"
#include "game/spawn/IResetable.h"

namespace App::Player {
class PlayerAnimatorHandler;
class VehicleHandleSensor;
}  // namespace App::Player
namespace App::Vehicles {
class VehicleComponents;
class CarDriver;
class BikeDriver;
}  // namespace App::Vehicles

namespace App::AI {

class NavmeshWalker;
class DeathEnemiesMonitor;

class PoliceAIModule : public AbstractAIScript, public Spawn::IResetable {
public:
    static constexpr float InvestigateDistance = 2.0f;
    static constexpr float SearchDistance = 30.0f;
    static constexpr float SearchInterval = 3.0f;
    static constexpr float OpenDoorsDelay = 0.8f;

    // The officer's patrol vehicle; set by the vehicle spawner.
    Engine::Ref<Vehicles::VehicleComponents> myVehicle;
    Engine::Ref<Player::PlayerAnimatorHandler> animatorHandler;
    Engine::Ref<Vehicles::CarDriver> carDriver;
    Engine::Ref<Vehicles::BikeDriver> bikeDriver;
    Engine::Ref<Player::VehicleHandleSensor> vehicleHandleSensor;
    Engine::Ref<NavmeshWalker> walker;
    Engine::Ref<DeathEnemiesMonitor> deathEnemiesMonitor;
    DurationTimer openDoorsTimer;
    DurationTimer checkDeathsTimer;
    DurationTimer blendInvestigateTimer;
    ::App::AI::DeathTarget DeathTarget;

    void ResetStates() override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    void Awake() override;

private:
    float PoseDuration();
    // Walks back to the patrol vehicle's door handle.
    void ReturnToVehicle(NavmeshWalker& w);
};

}  // namespace App::AI
