#pragma once
// The fire truck in the player's hands: its turret follows the camera and its water cannon sprays while the
// water button is held. When the player leaves, the turret turns back to its rest pose and the water stops.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App::Vehicles {

class AIVehicle;
class Cannon;
class TankTowerControl;

class PlayerFiretruckControl : public Engine::Behaviour {
public:
    static constexpr const char* WaterButton = "WaterShootButton";

    Engine::Ref<AIVehicle> ai;
    Engine::Ref<TankTowerControl> towerControl;
    Engine::Ref<Cannon> cannon;

    void FixedUpdate() override;

protected:
    void Awake() override;
};

}  // namespace App::Vehicles
