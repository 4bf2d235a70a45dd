#include "game/gui/SharedGui.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/gui/panels/AbstractPanel.h"

namespace App::GUI {

Engine::GameObject* SharedGui::GetGuiObject(SharedGuiType type) const {
    switch (type) {
        case SharedGuiType::VehicleButton: return vehicleButton.Get();
        case SharedGuiType::MiniMap: return miniMap.Get();
        case SharedGuiType::PauseButton: return pauseButton.Get();
        case SharedGuiType::WeaponInfo: return weaponInfo.Get();
        case SharedGuiType::LeftJoystick: return leftJoystick.Get();
        case SharedGuiType::Crosshair: return crosshair.Get();
        case SharedGuiType::MissionText: return missionText.Get();
        case SharedGuiType::FlyButton: return flyButton.Get();
        case SharedGuiType::SwitchGrenadeButton: return switchGrenadeButton.Get();
        case SharedGuiType::GrenadeButton: return grenadeButton.Get();
        case SharedGuiType::LaserButton: return laserButton.Get();
    }
    return nullptr;
}

void SharedGui::Fix(const Panels::AbstractPanel* activePanel) {
    for (SharedGuiType type : AllTypes) {
        Engine::GameObject* widget = GetGuiObject(type);
        if (!widget) continue;
        if (activePanel && activePanel->ListsSharedGui(type)) continue;
        widget->SetActive(false);
    }
}

}  // namespace App::GUI
