#pragma once
// The pedestrian's arbiter: every frame it decides which single behaviour module runs, from the character's
// temperament, its recent experience of aggression, the player's distance and whether it has track of the
// player, the wanted level, and whether it is burning, down in the ragdoll or on a vehicle. Priority, highest
// first: dead; down or standing up; on a vehicle; burning; flight; attack (shooting or fist fight); leaving a
// fight for wandering; an officer's or paramedic's duty. It also follows the body's events (ragdolled, stood
// up, got on and off a vehicle, died) and drops the loot of an armed character that dies.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "game/ai/AIModuleKind.h"
#include "game/ai/AITemperament.h"
#include "game/ai/AITransitionTable.h"
#include "game/ai/AbstractAIScript.h"
#include "game/core/GameConfigAsset.h"
#include "game/spawn/IResetable.h"

namespace Engine {
class NavMeshAgent;
}
namespace App {
class AttackZone;
class Health;
}  // namespace App
namespace App::Player {
class CollectableArmorFactory;
class CollectableMoneyFactory;
class HealBoxFactory;
class PlayerMonitor;
class RagdollHelper;
}  // namespace App::Player
namespace App::Player::SkeletonEffect {
class HumanFireManager;
}
namespace App::Vehicles {
class AbstractVehicleDriver;
class BicycleDriver;
class BikeDriver;
class CarDriver;
class GyroboardDriver;
}  // namespace App::Vehicles
namespace App::Weapons {
class CollectableGunLoadFactory;
class ShotController;
}  // namespace App::Weapons

namespace App::AI {

class AIScanner;
class AggressionTracker;
class BurningAIModule;
class CrimeManager;
class FightAIModule;
class FleeAIModule;
class FreeWalkAIModule;
class NavmeshWalker;
class PoliceAIModule;
class RescuerAIModule;
class ShotAIModule;
class StreetVehicleAIModule;
class TaxiStopperAIModule;

class AITransitions : public AbstractAIScript, public Spawn::IResetable {
public:
    // Loot of an armed character, each by its own draw in 0..100: a load of its gun at or below GunLoadChance
    // (to the world's left), money at or below the configured percentage (to the right), and at the body a heal
    // box at or below HealBoxChance or else an armour at or below ArmorChance.
    static constexpr float GunLoadChance = 40.0f;
    static constexpr float HealBoxChance = 25.0f;
    static constexpr float ArmorChance = 40.0f;
    static constexpr float LootOffset = 0.4f;

    // Designer data; a civilian's temperament is drawn again on every recycle.
    AITemperament temperament = AITemperament::Brave;
    bool civil = false;

    Engine::Ref<FreeWalkAIModule> freeWalkAIModule;
    Engine::Ref<FleeAIModule> fleeAIModule;
    Engine::Ref<BurningAIModule> burningAIModule;
    Engine::Ref<FightAIModule> fightAIModule;
    Engine::Ref<ShotAIModule> shotAIModule;
    Engine::Ref<TaxiStopperAIModule> taxiStopperAIModule;
    Engine::Ref<StreetVehicleAIModule> streetVehicleAIModule;
    Engine::Ref<RescuerAIModule> rescuerAIModule;
    Engine::Ref<PoliceAIModule> policeAIModule;
    Engine::Ref<NavmeshWalker> walker;
    Engine::Ref<AIScanner> scanner;
    Engine::Ref<AggressionTracker> aggressionTracker;
    Engine::Ref<Vehicles::CarDriver> carDriver;
    Engine::Ref<Vehicles::BikeDriver> bikeDriver;
    Engine::Ref<Vehicles::BicycleDriver> bicycleDriver;
    Engine::Ref<Vehicles::GyroboardDriver> gyroboardDriver;
    Engine::Ref<Weapons::ShotController> shotController;
    Engine::Ref<Health> health;
    Engine::Ref<Player::SkeletonEffect::HumanFireManager> fireManager;  // may be empty
    Engine::Ref<Player::RagdollHelper> ragdollHelper;
    Engine::Ref<Engine::NavMeshAgent> agent;
    Engine::Ref<AttackZone> attackZone;
    Engine::Ref<Weapons::CollectableGunLoadFactory> collectableGunLoadFactory;
    Engine::Ref<Player::HealBoxFactory> healBoxFactory;
    Engine::Ref<Player::CollectableMoneyFactory> collectableMoneyFactory;
    Engine::Ref<Player::CollectableArmorFactory> collectableArmorFactory;
    Engine::Ref<CrimeManager> crimeManager;
    Engine::AssetRef<GameConfigAsset> gameConfig;

    // Switches off every behaviour module (each optional one where present); the taxi customer only with
    // includeTaxiStopper, the street rider only with includeStreetVehicleModule and while not riding.
    void DisableAllModules(bool includeStreetVehicleModule, bool includeTaxiStopper);
    // Everything off, then the one module on.
    void SwitchTo(AIModuleKind kind);
    // The module that runs, or None.
    AIModuleKind RunningModule() const;
    // What the pedestrian knows this frame, as the transition table reads it.
    AISituation Situation();
    // The player's monitor, through the player model (the character can be exchanged).
    Player::PlayerMonitor* PlayerMonitor();

    // A recycled pedestrian: every module off (a spawner enables one), a civilian's temperament drawn again, a
    // non-civilian's gun drawn from its guns.
    void ResetStates() override;

    // The body's events.
    void OnRagdolled(bool ragdolled);
    void OnStandUpDone();
    void BeforeVehicleControllerStart();
    void AfterVehicleControllerStop();
    void OnKickOutDriver();
    void OnLooseBicycle();
    void OnDie();

    void Awake() override;
    void Update() override;

protected:
    void OnDestroy() override;

private:
    Engine::Behaviour* Module(AIModuleKind kind) const;
    bool AnyDriverRunning() const;
    bool Burning() const;
    void ApplyServiceRule(AIModuleKind kind);
    // Gives up a customer whose taxi is gone, fails its job, and lets one whose job is over walk on.
    void FollowTaxiJob();
    void SetAgentEnabled(bool value);
    void SetScannerEnabled(bool value);
    void DropLoot();

    int ragdolledToken = 0;
    int standUpToken = 0;
    struct DriverTokens {
        Engine::Ref<Vehicles::AbstractVehicleDriver> driver;
        int beforeRun = 0;
        int afterStop = 0;
        int kickOut = 0;
    };
    std::vector<DriverTokens> driverTokens;
    int dieToken = 0;
    int looseVehicleToken = 0;
};

}  // namespace App::AI
