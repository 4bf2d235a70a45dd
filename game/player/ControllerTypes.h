#pragma once

namespace App::Player {

// The player controller and its companions, the on-foot camera and the scene loader.
void RegisterControllerTypes();

}  // namespace App::Player
