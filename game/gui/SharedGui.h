#pragma once
// The widgets that several panels share, one designer-set object per kind (each may be missing). Panel switching
// hides every widget of AllTypes that the active panel does not list; the pause button is not among them, so a
// switch never hides it. Found through the service locator.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gui/panels/SharedGuiType.h"

namespace Engine {
class GameObject;
}

namespace App::GUI {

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

    // The object of that kind; nullptr when it is not set (or the value is not a kind).
    Engine::GameObject* GetGuiObject(SharedGuiType type) const;
    // Hides every widget of AllTypes unless the active panel lists it; listed widgets are left as they are.
    void Fix(const Panels::AbstractPanel* activePanel);
};

}  // namespace App::GUI
