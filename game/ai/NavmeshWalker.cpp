/*
 * Turns the commands of other behaviours into one move vector. A command stores state, speed,
 * target and commander and picks the mode; FrameStep, run from Update at a throttled rate,
 * computes move from them, and FixedUpdate feeds the latest move to the locomotion. In Navmesh
 * mode move comes from the agent, in Free mode from a straight direction. agentDestinationSolved
 * links the two sides: it is false while the agent still has to be given the current target.
 * Reaching the end of a path calls Stop, which clears the commander and so tells it that its
 * command is over.
 */
#include "game/ai/NavmeshWalker.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavigationSystem.h"
#include "game/ai/NavAreas.h"
#include "game/ai/RandomPositionFinder.h"
#include "game/ai/WalkerReport.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/player/CharacterControl.h"

namespace App::AI {

namespace {
// A direction shorter than this has none.
constexpr float MinDirection = 0.00001f;

// Returns the zero vector for a tiny input instead of dividing by a length near zero, so a
// character standing on its target gets no move.
Engine::Vec3 Direction(const Engine::Vec3& v) {
    const float length = glm::length(v);
    return length < MinDirection ? Engine::Vec3(0.0f) : v / length;
}
}  // namespace

void NavmeshWalker::Awake() {
    Engine::Transform* root = ComponentsRoot();
    if (!root) {
        Engine::Log::Error("NavmeshWalker on '" + Name() + "' has no character to walk: it belongs on a child of it.");
    } else {
        Engine::GameObject& character = root->GetGameObject();
        agent.Reset(GetComponentSafe<Engine::NavMeshAgent>(character));
        characterControl.Reset(GetComponentSafe<Player::CharacterControl>(character));
        isPlayer = character.CompareTag(Tags::Player);
        lastPosition = root->Position();
    }
    if (kooficient < 1 || kooficient > FarInterval)
        Engine::Log::Error("NavmeshWalker on '" + Name() + "': kooficient " + std::to_string(kooficient) +
                           " is outside 1.." + std::to_string(FarInterval) + "; " +
                           std::to_string(std::clamp(kooficient, 1, FarInterval)) + " is used.");
    randomPositionFinder.Reset(ServiceLocator::Get<RandomPositionFinder>(false));
    // The agent only plans; the character moves by its locomotion and tells the agent where it got to.
    if (Engine::NavMeshAgent* a = agent.Get()) a->updatePosition = false;
    Engine::RunReport::AddSection(GetWorld(), WalkerReport::SectionName, &WalkerReport::Build);
}

bool NavmeshWalker::AgentUsable() const {
    const Engine::NavMeshAgent* a = agent.Get();
    return a && a->IsActiveAndEnabled();
}

// FixedUpdate walks by move without recomputing it, so a leftover vector would carry the character
// off after re-enabling until the next frame step, which may be many frames away.
void NavmeshWalker::OnDisable() { move = Engine::Vec3(0.0f); }

// omezeni is the number of frames between frame steps. It starts at 30, so a new character that is
// not the player's first steps on its 30th frame. Beyond 40 from hrac a kooficient of 3 gives 30 /
// 3 = 10 frames, and 7 gives 4 by integer division. Without hrac the distance keeps its value,
// initially 0, which means every frame.
void NavmeshWalker::Update() {
    if (isPlayer) {
        FrameStep();
        return;
    }
    ++frames;
    if (omezeni <= 0 || frames % omezeni != 0) return;
    FrameStep();
    if (Engine::GameObject* reference = hrac.Get())
        distance = Engine::Math::Distance(GetTransform().Position(), reference->GetTransform().Position());
    omezeni = distance < FarDistance ? 1 : FarInterval / std::clamp(kooficient, 1, FarInterval);
}

void NavmeshWalker::FixedUpdate() {
    Engine::Transform* root = ComponentsRoot();
    if (!root) return;
    const float step = GetWorld().GetTime().FixedDeltaTime();
    const Engine::Vec3 position = root->Position();
    // Measured from where the character really got to, not from move, so one pushing against a
    // wall reads as slow. It is updated before the agent check and stays current while the agent
    // is off.
    if (step > 0.0f) lastVelocity = (position - lastPosition) / step;
    lastPosition = position;
    // Without its agent the character is not the walker's to move (it rides, lies in the ragdoll, ...).
    if (!AgentUsable()) return;
    if (Player::CharacterControl* locomotion = characterControl.Get()) locomotion->Move(move, false, false);
}

void NavmeshWalker::FrameStep() {
    ++frameSteps;
    Engine::NavMeshAgent* a = agent.Get();
    Engine::Transform* root = ComponentsRoot();
    if (!AgentUsable() || !root) return;
    const Engine::Vec3 position = root->Position();
    if (a->HasPath()) a->SetNextPosition(position);

    // Fleeing skips the mesh test; otherwise a character on the mesh would be switched from Free
    // back to Navmesh and lose its straight flight.
    if (state != NavmeshWalkerState::Flee) {
        if (state == NavmeshWalkerState::Stay) {
            move = Engine::Vec3(0.0f);
            return;
        }
        auto* nav = GetWorld().GetSystem<Engine::NavigationSystem>();
        Engine::NavMeshHit hit;
        const bool onMesh = nav && nav->SamplePosition(position, OnMeshDistance, NavAreas::AllAreas, hit);
        // An agent that never found the mesh, or lost it, is put back on it where the character stands.
        if (onMesh && !a->IsOnNavMesh()) a->SetNextPosition(position);
        if (onMesh && mode == NavmeshWalkerMode::Free) SetMode(NavmeshWalkerMode::Navmesh);
        else if (!onMesh && mode == NavmeshWalkerMode::Navmesh) SetMode(NavmeshWalkerMode::Free);
    }

    const float magnitude = MoveMagnitude(speed);
    if (state == NavmeshWalkerState::FollowTarget)
        if (const Engine::Transform* followed = targetTransform.Get())
            if (Engine::Math::Distance(followed->Position(), target) > RetargetDistance) {
                target = followed->Position();
                agentDestinationSolved = false;
            }

    if (mode == NavmeshWalkerMode::Free) {
        Engine::Vec3 d(0.0f);
        if (state == NavmeshWalkerState::Flee) {
            if (const Engine::Transform* chaser = chaserTransform.Get()) d = position - chaser->Position();
        } else {
            d = target - position;
        }
        // Normalised in 3D: a target above or below leaves less of the speed for the ground.
        d = Direction(d);
        move = Engine::Vec3(magnitude * d.x, 0.0f, magnitude * d.z);
        return;
    }

    if ((state == NavmeshWalkerState::RandomWalk || state == NavmeshWalkerState::FollowTarget) &&
        !agentDestinationSolved)
        TryHandOverDestination();
    if (a->IsOnNavMesh() && a->HasPath()) {
        a->SetStopped(false);
        a->SetSpeed(magnitude);
    }
    move = a->DesiredVelocity();
    // The remaining distance means nothing for a path still being computed, so arrival waits for
    // PathPending to clear. Following ends here too; the commander has to order it again.
    if (a->HasPath() && !a->PathPending() && a->RemainingDistance() <= a->stoppingDistance) Stop();
}

// Gives the agent the target once and sets the flag, which spares it a new path request in each
// frame step. When it returns early the flag stays false and FrameStep tries again.
void NavmeshWalker::TryHandOverDestination() {
    Engine::NavMeshAgent* a = agent.Get();
    // Off the mesh the destination waits until the character is back on it.
    if (!AgentUsable() || !a->IsOnNavMesh()) return;
    a->SetDestination(target);
    agentDestinationSolved = true;
}

// Clears the handover flag, so the commands call this before TryHandOverDestination; the other way
// round the destination would be sent twice. Rotation belongs to either the agent or the
// locomotion, never both, or they would turn the character against each other.
void NavmeshWalker::SetMode(NavmeshWalkerMode value) {
    mode = value;
    agentDestinationSolved = false;
    Engine::NavMeshAgent* a = agent.Get();
    const bool agentOnMesh = AgentUsable() && a->IsOnNavMesh();
    if (value == NavmeshWalkerMode::Free && agentOnMesh) a->SetStopped(true);
    // The player's character turns by its own locomotion whatever steers it.
    if (isPlayer) return;
    const bool onPath = value == NavmeshWalkerMode::Navmesh;
    if (a) a->updateRotation = onPath;
    if (Player::CharacterControl* locomotion = characterControl.Get()) locomotion->ApplyRotationForAI = !onPath;
}

void NavmeshWalker::GoRandom(Engine::Component* newCommander, NavmeshWalkerSpeed newSpeed) {
    speed = newSpeed;
    state = NavmeshWalkerState::RandomWalk;
    targetTransform.Reset();
    chaserTransform.Reset();
    // Without the finder the walk goes where a search that found nothing sends it.
    RandomPositionFinder* finder = randomPositionFinder.Get();
    target = finder ? finder->GetRandomTargetPoint(ComponentsRoot()) : Engine::Vec3(0.0f);
    commander.Reset(newCommander);
    SetMode(NavmeshWalkerMode::Navmesh);
    TryHandOverDestination();
}

// A null transform makes the character's own position the target, so it has nowhere to go.
void NavmeshWalker::FollowTransform(Engine::Component* newCommander, Engine::Transform* followed,
                                    NavmeshWalkerSpeed newSpeed, float /*timeOut*/) {
    speed = newSpeed;
    state = NavmeshWalkerState::FollowTarget;
    targetTransform.Reset(followed);
    chaserTransform.Reset();
    if (followed) target = followed->Position();
    else if (const Engine::Transform* root = ComponentsRoot()) target = root->Position();
    commander.Reset(newCommander);
    SetMode(NavmeshWalkerMode::Navmesh);
    TryHandOverDestination();
}

// No destination is given to the agent; the direction is worked out afresh in each frame step from
// where the chaser is then.
void NavmeshWalker::Flee(Engine::Component* newCommander, Engine::Transform* chaser, float /*timeOut*/) {
    state = NavmeshWalkerState::Flee;
    speed = NavmeshWalkerSpeed::RunFast;
    targetTransform.Reset();
    chaserTransform.Reset(chaser);
    commander.Reset(newCommander);
    SetMode(NavmeshWalkerMode::Free);
}

// Passes a zero move to the locomotion directly, so the character does not keep its last input
// until the next physics step.
void NavmeshWalker::Stop() {
    if (state == NavmeshWalkerState::Stay) return;
    ResetStates();
    if (Player::CharacterControl* locomotion = characterControl.Get())
        locomotion->Move(Engine::Vec3(0.0f), false, false);
}

// The mode is left as it was, which does no harm because standing returns before the mode is read
// and each command sets it anew.
void NavmeshWalker::ResetStates() {
    state = NavmeshWalkerState::Stay;
    speed = NavmeshWalkerSpeed::Stand;
    commander.Reset();
    targetTransform.Reset();
    chaserTransform.Reset();
    agentDestinationSolved = false;
    move = Engine::Vec3(0.0f);
    Engine::NavMeshAgent* a = agent.Get();
    if (AgentUsable() && a->IsOnNavMesh()) a->SetStopped(true);
}

// The null test matters: after a stop commander is empty, and a null `who` would otherwise match
// it.
bool NavmeshWalker::CompareCommand(const Engine::Component* who, NavmeshWalkerState kind) const {
    return who && commander.Get() == who && state == kind;
}

}  // namespace App::AI
