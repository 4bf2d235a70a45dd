#include "game/gui/PanelTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Pauser.h"
#include "game/gui/MusicPlayer.h"
#include "game/gui/SharedGui.h"
#include "game/gui/panels/AbstractPanel.h"
#include "game/gui/panels/BasicPanel.h"
#include "game/gui/panels/PanelsManager.h"

namespace App::GUI {

void RegisterPanelTypes() {
    auto& r = Engine::TypeRegistry::Instance();
    // After the panels manager's first frame: the first start of the menu opens the options over its default.
    r.Register<SharedGui>("SharedGui")
        .Base<Engine::Behaviour>()
        .Order(510)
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
        .Field("laserButton", &SharedGui::laserButton)
        .Field("soundSlider", &SharedGui::soundSlider)
        .Field("musicSlider", &SharedGui::musicSlider)
        .Field("MenuPanel", &SharedGui::MenuPanel)
        .Field("status", &SharedGui::status)
        .Field("Panels", &SharedGui::Panels)
        .Method("SoundVolume", &SharedGui::SoundVolume)
        .Method("MusicVolume", &SharedGui::MusicVolume)
        // A quality button's call: the name given, or else the pressed button's own.
        .MethodFn("Options", [](SharedGui& gui, const Engine::MethodArg& arg) {
            if (arg.kind == Engine::MethodArg::Kind::Text && !arg.text.empty()) gui.Options(arg.text);
            else if (auto* ui = gui.GetWorld().GetSystem<Engine::UiSystem>(); ui && ui->ClickedObject())
                gui.Options(*ui->ClickedObject());
        });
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
    // First of the music player's object, so that a copy removes itself before anything on it wakes.
    r.Register<MusicPlayer>("MusicPlayer").Base<Engine::Behaviour>().Order(-2000).Field("Clips", &MusicPlayer::Clips);
}

}  // namespace App::GUI
