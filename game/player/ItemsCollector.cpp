/*
 * Sorts trigger contacts by tag and gives each kind of pick-up its own effect. OnTriggerContact
 * filters the contact, claims the object and passes it to one Collect method, which counts it,
 * applies the effect, removes the object and starts the sound. The save and the other components
 * are found once in Awake, and the effects that depend on them are skipped when they are missing.
 */
#include "game/player/ItemsCollector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Collectable.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/Health.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/economy/PlayerSaveEntity.h"
#include "game/economy/SaveEntities.h"
#include "game/levels/QuestsManager.h"
#include "game/player/CollectableMoney.h"

namespace App::Player {

void ItemsCollector::Awake() {
    health.Reset(GetComponentSafe<Health>(*this));
    if (auto* saves = ServiceLocator::Get<SaveSystem::SaveEntities>()) playerSave = saves->PlayerSave();
    questsManager.Reset(ServiceLocator::Get<Levels::QuestsManager>(false));
}

void ItemsCollector::OnTriggerContact(Engine::TriggerPhase phase, Engine::Collider& own, Engine::Collider& other) {
    if (phase != Engine::TriggerPhase::Enter || own.IsTrigger() || !IsEnabled()) return;
    Engine::GameObject& pickUp = other.GetGameObject();
    // Each flag excludes the ones before it, so at most one is true and the chain below picks a
    // single kind.
    const bool money = pickUp.CompareTag(Tags::Money);
    const bool healBox = !money && pickUp.CompareTag(Tags::HealBox);
    const bool armor = !money && !healBox && pickUp.CompareTag(Tags::Armor);
    const bool coin = !money && !healBox && !armor && pickUp.CompareTag(Tags::Coin);
    if (!money && !healBox && !armor && !coin) return;
    // Claimed only after the tag test, so objects of other kinds are never consumed here. A second
    // contact with the same object fails at this point.
    if (!Collectable::Of(pickUp).TryConsume()) return;
    if (money) CollectMoney(pickUp);
    else if (healBox) CollectHealBox(pickUp);
    else if (armor) CollectArmor(pickUp);
    else CollectCoin(pickUp);
}

void ItemsCollector::CollectMoney(Engine::GameObject& pickUp) {
    const auto* worth = GetComponentSafe<CollectableMoney>(pickUp);
    // Money without a CollectableMoney is still counted and removed, but adds 0.
    const int value = worth ? worth->value : 0;
    ++moneyCollected;
    moneyValueCollected += value;
    if (playerSave) {
        playerSave->score += value;
        playerSave->Save(true);
    }
    GetWorld().Destroy(&pickUp);
    Play(moneyAudioSource);
}

void ItemsCollector::CollectHealBox(Engine::GameObject& pickUp) {
    ++healBoxesCollected;
    if (Health* h = health.Get()) h->Heal(HealBoxHealth);
    GetWorld().Destroy(&pickUp);
    Play(healAudioSource);
    // Listeners get the nominal 150, even when there is no Health to heal.
    OnCollectHealBox.Invoke(HealBoxHealth);
}

void ItemsCollector::CollectArmor(Engine::GameObject& pickUp) {
    ++armorsCollected;
    if (playerSave) {
        // The armour takes the new value from the save and shows itself.
        playerSave->armor = 1.0f;
        playerSave->Save(true);
    }
    GetWorld().Destroy(&pickUp);
    Play(collectArmorAudioSource);
    OnCollectArmor.Invoke();
}

void ItemsCollector::CollectCoin(Engine::GameObject& coin) {
    ++coinsCollected;
    Engine::Transform* parent = coin.GetTransform().Parent();
    // A coin with a parent is removed together with that parent, so the parent must belong to this
    // one coin.
    Engine::GameObject& whole = parent ? parent->GetGameObject() : coin;
    GetWorld().Destroy(&whole, CoinRemovalDelay);
    // Gone from view at once; the object lives on for its sound.
    for (Engine::MeshRenderer* mesh : coin.GetComponentsInChildren<Engine::MeshRenderer>(true)) mesh->SetEnabled(false);
    // With its colliders off, the coin cannot be touched again during the second it lives on.
    for (Engine::Collider* collider : coin.GetComponents<Engine::Collider>()) collider->SetEnabled(false);
    if (auto* sound = coin.GetComponentInChildren<Engine::AudioSource>(true)) sound->Play();
    if (Levels::QuestsManager* quests = questsManager.Get()) quests->ProccessCoin();
}

void ItemsCollector::Play(const Engine::Ref<Engine::AudioSource>& source) {
    if (Engine::AudioSource* s = source.Get()) s->Play();
}

}  // namespace App::Player
