/*
 * Purchases are checked against the player's save and written back to it, with each gun's
 * ownership and ammunition in its own gun save. Awake fetches both, and IsBuyed decides whether an
 * item is bought or upgraded. The purchase methods make all their checks before the first change,
 * so a refusal leaves the score as it was. After a gun or grenade purchase MakeCurrent passes the
 * type on to the player's controllers.
 */
#include "game/economy/shop/GunShopItem.h"

#include "engine/core/Log.h"
#include "game/core/ServiceLocator.h"
#include "game/core/TemplatesContainer.h"
#include "game/economy/GunCatalogue.h"
#include "game/economy/PlayerSaveEntity.h"
#include "game/economy/SaveEntities.h"
#include "game/economy/shop/GunShopView.h"
#include "game/player/PlayerModel.h"
#include "game/weapons/GrenadeThrowController.h"
#include "game/weapons/IWeapon.h"
#include "game/weapons/ShotController.h"
#include "game/weapons/WeaponInventory.h"

namespace App::Shop {

void GunShopItem::Awake() {
    AbstractShopItem::Awake();
    if (auto* saves = ServiceLocator::Get<SaveSystem::SaveEntities>()) playerSave = saves->PlayerSave();
    // BuyArmor uses nothing but `playerSave`, so an armour item without a gun type still works
    // after stopping here.
    if (gunType == GunType::Unknown || !playerSave) return;
    gunSave = playerSave->GetGunSave(gunType);
    player = ServiceLocator::GetPlayerModel();
}

bool GunShopItem::IsGrenade() const { return gunSave && gunSave->IsGrenade(); }

bool GunShopItem::IsBuyed() const {
    // Armour counts as owned only while it is full: at 1 it is owned, at 0.6 it is for sale again.
    if (isArmor) return playerSave && playerSave->armor >= 1.0f;
    return gunSave && gunSave->buyed;
}

const std::type_info& GunShopItem::GetViewType() const { return typeid(GunShopView); }

bool GunShopItem::SelectItem() {
    // A view never offers this for a gun, but a scene call may still arrive: nothing to choose, nothing changes.
    Engine::Log::Warning(NotSelectableMessage);
    return false;
}

bool GunShopItem::BuyArmor() {
    // A score equal to the price is enough: 300 against a price of 300 passes and leaves 0.
    if (!playerSave || playerSave->armor >= 1.0f || playerSave->score < price) return false;
    playerSave->score -= price;
    playerSave->armor = 1.0f;
    playerSave->Save(true);
    return true;
}

bool GunShopItem::BuyItem() {
    if (isArmor) return BuyArmor();
    if (!playerSave || !gunSave || gunSave->buyed || playerSave->score < price) return false;
    gunSave->buyed = true;
    if (!IsGrenade()) {
        auto* templates = ServiceLocator::Get<TemplatesContainer>(false);
        GunCatalogue* catalogue = templates ? templates->gunCatalogue.Get() : nullptr;
        // Without a catalogue or a weapon template the purchase still goes through, and the
        // ammunition counts in the gun save stay as they were.
        if (const Weapons::IWeapon* weapon = catalogue ? catalogue->WeaponTemplate(gunType) : nullptr) {
            gunSave->ammo = weapon->GetAmmo();
            gunSave->ammoReserve = weapon->GetAmmoCommonReserve();
        }
    }
    gunSave->Save(true);
    playerSave->score -= price;
    playerSave->Save(true);
    MakeCurrent();
    return true;
}

bool GunShopItem::UpgradeItem() {
    // The check for an empty price list must come before `upgradePrices[0]` is read, here and
    // where the score is reduced.
    if (isArmor || !playerSave || !gunSave || upgradePrices.empty()) return false;
    if (!gunSave->buyed || playerSave->score < upgradePrices[0]) return false;
    Weapons::WeaponInventory* inventory = player ? player->WeaponInventory.Get() : nullptr;
    // Rounds fired since the inventory last copied them stay spent.
    if (inventory && !IsGrenade()) inventory->SynchronizeGunSave(*gunSave);
    // The bundle is added after the synchronization, so it builds on the updated count: a reserve
    // of 40 with `ammo` 10 becomes 50. Grenades have their bundle added to `ammo` itself.
    if (IsGrenade()) gunSave->ammo += ammo;
    else gunSave->ammoReserve += ammo;
    gunSave->Save(true);
    playerSave->score -= upgradePrices[0];
    playerSave->Save(true);
    MakeCurrent();
    return true;
}

// Guns and grenades go to different controllers, so buying one leaves the other's current type
// alone. Without a player model nothing is switched.
void GunShopItem::MakeCurrent() {
    if (!player) return;
    if (IsGrenade()) {
        if (Weapons::GrenadeThrowController* grenades = player->GrenadeThrowController.Get())
            grenades->grenadeType = gunType;
    } else if (Weapons::ShotController* shot = player->ShotController.Get()) {
        shot->gunType = gunType;
    }
}

}  // namespace App::Shop
