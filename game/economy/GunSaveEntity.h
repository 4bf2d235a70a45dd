#pragma once
// Ownership and ammunition of one gun kind. Grenade kinds count as owned on a fresh device.
#include "game/economy/AbstractSaveEntity.h"
#include "game/weapons/GunType.h"

namespace App::SaveSystem {

class GunSaveEntity : public AbstractSaveEntity {
public:
    GunSaveEntity(const std::string& parentKey, const std::string& key, App::GunType gunType, bool isGrenade);

    App::GunType GunType() const { return gunType; }
    bool IsGrenade() const { return isGrenade; }

    bool buyed = false;
    int ammo = 0;
    int ammoReserve = 0;

    void Delete() override;
    void Dump() override;
    void SaveData(bool includeChildren) override;
    void LoadData() override;

private:
    App::GunType gunType;
    bool isGrenade;
};

}  // namespace App::SaveSystem
