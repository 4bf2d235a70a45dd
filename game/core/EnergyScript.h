#pragma once
// The player's energy for flight and the laser. It regenerates every frame, also while being drained.
#include "engine/core/Component.h"

namespace App {

class EnergyScript : public Engine::Behaviour {
public:
    float maxEnergy = 1.0f;
    float recoverySpeed = 0.08f;
    float laserCost = 0.35f;
    float flyCost = 0.13f;

    float GetCurrentEnergy();  // fraction of maxEnergy
    float GetCurrentEnergyNumeric();
    bool Full();
    void ConsumeEnergy(float amount);
    void ConsumeLaserEnergy(float deltaTime) { ConsumeEnergy(laserCost * deltaTime); }
    void ConsumeFlyEnergy(float deltaTime) { ConsumeEnergy(flyCost * deltaTime); }
    void Recover(float amount);
    // Changes the maximum and keeps the fraction.
    void SetMaxEnergySmoothly(float newMaxEnergy);

    void Awake() override;
    void Update() override;

private:
    void EnsureInitialized();

    float currentEnergy = 1.0f;
    bool initialized = false;
};

}  // namespace App
