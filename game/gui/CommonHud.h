#pragma once
// The heads-up display's floating messages: coins gained or spent (told by the player's saves), a health box,
// armour, a gun collected for the first time and ammunition for an owned gun. It follows the current character:
// when the player model switches characters it leaves the old one's collector and inventory for the new one's.
// Coins already there when it starts never make a message.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class FloatingText;
}
namespace App::SaveSystem {
class PlayerSaveEntity;
class AbstractSaveEntity;
}  // namespace App::SaveSystem
namespace App::Player {
class PlayerModel;
class ItemsCollector;
}  // namespace App::Player
namespace App::Weapons {
class WeaponInventory;
}

namespace App::GUI {

class CommonHud : public Engine::Behaviour {
public:
    static constexpr float StayTime = 1.5f;
    static constexpr Engine::Vec4 Green{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr Engine::Vec4 White{1.0f, 1.0f, 1.0f, 1.0f};

    int LastMoney() const { return lastMoney; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlayerSaved(SaveSystem::AbstractSaveEntity& entity);
    void Follow(Engine::GameObject* character);
    void Leave();
    void Show(const std::string& text, const Engine::Vec4& colour);

    Engine::Ref<Engine::FloatingText> hudText;
    std::shared_ptr<SaveSystem::PlayerSaveEntity> playerSave;
    std::shared_ptr<Player::PlayerModel> player;
    int lastMoney = 0;
    int saveToken = 0;
    int switchToken = 0;
    Engine::Ref<Player::ItemsCollector> collector;
    Engine::Ref<Weapons::WeaponInventory> inventory;
    int healBoxToken = 0;
    int armorToken = 0;
    int weaponToken = 0;
    int ammoToken = 0;
};

}  // namespace App::GUI
