/*
 * Switches one wheel's smoke emitter and skid trail together, from tyre reports or from forced
 * calls. OnTyre acts only when the sliding state changes, and stays out of the way while `forced`
 * is set. EndSkidTrail and OnDisable both lift the forcing and switch everything off.
 */
#include "engine/render/WheelEffects.h"

#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace Engine {

// References set beforehand win over the child search. Both effects begin silent, whatever their
// own settings say.
void WheelEffects::Awake() {
    if (!tyreSmoke) tyreSmoke = Ref<ParticleSystem>(GetComponentInChildren<ParticleSystem>(true));
    if (!skidTrail) skidTrail = Ref<TrailRenderer>(GetComponentInChildren<TrailRenderer>(true));
    if (TrailRenderer* t = skidTrail.Get()) t->SetEmitting(false);
    if (ParticleSystem* s = tyreSmoke.Get()) {
        s->playOnAwake = false;
        s->Stop();
        s->Clear();
    }
}

// Leaves `skidding` and the trail as they were.
void WheelEffects::EmitTyreSmoke() {
    forced = true;
    if (ParticleSystem* s = tyreSmoke.Get()) s->Play();
}

void WheelEffects::StartSkidTrail() {
    forced = true;
    skidding = true;
    if (TrailRenderer* t = skidTrail.Get()) t->SetEmitting(true);
}

void WheelEffects::EndSkidTrail() {
    forced = false;
    SetEffect(false);
}

void WheelEffects::SetEffect(bool on) {
    skidding = on;
    if (TrailRenderer* t = skidTrail.Get()) t->SetEmitting(on);
    if (ParticleSystem* s = tyreSmoke.Get()) {
        if (on) s->Play();
        else s->Stop();
    }
}

void WheelEffects::OnTyre(const WheelCollider& wheel, bool sliding, float slipAmount) {
    WheelHit hit;
    const bool grounded = wheel.GetGroundHit(hit);
    // Marks lie where the tyre touches; never move the wheel itself.
    if (grounded) {
        if (TrailRenderer* t = skidTrail.Get(); t && &t->GetGameObject() != &GetGameObject())
            t->GetTransform().SetPosition(hit.point);
    }
    // Checked after the trail was moved, so a forced trail still follows the contact point.
    if (forced) return;
    // A wheel in the air leaves no marks, even if it is reported as sliding.
    const bool on = sliding && grounded;
    if (on != skidding) SetEffect(on);
}

void WheelEffects::OnDisable() {
    forced = false;
    SetEffect(false);
}

}  // namespace Engine
