/*
 * Polls the on-screen buttons each frame and stores their amounts for the vehicle controls to
 * read. The values are written even while the buttons are hidden, so a reader must check
 * controlMode itself, as PlayerCarControl does.
 */
#include "game/vehicles/car/GameControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/ServiceLocator.h"
#include "game/player/PlayerModel.h"
#include "game/vehicles/BikeDriver.h"
#include "game/vehicles/CarDriver.h"

namespace App::Vehicles {

void GameControl::ShowButtons(bool shown) {
    // Skips repeated calls. shownState starts as true before anything has been applied, so without
    // shownKnown a first call with true would be dropped.
    if (shownKnown && shown == shownState) return;
    shownKnown = true;
    shownState = shown;
    Engine::Input& input = GetWorld().Slot<Engine::Input>();
    for (const char* name : {ForwardButton, BackButton, SteerLeftButton, SteerRightButton}) input.SetVisible(name, shown);
}

void GameControl::Update() {
    const auto player = ServiceLocator::GetPlayerModel();
    const Engine::GameObject* character = player ? player->CharacterObject.Get() : nullptr;
    const CarDriver* driver = character ? character->GetComponent<CarDriver>() : nullptr;
    const BikeDriver* rider = character ? character->GetComponent<BikeDriver>() : nullptr;
    const bool driving = (driver && driver->SittingInVehicle()) || (rider && rider->SittingInVehicle());
    ShowButtons(driving && controlMode != ControlMode::simple);

    const Engine::Input& input = GetWorld().Slot<Engine::Input>();
    VehicleAccelForward(input.GetButton(ForwardButton) ? forwardAmount : 0.0f);
    VehicleAccelBack(input.GetButton(BackButton) ? backAmount : 0.0f);
    // Both buttons add up, so holding left and right together gives -1 + 1 = 0 with the default
    // amounts.
    float steer = 0.0f;
    if (input.GetButton(SteerLeftButton)) steer += steerLeftAmount;
    if (input.GetButton(SteerRightButton)) steer += steerRightAmount;
    VehicleSteer(steer);
}

}  // namespace App::Vehicles
