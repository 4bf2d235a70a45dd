#include "game/vehicles/BikeDriver.h"

#include "game/player/PlayerAnimatorHandler.h"

namespace App::Vehicles {

const AnimatorState* BikeDriver::GetSittingState() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h ? &h->SittingOnBikeState() : nullptr;
}

const AnimatorState* BikeDriver::GetThrowOutDriverState() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h ? &h->ThrowOutBikeDriverState() : nullptr;
}

bool BikeDriver::GetUseVehicleParameter() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h && h->UseBike();
}

void BikeDriver::SetUseVehicleParameter(bool useVehicle) {
    if (Player::PlayerAnimatorHandler* h = Handler()) h->SetUseBike(useVehicle);
}

}  // namespace App::Vehicles
