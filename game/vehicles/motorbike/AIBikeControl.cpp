/*
 * Feeds a motorbike from its AIVehicle brain and looks after the effects that go with it.
 * FixedUpdate reads the brain's steering, acceleration and brake, settles them into one throttle
 * and one brake value and passes these to MotorbikeControl::Control. Update handles what is not
 * physics: clearing the skid effects when the brain loses the bike, and making the rider leave a
 * damaged one. ForceBrake only starts a timer and the skid effect; the braking itself, and
 * switching the effect off again, happen in FixedUpdate.
 */
#include "game/vehicles/motorbike/AIBikeControl.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/DamageTypes.h"
#include "game/core/Health.h"
#include "game/core/PlayerCharacter.h"
#include "game/vehicles/BikeDriver.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/motorbike/MotorbikeControl.h"
#include "game/vehicles/skid/SkidEffectControl.h"
#include "game/vehicles/traffic/AIVehicle.h"

namespace App::Vehicles::Bike {

void AIBikeControl::Awake() {
    _body.Reset(GetComponentSafe<Engine::Rigidbody>(*this));
    motorbikeControl.Reset(GetComponentSafe<Motorbike::MotorbikeControl>(*this));
    ai.Reset(GetComponentSafe<AIVehicle>(*this));
    components.Reset(GetComponent<VehicleComponents>());
    health.Reset(GetComponent<Health>());
    skidEffectControl.Reset(GetComponent<Skid::SkidEffectControl>());
}

// Starting from 0 makes the first thinned step after enabling one that takes the controls.
void AIBikeControl::OnEnable() { currentFrame = 0; }

// Looked up on demand and kept; while the reference is empty, each call tries again.
Engine::Transform* AIBikeControl::Player() {
    if (!player)
        if (Engine::GameObject* character = CurrentPlayerCharacter()) player.Reset(&character->GetTransform());
    return player.Get();
}

void AIBikeControl::ForceBrake(float duration) {
    forceBrakeTimer.Run(duration);
    if (Skid::SkidEffectControl* skid = skidEffectControl.Get(); skid && !skid->EffectEnabled())
        skid->SetEffectEnabled(true);
}

void AIBikeControl::EngineSound() {
    Engine::AudioSource* engine = carAudio.Get();
    const AIVehicle* brain = ai.Get();
    if (!engine || !brain) return;
    if (brain->vehicleStatus == VehicleStatus::EmptyOff) {
        if (engine->IsPlaying()) engine->Stop();
        return;
    }
    const Motorbike::MotorbikeControl* bike = motorbikeControl.Get();
    // The pitch runs linearly from idle to full revs: revs of 0.5 give 0.8 + 1.4 * 0.5 = 1.5.
    engine->SetPitch(IdlePitch + (FullRevsPitch - IdlePitch) * (bike ? bike->GetRevs() : 0.0f));
    if (!engine->IsPlaying()) engine->Play();
}

void AIBikeControl::Update() {
    AIVehicle* brain = ai.Get();
    if (!brain) return;
    if (brain->vehicleStatus != VehicleStatus::AI) {
        // `activated` makes this cleanup run once, when the status leaves AI, so the skid effects
        // are not switched off every frame under another driver.
        if (activated) {
            activated = false;
            if (Skid::SkidEffectControl* skid = skidEffectControl.Get()) {
                skid->SetEffectEnabled(false);
                skid->SetEffectForced(false);
            }
        }
        return;
    }
    activated = true;
    Health* hp = health.Get();
    VehicleComponents* vehicle = components.Get();
    if (bikeStoped || !hp || !vehicle || hp->GetCurrentHealth() >= RiderLeavesBelow) return;
    Engine::Transform* seated = vehicle->driver.Get();
    BikeDriver* rider = seated ? seated->GetGameObject().GetComponent<BikeDriver>() : nullptr;
    if (!rider || rider->isPlayer) return;
    // Set before the rider is told to stop, so the damage below is dealt only once even though the
    // bike's health stays under the limit.
    bikeStoped = true;
    rider->Stop();
    if (auto* riderHealth = seated->GetGameObject().GetComponent<Health>())
        riderHealth->ApplyDamage(1.0f, DamageTypes::Shot, nullptr);
}

void AIBikeControl::FixedUpdate() {
    // Comes before the status check because the engine must also sound when someone other than the
    // brain rides, and on steps that thinning skips.
    EngineSound();
    AIVehicle* brain = ai.Get();
    Motorbike::MotorbikeControl* bike = motorbikeControl.Get();
    const Engine::Rigidbody* body = _body.Get();
    if (!brain || !bike || !body || brain->vehicleStatus != VehicleStatus::AI) return;
    // Makes Control leave out its nose-down handling in the air.
    bike->AiOptimized = true;

    const Engine::Transform* watcher = Player();
    // Without a player the distance counts as 0, so the bike is controlled on every step and
    // animated.
    const float toPlayer = watcher ? glm::distance(watcher->Position(), GetTransform().Position()) : 0.0f;
    if (toPlayer > ThinnedFrom) {
        const int frame = currentFrame++;
        // With an interval of 5, counts 0, 5, 10 and so on go through. The steps between leave the
        // motor, brakes and steering as the last Control call set them.
        if (frameInterval > 1 && frame % frameInterval != 0) return;
    }

    Skid::SkidEffectControl* skid = skidEffectControl.Get();
    const float speedKmh = body->Speed() * 3.6f;
    float vertical = 0.0f;
    float brake = 0.0f;
    if (forceBrakeTimer.InProgress()) {
        brake = 1.0f;
    } else {
        if (skid && skid->EffectEnabled()) skid->SetEffectEnabled(false);
        // The brain's brake wins over its acceleration here; with neither, the bike is held by
        // IdleBrake instead of rolling on.
        brake = brain->AIBrake ? 1.0f : (brain->AIAccel != 0.0f ? 0.0f : IdleBrake);
        // Above the limit `vertical` stays 0, so a brain that still accelerates gets neither
        // throttle nor brake.
        if (speedKmh <= maxSpeed) {
            if (brain->AIAccel < 0.0f) {
                vertical = BackingThrottle;
                // Control ignores the throttle while its brake is above 0, so backing up needs the
                // brake cleared.
                brake = 0.0f;
            } else if (brake > 0.0f) {
                vertical = 0.0f;
            } else if (brain->AIAccel > 0.0f) {
                vertical = 1.0f;
            }
        }
    }
    if (skid) {
        // The effect is forced only under real throttle from low speed; braking or backing up ends
        // it.
        const bool pullingAway = vertical > 0.0f && speedKmh < PullAwayBelow && brake == 0.0f;
        if (pullingAway != skid->EffectForced()) skid->SetEffectForced(pullingAway);
    }
    bike->Control(brain->AISteer * steerCoeff, vertical, brake, brake, toPlayer <= AnimatedWithin);
}

}  // namespace App::Vehicles::Bike
