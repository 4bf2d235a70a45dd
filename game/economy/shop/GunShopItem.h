#pragma once
// A gun, the armour or a grenade kind in the gun shop's row. Buying a gun marks it owned with its template's
// magazine load and common reserve and puts it in the player's hands; once owned, every further purchase (the
// "upgrade", always at the first upgrade price) is one bundle of `ammo` rounds for its reserve, or `ammo` more
// grenades for a grenade kind (owned from the start). The armour item refills the armour to 1 whenever it is
// below. Gun items cannot be chosen, only bought: Select on one is a logged no-op.
#include <memory>

#include "game/economy/shop/AbstractShopItem.h"
#include "game/weapons/GunType.h"

namespace App::SaveSystem {
class PlayerSaveEntity;
class GunSaveEntity;
}  // namespace App::SaveSystem
namespace App::Player {
class PlayerModel;
}

namespace App::Shop {

class GunShopItem : public AbstractShopItem {
public:
    static constexpr const char* NotSelectableMessage = "Gun shop items cannot be selected.";

    GunType gunType = GunType::Unknown;
    bool isArmor = false;
    int ammo = 10;

    std::shared_ptr<SaveSystem::PlayerSaveEntity> playerSave;
    std::shared_ptr<SaveSystem::GunSaveEntity> gunSave;
    std::shared_ptr<Player::PlayerModel> player;

    bool IsGrenade() const;
    bool IsBuyed() const override;
    bool IsSelected() const override { return false; }
    bool IsLocked() const override { return false; }
    int GetUpgradeLevel() const override { return 0; }
    const std::type_info& GetViewType() const override;
    bool IsSelectable() const override { return false; }

protected:
    bool SelectItem() override;
    bool BuyItem() override;
    bool UpgradeItem() override;
    void Awake() override;

private:
    bool BuyArmor();
    void MakeCurrent();
};

}  // namespace App::Shop
