/*
 * Keeps a pool of energy points that Update refills with time and other code drains through
 * ConsumeEnergy. Queries and changes first run EnsureInitialized, so a call that comes before
 * Awake already finds a full pool.
 */
#include "game/core/EnergyScript.h"

#include <algorithm>

#include "engine/core/World.h"

namespace App {

void EnergyScript::EnsureInitialized() {
    // Without this flag a late Awake would refill energy that was already spent.
    if (initialized) return;
    initialized = true;
    currentEnergy = maxEnergy;
}

void EnergyScript::Awake() { EnsureInitialized(); }

// The speed is in points per second: at 0.08 an empty pool of 1 fills in 12.5 seconds.
void EnergyScript::Update() { Recover(recoverySpeed * GetWorld().GetTime().DeltaTime()); }

float EnergyScript::GetCurrentEnergy() {
    EnsureInitialized();
    return maxEnergy > 0.0f ? currentEnergy / maxEnergy : 0.0f;
}

float EnergyScript::GetCurrentEnergyNumeric() {
    EnsureInitialized();
    return currentEnergy;
}

bool EnergyScript::Full() {
    EnsureInitialized();
    return currentEnergy >= maxEnergy;
}

void EnergyScript::ConsumeEnergy(float amount) {
    EnsureInitialized();
    // An overdraft is dropped, not owed: 0.2 minus 0.35 leaves 0.
    currentEnergy = std::max(0.0f, currentEnergy - amount);
}

void EnergyScript::Recover(float amount) {
    EnsureInitialized();
    currentEnergy = std::min(maxEnergy, currentEnergy + amount);
}

void EnergyScript::SetMaxEnergySmoothly(float newMaxEnergy) {
    EnsureInitialized();
    // With no old maximum there is no fraction to keep; start the new maximum empty rather than divide by zero.
    currentEnergy = maxEnergy > 0.0f ? currentEnergy * (newMaxEnergy / maxEnergy) : 0.0f;
    // Assigned last because the scaling above needs the old maximum: 50 of 100 becomes 100 of 200.
    maxEnergy = newMaxEnergy;
}

}  // namespace App
