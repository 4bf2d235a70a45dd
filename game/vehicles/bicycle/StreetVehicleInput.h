#pragma once
// What the player asks of a bicycle or a gyroboard, from the named controls: the on-screen steering and pedal
// buttons, or the "Horizontal" and "Vertical" axes (keys, sticks, the pad's triggers).
namespace Engine {
class Input;
}

namespace App::Vehicles::Bicycle {

struct StreetVehicleInput {
    // How fast the steering follows the controls, per second.
    static constexpr float SteerRate = 5.0f;

    // -1 full left .. 1 full right.
    static float SteerTarget(const Engine::Input& input);
    // 1 forwards, -1 backwards, 0 neither.
    static float Pedal(const Engine::Input& input);
};

}  // namespace App::Vehicles::Bicycle
