#include "game/vehicles/GyroboardDriver.h"

#include "game/player/PlayerAnimatorHandler.h"

namespace App::Vehicles {

const AnimatorState* GyroboardDriver::GetSittingState() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h ? &h->StandingOnGyroboardState() : nullptr;
}

const AnimatorState* GyroboardDriver::GetThrowOutDriverState() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h ? &h->ThrowOutGyroboardDriverState() : nullptr;
}

bool GyroboardDriver::GetUseVehicleParameter() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h && h->UseGyroboard();
}

void GyroboardDriver::SetUseVehicleParameter(bool useVehicle) {
    if (Player::PlayerAnimatorHandler* h = Handler()) h->SetUseGyroboard(useVehicle);
}

}  // namespace App::Vehicles
