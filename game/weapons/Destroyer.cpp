/*
 * Polls the health each frame instead of reacting to the damage event, so the explosion starts
 * from Update and not from inside the call that dealt the damage.
 */
#include "game/weapons/Destroyer.h"

#include "engine/core/GameObject.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/Health.h"
#include "game/core/IExplosion.h"

namespace App::Weapons {

void Destroyer::Awake() {
    health.Reset(GetComponentSafe<Health>(*this));
    explosion.Reset(GetComponentSafe<IExplosion>(*this));
}

void Destroyer::Update() {
    Health* h = health.Get();
    IExplosion* e = explosion.Get();
    if (h && e && h->GetCurrentHealthNumeric() == 0.0f) e->Explode();
}

}  // namespace App::Weapons
