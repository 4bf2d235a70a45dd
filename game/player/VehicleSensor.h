#pragma once
// Large trigger around the character that holds the car standing nearby, the one an automatic walk goes to.
// Other kinds of vehicle are never walked to.
#include "engine/core/Component.h"
#include "game/core/TriggerMonitor.h"

namespace App::Vehicles {
class VehicleComponents;
}

namespace App::Player {

class VehicleSensor : public Engine::Behaviour {
public:
    TriggerMonitor vehicleTrigger;

    bool Triggered() const { return vehicleTrigger.IsTriggered(); }
    Vehicles::VehicleComponents* Components() const;

    void FixedUpdate() override;
    void OnTriggerStay(Engine::Collider& other) override;
};

}  // namespace App::Player
