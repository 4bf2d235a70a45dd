#include "game/core/Health.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/Armor.h"

namespace App {

namespace {
constexpr float DefaultMaxHealth = 500.0f;

// Damage and healing are health points: a finite amount, zero or more.
bool UsableAmount(float amount) { return std::isfinite(amount) && amount >= 0.0f; }
}  // namespace

void Health::Start() { EnsureInitialized(); }

void Health::EnsureInitialized() {
    if (initialized) return;
    initialized = true;
    armor.Reset(GetComponent<Armor>());
    if (!std::isfinite(maxHealth) || maxHealth <= 0.0f) {
        Engine::Log::Error("Health on '" + GetGameObject().Name() + "': maxHealth " + std::to_string(maxHealth) +
                           " is not a positive number; using " + std::to_string(DefaultMaxHealth) + ".");
        maxHealth = DefaultMaxHealth;
    }
    currentHealth = maxHealth;
    // Attackers aim at the hips of a humanoid, at the object itself otherwise.
    Engine::Transform* hips = nullptr;
    if (Engine::Animator* animator = GetComponent<Engine::Animator>(); animator && animator->IsHuman())
        hips = animator->GetBoneTransform(Engine::HumanBodyBones::Hips);
    targetBone.Reset(hips ? hips : &GetTransform());
}

float Health::Now() const { return GetWorld().GetTime().FrameTime(); }

bool Health::Refuse(const char* what, float amount) {
    if (UsableAmount(amount)) return false;
    // A caller that sends garbage usually does so every frame: say it once per object.
    if (!refusedLogged) {
        refusedLogged = true;
        Engine::Log::Error("Health on '" + GetGameObject().Name() + "': refused " + what + " of " +
                           std::to_string(amount) + " (health points must be a finite amount, zero or more).");
    }
    return true;
}

void Health::ApplyDamage(float damage, int damageType, Engine::GameObject* agressor) {
    EnsureInitialized();
    if (currentHealth == 0.0f) return;
    if (Refuse("a damage", damage)) return;
    if (Armor* a = armor.Get()) damage = a->AbsorbDamage(damage);
    currentHealth -= damage;
    lastDamageTime = Now();
    if (!IsEnabled()) SetEnabled(true);
    // A killing blow makes the body dead before anyone hears of the damage, so that a listener of OnDamage who
    // hits or kills it again (re-entry) finds it dead: one OnDie per death, with the type of this blow.
    const bool killed = currentHealth <= 0.0f;
    if (killed) {
        currentHealth = 0.0f;
        deathDamageType = damageType;
    }
    OnDamage.Invoke(damage, damageType, agressor);
    // A listener may have revived it meanwhile; then there is no death to announce.
    if (killed && currentHealth == 0.0f) OnDie.Invoke();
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
    if (Refuse("a heal", amount)) return;
    currentHealth = std::min(currentHealth + amount, maxHealth);
}

void Health::ResetHealth(float ammount) {
    // A fraction: anything outside 0..1 (or not a number) would leave health beyond its bounds.
    currentHealth = maxHealth * (std::isfinite(ammount) ? std::clamp(ammount, 0.0f, 1.0f) : 0.0f);
}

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
