#pragma once
// A patrol car's or police bike's duty while the traffic brain drives it. Every 5 s it looks for a dead body
// within BodySearchDistance; having found one it heads for it and pulls over within PullOverDistance of it or,
// at the latest, BrakeDelay seconds after finding it. From three stars on, a patrol vehicle whose scanner tracks
// the player pulls over too. GetOutDelay seconds after pulling over the officer gets out, carrying the vehicle's
// sighting of the player, and its police module (investigating) or the arbiter (attacking) takes over. The
// light bar flashes while it heads for a body or pulls over, and goes dark when it gives up or nobody drives it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ai/DeathTarget.h"
#include "game/core/DurationTimer.h"

namespace App::Player {
class PlayerModel;
}
namespace App::Vehicles {
class VehicleComponents;
class AIVehicle;
class IStoppableVehicle;
}  // namespace App::Vehicles
namespace App::Vehicles::Sirene {
class SireneController;
}

namespace App::AI {

class AIScanner;
class CrimeManager;
class DeathEnemiesMonitor;

class PoliceCarAI : public Engine::Behaviour {
public:
    static constexpr float FirstBodyCheck = 2.0f;
    static constexpr float BodyCheckInterval = 5.0f;
    static constexpr float BodySearchDistance = 50.0f;
    static constexpr float PullOverDistance = 13.0f;
    static constexpr float BrakeDelay = 12.0f;
    static constexpr float GetOutDelay = 3.0f;
    static constexpr float BrakeDuration = 5.0f;
    // Stars above this: a patrol vehicle that sees the player lets its officer out.
    static constexpr int PursuitStars = 2;

    // The light bar, optional: the first one below the vehicle unless the designer names one.
    Engine::Ref<Vehicles::Sirene::SireneController> sirene;
    Engine::Ref<Vehicles::VehicleComponents> vehicleComponents;
    Engine::Ref<Vehicles::AIVehicle> ai;
    Engine::Ref<Vehicles::IStoppableVehicle> stoppableVehicle;
    Engine::Ref<DeathEnemiesMonitor> deathEnemiesMonitor;
    Engine::Ref<AIScanner> scanner;
    std::shared_ptr<Player::PlayerModel> player;
    Engine::Ref<CrimeManager> crimeManager;
    DurationTimer getOutOffCarTimer;
    DurationTimer checkDeathsTimer;
    DurationTimer brakeTimer;
    bool actived = false;
    ::App::AI::DeathTarget DeathTarget;

    // Looks for a body now (the timer's check).
    void CheckDeaths();

    void Update() override;

protected:
    void Awake() override;

private:
    bool PursuesPlayer() const;
    void PullOver();
    void LetOfficerOut();
    void Siren(bool on);
};

}  // namespace App::AI
