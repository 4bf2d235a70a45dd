/*
 * Switches its shared widgets on at entry and afterwards settles only its own attack button, each
 * frame, from the player's monitor.
 */
#include "game/gui/panels/VehiclePanel.h"

#include "engine/core/GameObject.h"
#include "game/core/ServiceLocator.h"
#include "game/player/PlayerModel.h"
#include "game/player/PlayerMonitor.h"

namespace App::GUI::Panels {

void VehiclePanel::Awake() {
    AbstractPanel::Awake();
    sharedGuiTypes = {SharedGuiType::VehicleButton, SharedGuiType::MiniMap, SharedGuiType::PauseButton,
                      SharedGuiType::MissionText};
}

void VehiclePanel::OnEnable() {
    // Uses the list from Awake, so a type added there is also shown on entry.
    for (SharedGuiType type : sharedGuiTypes) SetSharedShown(type, true);
}

void VehiclePanel::Update() {
    Engine::GameObject* attack = attackButton.Get();
    if (!attack) return;
    const auto player = ServiceLocator::GetPlayerModel();
    const Player::PlayerMonitor* monitor = player ? player->PlayerMonitor.Get() : nullptr;
    // A missing player model or monitor hides the button.
    attack->SetActive(monitor && monitor->UsingFiretruck());
}

}  // namespace App::GUI::Panels
