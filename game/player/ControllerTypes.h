#pragma once

namespace App::Player {

// The player controller and its companions and the on-foot camera.
void RegisterControllerTypes();

}  // namespace App::Player
