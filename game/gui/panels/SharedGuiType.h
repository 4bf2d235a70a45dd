#pragma once
// The widgets that several panels show (the mini-map, the pause button, the joystick...). Values are scene data.
#include <cstdint>

namespace App::GUI {

enum class SharedGuiType : int32_t {
    VehicleButton = 0,
    MiniMap = 1,
    PauseButton = 2,
    WeaponInfo = 3,
    LeftJoystick = 4,
    Crosshair = 5,
    MissionText = 6,
    FlyButton = 7,
    SwitchGrenadeButton = 8,
    GrenadeButton = 9,
    LaserButton = 10,
};

}  // namespace App::GUI
