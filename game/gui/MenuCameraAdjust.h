#pragma once
// In the menu scene nothing drives the camera until a menu button asks for a shop camera: the on-foot rig is
// switched off as the scene is made.
#include "engine/core/Component.h"

namespace App::Camera {

class MenuCameraAdjust : public Engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace App::Camera
