#include "game/core/Armor.h"

#include "engine/core/GameObject.h"
#include "game/core/ServiceLocator.h"
#include "game/economy/SaveEntities.h"

namespace App {

void Armor::Awake() {
    if (auto* saves = ServiceLocator::Get<SaveSystem::SaveEntities>(true)) playerSave = saves->PlayerSave();
    if (!playerSave) return;
    currentArmor = playerSave->armor;
    saveSubscription =
        playerSave->OnSave.Subscribe(this, [this](SaveSystem::AbstractSaveEntity& entity) { OnPlayerSaved(entity); });
}

void Armor::Start() { ShowMesh(); }

void Armor::OnDestroy() {
    if (playerSave && saveSubscription) playerSave->OnSave.Unsubscribe(saveSubscription);
    saveSubscription = 0;
}

void Armor::ShowMesh() {
    if (Engine::GameObject* mesh = armorMesh.Get()) mesh->SetActive(currentArmor > 0.0f);
}

void Armor::OnPlayerSaved(SaveSystem::AbstractSaveEntity&) {
    // An armour pick-up or purchase changed the saved value behind our back.
    if (playerSave && playerSave->armor != currentArmor) {
        currentArmor = playerSave->armor;
        ShowMesh();
    }
}

void Armor::SetCurrentArmor(float value) {
    currentArmor = value;
    if (!playerSave) return;
    playerSave->armor = value;
    playerSave->Save(false);
}

float Armor::AbsorbDamage(float damage) {
    if (currentArmor == 0.0f) return damage;
    if (damageCapacity <= 0.0f) return damage;
    float d = damage / damageCapacity;
    if (currentArmor <= d) {
        // The remainder is what the armour left could not take; it must be taken before the armour is zeroed.
        float passed = damageCapacity * (d - currentArmor);
        SetCurrentArmor(0.0f);
        if (Engine::GameObject* mesh = armorMesh.Get()) mesh->SetActive(false);
        return passed;
    }
    SetCurrentArmor(currentArmor - d);
    return 0.0f;
}

}  // namespace App
