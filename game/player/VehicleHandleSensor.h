#pragma once
// Trigger around the character's hands that tells which vehicle door handle it touches: any handle, and the one
// chosen as the target of an automatic walk to a car. Contacts are latched per physics step, so the answers hold
// steadily between steps.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/TriggerMonitor.h"

namespace Engine {
class Transform;
}

namespace App::Player {

class VehicleHandleSensor : public Engine::Behaviour {
public:
    TriggerMonitor handleTrigger;
    TriggerMonitor targetHandleTrigger;
    Engine::Ref<Engine::Transform> targetHandle;

    // Also forgets whether the previous target was touching.
    void SetTargetHandle(Engine::Transform* handle);
    Engine::Transform* GetTargetHandle() const { return targetHandle.Get(); }
    // The handle collider touched, or nullptr.
    Engine::Collider* GetTrigger() const;
    Engine::Collider* GetTargetTrigger() const;
    bool Triggered() const { return handleTrigger.IsTriggered(); }
    bool TargetTriggered() const { return targetHandleTrigger.IsTriggered(); }

    void FixedUpdate() override;
    void OnTriggerStay(Engine::Collider& other) override;
};

}  // namespace App::Player
