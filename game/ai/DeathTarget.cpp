/*
 * Ties a body's object, health and aiming transform together and judges from their present state
 * whether the body still counts.
 */
#include "game/ai/DeathTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Health.h"

namespace App::AI {

// hasHealth is set even for a null health; such a record has no object and is never valid.
DeathTarget::DeathTarget(::App::Health* health) : hasHealth(true), health(health) {
    if (!health) return;
    targetObject.Reset(&health->GetGameObject());
    targetTransform.Reset(health->GetTargetBone());
}

DeathTarget::DeathTarget(Engine::GameObject* targetObject) : targetObject(targetObject) {
    if (targetObject) targetTransform.Reset(&targetObject->GetTransform());
}

bool DeathTarget::IsValid() const {
    const Engine::GameObject* object = targetObject.Get();
    if (!object || object->IsDestroying() || !object->ActiveInHierarchy()) return false;
    if (!hasHealth) return true;
    ::App::Health* h = health.Get();
    // Read afresh on each call, so a revived or picked-up person stops being valid at once.
    return h && !object->GetTransform().Parent() && h->Dead();
}

}  // namespace App::AI
