#pragma once
// The widgets that several panels share, one designer-set object per kind (each may be missing). Panel switching
// hides every widget of AllTypes that the active panel does not list; the pause button is not among them, so a
// switch never hides it. Found through the service locator.
//
// It also carries the options: the sound and music sliders (stored volumes shown and applied before the first
// frame; moving a slider applies and stores it; the music ignores the master volume) and the quality buttons
// (`Options`, by the pressed button's name). In the menu scene it keeps the screen on, writes the first-start
// defaults and then opens the options, applies the stored quality's level-of-detail bias, quits on the back key
// (escape) from the main menu unless the sixth of `Panels` is open (logging "exit"), and turns the player's
// character to face the camera (yaw 180, or 153 while the clothes shop or the character selector is shown).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gui/panels/SharedGuiType.h"

namespace Engine {
class AudioSource;
class GameObject;
class Slider;
class Text;
}  // namespace Engine
namespace App::Player {
class PlayerModel;
}

namespace App::GUI {

class PanelsManager;

namespace Panels {
class AbstractPanel;
}

class SharedGui : public Engine::Behaviour {
public:
    static constexpr std::array<SharedGuiType, 10> AllTypes = {
        SharedGuiType::VehicleButton, SharedGuiType::MiniMap,      SharedGuiType::WeaponInfo,
        SharedGuiType::LeftJoystick,  SharedGuiType::Crosshair,    SharedGuiType::MissionText,
        SharedGuiType::FlyButton,     SharedGuiType::SwitchGrenadeButton, SharedGuiType::GrenadeButton,
        SharedGuiType::LaserButton};

    Engine::Ref<Engine::GameObject> vehicleButton;
    Engine::Ref<Engine::GameObject> miniMap;
    Engine::Ref<Engine::GameObject> pauseButton;
    Engine::Ref<Engine::GameObject> weaponInfo;
    Engine::Ref<Engine::GameObject> leftJoystick;
    Engine::Ref<Engine::GameObject> crosshair;
    Engine::Ref<Engine::GameObject> missionText;
    Engine::Ref<Engine::GameObject> flyButton;
    Engine::Ref<Engine::GameObject> switchGrenadeButton;
    Engine::Ref<Engine::GameObject> grenadeButton;
    Engine::Ref<Engine::GameObject> laserButton;

    // The options (each may be missing).
    Engine::Ref<Engine::Slider> soundSlider;
    Engine::Ref<Engine::Slider> musicSlider;
    Engine::Ref<Engine::GameObject> MenuPanel;
    Engine::Ref<Engine::Text> status;
    std::vector<Engine::Ref<Engine::GameObject>> Panels;
    static constexpr const char* MenuSceneName = "Menu";
    static constexpr const char* BackKey = "escape";
    static constexpr size_t PanelClosedBeforeQuit = 5;
    static constexpr float CharacterYaw = 180.0f;
    static constexpr float CharacterYawInShops = 153.0f;

    // The object of that kind; nullptr when it is not set (or the value is not a kind).
    Engine::GameObject* GetGuiObject(SharedGuiType type) const;
    // Hides every widget of AllTypes unless the active panel lists it; listed widgets are left as they are.
    void Fix(const Panels::AbstractPanel* activePanel);

    // What the sliders' moves call: apply and store the slider's value.
    void SoundVolume();
    void MusicVolume();
    // What the quality buttons call with their own object: stores the quality its name stands for, shows it in
    // `status` and applies its level-of-detail bias.
    void Options(const Engine::GameObject& option);
    void Options(const std::string& optionName);

    bool InMenu() const { return menu; }
    Engine::AudioSource* Music() const { return MusicPlayer.Get(); }

    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::AudioSource> MusicPlayer;
    bool menu = false;
    std::shared_ptr<Player::PlayerModel> player;
    Engine::Ref<PanelsManager> panelsManager;
};

}  // namespace App::GUI
