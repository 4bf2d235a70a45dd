/*
 * Caches the components of one character object so that callers reach them through a single model.
 * SetPlayer does the work: a root model first points its nested snapshot at the outgoing
 * character, then refetches its references from the new one and raises OnSwitch. The snapshot is
 * not a root, so it keeps no snapshot of its own and raises nothing.
 */
#include "game/player/PlayerModel.h"

#include "game/core/ComponentLookupExtensions.h"
#include "game/economy/ClothesManager.h"
#include "game/economy/PlayerColorManager.h"
#include "game/player/ItemsCollector.h"
#include "game/player/PlayerMonitor.h"
#include "game/player/RagdollHelper.h"
#include "game/player/RopeController.h"
#include "game/weapons/GrenadeThrowController.h"
#include "game/weapons/ShotController.h"
#include "game/weapons/WeaponInventory.h"

namespace App::Player {

// Building the nested model with isRoot false stops the recursion after one level. A root given a
// character here raises OnSwitch with nullptr before anyone can have subscribed.
PlayerModel::PlayerModel(Engine::GameObject* characterObject, bool isRoot) : isRoot(isRoot) {
    if (isRoot) previousModel = std::make_shared<PlayerModel>(nullptr, false);
    if (characterObject) SetPlayer(characterObject);
}

void PlayerModel::SetPlayer(Engine::GameObject* characterObject) {
    PlayerModel* report = nullptr;
    // Must come before CharacterObject is overwritten, since the old character is read from it.
    // Going from A to nullptr to B, the second switch finds it empty: report is nullptr, although
    // previousModel still holds A.
    if (isRoot && previousModel && CharacterObject) {
        previousModel->SetPlayer(CharacterObject.Get());
        report = previousModel.get();
    }

    CharacterObject.Reset(characterObject);
    if (characterObject) {
        const Engine::GameObject& go = *characterObject;
        RagdollHelper.Reset(GetComponentSafe<::App::Player::RagdollHelper>(go));
        WeaponInventory.Reset(GetComponentSafe<::App::Weapons::WeaponInventory>(go));
        ShotController.Reset(GetComponentSafe<::App::Weapons::ShotController>(go));
        GrenadeThrowController.Reset(GetComponentSafe<::App::Weapons::GrenadeThrowController>(go));
        RopeController.Reset(go.GetComponent<::App::Player::RopeController>());
        Body.Reset(GetComponentSafe<Engine::Rigidbody>(go));
        RootTransform.Reset(GetComponentSafe<Engine::Transform>(go));
        ClothesManager.Reset(go.GetComponent<::App::Player::Clothes::ClothesManager>());
        ColorManager.Reset(go.GetComponent<::App::Player::ColorManager::PlayerColorManager>());
        ItemsCollector.Reset(GetComponentSafe<::App::Player::ItemsCollector>(go));
        PlayerMonitor.Reset(GetComponentSafe<::App::Player::PlayerMonitor>(go));
        Engine::Animator* animator = GetComponentSafe<Engine::Animator>(go);
        // The pelvis is the animator's hips bone, so without an animator it stays empty.
        PelvisTransform.Reset(animator ? animator->GetBoneTransform(Engine::HumanBodyBones::Hips) : nullptr);
    } else {
        RagdollHelper.Reset();
        WeaponInventory.Reset();
        ShotController.Reset();
        GrenadeThrowController.Reset();
        RopeController.Reset();
        Body.Reset();
        RootTransform.Reset();
        ClothesManager.Reset();
        ColorManager.Reset();
        ItemsCollector.Reset();
        PlayerMonitor.Reset();
        PelvisTransform.Reset();
    }

    // Raised last, so listeners already see the new components; clearing the root with nullptr
    // raises it too.
    if (isRoot) OnSwitch.Invoke(report);
}

}  // namespace App::Player
