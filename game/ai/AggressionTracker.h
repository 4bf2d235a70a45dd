#pragma once
// Remembers when the character was last attacked, shot (or lasered), punched, run over or pulled out of its
// vehicle, and reports the player's crimes against it to the crime manager. Punches, shots and the laser count
// as crimes whoever dealt them; a vehicle hit only when the player drove the vehicle, and a burn, which marks no
// crime, only when the player set it. Times are game seconds; -1 means never.
#include <array>

#include "engine/core/Ref.h"
#include "game/ai/AbstractAIScript.h"
#include "game/ai/CrimeType.h"
#include "game/spawn/IResetable.h"

namespace Engine {
class GameObject;
}
namespace App {
class Health;
}
namespace App::Vehicles {
class AbstractVehicleDriver;
class BikeDriver;
class CarDriver;
class BicycleDriver;
}  // namespace App::Vehicles

namespace App::AI {

class CrimeManager;

class AggressionTracker : public AbstractAIScript, public Spawn::IResetable {
public:
    Engine::Ref<Health> health;
    Engine::Ref<Vehicles::BikeDriver> bikeDriver;
    Engine::Ref<Vehicles::CarDriver> carDriver;
    Engine::Ref<Vehicles::BicycleDriver> bicycleDriver;
    Engine::Ref<CrimeManager> crimeManager;

    float lastAgressionTime = -1.0f;
    float lastShotTime = -1.0f;
    float lastPunchTime = -1.0f;
    float lastVehicleHitTime = -1.0f;
    float lastKickedOutOffVehicleTime = -1.0f;

    // Designer data: the character is a gang member (killing one is a smaller crime).
    bool Ganster = false;

    bool AttackedRecently(float interval) const;
    bool ShotRecently(float interval) const;
    bool PunchedRecently(float interval) const;
    bool HitByVehicleRecently(float interval) const;
    bool KickedOutOffVehicleRecently(float interval) const;

    void ResetStates() override;

    // The character's health reported damage (also called by its subscription).
    void OnDamage(float damage, int damageType, Engine::GameObject* agressor);
    void OnDie();
    // The player took this character's vehicle.
    void OnKickedOutOffVehicle();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool Recently(float time, float interval) const;
    float Now() const;
    void Mark(CrimeType type);
    std::array<Vehicles::AbstractVehicleDriver*, 3> Drivers() const;

    int damageToken = 0;
    int dieToken = 0;
    std::array<int, 3> kickedOutTokens{};
};

}  // namespace App::AI
