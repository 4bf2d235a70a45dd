#pragma once
// An ambulance's duty while the traffic brain drives it. Every BodyCheckInterval seconds (the first look
// FirstBodyCheck seconds after it appears) it looks for a dead body with health within BodySearchDistance; having
// found one it heads for it with the siren on and pulls over within PullOverDistance of it or, at the latest,
// BrakeDelay seconds after finding it. GetOutDelay seconds after pulling over the paramedic gets out, and its
// rescuer module takes over. A body that comes back to life (or is taken away) is given up at once, so that the
// ambulance does not drive at the person standing up. The ambulance also hands itself to the paramedic at its
// wheel, who needs to know where to come back to.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ai/DeathTarget.h"
#include "game/core/DurationTimer.h"

namespace App::Vehicles {
class VehicleComponents;
class AIVehicle;
class AICarControl;
}  // namespace App::Vehicles
namespace App::Vehicles::Sirene {
class SireneController;
}

namespace App::AI {

class DeathEnemiesMonitor;

class AmbulanceAI : public Engine::Behaviour {
public:
    static constexpr float FirstBodyCheck = 6.0f;
    static constexpr float BodyCheckInterval = 6.0f;
    static constexpr float BodySearchDistance = 50.0f;
    static constexpr float PullOverDistance = 13.0f;
    static constexpr float BrakeDelay = 12.0f;
    static constexpr float GetOutDelay = 3.0f;
    static constexpr float BrakeDuration = 5.0f;

    // The siren, optional: the first one below the vehicle unless the designer names one.
    Engine::Ref<Vehicles::Sirene::SireneController> sirene;
    Engine::Ref<Vehicles::VehicleComponents> vehicleComponents;
    Engine::Ref<Vehicles::AIVehicle> ai;
    Engine::Ref<Vehicles::AICarControl> aICarControl;
    Engine::Ref<DeathEnemiesMonitor> deathEnemiesMonitor;
    DurationTimer getOutOffCarTimer;
    DurationTimer checkDeathsTimer;
    DurationTimer brakeTimer;
    bool actived = false;
    ::App::AI::DeathTarget DeathTarget;

    // Looks for a body now (the timer's check).
    void CheckDeaths();
    bool SirenOn() const;

    void Update() override;

protected:
    void Awake() override;

private:
    void HandOverToParamedic();
    void GiveUpLostBody();
    void PullOver();
    void LetParamedicOut();
    void Siren(bool on);

    Engine::Ref<Engine::Transform> handedTo;
};

}  // namespace App::AI
