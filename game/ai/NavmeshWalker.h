#pragma once
// Steers a character along a navigation path.
// This is the minimal version that the player's automatic walk to a car commands; the steering comes with the
// pedestrians.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ai/NavmeshWalkerSpeed.h"

namespace Engine {
class Transform;
}

namespace App::AI {

class NavmeshWalker : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Component> commander;
    Engine::Ref<Engine::Transform> followTarget;
    NavmeshWalkerSpeed speed = NavmeshWalkerSpeed::Walk;
    float timeOut = -1.0f;

    // A negative timeOut follows until told otherwise.
    virtual void FollowTransform(Engine::Component* newCommander, Engine::Transform* target, NavmeshWalkerSpeed newSpeed,
                                 float newTimeOut);
};

}  // namespace App::AI
