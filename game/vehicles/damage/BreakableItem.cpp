/*
 * Breaks street items by one of two paths, chosen by staticObject. A collision or a push sends a
 * loose item through ComeLoose, while a trigger or a push sends a static one through
 * SwitchToDynamic, which then messages its replacement. Both paths go through MarkBroken, which
 * keeps the count and the health in step with the broken flag.
 */
#include "game/vehicles/damage/BreakableItem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Health.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/player/PlayerModel.h"
#include "game/vehicles/damage/VehicleDamageReport.h"
#include "game/vehicles/damage/VehicleDamageTally.h"

namespace App::Vehicles {

namespace {
bool IsVehicle(const Engine::GameObject* go) { return go && go->CompareTag(Tags::Vehicle); }
}  // namespace

void BreakableItem::MarkBroken() {
    if (broken) return;
    // Set before Kill, so a call that came back here from the health would end at the check above.
    broken = true;
    // The loose pieces of a static item are part of it: the report counts the item once.
    const Engine::GameObject* parent = GetGameObject().ParentObject();
    if (!parent || !parent->GetComponent<BreakableItem>()) ++VehicleDamageTally::Of(GetWorld()).itemsBroken;
    if (Health* health = GetComponent<Health>()) health->Kill(0);
}

void BreakableItem::Awake() { VehicleDamageReport::Add(GetWorld()); }

// Refreshes the stored transform whenever the player model has a root, and otherwise falls back on
// the last one stored.
Engine::Transform* BreakableItem::Player() {
    if (const auto model = ServiceLocator::GetPlayerModel())
        if (Engine::Transform* root = model->RootTransform.Get()) player.Reset(root);
    return player.Get();
}

void BreakableItem::OnCollisionEnter(const Engine::Collision& collision) {
    if (!IsEnabled() || staticObject) return;
    Engine::Transform* hit = collision.transform.Get();
    Engine::Rigidbody* vehicleBody = collision.rigidbody.Get();
    if (!hit || !vehicleBody || !IsVehicle(&hit->GetGameObject())) return;
    // A 1200 kg vehicle at 10 m/s reaches exactly 12000 and breaks nothing. At 15 m/s it has
    // 18000: it keeps 1 - 12000 / 18000, a third of its velocity, and the item gets an impulse of
    // 18000 / 50 = 360.
    const float momentum = glm::length(collision.relativeVelocity) * vehicleBody->Mass();
    if (!(momentum > BreakMomentum)) return;

    // The vehicle's velocity before the hit (what the post felt, plus the post's own, normally none).
    Engine::Vec3 before = collision.relativeVelocity;
    if (const Engine::Rigidbody* own = GetComponent<Engine::Rigidbody>()) before += own->Velocity();
    vehicleBody->SetVelocity(before * (1.0f - std::min(BreakMomentum / momentum, 1.0f)));

    Engine::Vec3 along = Engine::Math::Normalized(before);
    // The vehicle's own direction is only the fallback for when no main camera is found.
    if (Engine::GameObject* camera = ServiceLocator::GetTaggedObject(Tags::MainCamera, false))
        along = camera->GetTransform().Forward();
    ComeLoose(along * (momentum * HitImpulseFraction));
    // Further collisions now end at the IsEnabled check, so the item slows a vehicle only once.
    SetEnabled(false);
}

void BreakableItem::OnTriggerEnter(Engine::Collider& other) {
    if (!staticObject || broken) return;
    const Engine::Rigidbody* body = other.AttachedRigidbody();
    // The tag may sit on the collider's own object or on the body it belongs to, so both are
    // tried.
    if (IsVehicle(&other.GetGameObject()) || (body && IsVehicle(&body->GetGameObject()))) SwitchToDynamic();
}

void BreakableItem::SwitchToDynamic() {
    if (broken) return;
    MarkBroken();
    if (auto* look = GetComponent<Engine::MeshRenderer>()) look->SetEnabled(false);
    if (auto* capsule = GetComponent<Engine::CapsuleCollider>()) capsule->SetEnabled(false);
    if (Engine::GameObject* replacement = DynamicObject.Get()) {
        replacement->SetActive(true);
        // If the replacement is itself a loose BreakableItem, it ignores this strength and takes
        // PushImpulse along the player's view.
        replacement->SendMessage("AddForceVehicle", ReplacementPush);
    }
}

void BreakableItem::ComeLoose(const Engine::Vec3& impulse) {
    MarkBroken();
    if (Engine::Rigidbody* body = GetComponent<Engine::Rigidbody>()) {
        // A kinematic body does not respond to forces, so this has to come before AddForce.
        body->SetKinematic(false);
        body->WakeUp();
        body->AddForce(impulse, Engine::ForceMode::Impulse);
    }
    if (Engine::AudioSource* sound = GetComponent<Engine::AudioSource>()) sound->Play();
    // A second push adds impulse and sound again but does not schedule another removal, so the
    // first 8 s stand.
    if (!leaving) {
        leaving = true;
        GetWorld().Destroy(&GetGameObject(), DestroyTime);
    }
}

void BreakableItem::AddForceVehicle(float) {
    if (staticObject) {
        SwitchToDynamic();
        return;
    }
    Engine::Transform* hero = Player();
    // With no player known the impulse is zero and the item simply comes loose.
    ComeLoose(hero ? hero->Forward() * PushImpulse : Engine::Vec3(0.0f));
}

}  // namespace App::Vehicles
