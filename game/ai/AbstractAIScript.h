#pragma once
// Base of every AI component. The AI components live together on one child object of the character, and find the
// character's body components (agent, locomotion, health, drivers) on its root, the parent of that child.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

namespace App::AI {

class AbstractAIScript : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> componentsRoot;

    // The character's root; looked up on first use and kept, asked again while there is none.
    Engine::Transform* ComponentsRoot();
};

}  // namespace App::AI
