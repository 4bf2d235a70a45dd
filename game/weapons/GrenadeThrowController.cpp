/*
 * Carries a throw from the button to the flying grenade. Run() sets active, fixes the kind and
 * shows the model in the hand; Update then blends in the animator layer and turns the character
 * with the camera. The animation calls OnThrowGrenade at the release, which takes one from the
 * save, launches a pooled object and ends through Stop(). Cancelling uses the same Stop(), after
 * which a late release event finds active false and does nothing.
 */
#include "game/weapons/GrenadeThrowController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/core/TemplatesContainer.h"
#include "game/economy/GunSaveEntity.h"
#include "game/economy/PlayerSaveEntity.h"
#include "game/economy/SaveEntities.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/player/RagdollHelper.h"
#include "game/spawn/SmartPooler.h"
#include "game/weapons/Damage.h"
#include "game/weapons/GrenadeMesh.h"
#include "game/weapons/MolotovExplosion.h"

namespace App::Weapons {

void GrenadeThrowController::Awake() {
    animatorHandler.Reset(GetComponentSafe<Player::PlayerAnimatorHandler>(*this));
    ragdollHelper.Reset(GetComponentSafe<Player::RagdollHelper>(*this));
    for (GrenadeMesh* mesh : GetGameObject().GetComponentsInChildren<GrenadeMesh>(true)) grenadeMeshes.emplace_back(mesh);
    smartPooler.Reset(ServiceLocator::Get<Spawn::SmartPooler>(true));
    if (Engine::GameObject* camera = ServiceLocator::GetTaggedObject(Tags::MainCamera)) cameraTransform.Reset(&camera->GetTransform());
    // The templates are copied once here, so OnThrowGrenade can look one up by kind.
    if (auto* templates = ServiceLocator::Get<TemplatesContainer>(true); templates && templates->gunCatalogue)
        grenadeTemplates = templates->gunCatalogue->GetSortedGrenadeTemplates();
    if (auto* saves = ServiceLocator::Get<SaveSystem::SaveEntities>(true)) playerSave = saves->PlayerSave();
    if (playerSave)
        for (const auto& [type, entry] : playerSave->Guns())
            if (entry->IsGrenade() && entry->ammo > 0) grenadeType = type;
    // The models stay hidden until Run() shows the one that matches the selected kind.
    for (auto& mesh : grenadeMeshes)
        if (GrenadeMesh* m = mesh.Get()) m->GetGameObject().SetActive(false);
}

std::shared_ptr<SaveSystem::GunSaveEntity> GrenadeThrowController::GetGrenadeSave() {
    if (grenadeType == GunType::Unknown || !playerSave) return nullptr;
    // The entry is cached and fetched again when the selected kind differs from it, since the
    // inventory writes grenadeType directly.
    if (!grenadeSave || grenadeSave->GunType() != grenadeType) grenadeSave = playerSave->GetGunSave(grenadeType);
    return grenadeSave;
}

bool GrenadeThrowController::RagdollBusy() const {
    const Player::RagdollHelper* ragdoll = ragdollHelper.Get();
    // Getting up counts as busy too, so a throw cannot start before the character is back on its
    // feet.
    return ragdoll && (ragdoll->Ragdolled() || ragdoll->StandingUp());
}

bool GrenadeThrowController::Runnable() {
    if (active || RagdollBusy()) return false;
    const auto entry = GetGrenadeSave();
    return entry && entry->ammo > 0;
}

void GrenadeThrowController::Run() {
    if (!Runnable()) return;
    active = true;
    // Remembers the kind at the start; grenadeType may change during the animation, and the
    // release compares the two.
    thrownGrenadeType = grenadeType;
    for (auto& ref : grenadeMeshes) {
        GrenadeMesh* mesh = ref.Get();
        if (!mesh || mesh->grenadeType != grenadeType) continue;
        // The first matching model is used. If none matches, the throw still goes on and the
        // release starts from the character's own transform.
        activeGrenadeMesh.Reset(mesh);
        mesh->GetGameObject().SetActive(true);
        break;
    }
    if (Player::PlayerAnimatorHandler* handler = animatorHandler.Get()) handler->TriggerThrowGrenade();
}

void GrenadeThrowController::HideActiveGrenadeMesh() {
    if (GrenadeMesh* mesh = activeGrenadeMesh.Get()) mesh->GetGameObject().SetActive(false);
    activeGrenadeMesh.Reset();
}

// Ends a throw for both a cancel and a completed release. The layer weight is not reset here;
// Update fades it out over the following frames.
void GrenadeThrowController::Stop() {
    HideActiveGrenadeMesh();
    active = false;
    thrownGrenadeType = GunType::Unknown;
}

void GrenadeThrowController::TurnToCamera() {
    const Engine::Transform* camera = cameraTransform.Get();
    if (!camera) return;
    const float yaw = camera->EulerAngles().y;
    Engine::Transform& me = GetTransform();
    // Just the yaw is taken, so looking up or down does not tilt the character.
    me.SetRotation(Engine::Math::Euler(0.0f, yaw, 0.0f));
    // The body gets the same rotation, keeping physics and transform in agreement.
    if (auto* body = GetComponent<Engine::Rigidbody>()) body->SetRotation(me.Rotation());
}

void GrenadeThrowController::Update() {
    Player::PlayerAnimatorHandler* handler = animatorHandler.Get();
    // At 7 per second the layer goes from 0 to 1 in about 0.14 s, whatever the frame rate.
    const float step = LayerSpeed * GetWorld().GetTime().DeltaTime();
    if (!active) {
        if (handler) handler->SetGrenadeLayerWeight(std::max(0.0f, handler->GrenadeLayerWeight() - step));
        return;
    }
    // Falling over mid-throw cancels it before the release, so no grenade is taken from the save.
    if (RagdollBusy()) {
        Stop();
        return;
    }
    if (!handler) return;
    handler->SetGrenadeLayerWeight(std::min(1.0f, handler->GrenadeLayerWeight() + step));
    // The turn follows the camera just while the throw state plays, not during the whole time the
    // throw is active.
    if (handler->GrenadeThrowState().Running()) TurnToCamera();
}

void GrenadeThrowController::IgnoreThrower(Engine::GameObject& thrown) {
    // Leaving the hand, the grenade passes through the thrower's own body and limbs.
    const std::vector<Engine::Collider*> mine = GetGameObject().GetComponentsInChildren<Engine::Collider>(true);
    // Pairs each collider of the thrown object with each solid collider of the thrower: one
    // against twelve makes twelve calls. The thrower's triggers are left out.
    for (Engine::Collider* own : thrown.GetComponentsInChildren<Engine::Collider>(true))
        for (Engine::Collider* body : mine)
            if (!body->IsTrigger()) Engine::Physics::IgnoreCollision(*own, *body, true);
}

void GrenadeThrowController::OnThrowGrenade() {
    if (!active) return;
    const auto entry = GetGrenadeSave();
    // GetGrenadeSave() follows the current selection. If the throw began with Grenade and the
    // inventory has since chosen Molotov, the kinds differ, nothing is taken and the code falls
    // through to Stop().
    if (entry && entry->GunType() == thrownGrenadeType && entry->ammo != 0) {
        entry->ammo -= 1;
        entry->Save(true);
        // Turning comes before the hand is read, because the held model is a child of the
        // character and its position moves with the turn.
        TurnToCamera();
        auto it = grenadeTemplates.find(thrownGrenadeType);
        Spawn::SmartPooler* pool = smartPooler.Get();
        if (it != grenadeTemplates.end() && pool) {
            const Engine::Transform* hand = activeGrenadeMesh ? &activeGrenadeMesh->GetTransform() : &GetTransform();
            if (Engine::GameObject* grenade = pool->Pop(it->second, hand->Position(), hand->Rotation())) {
                lastThrown.Reset(grenade);
                if (auto* projectile = grenade->GetComponent<Damage>()) {
                    // An explosive grenade is a projectile: the thrower is its shooter.
                    projectile->Owner.Reset(&GetGameObject());
                    // The shooter is set before the flight is prepared. Thrown objects without a
                    // Damage component take the other branch, where the collisions with the
                    // thrower are switched off here.
                    projectile->PrepareFlight();
                } else {
                    IgnoreThrower(*grenade);
                }
                // Without a camera the grenade flies where the character faces.
                const Engine::Vec3 forward = cameraTransform ? cameraTransform->Forward() : GetTransform().Forward();
                if (auto* body = grenade->GetComponent<Engine::Rigidbody>()) {
                    // A pooled body may still carry the motion of an earlier throw; clearing it
                    // makes the push start from rest.
                    body->SetVelocity(Engine::Vec3(0.0f));
                    body->SetAngularVelocity(Engine::Vec3(0.0f));
                    body->AddForce(forward * throwForce);
                }
                if (thrownGrenadeType == GunType::Molotov)
                    if (auto* molotov = grenade->GetComponent<MolotovExplosion>()) molotov->owner.Reset(&GetGameObject());
            }
        }
        if (thrownGrenadeType == GunType::Grenade) ++thrownGrenades;
        else if (thrownGrenadeType == GunType::Molotov) ++thrownMolotovs;
    }
    // Must come last: Stop() clears the thrown kind and the hand model, which the steps above
    // still read.
    Stop();
}

int GrenadeThrowController::Thrown(GunType kind) const {
    if (kind == GunType::Grenade) return thrownGrenades;
    if (kind == GunType::Molotov) return thrownMolotovs;
    // Kinds that are not thrown have no counter and report zero.
    return 0;
}

}  // namespace App::Weapons
