/*
 * Looks up the managers the selector buttons share and gives derived buttons the way back to the
 * main menu. A derived class with its own Awake has to call this one to get the lookups.
 */
#include "game/economy/CharacterSelectorButtonBase.h"

#include "game/core/ServiceLocator.h"
#include "game/economy/PlayerSwitch.h"
#include "game/gui/CameraManager.h"
#include "game/gui/panels/PanelsManager.h"

namespace App::Player::CharacterSelector {

void CharacterSelectorButtonBase::Awake() {
    GUI::PanelButton::Awake();
    // Only empty references are looked up, so one that was set beforehand is kept.
    if (!playerSwitch) playerSwitch.Reset(ServiceLocator::Get<PlayerSwitch>());
    if (!panelsManager) panelsManager.Reset(ServiceLocator::Get<GUI::PanelsManager>());
    if (!cameraManager) cameraManager.Reset(ServiceLocator::Get<Camera::CameraManager>());
}

void CharacterSelectorButtonBase::BackToMainMenu() {
    if (GUI::PanelsManager* panels = panelsManager.Get()) panels->ShowPanel(GUI::PanelType::MainMenu);
    if (Camera::CameraManager* cameras = cameraManager.Get()) cameras->SetMenuCamera();
}

}  // namespace App::Player::CharacterSelector
