#pragma once
// On a collider child: sends damage meant for this part to the health of another object.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App {

class Health;

class ApplyDamageRedirect : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> targetGO;

    // The target's Health, looked up once; nothing (and the missing-component line) when it has none.
    Health* GetHealth();
    // The legacy "ApplyDamage" message with one amount, passed on to the target object.
    void ApplyDamage(float amount);

private:
    Engine::Ref<Health> health;
    bool looked = false;
};

}  // namespace App
