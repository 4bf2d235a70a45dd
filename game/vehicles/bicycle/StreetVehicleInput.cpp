#include "game/vehicles/bicycle/StreetVehicleInput.h"

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace App::Vehicles::Bicycle {

float StreetVehicleInput::SteerTarget(const Engine::Input& input) {
    if (input.GetButton("SteerLeftButton")) return -1.0f;
    if (input.GetButton("SteerRightButton")) return 1.0f;
    // Keys give the whole lock at once; a stick steers as far as it is pushed.
    return Engine::Math::Clamp(input.GetAxis("Horizontal"), -1.0f, 1.0f);
}

float StreetVehicleInput::Pedal(const Engine::Input& input) {
    const float axis = input.GetAxis("Vertical");
    if (input.GetButton("VehicleForwardButton") || axis > 0.0f) return 1.0f;
    if (input.GetButton("VehicleBackButton") || axis < 0.0f) return -1.0f;
    return 0.0f;
}

}  // namespace App::Vehicles::Bicycle
