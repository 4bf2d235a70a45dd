/*
 * Describes the interface's components to the engine's type registry in a single function, so that
 * they can be found, filled and called by name. Each chain gives a component its name, its base,
 * in a few cases an order number, and the fields and methods reachable by name. A base is
 * registered ahead of the game types that name it, and a derived type lists only what it adds. The
 * order numbers depend on each other: the shared widgets' 510 has to stay above the panels
 * manager's 500.
 */
#include "game/gui/PanelTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/LocalAdvertising.h"
#include "game/core/Pauser.h"
#include "game/gui/MusicPlayer.h"
#include "game/gui/SharedGui.h"
#include "game/gui/buttons/ClothesShopButton.h"
#include "game/gui/buttons/ControlButton.h"
#include "game/gui/buttons/ControlSlider.h"
#include "game/gui/buttons/GunShopButton.h"
#include "game/gui/buttons/MenuSceneButton.h"
#include "game/gui/buttons/PauseButton.h"
#include "game/gui/buttons/PlayGameButton.h"
#include "game/gui/buttons/ResumeButton.h"
#include "game/gui/buttons/ShowPanelButton.h"
#include "game/gui/buttons/SwitchWeaponButton.h"
#include "game/gui/panels/AbstractPanel.h"
#include "game/gui/panels/BasicPanel.h"
#include "game/gui/panels/BicyclePanel.h"
#include "game/gui/panels/GamePanel.h"
#include "game/gui/panels/HelicopterPanel.h"
#include "game/gui/panels/MapPanel.h"
#include "game/gui/panels/PanelsManager.h"
#include "game/gui/panels/VehiclePanel.h"
#include "game/gui/swipe/ButtonsSwipeManager.h"

