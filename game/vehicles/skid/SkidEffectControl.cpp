/*
 * Awake gathers the wheels and their effects, and Update decides when StartEffect and EndEffect
 * run. Two independent switches keep Update alive, the running check timer and `effectForced`;
 * `skidActive` remembers what is currently shown, so the effect starts and ends once per skid.
 * Because the component disables itself when both switches are off, the setters have to enable it
 * again.
 */
#include "game/vehicles/skid/SkidEffectControl.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CarController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/WheelEffects.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/vehicles/motorbike/MotorbikeControl.h"
#include "game/vehicles/traffic/AIVehicle.h"

namespace App::Vehicles::Skid {

void SkidEffectControl::Awake() {
    _body.Reset(GetComponentSafe<Engine::Rigidbody>(*this));
    ai.Reset(GetComponentSafe<AIVehicle>(*this));
    // The wheel lists are filled only here, so isBike must have its final value before Awake runs.
    if (isBike) {
        handbrakeBike.Reset(GetComponentSafe<Motorbike::MotorbikeControl>(*this));
        if (const Motorbike::MotorbikeControl* bike = handbrakeBike.Get(); bike && bike->backWheel) {
            wheelColliders.push_back(bike->backWheel);
            if (auto* effects = bike->backWheel->GetComponentInChildren<Engine::WheelEffects>(true))
                wheelEffects.emplace_back(effects);
        }
        return;
    }
    handbrakeVehicle.Reset(GetComponentSafe<Engine::CarController>(*this));
    if (const Engine::CarController* car = handbrakeVehicle.Get())
        for (const Engine::Ref<Engine::WheelCollider>& wheel : car->Wheels()) {
            if (!wheel) continue;
            wheelColliders.push_back(wheel);
            if (auto* effects = wheel->GetComponentInChildren<Engine::WheelEffects>(true))
                wheelEffects.emplace_back(effects);
        }
}

void SkidEffectControl::SetEffectEnabled(bool enabled) {
    if (enabled) {
        checkTimer.Run(0.0f);  // the first look is at once
        SetEnabled(true);
    } else {
        checkTimer.Stop();
        // Without the timer nothing would look for the end of the skid any more, so a visible
        // effect is ended here.
        if (skidActive) EndEffect();
    }
}

void SkidEffectControl::SetEffectForced(bool forced) {
    effectForced = forced;
    if (forced) {
        // While the timer still runs, releasing the force leaves the effect alone; the next due
        // look keeps or ends it by the real skid state.
        SetEnabled(true);
    } else if (skidActive && !checkTimer.Running()) {
        EndEffect();
    }
}

bool SkidEffectControl::Skidding() const {
    const Engine::CarController* car = handbrakeVehicle.Get();
    const Motorbike::MotorbikeControl* bike = handbrakeBike.Get();
    const Engine::Rigidbody* body = _body.Get();
    // Without a car controller or a bike control the handbrake counts as 0, so no skid is
    // reported.
    const float handbrake = car ? car->HandbrakeInput() : bike ? bike->HandbreakInput : 0.0f;
    // The limits are exclusive: a handbrake of exactly 0.5 does not count. Written as negated
    // comparisons, the tests also reject a NaN.
    if (!body || !(handbrake > HandbrakeFrom) || !(body->Speed() > MinSpeed)) return false;
    for (const Engine::Ref<Engine::WheelCollider>& wheel : wheelColliders)
        if (wheel && wheel->IsGrounded()) return true;
    return false;
}

void SkidEffectControl::Update() {
    if (!checkTimer.Running() && !effectForced) {
        SetEnabled(false);
        return;
    }
    const AIVehicle* brain = ai.Get();
    // Clearing both switches ends the effect at once, and the next Update then disables the
    // component.
    if (!brain || brain->vehicleStatus != VehicleStatus::AI) {
        SetEffectEnabled(false);
        SetEffectForced(false);
        return;
    }
    if (effectForced) {
        if (!skidActive) StartEffect();
        return;
    }
    if (!checkTimer.Done()) return;
    // The timer is restarted rather than stopped, since a running timer is also what marks the
    // effect as enabled.
    checkTimer.Run(CheckInterval);
    const bool skidding = Skidding();
    if (skidding && !skidActive) StartEffect();
    else if (!skidding && skidActive) EndEffect();
}

void SkidEffectControl::StartEffect() {
    skidActive = true;
    for (const Engine::Ref<Engine::WheelEffects>& ref : wheelEffects)
        if (Engine::WheelEffects* effects = ref.Get()) {
            effects->EmitTyreSmoke();
            effects->StartSkidTrail();
        }
    if (Engine::AudioSource* sound = audioSource.Get()) sound->Play();
}

void SkidEffectControl::EndEffect() {
    skidActive = false;
    for (const Engine::Ref<Engine::WheelEffects>& ref : wheelEffects)
        if (Engine::WheelEffects* effects = ref.Get()) effects->EndSkidTrail();
    if (Engine::AudioSource* sound = audioSource.Get()) sound->Stop();
}

}  // namespace App::Vehicles::Skid
