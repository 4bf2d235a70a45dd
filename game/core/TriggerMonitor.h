#pragma once
// Turns trigger-stay contacts into a flag that holds steadily across physics steps: the owner calls
// AdvanceStep once per step before that step's contacts, and MarkTrigger from each stay contact. A contact that
// stops arriving clears the flag one step later.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App {

class TriggerMonitor {
public:
    void MarkTrigger(Engine::Component* touching);
    void MarkTriggerExit();
    void AdvanceStep();
    Engine::Component* GetTrigger() const { return trigger.Get(); }
    bool IsTriggered() const { return trigger.IsAlive(); }

private:
    Engine::Ref<Engine::Component> trigger;
    Engine::Ref<Engine::Component> markedTrigger;
    bool marked = false;
};

}  // namespace App
