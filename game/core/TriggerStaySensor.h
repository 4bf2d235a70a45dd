#pragma once
// Passes the trigger-stay contacts of its own trigger volume on to whoever listens, so that a component can
// follow a volume that sits on another object.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace App {

class TriggerStaySensor : public Engine::Behaviour {
public:
    using TriggerStayedEvent = Engine::Event<Engine::Collider&>;
    TriggerStayedEvent TriggerStayed;

    void OnTriggerStay(Engine::Collider& other) override;
};

}  // namespace App
