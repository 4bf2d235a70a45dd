/*
 * Runs in two phases told apart by the walker's chaser: OnEnable orders Flee, which sets it, and
 * the GoRandom issued by FixedUpdate clears it. FixedUpdate watches the measured speed during the
 * first phase; Update keeps the second going by ordering a new destination when the agent no
 * longer wants to move.
 */
#include "game/ai/FleeAIModule.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ai/NavmeshWalker.h"
#include "game/ai/RandomPositionFinder.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/ServiceLocator.h"
#include "game/player/PlayerModel.h"

namespace App::AI {

void FleeAIModule::Awake() {
    walker.Reset(GetComponentSafe<NavmeshWalker>(*this));
    if (Engine::Transform* root = ComponentsRoot()) agent.Reset(GetComponentSafe<Engine::NavMeshAgent>(root->GetGameObject()));
    randomPositionFinder.Reset(ServiceLocator::Get<RandomPositionFinder>());
    audio.Reset(GetComponentSafe<Engine::AudioSource>(*this));
    // Drawn once, so the character keeps the same scream in later flights. With no clips the 0 is
    // never used as an index, since FixedUpdate tests clip first.
    clipNum = clip.empty() ? 0 : GetWorld().GetRandom().Range(0, static_cast<int>(clip.size()));
}

Engine::Transform* FleeAIModule::Player() const {
    // Through the model at each use: the character may have been exchanged since.
    const std::shared_ptr<Player::PlayerModel> model = ServiceLocator::GetPlayerModel();
    return model ? model->RootTransform.Get() : nullptr;
}

void FleeAIModule::OnEnable() {
    if (NavmeshWalker* w = walker.Get()) w->Flee(this, Player(), 0.0f);
}

void FleeAIModule::FixedUpdate() {
    NavmeshWalker* w = walker.Get();
    if (!w || !w->ChaserTransform()) return;
    // One step at 4 or faster cancels the count: slow for 0.6 s, fast once, then slow again needs
    // a full second more. The scream starts with the first slow step, before that second is over.
    if (glm::length(w->GetLastVelocity()) >= StuckSpeed) {
        stuckTimer.Stop();
    } else if (!stuckTimer.Running()) {
        stuckTimer.Run(StuckDuration);
        Engine::AudioSource* source = audio.Get();
        if (!scream && source && !source->IsPlaying() && !clip.empty()) {
            scream = true;
            source->SetClip(clip[static_cast<size_t>(clipNum)]);
            source->Play();
        }
    }
    if (stuckTimer.Done()) {
        stuckTimer.Stop();
        SetAvoidedAreaCost(0.0f);
        scream = false;
        w->GoRandom(this, NavmeshWalkerSpeed::RunFast);
    }
}

void FleeAIModule::Update() {
    NavmeshWalker* w = walker.Get();
    Engine::NavMeshAgent* a = agent.Get();
    if (!w || !a) return;
    const Engine::Transform* player = Player();
    // During the straight flight chaser and player match, so the idle agent's low desired velocity
    // does not trigger a random run.
    if (w->ChaserTransform() != player && glm::length(a->DesiredVelocity()) < ArrivedSpeed)
        w->GoRandom(this, NavmeshWalkerSpeed::RunFast);
}

void FleeAIModule::OnDisable() {
    if (NavmeshWalker* w = walker.Get()) w->Stop();
    SetAvoidedAreaCost(AvoidedAreaCost);
    scream = false;
}

void FleeAIModule::SetAvoidedAreaCost(float cost) {
    Engine::NavMeshAgent* a = agent.Get();
    if (a && a->IsActiveAndEnabled() && a->IsOnNavMesh()) a->SetAreaCost(AvoidedArea, cost);
}

}  // namespace App::AI
