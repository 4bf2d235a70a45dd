#pragma once
// A fire truck's duty while the traffic brain drives it. Every FireCheckInterval seconds (the first look that long
// after it appears) it looks for a burning vehicle within FireSearchDistance, unless the one it has is still
// burning; having found one it heads for it with the siren on, brakes hard within SprayDistance of it, turns its
// turret onto it and sprays until the fire is out. When nobody drives it, or the player does, the turret turns
// back to rest, the water stops and the siren goes dark. Runs in the physics step.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/DurationTimer.h"

namespace App::Util {
class FireManager;
}
namespace App::Vehicles {
class AIVehicle;
class AICarControl;
class Cannon;
class TankTowerControl;
}  // namespace App::Vehicles
namespace App::Vehicles::Sirene {
class SireneController;
}

namespace App::AI {

class FiresMonitor;

class FiretruckAI : public Engine::Behaviour {
public:
    static constexpr float FireCheckInterval = 2.0f;
    static constexpr float FireSearchDistance = 50.0f;
    static constexpr float SprayDistance = 15.0f;
    static constexpr float BrakeDuration = 5.0f;

    // The siren, optional: the first one below the vehicle unless the designer names one.
    Engine::Ref<Vehicles::Sirene::SireneController> sirene;
    Engine::Ref<Vehicles::AIVehicle> ai;
    Engine::Ref<Vehicles::AICarControl> aiCarControl;
    Engine::Ref<Vehicles::TankTowerControl> towerControl;
    Engine::Ref<Vehicles::Cannon> cannon;
    Engine::Ref<FiresMonitor> firesMonitor;
    DurationTimer checkFiresTimer{true};
    bool actived = false;

    Util::FireManager* TargetFire() const { return targetFire.Get(); }
    bool SirenOn() const;
    bool Spraying() const;

    void FixedUpdate() override;

protected:
    void Awake() override;

private:
    void CheckFires();
    void Siren(bool on);

    Engine::Ref<Util::FireManager> targetFire;
};

}  // namespace App::AI
