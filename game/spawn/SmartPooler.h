#pragma once
// Pools of short-lived effects (thrown grenades, shot effects, skeletons), one stack of spare copies per
// template, growing by one copy whenever a pop finds the stack empty and never shrinking. Spare copies wait,
// inactive, under the holder "InactiveParent"; a popped copy is taken out to the scene root and reset through its
// Resetor. Copies come back through their Poolable.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/TemplateRef.h"
#include "game/spawn/Poolable.h"

namespace App::Spawn {

class SmartPooler : public Engine::Behaviour {
public:
    // A ready copy where it last was (a new copy where the template puts it); nothing for an unknown template.
    Engine::GameObject* Pop(const Engine::TemplateRef& templateRef);
    // A ready copy placed at the pose before it wakes.
    Engine::GameObject* Pop(const Engine::TemplateRef& templateRef, const Engine::Vec3& position,
                            const Engine::Quat& rotation);
    int SpareCount(const Engine::TemplateRef& templateRef) const;
    Engine::Transform* InactiveParent() const { return inactiveParent.Get(); }

protected:
    void Awake() override;

private:
    Engine::GameObject* PopImpl(const Engine::TemplateRef& templateRef, const Engine::Vec3* position,
                                const Engine::Quat* rotation);

    std::map<std::string, std::shared_ptr<PoolableStack>> pooledObjects;
    Engine::Ref<Engine::Transform> inactiveParent;
};

}  // namespace App::Spawn
