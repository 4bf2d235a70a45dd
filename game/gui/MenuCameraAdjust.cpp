/*
 * Switches the registered RigCamera off once in Awake; without one it does nothing.
 */
#include "game/gui/MenuCameraAdjust.h"

#include "game/core/ServiceLocator.h"
#include "game/gui/RigCamera.h"

namespace App::Camera {

void MenuCameraAdjust::Awake() {
    if (RigCamera* rig = ServiceLocator::Get<RigCamera>()) rig->SetEnabled(false);
}

}  // namespace App::Camera
