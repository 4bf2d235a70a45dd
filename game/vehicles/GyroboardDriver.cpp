/*
 * Supplies the gyroboard's animator states, use parameter and handle to the shared street vehicle
 * logic. Nothing is stored here: each answer is read afresh from the character's handler or the
 * bound vehicle.
 */
#include "game/vehicles/GyroboardDriver.h"

#include "game/player/PlayerAnimatorHandler.h"

namespace App::Vehicles {

// Null when the character has no handler, as with the other state getters here, so callers have to
// check before asking whether the state runs.
const AnimatorState* GyroboardDriver::GetSittingState() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h ? &h->StandingOnGyroboardState() : nullptr;
}

const AnimatorState* GyroboardDriver::GetThrowOutDriverState() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h ? &h->ThrowOutGyroboardDriverState() : nullptr;
}

const AnimatorState* GyroboardDriver::GetOnState() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h ? &h->GetOnGyroboardState() : nullptr;
}

const AnimatorState* GyroboardDriver::GetOffState() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h ? &h->GetOffGyroboardState() : nullptr;
}

bool GyroboardDriver::GetUseVehicleParameter() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h && h->UseGyroboard();
}

void GyroboardDriver::SetUseVehicleParameter(bool useVehicle) {
    if (Player::PlayerAnimatorHandler* h = Handler()) h->SetUseGyroboard(useVehicle);
}

// The board has one handle, whichever side the character comes from. The result is null while no
// vehicle is bound or when the board has no handle set.
Engine::Transform* GyroboardDriver::GetOnHandle() const {
    const VehicleComponents* vehicle = vehicleComponents.Get();
    return vehicle ? vehicle->handleTrigger.Get() : nullptr;
}

}  // namespace App::Vehicles
