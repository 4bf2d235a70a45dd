#include "game/core/Armor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/ServiceLocator.h"
#include "game/economy/SaveEntities.h"

namespace App {

float Armor::Checked(float stored) const {
    if (std::isfinite(stored) && stored >= 0.0f && stored <= 1.0f) return stored;
    // Not a number or infinite says nothing about the armour: none. A finite value beyond the range is taken
    // as the bound it passed.
    const float used = std::isfinite(stored) ? std::clamp(stored, 0.0f, 1.0f) : 0.0f;
    Engine::Log::Error("Armor on '" + GetGameObject().Name() + "': the saved armour " + std::to_string(stored) +
                       " is outside 0..1; using " + std::to_string(used) + ".");
    return used;
}

void Armor::Awake() {
    if (auto* saves = ServiceLocator::Get<SaveSystem::SaveEntities>(true)) playerSave = saves->PlayerSave();
    if (!playerSave) return;
    currentArmor = Checked(playerSave->armor);
    // Mended in memory, so that it is said once and the next save of the player stores a sound value.
    playerSave->armor = currentArmor;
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
        currentArmor = Checked(playerSave->armor);
        playerSave->armor = currentArmor;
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
    // An armour that cannot take anything lets everything through.
    if (!std::isfinite(damageCapacity) || damageCapacity <= 0.0f) return damage;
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
