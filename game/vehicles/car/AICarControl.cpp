/*
 * Turns the traffic brain's wishes into car controller inputs and makes an AI driver leave a
 * damaged car. Awake collects the companions that the other methods use, and they check those
 * pointers before use. ForceBrake only starts a timer and the skid effect; FixedUpdate does the
 * braking while that timer runs and ends the effect afterwards. Update watches the health
 * separately and acts at most once.
 */
#include "game/vehicles/car/AICarControl.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CarController.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/DamageTypes.h"
#include "game/core/Health.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/car/CarSounds.h"
#include "game/vehicles/skid/SkidEffectControl.h"
#include "game/vehicles/traffic/AIVehicle.h"

namespace App::Vehicles {

void AICarControl::Awake() {
    _body.Reset(GetComponentSafe<Engine::Rigidbody>(*this));
    carController.Reset(GetComponentSafe<Engine::CarController>(*this));
    ai.Reset(GetComponentSafe<AIVehicle>(*this));
    carSounds.Reset(GetComponent<CarSounds>());
    components.Reset(GetComponent<VehicleComponents>());
    health.Reset(GetComponent<Health>());
    skidEffectControl.Reset(GetComponent<Skid::SkidEffectControl>());
    if (AIVehicle* brain = ai.Get())
        if (CarSounds* sounds = carSounds.Get(); sounds && sounds->horn) brain->horn = sounds->horn;
}

void AICarControl::ForceBrake(float duration) {
    forceBrakeTimer.Run(duration);
    if (Skid::SkidEffectControl* skid = skidEffectControl.Get(); skid && !skid->EffectEnabled())
        skid->SetEffectEnabled(true);
}

void AICarControl::Update() {
    if (carDriverStoped) return;
    AIVehicle* brain = ai.Get();
    Health* hp = health.Get();
    VehicleComponents* vehicle = components.Get();
    if (!brain || !hp || !vehicle || brain->vehicleStatus != VehicleStatus::AI) return;
    // Exactly 0.9 still counts as healthy; 0.89 goes on to the driver check.
    if (hp->GetCurrentHealth() >= DriverLeavesBelow) return;
    Engine::Transform* seated = vehicle->driver.Get();
    CarDriver* driver = seated ? seated->GetGameObject().GetComponent<CarDriver>() : nullptr;
    if (!driver || driver->isPlayer) return;
    // Set only once a driver other than the player is found, so an empty or player-driven car
    // keeps being checked. From then on Update returns at its first line.
    carDriverStoped = true;
    driver->Stop();
    // Uses the transform read before Stop, so the damage reaches the same character even if
    // stopping empties the driver's seat.
    if (auto* driverHealth = seated->GetGameObject().GetComponent<Health>())
        driverHealth->ApplyDamage(1.0f, DamageTypes::Shot, nullptr);
}

void AICarControl::FixedUpdate() {
    AIVehicle* brain = ai.Get();
    if (!brain || brain->vehicleStatus != VehicleStatus::AI) return;
    Engine::CarController* car = carController.Get();
    Engine::Rigidbody* body = _body.Get();
    if (!car || !body) return;

    const bool forced = forceBrakeTimer.InProgress();
    if (Skid::SkidEffectControl* skid = skidEffectControl.Get(); !forced && skid && skid->EffectEnabled())
        skid->SetEffectEnabled(false);
    float handbrake = forced || brain->AIBrake || brain->AIAccel == 0.0f ? 1.0f : 0.0f;
    // With the default values the cap is 25 km/h, or 25 * 1.5 = 37.5 km/h with a target. The
    // body's speed is in m/s, hence the factor 3.6 below.
    const float cap = maxSpeed * (brain->TargetTransform() ? maxSpeedHurryCoeff : 1.0f);
    float accel = 0.0f;
    if (!forced && body->Speed() * 3.6f <= cap) {
        // Only the sign of AIAccel counts: 0.2 gives full throttle just as 1.0 does. Reverse is
        // tested first and releases the handbrake even when AIBrake is set.
        if (brain->AIAccel < 0.0f) {
            accel = -1.0f;
            handbrake = 0.0f;
        } else if (brain->AIAccel > 0.0f && !brain->AIBrake) {
            accel = 1.0f;
        }
    }
    car->Move(brain->AISteer, accel, accel, handbrake);
}

}  // namespace App::Vehicles
