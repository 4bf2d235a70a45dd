#pragma once
// The player's progress: coins, armour, chosen character and colour, clothes, and as children the four garages
// and one entry per gun kind. Children always load with the player; they save with it only when asked.
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "game/economy/AbstractSaveEntity.h"
#include "game/economy/GarageSaveEntity.h"
#include "game/economy/GunSaveEntity.h"
#include "game/weapons/GunType.h"

namespace App::SaveSystem {

class PlayerSaveEntity : public AbstractSaveEntity {
public:
    static constexpr const char* GunKeyPrefix = "Gun@";
    static constexpr std::array<App::GunType, 9> GunTypes = {
        App::GunType::Pistol, App::GunType::Revolver, App::GunType::Cq16,    App::GunType::Qk47,
        App::GunType::Carbine, App::GunType::Shotgun, App::GunType::Minigun, App::GunType::Rpg,
        App::GunType::Flamethrower};
    static constexpr std::array<App::GunType, 2> GrenadeTypes = {App::GunType::Grenade, App::GunType::Molotov};
    static constexpr int GarageCount = 4;

    using GunEntry = std::pair<App::GunType, std::shared_ptr<GunSaveEntity>>;

    PlayerSaveEntity(const std::string& parentKey, const std::string& key);

    int score = 0;
    int characterIndex = 0;
    int colorIndex = 0;
    float armor = 0.0f;
    StringSet buyedClothes;
    StringSet wearedClothes;

    // In creation order: the nine guns, then the two grenade kinds. Cycling through owned guns follows it.
    const std::vector<GunEntry>& Guns() const { return guns; }
    const std::array<std::shared_ptr<GarageSaveEntity>, GarageCount>& Garages() const { return garages; }
    // Nothing (and one error line) for a kind that has no entry, such as Unknown.
    std::shared_ptr<GunSaveEntity> GetGunSave(App::GunType gunType) const;

    void Delete() override;
    void Dump() override;
    void SaveData(bool includeChildren) override;
    void LoadData() override;

private:
    std::vector<GunEntry> guns;
    std::array<std::shared_ptr<GarageSaveEntity>, GarageCount> garages;
};

}  // namespace App::SaveSystem
