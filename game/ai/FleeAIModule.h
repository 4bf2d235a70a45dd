#pragma once
// Flight from the player. First straight away from the player in straight-line steering; once the character has
// been slower than StuckSpeed for StuckDuration (blocked by a wall, a car, a crowd) it screams, at most once per
// flight, and runs about the mesh to random destinations instead, crossing the area that fleeing people
// otherwise avoid (the road). Leaving the flight restores that area's cost.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ai/AbstractAIScript.h"
#include "game/core/DurationTimer.h"

namespace Engine {
class AudioSource;
class NavMeshAgent;
class Transform;
}  // namespace Engine

namespace App::AI {

class NavmeshWalker;
class RandomPositionFinder;

class FleeAIModule : public AbstractAIScript {
public:
    static constexpr float StuckSpeed = 4.0f;
    static constexpr float StuckDuration = 1.0f;
    // Below this the random run has arrived and wants the next destination.
    static constexpr float ArrivedSpeed = 0.1f;
    // The area that fleeing people avoid at AvoidedAreaCost until they are stuck.
    static constexpr int AvoidedArea = 3;
    static constexpr float AvoidedAreaCost = 5.0f;

    Engine::Ref<NavmeshWalker> walker;
    Engine::Ref<Engine::NavMeshAgent> agent;
    Engine::Ref<RandomPositionFinder> randomPositionFinder;
    Engine::Ref<Engine::AudioSource> audio;
    // Designer data: the screams, one of which is this character's.
    std::vector<std::string> clip;
    DurationTimer stuckTimer{true};
    int clipNum = 0;
    // The scream was started during this flight.
    bool scream = false;

    // The current player's root, fled from.
    Engine::Transform* Player() const;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetAvoidedAreaCost(float cost);
};

}  // namespace App::AI
