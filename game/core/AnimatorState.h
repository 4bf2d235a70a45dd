#pragma once
// Recognises and starts one animation state of one animator layer, by its full path ("Base Layer.Grounded").
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"

namespace App {

class AnimatorState {
public:
    AnimatorState(const std::string& name, Engine::Animator* animator, int layerIndex);

    bool Running() const;
    bool RunningNext() const;
    bool RunningNowOrNext() const { return Running() || RunningNext(); }
    void RunPrompt();
    void RunCross(float transitionDuration);

    const std::string& Name() const { return name; }
    int Hash() const { return hash; }
    int LayerIndex() const { return layerIndex; }

private:
    std::string name;
    int hash;
    Engine::Ref<Engine::Animator> animator;
    int layerIndex;
};

}  // namespace App
