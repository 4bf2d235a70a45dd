/*
 * Physics contacts become two short-lived marks, one for a vehicle and one for the player.
 * OnTriggerStay renews them, FixedUpdate moves both monitors on by a step, and
 * GetVehicleTemplateId reads the vehicle mark back, both for the check in OnTriggerStay and for
 * GarageManager.
 */
#include "game/economy/garage/GarageInterior.h"

#include "engine/core/GameObject.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/WhoIs.h"
#include "game/economy/VehicleTemplateId.h"

namespace App::Garage {

VehicleTemplateId* GarageInterior::GetVehicleTemplateId() const {
    return dynamic_cast<VehicleTemplateId*>(vehicleTrigger.GetTrigger());
}

void GarageInterior::FixedUpdate() {
    vehicleTrigger.AdvanceStep();
    playerTrigger.AdvanceStep();
}

void GarageInterior::OnTriggerStay(Engine::Collider& other) {
    const WhoIsResult result = WhoIs::Resolve(other, WhoIs::Masks().GarageInterior);
    if (result.IsEmpty()) return;
    if (result.Compare(WhoIs::Entities().Vehicle)) {
        Engine::GameObject* vehicle = result.entityObject.Get();
        if (!vehicle) return;
        // While a vehicle is marked, only its own contacts renew the mark; another one can be
        // marked only after that mark has lapsed.
        if (VehicleTemplateId* marked = GetVehicleTemplateId()) {
            if (&marked->GetGameObject() == vehicle) vehicleTrigger.MarkTrigger(marked);
            return;
        }
        if (auto* id = GetComponentSafe<VehicleTemplateId>(*vehicle)) vehicleTrigger.MarkTrigger(id);
    } else if (result.Compare(WhoIs::Entities().Player)) {
        playerTrigger.MarkTrigger(result.transform.Get());
    }
}

}  // namespace App::Garage
