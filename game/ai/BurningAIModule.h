#pragma once
// Running about at full speed while on fire, with a new random destination every 3 to 5 s whether or not the
// last was reached. Present only on characters that can burn.
#include "engine/core/Ref.h"
#include "game/ai/AbstractAIScript.h"
#include "game/core/DurationTimer.h"

namespace Engine {
class NavMeshAgent;
}

namespace App::AI {

class NavmeshWalker;

class BurningAIModule : public AbstractAIScript {
public:
    static constexpr int MinFindPositionSeconds = 3;
    static constexpr int MaxFindPositionSeconds = 5;

    Engine::Ref<Engine::NavMeshAgent> agent;
    Engine::Ref<NavmeshWalker> walker;
    DurationTimer findPositionTimer;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void RunSomewhere();
};

}  // namespace App::AI
