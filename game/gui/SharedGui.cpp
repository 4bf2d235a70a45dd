/*
 * Sets up the shared widgets and the options when a scene starts, then serves them on demand.
 * Start loads the stored settings into the sliders, the audio and the status text, and only
 * afterwards do slider moves flow back through SoundVolume and MusicVolume into the store. Update
 * does its work in the menu scene alone, since it depends on the `menu` flag and the `player` that
 * Start sets there.
 */
#include "game/gui/SharedGui.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameStore.h"
#include "game/core/ServiceLocator.h"
#include "game/gui/GameOptions.h"
#include "game/gui/panels/AbstractPanel.h"
#include "game/gui/panels/PanelsManager.h"
#include "game/player/PlayerModel.h"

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
        // With no active panel this test is skipped, so every widget of AllTypes that is set gets
        // hidden.
        if (activePanel && activePanel->ListsSharedGui(type)) continue;
        widget->SetActive(false);
    }
}

void SharedGui::Start() {
    Engine::World& world = GetWorld();
    Engine::RunReport::AddSection(world, GameOptions::ReportSection, [](Engine::World& w) { return GameOptions::Report(w); });
    panelsManager.Reset(ServiceLocator::Get<PanelsManager>(false));
    if (world.SceneName() == MenuSceneName) {
        Engine::Application::SetKeepScreenOn(world, true);
        // Runs before the stored quality and volumes are read below, so on a first start those
        // reads already come after the defaults are written.
        if (GameOptions::WriteFirstStartDefaults())
            if (PanelsManager* panels = panelsManager.Get()) panels->ShowPanel(PanelType::Options);
        menu = true;
        // Fetched in the menu scene only; elsewhere `player` stays null.
        player = ServiceLocator::GetPlayerModel();
        GameOptions::ApplyLodBias(world, GameOptions::StoredQuality());
    }
    if (Engine::GameObject* music = ServiceLocator::GetTaggedObject("MusicPlayer", false))
        if (auto* source = music->GetComponent<Engine::AudioSource>()) {
            MusicPlayer.Reset(source);
            source->ignoreListenerVolume = true;
        }
    if (Engine::Slider* sound = soundSlider.Get()) {
        // The listener is added after the value is set, so showing the stored volume cannot run
        // SoundVolume and write it back. The master volume is taken from the slider itself, so
        // what is heard matches what the slider holds.
        sound->SetValue(GameOptions::StoredSoundVolume());
        Engine::AudioListener::SetMasterVolume(world, sound->Value());
        sound->onValueChanged.Subscribe(this, [this](float) { SoundVolume(); });
    } else if (Engine::KeyValueStore* store = GameStore::Get(); store && store->HasKey(GameOptions::SoundVolumeKey)) {
        // A scene without the slider still plays at the stored volume.
        Engine::AudioListener::SetMasterVolume(world, GameOptions::StoredSoundVolume());
    }
    const float musicVolume = GameOptions::StoredMusicVolume();
    if (Engine::Slider* slider = musicSlider.Get()) {
        slider->SetValue(musicVolume);
        slider->onValueChanged.Subscribe(this, [this](float) { MusicVolume(); });
    }
    // Set outside the slider branch, so a scene with a music source but no slider still plays at
    // the stored volume.
    if (Engine::AudioSource* source = MusicPlayer.Get()) source->SetVolume(musicVolume);
    // The options say which quality is in force before any button is pressed.
    if (Engine::Text* text = status.Get()) text->SetText(GameOptions::StatusText(GameOptions::StoredQuality()));
}

// Reads the slider rather than the event's argument, so it can also be called without one. With no
// slider, nothing is applied or stored.
void SharedGui::SoundVolume() {
    const Engine::Slider* slider = soundSlider.Get();
    if (!slider) return;
    Engine::AudioListener::SetMasterVolume(GetWorld(), slider->Value());
    GameOptions::Store(GameOptions::SoundVolumeKey, slider->Value());
}

void SharedGui::MusicVolume() {
    const Engine::Slider* slider = musicSlider.Get();
    if (!slider) return;
    // The source may be missing; the chosen volume is stored all the same.
    if (Engine::AudioSource* source = MusicPlayer.Get()) source->SetVolume(slider->Value());
    GameOptions::Store(GameOptions::MusicVolumeKey, slider->Value());
}

// The object's name is the key to the quality, so renaming a quality button in the scene can
// change what it selects.
void SharedGui::Options(const Engine::GameObject& option) { Options(option.Name()); }

void SharedGui::Options(const std::string& optionName) {
    // This one number feeds the store, the status text and the level-of-detail bias, which keeps
    // the three in agreement.
    const int quality = GameOptions::QualityForOption(optionName);
    GameOptions::StoreQuality(quality);
    if (Engine::Text* text = status.Get()) text->SetText(GameOptions::StatusText(quality));
    GameOptions::ApplyLodBias(GetWorld(), quality);
}

void SharedGui::Update() {
    if (!menu) return;
    Engine::World& world = GetWorld();
    const Engine::GameObject* mainMenu = MenuPanel.Get();
    // Index 5 needs at least six entries. With a shorter list nothing blocks, and the back key
    // quits straight from the main menu.
    const Engine::GameObject* blocking = Panels.size() > PanelClosedBeforeQuit ? Panels[PanelClosedBeforeQuit].Get() : nullptr;
    // Activity is tested through the hierarchy, so a main menu under a hidden parent does not
    // count as open, nor does a blocking panel.
    if (world.Slot<Engine::Input>().GetKeyDown(BackKey) && mainMenu && mainMenu->ActiveInHierarchy() &&
        !(blocking && blocking->ActiveInHierarchy())) {
        Engine::Log::Info("exit");
        Engine::Application::Quit(world);
    }
    if (!player) return;
    if (Engine::Transform* root = player->RootTransform.Get()) {
        const PanelsManager* panels = panelsManager.Get();
        // Without a panels manager this is false and the character keeps the ordinary menu yaw.
        const bool shopping = panels && (panels->CompareActivePanel(PanelType::ClothesShop) ||
                                         panels->CompareActivePanel(PanelType::CharacterSelector));
        // Written on every menu frame, with pitch and roll at zero, so a turn given to the root
        // elsewhere does not last beyond the next Update.
        root->SetEulerAngles(Engine::Vec3(0.0f, shopping ? CharacterYawInShops : CharacterYaw, 0.0f));
    }
}

}  // namespace App::GUI
