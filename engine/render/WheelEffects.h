#pragma once
// Tyre smoke and a skid trail for one wheel. Driven either by the car controller, which reports every frame
// whether the tyre slides (IWheelEffects), or by game code that forces the effect on (traffic braking hard):
// while forced, the controller's reports do not switch it off. The smoke emitter and the trail default to the
// first ones among the object's children; the trail's object is kept on the tyre's contact point.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/IWheelEffects.h"

namespace Engine {

class ParticleSystem;
class TrailRenderer;

class WheelEffects : public Behaviour, public IWheelEffects {
public:
    Ref<ParticleSystem> tyreSmoke;
    Ref<TrailRenderer> skidTrail;

    // Forced effect, whatever the tyre does.
    void EmitTyreSmoke();
    void StartSkidTrail();
    void EndSkidTrail();  // also stops the smoke's emission and ends the forcing
    bool IsSkidding() const { return skidding; }
    bool IsForced() const { return forced; }

    void OnTyre(const WheelCollider& wheel, bool sliding, float slipAmount) override;
    void Awake() override;
    void OnDisable() override;

private:
    void SetEffect(bool on);
    bool skidding = false;
    bool forced = false;
};

}  // namespace Engine
