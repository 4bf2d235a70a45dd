#pragma once
// A float animator parameter that glides toward a target at a fixed speed; the owner ticks it every frame.
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"

namespace App {

class AutoBlend {
public:
    AutoBlend(int hash, float speed, Engine::Animator* animator);

    void ForceValue(float value);
    void BlendTo(float value);
    void Tick(float deltaTime);

    float TargetValue() const { return targetValue; }
    bool Done() const { return done; }
    int Hash() const { return hash; }
    float speed;

private:
    int hash;
    Engine::Ref<Engine::Animator> animator;
    float targetValue = 0.0f;
    bool done = true;
};

}  // namespace App