namespace App::GUI {

// The quoted names are the contract with the designer data; the member pointers only say where a
// value or a call lands. A member can be renamed in C++ while its quoted name stays, but a changed
// quoted name no longer matches data that uses the old one. The two need not be equal: "ShowPanel"
// leads to PanelsManager::ShowPanelNumber.
void RegisterPanelTypes() {
    // Held by reference, since the entries must go into the shared registry and not into a local
    // copy that ends with this function.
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
            // A text that is not empty wins, whatever was clicked. Another kind of argument, or an
            // empty text, falls back to the object the interface system holds as clicked; without
            // that system or a clicked object the call does nothing. The lambda is needed because
            // the choice between Options with a text and Options with an object is made only when
            // the call arrives.
            if (arg.kind == Engine::MethodArg::Kind::Text && !arg.text.empty()) gui.Options(arg.text);
            else if (auto* ui = gui.GetWorld().GetSystem<Engine::UiSystem>(); ui && ui->ClickedObject())
                gui.Options(*ui->ClickedObject());
        });
    // extraPanels is registered once, here, for all the panels that name this type as their base.
    r.Register<Panels::AbstractPanel>("AbstractPanel")
        .Base<Engine::Behaviour>()
        .Abstract()
        .Field("extraPanels", &Panels::AbstractPanel::extraPanels);
    // The panel type is data here, so one class can stand for several panels; the panels below
    // have a class each and register no such field.
    r.Register<Panels::BasicPanel>("BasicPanel")
        .Base<Panels::AbstractPanel>()
        .Field("panelType", &Panels::BasicPanel::panelType)
        .Field("visibleSharedGuiTypes", &Panels::BasicPanel::visibleSharedGuiTypes);
    // The spelling of "startShopingButton" is part of the data format: changed here alone, the
    // field would no longer be matched.
    r.Register<Panels::GamePanel>("GamePanel")
        .Base<Panels::AbstractPanel>()
        .Field("startShopingButton", &Panels::GamePanel::startShopingButton)
        .Field("garageDoorsButton", &Panels::GamePanel::garageDoorsButton)
        .Field("grenadeButton", &Panels::GamePanel::grenadeButton);
    r.Register<Panels::VehiclePanel>("VehiclePanel")
        .Base<Panels::AbstractPanel>()
        .Field("attackButton", &Panels::VehiclePanel::attackButton);
    // This panel and the next add no data of their own, but still need an entry for their names
    // and their base to be known.
    r.Register<Panels::BicyclePanel>("BicyclePanel").Base<Panels::AbstractPanel>();
    r.Register<Panels::HelicopterPanel>("HelicopterPanel").Base<Panels::AbstractPanel>();
    // The one panel with a method of its own that can be called by name.
    r.Register<Panels::MapPanel>("MapPanel")
        .Base<Panels::AbstractPanel>()
        .Field("moveMap", &Panels::MapPanel::moveMap)
        .Field("bigMapView", &Panels::MapPanel::bigMapView)
        .Method("ZoomMap", &Panels::MapPanel::ZoomMap);
    // Late in the order of creation and of the first frame: every panel the scene starts with shown has woken
    // and started before the first switch hides it.
    r.Register<PanelsManager>("PanelsManager")
        .Base<Engine::Behaviour>()
        .Order(500)
        .Field("roots", &PanelsManager::roots)
        .Field("defaultPanelType", &PanelsManager::defaultPanelType)
        .Method("ShowPanel", &PanelsManager::ShowPanelNumber);
    // Pause and Resume are registered as methods, so a widget can call them by name without one of
    // the button classes below.
    r.Register<Pauser>("Pauser")
        .Base<Engine::Behaviour>()
        .Field("endGame", &Pauser::endGame)
        .Field("SharedPanel", &Pauser::SharedPanel)
        .Method("Pause", &Pauser::Pause)
        .Method("Resume", &Pauser::Resume);
    // This control and the slider after it derive directly from the behaviour, not from
    // PanelButton, so they have no "Press" to call.
    r.Register<ControlButton>("ControlButton")
        .Base<Engine::Behaviour>()
        .Field("control", &ControlButton::control)
        .Field("context", &ControlButton::context);
    r.Register<ControlSlider>("ControlSlider")
        .Base<Engine::Behaviour>()
        .Field("axis", &ControlSlider::axis)
        .Field("fullRangeSeconds", &ControlSlider::fullRangeSeconds);
    // "Press" is registered on the abstract button alone, and the buttons below share it through
    // their base. A new panel button needs just its own entry with this base, plus a field for
    // whatever the data must set.
    r.Register<PanelButton>("PanelButton").Base<Engine::Behaviour>().Abstract().Method("Press", &PanelButton::Press);
    r.Register<ShowPanelButton>("ShowPanelButton").Base<PanelButton>().Field("panelType", &ShowPanelButton::panelType);
    r.Register<PauseButton>("PauseButton").Base<PanelButton>();
    r.Register<ResumeButton>("ResumeButton").Base<PanelButton>();
    r.Register<PlayGameButton>("PlayGameButton").Base<PanelButton>();
    r.Register<MenuSceneButton>("MenuSceneButton").Base<PanelButton>();
    r.Register<GunShopButton>("GunShopButton").Base<PanelButton>();
    // Besides ShowPanelButton, the only panel button here with a value to set; the others are told
    // apart by their class alone.
    r.Register<ClothesShopButton>("ClothesShopButton")
        .Base<PanelButton>()
        .Field("defaultClothesKind", &ClothesShopButton::defaultClothesKind);
    r.Register<SwitchWeaponButton>("SwitchWeaponButton").Base<PanelButton>();
    // Registered names leave out the namespaces, so two classes of the same short name in
    // different namespaces would claim the same entry.
    r.Register<SwipeManagement::ButtonsSwipeManager>("ButtonsSwipeManager")
        .Base<Engine::Behaviour>()
        .Field("buttonGroups", &SwipeManagement::ButtonsSwipeManager::buttonGroups);
    // The widgets, the two durations in seconds and the three calls are all reached by name, so
    // the layout and timing of the prompt, the toast and the video can change in the data without
    // a change in code.
    r.Register<Ads::LocalAdvertising>("LocalAdvertising")
        .Base<Engine::Behaviour>()
        .Field("promptWindow", &Ads::LocalAdvertising::promptWindow)
        .Field("promptTitle", &Ads::LocalAdvertising::promptTitle)
        .Field("promptText", &Ads::LocalAdvertising::promptText)
        .Field("promptButtons", &Ads::LocalAdvertising::promptButtons)
        .Field("videoMarker", &Ads::LocalAdvertising::videoMarker)
        .Field("confirmButton", &Ads::LocalAdvertising::confirmButton)
        .Field("cancelButton", &Ads::LocalAdvertising::cancelButton)
        .Field("toast", &Ads::LocalAdvertising::toast)
        .Field("toastText", &Ads::LocalAdvertising::toastText)
        .Field("videoScreen", &Ads::LocalAdvertising::videoScreen)
        .Field("videoCountdown", &Ads::LocalAdvertising::videoCountdown)
        .Field("videoCloseButton", &Ads::LocalAdvertising::videoCloseButton)
        .Field("bannerSlot", &Ads::LocalAdvertising::bannerSlot)
        .Field("nativePauseSlot", &Ads::LocalAdvertising::nativePauseSlot)
        .Field("nativeOtherSlot", &Ads::LocalAdvertising::nativeOtherSlot)
        .Field("toastSeconds", &Ads::LocalAdvertising::toastSeconds)
        .Field("videoSeconds", &Ads::LocalAdvertising::videoSeconds)
        .Method("Confirm", &Ads::LocalAdvertising::Confirm)
        .Method("Cancel", &Ads::LocalAdvertising::Cancel)
        .Method("GiveUpVideo", &Ads::LocalAdvertising::GiveUpVideo);
    // First of the music player's object, so that a copy removes itself before anything on it wakes.
    r.Register<MusicPlayer>("MusicPlayer").Base<Engine::Behaviour>().Order(-2000).Field("Clips", &MusicPlayer::Clips);
}

}  // namespace App::GUI
