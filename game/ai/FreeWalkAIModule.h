#pragma once
// Wandering: walks from one random destination to the next at walking speed. The walker stops by itself on
// arrival, and the next frame gives it a new destination.
#include "engine/core/Ref.h"
#include "game/ai/AbstractAIScript.h"

namespace Engine {
class NavMeshAgent;
}

namespace App::AI {

class NavmeshWalker;
class RandomPositionFinder;

class FreeWalkAIModule : public AbstractAIScript {
public:
    Engine::Ref<Engine::NavMeshAgent> agent;
    Engine::Ref<NavmeshWalker> walker;
    Engine::Ref<RandomPositionFinder> randomPositionFinder;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace App::AI
