/*
 * Aims the mount and fires its rack each frame while the manager is live and the button is held.
 * References left unset are looked up once on waking; without an aim point the rack still fires,
 * in the mount's present direction.
 */
#include "game/weapons/PlayerGunHandle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/weapons/WeaponController.h"

namespace App::Guns {

void PlayerGunHandle::Awake() {
    if (!weaponController) weaponController.Reset(GetComponentInChildren<WeaponController>(true));
    if (!virtualTargetTransform)
        if (Engine::GameObject* aim = ServiceLocator::GetTaggedObject(Tags::VirtualTarget, false))
            virtualTargetTransform.Reset(&aim->GetTransform());
}

void PlayerGunHandle::Update() {
    const Engine::Behaviour* manager = helicopterManager.Get();
    if (!manager || !manager->IsActiveAndEnabled()) return;
    if (!GetWorld().Slot<Engine::Input>().GetButton(buttonName)) return;
    // An aim point on top of the mount gives no direction to look in, so the mount then keeps its
    // rotation.
    if (const Engine::Transform* aim = virtualTargetTransform.Get())
        if (glm::length(aim->Position() - GetTransform().Position()) > 1e-3f) GetTransform().LookAt(aim->Position());
    if (WeaponController* rack = weaponController.Get()) rack->LaunchWeapon();
}

}  // namespace App::Guns
