#include "game/core/Health.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "game/core/Armor.h"

namespace App {

void Health::Start() { EnsureInitialized(); }

void Health::EnsureInitialized() {
    if (initialized) return;
    initialized = true;
    armor.Reset(GetComponent<Armor>());
    currentHealth = maxHealth;
    // Attackers aim at the hips of a humanoid, at the object itself otherwise.
    Engine::Transform* hips = nullptr;
    if (Engine::Animator* animator = GetComponent<Engine::Animator>(); animator && animator->IsHuman())
        hips = animator->GetBoneTransform(Engine::HumanBodyBones::Hips);
    targetBone.Reset(hips ? hips : &GetTransform());
}

float Health::Now() const { return GetWorld().GetTime().FrameTime(); }

void Health::ApplyDamage(float damage, int damageType, Engine::GameObject* agressor) {
    EnsureInitialized();
    if (currentHealth == 0.0f) return;
    if (Armor* a = armor.Get()) damage = a->AbsorbDamage(damage);
    currentHealth -= damage;
    lastDamageTime = Now();
    if (!IsEnabled()) SetEnabled(true);
    OnDamage.Invoke(damage, damageType, agressor);
    if (currentHealth <= 0.0f) {
        currentHealth = 0.0f;
        deathDamageType = damageType;
        OnDie.Invoke();
    }
}

void Health::Kill(int killDamageType) {
    EnsureInitialized();
    if (currentHealth == 0.0f) return;
    currentHealth = 0.0f;
    deathDamageType = killDamageType;
    OnDie.Invoke();
}

void Health::Heal(float amount) {
    EnsureInitialized();
    if (currentHealth == 0.0f) return;
    currentHealth = std::min(currentHealth + amount, maxHealth);
}

void Health::ResetHealth(float ammount) { currentHealth = maxHealth * ammount; }

void Health::ResetStates() {
    currentHealth = maxHealth;
    deathDamageType = 0;
    lastDamageTime = -1.0f;
}

float Health::GetCurrentHealth() {
    EnsureInitialized();
    return maxHealth > 0.0f ? currentHealth / maxHealth : 0.0f;
}

float Health::GetCurrentHealthNumeric() {
    EnsureInitialized();
    return currentHealth;
}

bool Health::Dead() {
    EnsureInitialized();
    return currentHealth == 0.0f;
}

bool Health::AttackedRecently(float interval) const {
    if (lastDamageTime < 0.0f) return false;
    return Now() - interval < lastDamageTime;
}

Engine::Transform* Health::GetTargetBone() {
    EnsureInitialized();
    return targetBone.Get();
}

}  // namespace App
