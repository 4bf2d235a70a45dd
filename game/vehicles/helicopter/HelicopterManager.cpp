/*
 * Runs the helicopter through parking, climbing, flying and landing. The main switch is active:
 * Update makes the rotor, sound, lever and tilt follow it and starts the climb, FixedUpdate lifts
 * the body to minY and there hands it to physics and the HelicopterController, and Land presses it
 * down until a timer clears active again. Once Dead, both updates stand back and leave the body to
 * the crash.
 */
#include "game/vehicles/helicopter/HelicopterManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/Health.h"
#include "game/core/Layers.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/player/cockpit/AccelerationJoystick.h"
#include "game/player/cockpit/TiltController.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/helicopter/HelicopterController.h"
#include "game/vehicles/helicopter/RotorSpinner.h"
#include "game/weapons/PlayerGunHandle.h"

namespace App::Vehicles {

namespace {
void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* go = object.Get(); go && go->ActiveSelf() != shown) go->SetActive(shown);
}
}  // namespace

uint32_t HelicopterManager::LandMask() {
    return Layers::Mask(Layers::Default) | Layers::Mask(Layers::Impact) | Layers::Mask(Layers::Climbable) |
           Layers::Mask(Layers::Ground);
}

void HelicopterManager::Awake() {
    _body.Reset(GetComponentSafe<Engine::Rigidbody>(*this));
    health.Reset(GetComponentSafe<Health>(*this));
    controller.Reset(GetComponentSafe<HelicopterController>(*this));
    tiltController.Reset(GetComponentInChildren<Player::TiltController>(true));
    accelerationJoystick.Reset(ServiceLocator::Get<Player::AccelerationJoystick>());
    // A city without the helicopters' floor flies as well: nothing to show and hide then.
    groundCollider.Reset(ServiceLocator::GetTaggedObject(Tags::HeliGroundCollider, false));
    // The hub and the minigun mounts name this manager unless the designer named another.
    if (auto* vehicle = GetComponent<VehicleComponents>(); vehicle && !vehicle->helicopterManager)
        vehicle->helicopterManager.Reset(this);
    for (Guns::PlayerGunHandle* handle : GetGameObject().GetComponentsInChildren<Guns::PlayerGunHandle>(true))
        if (!handle->helicopterManager) handle->helicopterManager.Reset(this);
}

bool HelicopterManager::Dead() const {
    Health* h = health.Get();
    return h && h->Dead();
}

bool HelicopterManager::HitLand() const {
    const Engine::Transform& self = GetTransform();
    for (const Engine::RaycastHit& hit :
         Engine::Physics::RaycastAll(self.Position(), Engine::Vec3(0.0f, -1.0f, 0.0f), landDistance, LandMask(),
                                     Engine::QueryTriggerInteraction::Ignore)) {
        const Engine::Collider* collider = hit.GetCollider();
        // The ray starts at the helicopter's own position, so its own colliders can be among the
        // hits; they are passed over, and any other collider on the land layers within
        // landDistance counts.
        if (collider && !collider->GetTransform().IsChildOf(self)) return true;
    }
    return false;
}

bool HelicopterManager::Flying() const {
    // Between getting in and the first climbing step the take-off has not been seen yet: not flying either.
    const HelicopterController* flight = controller.Get();
    return active && !raising && flight && flight->IsEnabled();
}

// Refusing while landing keeps a second Land from restarting the timer during the descent.
bool HelicopterManager::CanLand() const { return Flying() && !landing && !Dead() && HitLand(); }

void HelicopterManager::Land() {
    if (!CanLand()) return;
    landing = true;
    Show(areaCollider, false);
    // This floor holds the helicopter up, so it has to go for the descent.
    Show(groundCollider, false);
    // The landing ends by time and not by touching the ground: Update clears active once
    // landDuration is over.
    landingStopTimer.Run(landDuration);
}

const char* HelicopterManager::State() const {
    if (Dead()) return "crashed";
    if (!active) return "parked";
    // Tested before Flying, which stays true during a landing because the controller remains
    // enabled. The last line's "climbing" also covers the moment between getting in and the first
    // climbing step.
    if (landing) return "landing";
    return Flying() ? "flying" : "climbing";
}

