/*
 * Looks up the player's helicopter driver once and from then on asks it every frame whether the
 * vehicle button may show; the other shared widgets are switched on at entry and left alone.
 */
#include "game/gui/panels/HelicopterPanel.h"

#include "engine/core/GameObject.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/vehicles/HelicopterDriver.h"

namespace App::GUI::Panels {

void HelicopterPanel::Awake() {
    AbstractPanel::Awake();
    // The vehicle button is listed although OnEnable hides it, because widgets the active panel
    // does not list are kept hidden.
    sharedGuiTypes = {SharedGuiType::VehicleButton, SharedGuiType::MiniMap, SharedGuiType::PauseButton,
                      SharedGuiType::LeftJoystick, SharedGuiType::Crosshair};
    if (Engine::GameObject* player = ServiceLocator::GetTaggedObject(Tags::Player))
        helicopterDriver.Reset(player->GetComponent<Vehicles::HelicopterDriver>());
}

void HelicopterPanel::OnEnable() {
    for (SharedGuiType type :
         {SharedGuiType::MiniMap, SharedGuiType::PauseButton, SharedGuiType::LeftJoystick, SharedGuiType::Crosshair})
        SetSharedShown(type, true);
    // Hidden until Update has asked the driver, so it cannot linger from the previous panel.
    SetSharedShown(SharedGuiType::VehicleButton, false);
}

void HelicopterPanel::Update() {
    const Vehicles::HelicopterDriver* driver = helicopterDriver.Get();
    SetSharedShown(SharedGuiType::VehicleButton, driver && driver->CanLand());
}

}  // namespace App::GUI::Panels
