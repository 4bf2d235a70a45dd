#include "game/gui/CameraManager.h"

#include "engine/core/Transform.h"
#include "game/gui/RigCamera.h"

namespace App::Camera {

void CameraManager::Awake() {
    rigCamera.Reset(GetComponent<RigCamera>());
    initialPosition = GetTransform().Position();
    initialRotation = GetTransform().Rotation();
}

void CameraManager::SetRigCamera() {
    if (RigCamera* rig = rigCamera.Get()) rig->SetEnabled(true);
}

void CameraManager::SetMenuCamera() {
    if (RigCamera* rig = rigCamera.Get()) rig->SetEnabled(false);
    GetTransform().SetPositionAndRotation(initialPosition, initialRotation);
}

}  // namespace App::Camera
