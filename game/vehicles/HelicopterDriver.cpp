#include "game/vehicles/HelicopterDriver.h"

#include "game/player/PlayerAnimatorHandler.h"

namespace App::Vehicles {

const AnimatorState* HelicopterDriver::GetSittingState() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h ? &h->SittingInHelicopterState() : nullptr;
}

bool HelicopterDriver::GetUseVehicleParameter() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h && h->UseHelicopter();
}

void HelicopterDriver::SetUseVehicleParameter(bool useVehicle) {
    if (Player::PlayerAnimatorHandler* h = Handler()) h->SetUseHelicopter(useVehicle);
}

}  // namespace App::Vehicles
