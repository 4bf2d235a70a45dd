#pragma once
// Names one dead body for the police and the paramedics: a person's health (the body to heal) or the remains
// of a burned one (a skeleton, no health). Copied by value; an empty record names nothing.
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace App {
class Health;
}

namespace App::AI {

class DeathTarget {
public:
    DeathTarget() = default;
    explicit DeathTarget(::App::Health* health);
    explicit DeathTarget(Engine::GameObject* targetObject);

    bool HasHealth() const { return hasHealth; }
    ::App::Health* Health() const { return health.Get(); }
    Engine::GameObject* TargetObject() const { return targetObject.Get(); }
    Engine::Transform* TargetTransform() const { return targetTransform.Get(); }

    // The object still exists and is active; a body with health must also lie free in the world (no parent:
    // not carried, not pooled) and be dead.
    bool IsValid() const;

private:
    bool hasHealth = false;
    Engine::Ref<::App::Health> health;
    Engine::Ref<Engine::GameObject> targetObject;
    Engine::Ref<Engine::Transform> targetTransform;
};

}  // namespace App::AI
