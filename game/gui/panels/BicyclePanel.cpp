/*
 * Shows the bicycle screen's widgets: OnEnable switches on the fixed ones, while Update sets the
 * vehicle button every frame from the two drivers that Awake found on the player.
 */
#include "game/gui/panels/BicyclePanel.h"

#include "engine/core/GameObject.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/vehicles/BicycleDriver.h"
#include "game/vehicles/GyroboardDriver.h"

namespace App::GUI::Panels {

void BicyclePanel::Awake() {
    AbstractPanel::Awake();
    // The vehicle button is listed although OnEnable leaves it alone, since the list names what
    // may be visible, not what is.
    sharedGuiTypes = {SharedGuiType::VehicleButton, SharedGuiType::MiniMap, SharedGuiType::PauseButton};
    if (Engine::GameObject* player = ServiceLocator::GetTaggedObject(Tags::Player)) {
        bicycleDriver.Reset(player->GetComponent<Vehicles::BicycleDriver>());
        gyroboardDriver.Reset(player->GetComponent<Vehicles::GyroboardDriver>());
    }
}

void BicyclePanel::OnEnable() {
    SetSharedShown(SharedGuiType::MiniMap, true);
    SetSharedShown(SharedGuiType::PauseButton, true);
}

void BicyclePanel::Update() {
    const Vehicles::BicycleDriver* bicycle = bicycleDriver.Get();
    const Vehicles::GyroboardDriver* gyroboard = gyroboardDriver.Get();
    SetSharedShown(SharedGuiType::VehicleButton,
                   (bicycle && bicycle->Running()) || (gyroboard && gyroboard->Running()));
}

}  // namespace App::GUI::Panels
