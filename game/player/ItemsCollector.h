#pragma once
// Collects the pick-ups the character's body touches: money adds its value to the saved coins, a health box
// heals by HealBoxHealth, armour fills the saved armour, and a quest coin is reported to the quests (it vanishes
// at once and its object a second later, after its sound). Gun and ammunition pick-ups are the weapon
// inventory's.
//
// Only the body's solid collider collects: the character's sensors (the wide vehicle sensor) are triggers that
// report what they touch to the same object. Each pick-up is taken once, by the first contact (Collectable).
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace App {
class Health;
}
namespace App::SaveSystem {
class PlayerSaveEntity;
}
namespace App::Levels {
class QuestsManager;
}

namespace App::Player {

class ItemsCollector : public Engine::Behaviour {
public:
    static constexpr float HealBoxHealth = 150.0f;
    static constexpr float CoinRemovalDelay = 1.0f;

    using CollectHealBoxEvent = Engine::Event<float>;
    using CollectHealBoxEventHandler = CollectHealBoxEvent::Handler;
    using CollectArmorEvent = Engine::Event<>;
    using CollectArmorEventHandler = CollectArmorEvent::Handler;

    // Designer data.
    Engine::Ref<Engine::AudioSource> moneyAudioSource;
    Engine::Ref<Engine::AudioSource> healAudioSource;
    Engine::Ref<Engine::AudioSource> collectArmorAudioSource;

    CollectHealBoxEvent OnCollectHealBox;
    CollectArmorEvent OnCollectArmor;

    // Pick-ups taken since the scene started, by kind (for the report).
    int MoneyCollected() const { return moneyCollected; }
    int MoneyValueCollected() const { return moneyValueCollected; }
    int HealBoxesCollected() const { return healBoxesCollected; }
    int ArmorsCollected() const { return armorsCollected; }
    int CoinsCollected() const { return coinsCollected; }

    void OnTriggerContact(Engine::TriggerPhase phase, Engine::Collider& own, Engine::Collider& other) override;

protected:
    void Awake() override;

private:
    void CollectMoney(Engine::GameObject& pickUp);
    void CollectHealBox(Engine::GameObject& pickUp);
    void CollectArmor(Engine::GameObject& pickUp);
    void CollectCoin(Engine::GameObject& coin);
    static void Play(const Engine::Ref<Engine::AudioSource>& source);

    Engine::Ref<Health> health;
    std::shared_ptr<SaveSystem::PlayerSaveEntity> playerSave;
    Engine::Ref<Levels::QuestsManager> questsManager;
    int moneyCollected = 0;
    int moneyValueCollected = 0;
    int healBoxesCollected = 0;
    int armorsCollected = 0;
    int coinsCollected = 0;
};

}  // namespace App::Player
