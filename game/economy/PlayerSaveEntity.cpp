/*
 * Gathers the player's stored values and owns the child entities for garages and guns. The
 * constructor makes each child once, and the other methods walk those same lists, so a new gun
 * kind is stored once it stands in GunTypes or GrenadeTypes. A new field of the player's own needs
 * the same key in LoadData, SaveData and Delete.
 */
#include "game/economy/PlayerSaveEntity.h"

#include "engine/core/Log.h"

namespace App::SaveSystem {

PlayerSaveEntity::PlayerSaveEntity(const std::string& parentKey, const std::string& key)
    : AbstractSaveEntity(parentKey, key) {
    // Gives garage0 to garage3. The number is part of the key, so reordering garages would swap
    // their stored values.
    for (int i = 0; i < GarageCount; ++i)
        garages[i] = std::make_shared<GarageSaveEntity>(EntityKey(), "garage" + std::to_string(i));
    // The kind's name is part of the key as well, so a renamed kind no longer finds what was
    // stored under the old name. The last argument marks grenade kinds, which start out owned.
    for (App::GunType type : GunTypes)
        guns.emplace_back(type, std::make_shared<GunSaveEntity>(EntityKey(), GunKeyPrefix + GunTypeName(type), type, false));
    for (App::GunType type : GrenadeTypes)
        guns.emplace_back(type, std::make_shared<GunSaveEntity>(EntityKey(), GunKeyPrefix + GunTypeName(type), type, true));
}

std::shared_ptr<GunSaveEntity> PlayerSaveEntity::GetGunSave(App::GunType gunType) const {
    // The first match wins, so a kind belongs in just one of the two type lists. The caller shares
    // ownership of the entity with the list.
    for (const auto& [type, entity] : guns)
        if (type == gunType) return entity;
    Engine::Log::Error("Gun type '" + GunTypeName(gunType) + "' is unsupported.");
    return nullptr;
}

void PlayerSaveEntity::LoadData() {
    score = GetInt("score");
    characterIndex = GetInt("characterIndex");
    colorIndex = GetInt("colorIndex");
    armor = GetFloat("armor", 0.0f);
    buyedClothes = GetStringHashSet("buyedClothes");
    wearedClothes = GetStringHashSet("wearedClothes");
    for (auto& garage : garages) garage->Load();
    for (auto& [type, gun] : guns) gun->Load();
}

void PlayerSaveEntity::SaveData(bool includeChildren) {
    SaveParam("score", score);
    SaveParam("characterIndex", characterIndex);
    SaveParam("colorIndex", colorIndex);
    SaveParam("armor", armor);
    SaveParam("buyedClothes", buyedClothes);
    SaveParam("wearedClothes", wearedClothes);
    // Stopping here writes the player's own values alone; changes in the garages and guns stay in
    // memory until they are saved themselves or with `includeChildren`.
    if (!includeChildren) return;
    for (auto& garage : garages) garage->Save(true);
    for (auto& [type, gun] : guns) gun->Save(true);
}

// The children's values are deleted along with the player's. The player's own fields stay as they
// are in memory, so a later SaveData would write them back.
void PlayerSaveEntity::Delete() {
    DeleteParam("score");
    DeleteParam("characterIndex");
    DeleteParam("colorIndex");
    DeleteParam("armor");
    DeleteParam("buyedClothes");
    DeleteParam("wearedClothes");
    for (auto& garage : garages) garage->Delete();
    for (auto& [type, gun] : guns) gun->Delete();
}

void PlayerSaveEntity::Dump() {
    Engine::Log::Info(EntityKey() + " score: " + std::to_string(score) + ", characterIndex: " +
                      std::to_string(characterIndex) + ", colorIndex: " + std::to_string(colorIndex) +
                      ", armor: " + Text(armor) + ", buyedClothes(Count): " + std::to_string(buyedClothes.Count()) +
                      ", wearedClothes(Count): " + std::to_string(wearedClothes.Count()));
    for (auto& garage : garages) garage->Dump();
    for (auto& [type, gun] : guns) gun->Dump();
}

}  // namespace App::SaveSystem
