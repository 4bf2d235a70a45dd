#pragma once
// Trigger volume of a melee attacker that tells whether a target (and a preferred target) is within reach.
// Contacts are latched per physics step, so a target stays "in" without flicker while it is delivered.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/DurationTimer.h"
#include "game/core/TriggerMonitor.h"

namespace App {

class Health;

class AttackZone : public Engine::Behaviour {
public:
    std::vector<std::string> targetTags{"Player"};
    std::string primaryTargetTag;

    Health* TargetHealth() const;
    bool IsIn() const { return targetTrigger.IsTriggered(); }
    bool IsInPrimary() const { return primaryTargetTag.empty() ? IsIn() : primaryTargetTrigger.IsTriggered(); }

    // A collider (given as its component) staying inside the zone this physics step.
    void ColliderStayed(Engine::Component& collider);
    void OnTriggerStay(Engine::Collider& other) override;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // Health of the object itself, or of the object its damage redirect points at.
    static Health* HealthOf(Engine::GameObject& go);

private:
    Engine::Ref<Health> targetHealth;
    Engine::Ref<Health> primaryTargetHealth;
    TriggerMonitor targetTrigger;
    TriggerMonitor primaryTargetTrigger;
    DurationTimer selfDisableTimer{false};
};

}  // namespace App
