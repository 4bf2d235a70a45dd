#pragma once
// A point of the police helicopter that follows the player every frame, so that the gun mount can aim at the
// player in the helicopter's own frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

namespace App::Vehicles {

class VirtualPlayer : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> playerTransform;

    void Update() override;
};

}  // namespace App::Vehicles
