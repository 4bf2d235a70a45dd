#pragma once

namespace App::Player {

// The helicopter's cockpit input: the speed lever, the body's tilt, the camera pivot and the cut-off at zero health.
void RegisterCockpitTypes();

}  // namespace App::Player