void HelicopterManager::ShowRotor(bool spinning) {
    rotorRunning = spinning;
    Show(propelerBlur, spinning);
    // The blurred disc may hang below the rotor, so its renderers are left out when the blades are
    // switched.
    const Engine::GameObject* blur = propelerBlur.Get();
    for (RotorSpinner* spinner : GetGameObject().GetComponentsInChildren<RotorSpinner>(true))
        if (spinner->IsEnabled() != spinning) spinner->SetEnabled(spinning);
    // The still blades show while the rotor stands, the blurred disc while it spins.
    if (RotorSpinner* rotor = propelerRotator.Get())
        for (Engine::MeshRenderer* blades : rotor->GetGameObject().GetComponentsInChildren<Engine::MeshRenderer>(true))
            if (!blur || !blades->GetTransform().IsChildOf(blur->GetTransform()))
                if (blades->IsEnabled() == spinning) blades->SetEnabled(!spinning);
}

void HelicopterManager::HoldLever(bool held) {
    // Acts only on a change, so a parked helicopter does not switch the lever off again every
    // frame.
    if (held == leverHeld) return;
    leverHeld = held;
    if (Player::AccelerationJoystick* lever = accelerationJoystick.Get()) lever->SetEnabled(held);
}

void HelicopterManager::Update() {
    // The rest is skipped for a dead helicopter: the parked branch below would make a falling body
    // kinematic again and hold it in the air.
    if (Dead()) {
        Show(areaCollider, false);
        HoldLever(false);
        return;
    }
    // The rotor's own state, not its spinner's: a helicopter built without a spinner takes off once, too.
    if (active && !rotorRunning) {
        // Has to come before ShowRotor, which sets rotorRunning; in the other order the take-off
        // would never be seen.
        raising = true;
        if (Engine::AudioSource* sound = rotorSound.Get(); sound && !sound->IsPlaying()) sound->Play();
    }
    // Land hides the area collider, and this check leaves it hidden until the landing is over.
    if (!landing) Show(areaCollider, active);
    ShowRotor(active);
    if (Player::TiltController* tilt = tiltController.Get(); tilt && tilt->IsEnabled() != active) tilt->SetEnabled(active);
    HoldLever(active);
    if (!active) {
        raising = false;
        if (HelicopterController* flight = controller.Get(); flight && flight->IsEnabled()) flight->SetEnabled(false);
        if (Engine::Rigidbody* body = _body.Get(); body && !body->IsKinematic()) body->SetKinematic(true);
        if (Engine::AudioSource* sound = rotorSound.Get(); sound && sound->IsPlaying()) sound->Stop();
    }
    // Comes after the parked branch, so the rotor, the controller and the body are put to rest on
    // the next Update and not on this one.
    if (landingStopTimer.Done()) {
        landingStopTimer.Stop();
        active = false;
        landing = false;
    }
}

void HelicopterManager::FixedUpdate() {
    if (Dead()) return;
    Engine::Rigidbody* body = _body.Get();
    if (raising) {
        const Engine::Vec3 at = GetTransform().Position();
        if (at.y >= minY) {
            raising = false;
            // active can have been cleared since the last Update while raising is still set; the
            // controller must not come on then.
            if (active)
                if (HelicopterController* flight = controller.Get()) flight->SetEnabled(true);
            if (body) body->SetKinematic(false);
            Show(groundCollider, true);
        } else {
            const float step = raisingSpeed * GetWorld().GetTime().DeltaTime();
            // Cut at minY so that the climb ends exactly there: with minY at 20, a height of 19.95
            // and a step of 0.1 give 20 and not 20.05, and the next physics step then passes the
            // test above.
            const Engine::Vec3 to(at.x, std::min(minY, at.y + step), at.z);
            if (body && body->IsKinematic()) body->MovePosition(to);
            else GetTransform().SetPosition(to);
        }
    }
    // The push is repeated on every physics step of the landing. The controller is still enabled,
    // so the sticks act on the descent as well.
    if (landing && body) body->AddForce(Engine::Vec3(0.0f, -landForce, 0.0f));
}

}  // namespace App::Vehicles
