/*
 * Connects a character's weapons with its animation. Waking collects the weapons below the
 * character and subscribes to their events. Run and Stop switch the armed state, and the component
 * stays enabled just long enough to blend the torso layer in or out. While armed, Control shows
 * the selected gun, applies its hand pose, aims and pulls the trigger; the weapon's events then
 * come back to trigger the shot and reload animations. The IK pass reads the pose that Control
 * stored and the layer weight that Update set.
 */
#include "game/weapons/ShotController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/player/GunIKMappingsAsset.h"
#include "game/ai/AIScanner.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/weapons/WeaponLauncher.h"

namespace App::Weapons {

void ShotController::Awake() {
    animatorHandler.Reset(GetComponentSafe<Player::PlayerAnimatorHandler>(*this));
    // Hidden weapon objects are the character's too.
    for (IWeapon* weapon : GetGameObject().GetComponentsInChildren<IWeapon>(true)) {
        WeaponSlot slot;
        slot.weapon.Reset(weapon);
        // The tokens are kept in the slot because unregistering needs the very token that
        // registering returned.
        slot.shotToken = weapon->RegisterOnShot(this, [this] { OnWeaponShot(); });
        slot.reloadToken = weapon->RegisterOnReload(this, [this] { OnWeaponReload(); });
        weapon->SetOwner(&GetGameObject());
        gunTypes.push_back(weapon->GetGunType());
        weapons.push_back(std::move(slot));
    }
    // Idle from the start: the layer is out and stays out.
    layerBlendTimer.FakeDone(layerBlendDuration);
    isPlayer = GetGameObject().CompareTag(Tags::Player);
}

void ShotController::OnDestroy() {
    for (WeaponSlot& slot : weapons)
        if (IWeapon* weapon = slot.weapon.Get()) {
            // The callbacks capture this controller, so they are withdrawn before it goes.
            weapon->UnregisterOnShot(slot.shotToken);
            weapon->UnregisterOnReload(slot.reloadToken);
        }
}

void ShotController::Start() {
    // Looked up once the whole scene is up.
    if (!virtualTarget)
        if (Engine::GameObject* aim = ServiceLocator::GetTaggedObject(Tags::VirtualTarget, false))
            virtualTarget.Reset(&aim->GetTransform());
    HideAllWeapons();
    // Only launchers take target tags; other kinds of weapon are passed over.
    for (WeaponSlot& slot : weapons)
        if (auto* launcher = dynamic_cast<WeaponLauncher*>(slot.weapon.Get())) launcher->TargetTag = targetTags;
    // Run may have been called before Start; in that case the component must stay enabled.
    if (!running) SetEnabled(false);
}

void ShotController::HideAllWeapons() {
    for (WeaponSlot& slot : weapons)
        if (IWeapon* weapon = slot.weapon.Get())
            if (Engine::GameObject* go = weapon->GetWeaponObject()) go->SetActive(false);
}

// A slot outlives its weapon: once the weapon is destroyed its reference is empty, so the size of
// the list says nothing about guns still held.
bool ShotController::HasGuns() const {
    for (const WeaponSlot& slot : weapons)
        if (slot.weapon) return true;
    return false;
}

// With two weapons of one type the first one found wins. Null means that the character has none of
// that type.
IWeapon* ShotController::GetWeapon(GunType type) const {
    for (const WeaponSlot& slot : weapons)
        if (IWeapon* weapon = slot.weapon.Get(); weapon && weapon->GetGunType() == type) return weapon;
    return nullptr;
}

std::vector<IWeapon*> ShotController::GetAllWeapons() const {
    std::vector<IWeapon*> all;
    for (const WeaponSlot& slot : weapons)
        if (IWeapon* weapon = slot.weapon.Get()) all.push_back(weapon);
    return all;
}

void ShotController::Run() {
    running = true;
    layerBlendTimer.Run(layerBlendDuration);
    SetEnabled(true);
}

// The guns vanish at once, but the component stays enabled so that Update can fade the layer out.
void ShotController::Stop() {
    running = false;
    HideAllWeapons();
    layerBlendTimer.Run(layerBlendDuration);
}

float ShotController::LayerWeight() const {
    const float progress = layerBlendTimer.GetProgress();
    // One timer serves both directions: at a quarter of the blend the weight is 0.25 when arming
    // and 0.75 when disarming.
    return running ? progress : 1.0f - progress;
}

void ShotController::Update() {
    if (Player::PlayerAnimatorHandler* animator = animatorHandler.Get())
        animator->SetTorsoGunLayerWeight(LayerWeight());
    // Tested after the weight is written, so the final value of the fade reaches the animator
    // before updates end.
    if (!running && !layerBlendTimer.InProgress()) SetEnabled(false);
}

void ShotController::Control(bool attackPressed, bool attackDownPressed) {
    Player::PlayerAnimatorHandler* animator = animatorHandler.Get();
    if (animator) {
        animator->SetGun(static_cast<int>(gunType));
        // Cleared on every call and set again only at the end, so the looping fire stops when the
        // character is disarmed or has no weapon.
        animator->SetLoopGunFire(false);
    }
    if (!running) return;

    for (WeaponSlot& slot : weapons)
        if (IWeapon* weapon = slot.weapon.Get())
            if (Engine::GameObject* go = weapon->GetWeaponObject()) go->SetActive(weapon->GetGunType() == gunType);

    const Player::GunIKMappingsAsset* poses = ikMappings.Get();
    // The pose is looked up only when the gun changes. Debugging repeats it on every call, so that
    // edits to the asset show at once.
    if (poses && (gunIKMapping.gunType != gunType || Debugging)) {
        if (poses->TryGetMapping(gunType, gunIKMapping) && gunIKMapping.useRightHandIK)
            if (Engine::Transform* hand = rightHandIkTarget.Get()) {
                hand->SetLocalPosition(gunIKMapping.rightHandIKLocalPosition);
                hand->SetLocalRotation(gunIKMapping.rightHandIKLocalRotation);
            }
    }

    IWeapon* weapon = GetWeapon();
    // An automatic weapon is asked to shoot on every call while the button is held, and its own
    // rules limit the rate; others need the press itself.
    if (weapon && attackPressed && (weapon->IsAutomat() || attackDownPressed)) {
        if (const Engine::Transform* aim = virtualTarget.Get(); aim && aimOnVirtualTarget) {
            Engine::Transform& self = GetTransform();
            Engine::Vec3 flat = aim->Position();
            // Taking the character's own height makes the body turn without tilting; the muzzle is
            // then aimed at the true point, height included.
            flat.y = self.Position().y;
            if (glm::length(flat - self.Position()) > 1e-3f) self.LookAt(flat);
            weapon->FocusMissileOuterTo(aim->Position());
        }
        weapon->Shoot();
    }
    // Read after Shoot, so the flag already reflects this call's attempt.
    if (weapon && animator) animator->SetLoopGunFire(weapon->Shooting());
}

void ShotController::OnAnimatorIK(int /*layerIndex*/) {
    Player::PlayerAnimatorHandler* animatorFacade = animatorHandler.Get();
    Engine::Animator* animator = animatorFacade ? animatorFacade->Animator() : nullptr;
    if (!animator) return;
    const float weight = animatorFacade->TorsoGunLayerWeight();
    IWeapon* weapon = GetWeapon();
    Engine::Transform* grip = weapon ? weapon->GetLeftHandPosition() : nullptr;
    // A weapon without a left-hand grip gets no IK at all, not even for the right hand.
    if (!(weight > 0.0f) || !grip) return;
    // A mapping still of Unknown type means that no pose has been loaded, so its offsets and flags
    // are ignored.
    const bool posed = ikMappings && gunIKMapping.gunType != GunType::Unknown;
    const Engine::Vec3 offset = posed && gunIKMapping.useLeftHandIKOffset ? gunIKMapping.leftHandOffset : Engine::Vec3(0.0f);
    if (posed && gunIKMapping.useRightHandIK)
        if (const Engine::Transform* hand = rightHandIkTarget.Get()) {
            animator->SetIKPosition(Engine::AvatarIKGoal::RightHand, hand->Position());
            animator->SetIKPositionWeight(Engine::AvatarIKGoal::RightHand, weight);
            animator->SetIKRotation(Engine::AvatarIKGoal::RightHand, hand->Rotation());
            animator->SetIKRotationWeight(Engine::AvatarIKGoal::RightHand, weight);
        }
    // The offset is added in world axes and does not turn with the gun. Only the position of the
    // left hand is set; its rotation stays with the animation.
    animator->SetIKPosition(Engine::AvatarIKGoal::LeftHand, grip->Position() + offset);
    animator->SetIKPositionWeight(Engine::AvatarIKGoal::LeftHand, weight);
}

void ShotController::OnWeaponShot() {
    if (Player::PlayerAnimatorHandler* animator = animatorHandler.Get()) animator->TriggerShot();
    // The player's shots are heard by the pedestrians' scanners around.
    if (isPlayer) AI::AIScanner::MakeNoise();
}

void ShotController::OnWeaponReload() {
    if (Player::PlayerAnimatorHandler* animator = animatorHandler.Get()) animator->TriggerReload();
}

}  // namespace App::Weapons
