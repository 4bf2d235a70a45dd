/*
 * Moves one animator float at constant speed: BlendTo sets the target, each Tick reads the value
 * back, steps it and writes it, and ForceValue jumps there at once.
 */
#include "game/core/AutoBlend.h"

namespace App {

AutoBlend::AutoBlend(int hash, float speed, Engine::Animator* animator) : speed(speed), hash(hash), animator(animator) {
    if (animator) targetValue = animator->GetFloat(hash);
}

void AutoBlend::ForceValue(float value) {
    targetValue = value;
    if (Engine::Animator* a = animator.Get()) a->SetFloat(hash, value);
    done = true;
}

void AutoBlend::BlendTo(float value) {
    targetValue = value;
    done = false;
}

void AutoBlend::Tick(float deltaTime) {
    if (done) return;
    Engine::Animator* a = animator.Get();
    if (!a) return;
    float v = a->GetFloat(hash);
    if (v < targetValue) {
        v += speed * deltaTime;
        // Clamped so that a long frame cannot overshoot: 0.9 plus a step of 0.3 toward 1 gives 1
        // and ends the blend.
        if (v >= targetValue) {
            v = targetValue;
            done = true;
        }
    } else {
        v -= speed * deltaTime;
        if (v <= targetValue) {
            v = targetValue;
            done = true;
        }
    }
    a->SetFloat(hash, v);
}

}  // namespace App
