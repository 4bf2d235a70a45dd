#pragma once
// The one damage interface of everything that can be hurt. Armour on the same object soaks damage first;
// OnDamage reports what got through, OnDie fires once per death, also when a listener of OnDamage hits or kills
// the same health again. Damage and healing that are not a finite amount of zero or more are refused with one
// log line per object. Works before its own start-up: the public queries and actions initialise it on first use.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/spawn/IResetable.h"

namespace App {

class Armor;

class Health : public Engine::Behaviour, public Spawn::IResetable {
public:
    using DamageEvent = Engine::Event<float, int, Engine::GameObject*>;
    using DamageEventHandler = DamageEvent::Handler;
    using DieEvent = Engine::Event<>;
    using DieEventHandler = DieEvent::Handler;

    float maxHealth = 500.0f;

    void ApplyDamage(float damage, int damageType, Engine::GameObject* agressor);
    void Kill(int deathDamageType);
    void Heal(float amount);
    // A fraction of maxHealth (clamped to 0..1), without events (revival, respawn).
    void ResetHealth(float ammount);
    void ResetStates() override;

    float GetCurrentHealth();
    float GetCurrentHealthNumeric();
    bool Dead();
    bool AttackedRecently(float interval) const;
    Engine::Transform* GetTargetBone();
    int DeathDamageType() const { return deathDamageType; }
    Armor* GetArmor() const { return armor.Get(); }

    DamageEvent OnDamage;
    DieEvent OnDie;

    void Start() override;

private:
    void EnsureInitialized();
    float Now() const;
    // True, with one log line per object, when `amount` is not usable as health points.
    bool Refuse(const char* what, float amount);

    Engine::Ref<Armor> armor;
    Engine::Ref<Engine::Transform> targetBone;
    float currentHealth = 0.0f;
    float lastDamageTime = -1.0f;
    bool initialized = false;
    int deathDamageType = 0;
    bool refusedLogged = false;
};

}  // namespace App
