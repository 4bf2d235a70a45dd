/*
 * Compares the animator's current or next state on one layer with a hash taken once from the name,
 * and starts the state through that same hash.
 */
#include "game/core/AnimatorState.h"

namespace App {

AnimatorState::AnimatorState(const std::string& name, Engine::Animator* animator, int layerIndex)
    : name(name), hash(Engine::Animator::StringToHash(name)), animator(animator), layerIndex(layerIndex) {}

bool AnimatorState::Running() const {
    Engine::Animator* a = animator.Get();
    // With no animator left to ask, the answer is false; the two start calls then do nothing.
    return a && a->GetCurrentAnimatorStateInfo(layerIndex).fullPathHash == hash;
}

bool AnimatorState::RunningNext() const {
    Engine::Animator* a = animator.Get();
    return a && a->GetNextAnimatorStateInfo(layerIndex).fullPathHash == hash;
}

void AnimatorState::RunPrompt() {
    if (Engine::Animator* a = animator.Get()) a->Play(hash, layerIndex);
}

void AnimatorState::RunCross(float transitionDuration) {
    if (Engine::Animator* a = animator.Get()) a->CrossFade(hash, transitionDuration, layerIndex);
}

}  // namespace App
