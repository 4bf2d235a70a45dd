/*
 * Finds the player's controller in Awake unless one was assigned beforehand, and switches it on
 * when the mode becomes Player; without a controller only the mode changes.
 */
#include "game/vehicles/motorbike/MotorbikeModesHelper.h"

#include "engine/core/GameObject.h"
#include "game/vehicles/motorbike/PlayerMotorbikeController.h"

namespace App::Vehicles::Motorbike {

void MotorbikeModesHelper::Awake() {
    if (!playerMotorbikeController) playerMotorbikeController.Reset(GetComponent<PlayerMotorbikeController>());
}

void MotorbikeModesHelper::SetPlayerMode() {
    Mode = MotorbikMode::Player;
    if (PlayerMotorbikeController* controller = playerMotorbikeController.Get()) controller->SetEnabled(true);
}

}  // namespace App::Vehicles::Motorbike
