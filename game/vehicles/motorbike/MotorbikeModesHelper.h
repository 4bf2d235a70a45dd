#pragma once
// Who a motorbike is ridden by, as a mode: standing empty, the player, the traffic. The bike's occupancy itself
// lives in its traffic brain's status; this mode is only set from outside (SetPlayerMode switches the player's
// controller on), and the game's own code leaves it alone.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App::Vehicles::Motorbike {

class PlayerMotorbikeController;

enum class MotorbikMode : int32_t { EmptyStanding = 0, Player = 1, AI = 2 };

class MotorbikeModesHelper : public Engine::Behaviour {
public:
    Engine::Ref<PlayerMotorbikeController> playerMotorbikeController;
    MotorbikMode Mode = MotorbikMode::EmptyStanding;

    void SetPlayerMode();

    void Awake() override;
};

}  // namespace App::Vehicles::Motorbike
