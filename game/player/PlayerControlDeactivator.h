#pragma once
// Put in a scene that must start with the player and the camera out of the player's hands.
#include "engine/core/Component.h"

namespace App::Util {

class PlayerControlDeactivator : public Engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace App::Util
