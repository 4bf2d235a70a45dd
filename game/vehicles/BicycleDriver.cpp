#include "game/vehicles/BicycleDriver.h"

#include "game/player/PlayerAnimatorHandler.h"

namespace App::Vehicles {

const AnimatorState* BicycleDriver::GetSittingState() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h ? &h->SittingOnBicycleState() : nullptr;
}

const AnimatorState* BicycleDriver::GetThrowOutDriverState() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h ? &h->ThrowOutBicycleDriverState() : nullptr;
}

bool BicycleDriver::GetUseVehicleParameter() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h && h->UseBicycle();
}

void BicycleDriver::SetUseVehicleParameter(bool useVehicle) {
    if (Player::PlayerAnimatorHandler* h = Handler()) h->SetUseBicycle(useVehicle);
}

}  // namespace App::Vehicles
