/*
 * Leads damage from this object to another, either by handing out the target's Health or by
 * passing the message on.
 */
#include "game/core/ApplyDamageRedirect.h"

#include "engine/core/GameObject.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/Health.h"

namespace App {

Health* ApplyDamageRedirect::GetHealth() {
    if (!looked) {
        // Set before the lookup, so a failed one is neither repeated nor logged again; a targetGO
        // assigned later is not looked up.
        looked = true;
        if (Engine::GameObject* target = targetGO.Get()) health.Reset(GetComponentSafe<Health>(*target));
        else Engine::Log::Error("ApplyDamageRedirect on '" + Name() + "' has no target object.");
    }
    return health.Get();
}

void ApplyDamageRedirect::ApplyDamage(float amount) {
    Engine::GameObject* target = targetGO.Get();
    // A target pointing back at this object would bounce the message forever.
    if (!target || target == gameObjectPtr()) return;
    target->SendMessage("ApplyDamage", amount);
}

}  // namespace App
