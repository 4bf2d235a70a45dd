/*
 * Keeps the owned flag and the two ammunition counts of one gun kind under three keys, which
 * loading, saving and deleting must spell alike.
 */
#include "game/economy/GunSaveEntity.h"

#include "engine/core/Log.h"

namespace App::SaveSystem {

GunSaveEntity::GunSaveEntity(const std::string& parentKey, const std::string& key, App::GunType gunType,
                             bool isGrenade)
    : AbstractSaveEntity(parentKey, key), gunType(gunType), isGrenade(isGrenade) {}

void GunSaveEntity::LoadData() {
    // The second argument is the value for a key not stored yet: true for grenade kinds, false for
    // guns.
    buyed = GetBool("buyed", isGrenade);
    ammo = GetInt("ammo");
    ammoReserve = GetInt("ammoReserve");
}

void GunSaveEntity::SaveData(bool) {
    SaveParam("buyed", buyed);
    SaveParam("ammo", ammo);
    SaveParam("ammoReserve", ammoReserve);
}

// Removes the stored values only; the fields keep what they hold.
void GunSaveEntity::Delete() {
    DeleteParam("buyed");
    DeleteParam("ammo");
    DeleteParam("ammoReserve");
}

void GunSaveEntity::Dump() {
    Engine::Log::Info(EntityKey() + " buyed: " + Text(buyed) + ", ammo: " + std::to_string(ammo) +
                      ", ammoReserve: " + std::to_string(ammoReserve));
}

}  // namespace App::SaveSystem
