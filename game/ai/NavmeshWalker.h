#pragma once
// Moves a character by the command of whichever behaviour drives it: wander to a random point, follow a moving
// transform, flee from a chaser, or stand. It never moves the character itself: it decides a move vector that
// the character's locomotion walks by, every physics step.
//
// On the navigation mesh the agent plans and its desired velocity is the move (the agent's position is the
// character's, pushed to it every frame step); off the mesh, and always while fleeing, the walker steers in a
// straight line. Each command records its commander, so a behaviour can run every frame and re-issue its command
// only when CompareCommand says it is no longer the active one.
//
// A walker whose object is FarDistance or more from `hrac` (the player's object, given by whoever places the
// character) runs its frame step only every FarInterval / kooficient frames. The player's own walker always
// runs every frame.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/ai/AbstractAIScript.h"
#include "game/ai/NavmeshWalkerMode.h"
#include "game/ai/NavmeshWalkerSpeed.h"
#include "game/ai/NavmeshWalkerState.h"
#include "game/spawn/IResetable.h"

namespace Engine {
class GameObject;
class NavMeshAgent;
class Transform;
}  // namespace Engine

namespace App::Player {
class CharacterControl;
}

namespace App::AI {

class RandomPositionFinder;

class NavmeshWalker : public AbstractAIScript, public Spawn::IResetable {
public:
    static constexpr float FarDistance = 40.0f;
    static constexpr int FarInterval = 30;
    // A followed transform that moved less than this keeps its planned path.
    static constexpr float RetargetDistance = 0.2f;
    // How far below or above the feet the navigation mesh may be for the character to stand on it.
    static constexpr float OnMeshDistance = 1.0f;

    Engine::Ref<Engine::NavMeshAgent> agent;
    Engine::Ref<Player::CharacterControl> characterControl;
    bool isPlayer = false;
    Engine::Vec3 lastPosition{0.0f};
    Engine::Vec3 lastVelocity{0.0f};
    Engine::Ref<RandomPositionFinder> randomPositionFinder;
    Engine::Ref<Engine::Component> commander;
    Engine::Vec3 target{0.0f};
    bool agentDestinationSolved = false;
    int32_t frames = 0;
    // Designer data: the reference object of the distance throttle, and the divisor of the far interval (1..30).
    Engine::Ref<Engine::GameObject> hrac;
    float distance = 0.0f;
    int32_t omezeni = FarInterval;
    int32_t kooficient = 1;

    NavmeshWalkerState State() const { return state; }
    void SetState(NavmeshWalkerState value) { state = value; }
    NavmeshWalkerMode Mode() const { return mode; }
    void SetMode(NavmeshWalkerMode value);
    NavmeshWalkerSpeed Speed() const { return speed; }
    void SetSpeed(NavmeshWalkerSpeed value) { speed = value; }
    Engine::Transform* TargetTransform() const { return targetTransform.Get(); }
    Engine::Transform* ChaserTransform() const { return chaserTransform.Get(); }

    // The commands. The walker keeps no time limit: `timeOut` is for the commander to act on.
    void GoRandom(Engine::Component* newCommander, NavmeshWalkerSpeed newSpeed);
    void FollowTransform(Engine::Component* newCommander, Engine::Transform* followed, NavmeshWalkerSpeed newSpeed,
                         float timeOut);
    void Flee(Engine::Component* newCommander, Engine::Transform* chaser, float timeOut);
    // Stands the character still at once; nothing when it already stands.
    void Stop();
    // Back to standing, as a recycled character starts, without touching the locomotion.
    void ResetStates() override;
    // `who` gave the active command and it is of `kind`.
    bool CompareCommand(const Engine::Component* who, NavmeshWalkerState kind) const;
    Engine::Vec3 GetLastVelocity() const { return lastVelocity; }

    // The move the last frame step decided, walked by every physics step.
    Engine::Vec3 CurrentMove() const { return move; }
    // Frame steps run since creation (the far walkers skip most frames).
    int64_t FrameSteps() const { return frameSteps; }

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void FrameStep();
    void TryHandOverDestination();
    bool AgentUsable() const;

    NavmeshWalkerState state = NavmeshWalkerState::Stay;
    NavmeshWalkerMode mode = NavmeshWalkerMode::Navmesh;
    NavmeshWalkerSpeed speed = NavmeshWalkerSpeed::Stand;
    Engine::Ref<Engine::Transform> targetTransform;
    Engine::Ref<Engine::Transform> chaserTransform;
    Engine::Vec3 move{0.0f};
    int64_t frameSteps = 0;
};

}  // namespace App::AI
