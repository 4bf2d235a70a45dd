#pragma once
// The garage's inside volume: which vehicle stands in it (the first one marked; a second is ignored while the
// first stays) and whether the player is in it. Marks are renewed by every physics step's stay contacts and
// drop one step after the contacts stop.
#include "engine/core/Component.h"
#include "game/core/TriggerMonitor.h"

namespace App {
class VehicleTemplateId;
}

namespace App::Garage {

class GarageInterior : public Engine::Behaviour {
public:
    TriggerMonitor vehicleTrigger;
    TriggerMonitor playerTrigger;

    // The template id component of the vehicle marked inside, or nullptr.
    VehicleTemplateId* GetVehicleTemplateId() const;
    bool IsPlayerIn() const { return playerTrigger.IsTriggered(); }

    void FixedUpdate() override;
    void OnTriggerStay(Engine::Collider& other) override;
};

}  // namespace App::Garage
