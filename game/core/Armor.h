#pragma once
// The player's armour: soaks damage before health, mirrors the saved armour value and shows its mesh while any
// armour is left. Every change it makes is saved at once (the player entry alone). A saved value outside 0..1
// is not trusted: one log line, and the nearest bound (none for a value that is not a finite number).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App::SaveSystem {
class PlayerSaveEntity;
class AbstractSaveEntity;
}  // namespace App::SaveSystem

namespace App {

class Armor : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> armorMesh;
    float damageCapacity = 200.0f;

    float CurrentArmor() const { return currentArmor; }
    // The damage that passes on to health.
    float AbsorbDamage(float damage);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The saved value as the armour may use it.
    float Checked(float stored) const;
    void SetCurrentArmor(float value);
    void ShowMesh();
    void OnPlayerSaved(SaveSystem::AbstractSaveEntity& entity);

    std::shared_ptr<SaveSystem::PlayerSaveEntity> playerSave;
    int saveSubscription = 0;
    float currentArmor = 0.0f;
};

}  // namespace App
