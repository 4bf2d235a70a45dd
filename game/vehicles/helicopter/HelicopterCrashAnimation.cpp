/*
 * Takes a helicopter from zero health through a fall to its explosion. Awake collects the parts,
 * Update starts the crash and watches the timer, and a hard collision can end the fall earlier.
 * The flags running and exploded only go from false to true here, so the crash starts once and
 * explodes once, in that order.
 */
#include "game/vehicles/helicopter/HelicopterCrashAnimation.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/spline/SplineFollower.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/Health.h"
#include "game/core/IExplosion.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/vehicles/AbstractVehicleDriver.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/damage/VehicleDamageTally.h"
#include "game/vehicles/damage/WreckDestroyer.h"
#include "game/vehicles/helicopter/HelicopterManager.h"

namespace App::Vehicles {

void HelicopterCrashAnimation::Awake() {
    _body.Reset(GetComponentSafe<Engine::Rigidbody>(*this));
    if (!audioSource) audioSource.Reset(GetComponent<Engine::AudioSource>());
    health.Reset(GetComponentSafe<Health>(*this));
    // The explosion is known only by its interface, so each behaviour is tried in turn and the
    // first that implements IExplosion is kept.
    for (Engine::Behaviour* behaviour : GetGameObject().GetComponents<Engine::Behaviour>())
        if (dynamic_cast<IExplosion*>(behaviour)) {
            explosion.Reset(behaviour);
            break;
        }
    if (!explosion) LogComponentMissing("on", "IExplosion", Name());
    vehicleComponents.Reset(GetComponent<VehicleComponents>());
    wreckDestroyer.Reset(GetComponent<WreckDestroyer>());
    // The wreck's clock starts only once there is a wreck.
    if (WreckDestroyer* destroyer = wreckDestroyer.Get()) destroyer->SetEnabled(false);
}

void HelicopterCrashAnimation::Update() {
    if (!running) {
        Health* h = health.Get();
        if (h && h->GetCurrentHealth() == 0.0f) StartCrash();
        return;
    }
    if (!exploded && explosionTimer.Done()) Explode();
}

void HelicopterCrashAnimation::StartCrash() {
    running = true;
    if (auto* follower = GetComponent<Engine::SplineFollower>()) follower->SetEnabled(false);
    // Only the player's helicopter holds the helicopters' floor up; a police helicopter has none of its own.
    if (GetComponent<HelicopterManager>())
        if (Engine::GameObject* floor = ServiceLocator::GetTaggedObject(Tags::HeliGroundCollider, false))
            floor->SetActive(false);
    if (Engine::GameObject* fire = rotorFireGO.Get()) fire->SetActive(true);
    if (Engine::Rigidbody* body = _body.Get()) {
        // A helicopter flown along its circuit (or parked) is kinematic: it has to be free to fall.
        body->SetKinematic(false);
        body->SetUseGravity(true);
        body->SetDrag(bodyDrag);
        body->SetAngularDrag(bodyAngularDrag);
        // The constraints have to go before the torque below, or it could not spin the body about
        // an axis they had frozen.
        body->SetConstraints(Engine::FreezeNone);
        body->WakeUp();
        body->AddRelativeTorque(Engine::Vec3(0.0f, SpinTorque, 0.0f), Engine::ForceMode::Acceleration);
    }
    if (const VehicleComponents* vehicle = vehicleComponents.Get())
        if (Engine::Transform* handle = vehicle->handleTrigger.Get()) handle->GetGameObject().SetActive(false);
    // The delay counts from the start of the fall and not from the landing, so a helicopter still
    // in the air when it runs out blows up there.
    explosionTimer.Run(explosionDelay);
}

void HelicopterCrashAnimation::OnCollisionEnter(const Engine::Collision& collision) {
    // Hits before the crash are ignored however hard they are, and so are knocks on the wreck.
    if (!running || exploded) return;
    const Engine::Rigidbody* body = _body.Get();
    if (!body || body->Mass() <= 0.0f) return;
    // Dividing by the mass makes the limit a change of speed: for 2000 kg an impulse of 12000
    // gives 6 and explodes, while 10000 gives exactly 5 and does not. A mass of zero has been
    // turned away above.
    if (glm::length(collision.impulse) / body->Mass() > ExplosionImpuls) Explode();
}

void HelicopterCrashAnimation::Explode() {
    // Set before anything else, so that a collision caused by the steps below cannot start a
    // second explosion.
    exploded = true;
    explosionTimer.Stop();
    // The kill needs the driver that KickOffCurrentDriver returns, so the occupant is out of the
    // seat before dying and before the blast; a null result skips the kill.
    if (VehicleComponents* vehicle = vehicleComponents.Get())
        if (AbstractVehicleDriver* driver = vehicle->KickOffCurrentDriver(true))
            if (Health* occupant = driver->GetComponent<Health>()) occupant->Kill(0);
    if (auto* blast = dynamic_cast<IExplosion*>(explosion.Get())) blast->Explode();
    if (WreckDestroyer* destroyer = wreckDestroyer.Get()) destroyer->SetEnabled(true);
    if (Engine::AudioSource* sound = audioSource.Get()) sound->Stop();
    ++VehicleDamageTally::Of(GetWorld()).exploded;
}

}  // namespace App::Vehicles
