#include "game/gui/PanelTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "game/core/Pauser.h"
#include "game/gui/SharedGui.h"
#include "game/gui/panels/AbstractPanel.h"
#include "game/gui/panels/BasicPanel.h"
#include "game/gui/panels/PanelsManager.h"

namespace App::GUI {

void RegisterPanelTypes() {
    auto& r = Engine::TypeRegistry::Instance();
    r.Register<SharedGui>("SharedGui")
        .Base<Engine::Behaviour>()
        .Field("vehicleButton", &SharedGui::vehicleButton)
        .Field("miniMap", &SharedGui::miniMap)
        .Field("pauseButton", &SharedGui::pauseButton)
        .Field("weaponInfo", &SharedGui::weaponInfo)
        .Field("leftJoystick", &SharedGui::leftJoystick)
        .Field("crosshair", &SharedGui::crosshair)
        .Field("missionText", &SharedGui::missionText)
        .Field("flyButton", &SharedGui::flyButton)
        .Field("switchGrenadeButton", &SharedGui::switchGrenadeButton)
        .Field("grenadeButton", &SharedGui::grenadeButton)
        .Field("laserButton", &SharedGui::laserButton);
    r.Register<Panels::AbstractPanel>("AbstractPanel")
        .Base<Engine::Behaviour>()
        .Abstract()
        .Field("extraPanels", &Panels::AbstractPanel::extraPanels);
    r.Register<Panels::BasicPanel>("BasicPanel")
        .Base<Panels::AbstractPanel>()
        .Field("panelType", &Panels::BasicPanel::panelType)
        .Field("visibleSharedGuiTypes", &Panels::BasicPanel::visibleSharedGuiTypes);
    // Late in the order of creation and of the first frame: every panel the scene starts with shown has woken
    // and started before the first switch hides it.
    r.Register<PanelsManager>("PanelsManager")
        .Base<Engine::Behaviour>()
        .Order(500)
        .Field("roots", &PanelsManager::roots)
        .Field("defaultPanelType", &PanelsManager::defaultPanelType)
        .Method("ShowPanel", &PanelsManager::ShowPanelNumber);
    r.Register<Pauser>("Pauser")
        .Base<Engine::Behaviour>()
        .Field("endGame", &Pauser::endGame)
        .Field("SharedPanel", &Pauser::SharedPanel)
        .Method("Pause", &Pauser::Pause)
        .Method("Resume", &Pauser::Resume);
}

}  // namespace App::GUI
