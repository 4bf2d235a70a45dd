#include "game/vehicles/bicycle/StreetVehicleModesHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/vehicles/bicycle/AIBicycleController.h"
#include "game/vehicles/bicycle/AIGyroboardController.h"
#include "game/vehicles/bicycle/BicycleAnimator.h"
#include "game/vehicles/bicycle/PlayerBicycleController.h"
#include "game/vehicles/bicycle/PlayerGyroboardController.h"

namespace App::Vehicles::Bicycle {

void StreetVehicleModesHelper::Awake() {
    _body.Reset(GetComponentSafe<Engine::Rigidbody>(*this));
    if (const Engine::Rigidbody* body = _body.Get()) {
        defaultMass = body->Mass();
        defaultDrag = body->Drag();
        defaultAngularDrag = body->AngularDrag();
    }
    // The controllers of its own kind, unless the designer named others.
    const bool gyroboard = vehicleType == VehicleType::Gyroboard;
    if (!aIVehicleController) {
        if (gyroboard) aIVehicleController.Reset(GetComponent<AIGyroboardController>());
        else aIVehicleController.Reset(GetComponent<AIBicycleController>());
    }
    if (!playerVehicleController) {
        if (gyroboard) playerVehicleController.Reset(GetComponent<PlayerGyroboardController>());
        else playerVehicleController.Reset(GetComponent<PlayerBicycleController>());
    }
    if (!bicycleAnimator && !gyroboard) bicycleAnimator.Reset(GetComponent<BicycleAnimator>());
    // A vehicle put in the scene (or made by a spawner, which sets its mode next) stands for a moment.
    SetEmptyStanding();
}

void StreetVehicleModesHelper::Update() {
    if (mode == StreetVehicleMode::EmptyStanding && emptyStandingTimer.Done()) SetFreeState();
}

void StreetVehicleModesHelper::SetEmptyStanding() { Apply(StreetVehicleMode::EmptyStanding); }
void StreetVehicleModesHelper::SetFreeState() { Apply(StreetVehicleMode::Free); }
void StreetVehicleModesHelper::SetPlayerState() { Apply(StreetVehicleMode::Player); }
void StreetVehicleModesHelper::SetAIState() { Apply(StreetVehicleMode::AI); }

void StreetVehicleModesHelper::KeepHeadingOnly() {
    Engine::Transform& self = GetTransform();
    const Engine::Quat upright = Engine::Math::Euler(0.0f, Engine::Math::Yaw(self.Rotation()), 0.0f);
    Engine::Rigidbody* body = _body.Get();
    if (!body) {
        self.SetRotation(upright);
        return;
    }
    if (mode != StreetVehicleMode::Free) {
        body->SetRotation(upright);
        return;
    }
    // Stood up from lying: back on its wheels on the ground under it, keeping none of its tumble (turned upright
    // where it lay, its parts would sink into the ground and the contacts would kick it round).
    Engine::Vec3 position = self.Position();
    const Engine::Vec3 origin = position + Engine::Vec3(0.0f, GroundProbeLift, 0.0f);
    for (const Engine::RaycastHit& hit :
         Engine::Physics::RaycastAll(origin, Engine::Vec3(0.0f, -1.0f, 0.0f), 2.0f * GroundProbeLift,
                                     Engine::LayerMasks::All, Engine::QueryTriggerInteraction::Ignore)) {
        const Engine::Collider* collider = hit.GetCollider();
        if (!collider || collider->GetTransform().IsChildOf(self)) continue;
        position.y = hit.point.y;
        break;
    }
    body->SetVelocity(Engine::Vec3(0.0f));
    body->SetAngularVelocity(Engine::Vec3(0.0f));
    body->SetPosition(position);
    body->SetRotation(upright);
    self.SetPositionAndRotation(position, upright);
}

void StreetVehicleModesHelper::Apply(StreetVehicleMode next) {
    // Held standing while a rider gets on or off, it stands a full second from the last frame it was held.
    if (applied && next == mode) {
        if (next == StreetVehicleMode::EmptyStanding) emptyStandingTimer.Run(EmptyStandingTime);
        return;
    }
    applied = true;
    if (next == StreetVehicleMode::EmptyStanding || next == StreetVehicleMode::AI) KeepHeadingOnly();
    mode = next;
    const bool riddenByPlayer = next == StreetVehicleMode::Player;
    const bool ridden = riddenByPlayer || next == StreetVehicleMode::AI;

    for (const auto& wheel : wheelHubs)
        if (Engine::WheelCollider* w = wheel.Get()) w->SetEnabled(riddenByPlayer);
    for (const auto& collider : defaultColliders)
        if (Engine::Collider* c = collider.Get()) c->SetEnabled(!ridden);
    for (const auto& collider : playerStateColliders)
        if (Engine::Collider* c = collider.Get()) c->SetEnabled(ridden);

    if (Engine::Rigidbody* body = _body.Get()) {
        int freeze = Engine::FreezeNone;
        switch (next) {
            case StreetVehicleMode::EmptyStanding:
                body->SetMass(defaultMass);
                body->SetDrag(defaultDrag);
                body->SetAngularDrag(defaultAngularDrag);
                freeze = Engine::FreezeRotationX | Engine::FreezeRotationZ;
                break;
            case StreetVehicleMode::Free:
                body->SetMass(defaultMass);
                body->SetDrag(freeStateDrag);
                body->SetAngularDrag(freeStateAngularDrag);
                break;
            case StreetVehicleMode::Player:
                body->SetMass(playerStateMass);
                body->SetDrag(playerStateDrag);
                body->SetAngularDrag(playerStateAngularDrag);
                freeze = vehicleType == VehicleType::Gyroboard ? Engine::FreezeRotationX | Engine::FreezeRotationZ
                                                                : Engine::FreezeRotationZ;
                break;
            case StreetVehicleMode::AI:
                body->SetMass(defaultMass);
                body->SetDrag(defaultDrag);
                body->SetAngularDrag(defaultAngularDrag);
                freeze = Engine::FreezePosition | Engine::FreezeRotationX | Engine::FreezeRotationZ;
                // Held where the agent puts it: what it had rolled with is gone.
                body->SetVelocity(Engine::Vec3(0.0f));
                body->SetAngularVelocity(Engine::Vec3(0.0f));
                break;
        }
        body->SetConstraints(freeze);
        body->WakeUp();
    }

    // The AI controller first off, then the player's, then the one this mode wants on: each one's exit runs
    // before the other's entry.
    if (Engine::Behaviour* ai = aIVehicleController.Get(); ai && next != StreetVehicleMode::AI) ai->SetEnabled(false);
    if (Engine::Behaviour* own = playerVehicleController.Get(); own && !riddenByPlayer) own->SetEnabled(false);
    if (Engine::Behaviour* ai = aIVehicleController.Get(); ai && next == StreetVehicleMode::AI) ai->SetEnabled(true);
    if (Engine::Behaviour* own = playerVehicleController.Get(); own && riddenByPlayer) own->SetEnabled(true);
    if (!ridden)
        if (BicycleAnimator* animator = bicycleAnimator.Get()) animator->Stop();

    if (next == StreetVehicleMode::EmptyStanding) emptyStandingTimer.Run(EmptyStandingTime);
    else emptyStandingTimer.Stop();
}

}  // namespace App::Vehicles::Bicycle
