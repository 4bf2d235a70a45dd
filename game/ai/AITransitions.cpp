/*
 * Turns the facts of each frame and the body's events into one enabled behaviour module. Awake
 * gathers the modules from this object and the body parts from its parent, then subscribes to the
 * body's events. Update takes a snapshot with Situation, drops out early for the states that
 * outrank the table, and otherwise carries out what AITransitionTable::Decide returns. The event
 * handlers switch modules as well, between those frames. No variable records the current
 * behaviour: the modules' own enabled flags are the state, so switching goes through
 * DisableAllModules or SwitchTo wherever one behaviour must replace another.
 */
#include "game/ai/AITransitions.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ai/AIScanner.h"
#include "game/ai/AggressionTracker.h"
#include "game/ai/BurningAIModule.h"
#include "game/ai/CrimeManager.h"
#include "game/ai/FightAIModule.h"
#include "game/ai/FleeAIModule.h"
#include "game/ai/FreeWalkAIModule.h"
#include "game/ai/NavmeshWalker.h"
#include "game/ai/PoliceAIModule.h"
#include "game/ai/PopulationReport.h"
#include "game/ai/RescuerAIModule.h"
#include "game/ai/ShotAIModule.h"
#include "game/ai/StreetVehicleAIModule.h"
#include "game/ai/TaxiStopperAIModule.h"
#include "game/core/AttackZone.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/ConfigContainer.h"
#include "game/core/Health.h"
#include "game/core/ServiceLocator.h"
#include "game/levels/MissionManager.h"
#include "game/player/CollectableArmorFactory.h"
#include "game/player/CollectableMoney.h"
#include "game/player/CollectableMoneyFactory.h"
#include "game/player/HealBoxFactory.h"
#include "game/player/PlayerModel.h"
#include "game/player/PlayerMonitor.h"
#include "game/player/RagdollHelper.h"
#include "game/vehicles/BicycleDriver.h"
#include "game/vehicles/BikeDriver.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/GyroboardDriver.h"
#include "game/weapons/CollectableGunLoadFactory.h"
#include "game/weapons/HumanFireManager.h"
#include "game/weapons/ShotController.h"

namespace App::AI {

namespace {
// An empty reference is skipped, so callers can switch a module that this character lacks without
// checking first.
template <class T>
void Switch(const Engine::Ref<T>& module, bool value) {
    if (T* m = module.Get()) m->SetEnabled(value);
}
// A missing module counts as not running.
template <class T>
bool Enabled(const Engine::Ref<T>& module) {
    const T* m = module.Get();
    return m && m->IsEnabled();
}
bool DriverRunning(const Vehicles::AbstractVehicleDriver* driver) { return driver && driver->running; }
}  // namespace

void AITransitions::Awake() {
    freeWalkAIModule.Reset(GetComponentSafe<FreeWalkAIModule>(*this));
    fleeAIModule.Reset(GetComponentSafe<FleeAIModule>(*this));
    burningAIModule.Reset(GetComponent<BurningAIModule>());
    fightAIModule.Reset(GetComponentSafe<FightAIModule>(*this));
    shotAIModule.Reset(GetComponentSafe<ShotAIModule>(*this));
    policeAIModule.Reset(GetComponent<PoliceAIModule>());
    rescuerAIModule.Reset(GetComponent<RescuerAIModule>());
    taxiStopperAIModule.Reset(GetComponent<TaxiStopperAIModule>());
    streetVehicleAIModule.Reset(GetComponent<StreetVehicleAIModule>());
    walker.Reset(GetComponentSafe<NavmeshWalker>(*this));
    scanner.Reset(GetComponentSafe<AIScanner>(*this));
    aggressionTracker.Reset(GetComponentSafe<AggressionTracker>(*this));

    // The body parts sit on the parent, not on this object. Without a parent their references stay
    // empty, and the null checks in the other methods then skip the steps that need them.
    if (Engine::Transform* root = ComponentsRoot()) {
        Engine::GameObject& body = root->GetGameObject();
        carDriver.Reset(GetComponentSafe<Vehicles::CarDriver>(body));
        bikeDriver.Reset(GetComponentSafe<Vehicles::BikeDriver>(body));
        bicycleDriver.Reset(GetComponentSafe<Vehicles::BicycleDriver>(body));
        gyroboardDriver.Reset(GetComponentSafe<Vehicles::GyroboardDriver>(body));
        shotController.Reset(GetComponentSafe<Weapons::ShotController>(body));
        health.Reset(GetComponentSafe<Health>(body));
        fireManager.Reset(body.GetComponent<Player::SkeletonEffect::HumanFireManager>());
        ragdollHelper.Reset(GetComponentSafe<Player::RagdollHelper>(body));
        agent.Reset(GetComponentSafe<Engine::NavMeshAgent>(body));
        // Off between fights, so looked for among the inactive children too.
        attackZone.Reset(GetComponentInChildrenSafe<AttackZone>(body, true));
    } else {
        Engine::Log::Error("AITransitions on '" + Name() + "' has no character to drive: it belongs on a child of it.");
    }

    collectableGunLoadFactory.Reset(ServiceLocator::Get<Weapons::CollectableGunLoadFactory>());
    healBoxFactory.Reset(ServiceLocator::Get<Player::HealBoxFactory>());
    collectableMoneyFactory.Reset(ServiceLocator::Get<Player::CollectableMoneyFactory>());
    collectableArmorFactory.Reset(ServiceLocator::Get<Player::CollectableArmorFactory>());
    crimeManager.Reset(ServiceLocator::Get<CrimeManager>());
    if (ConfigContainer* config = ServiceLocator::Get<ConfigContainer>()) gameConfig = config->gameConfig;

    if (Player::RagdollHelper* ragdoll = ragdollHelper.Get()) {
        ragdolledToken = ragdoll->OnRaggdolled.Subscribe(this, [this](bool down) { OnRagdolled(down); });
        standUpToken = ragdoll->OnStandUpDone.Subscribe(this, [this] { OnStandUpDone(); });
    }
    // Only the car and the motorbike report getting on and off here. The end of a ride on a street
    // vehicle arrives through OnLooseVehicle instead. The casts give both pointers one type, which
    // the braced list needs.
    for (Vehicles::AbstractVehicleDriver* driver : {static_cast<Vehicles::AbstractVehicleDriver*>(carDriver.Get()),
                                                     static_cast<Vehicles::AbstractVehicleDriver*>(bikeDriver.Get())}) {
        if (!driver) continue;
        // The tokens are stored beside the driver they came from, so that OnDestroy unsubscribes
        // each one from the right object.
        driverTokens.push_back({Engine::Ref<Vehicles::AbstractVehicleDriver>(driver),
                                driver->BeforeRun.Subscribe(this, [this] { BeforeVehicleControllerStart(); }),
                                driver->AfterStop.Subscribe(this, [this] { AfterVehicleControllerStop(); }),
                                driver->OnKickOutDriver.Subscribe(this, [this] { OnKickOutDriver(); })});
    }
    if (Health* h = health.Get()) dieToken = h->OnDie.Subscribe(this, [this] { OnDie(); });
    if (StreetVehicleAIModule* rider = streetVehicleAIModule.Get())
        looseVehicleToken = rider->OnLooseVehicle.Subscribe(this, [this] { OnLooseBicycle(); });

    Engine::RunReport::AddSection(GetWorld(), PopulationReport::SectionName, &PopulationReport::Build);
}

// The subscribed lambdas capture this object, so they are taken off every source that can still be
// reached before it goes away.
void AITransitions::OnDestroy() {
    if (Player::RagdollHelper* ragdoll = ragdollHelper.Get()) {
        ragdoll->OnRaggdolled.Unsubscribe(ragdolledToken);
        ragdoll->OnStandUpDone.Unsubscribe(standUpToken);
    }
    for (const DriverTokens& tokens : driverTokens)
        if (Vehicles::AbstractVehicleDriver* driver = tokens.driver.Get()) {
            driver->BeforeRun.Unsubscribe(tokens.beforeRun);
            driver->AfterStop.Unsubscribe(tokens.afterStop);
            driver->OnKickOutDriver.Unsubscribe(tokens.kickOut);
        }
    if (Health* h = health.Get()) h->OnDie.Unsubscribe(dieToken);
    if (StreetVehicleAIModule* rider = streetVehicleAIModule.Get()) rider->OnLooseVehicle.Unsubscribe(looseVehicleToken);
}

Player::PlayerMonitor* AITransitions::PlayerMonitor() {
    const std::shared_ptr<Player::PlayerModel> model = ServiceLocator::GetPlayerModel();
    return model ? model->PlayerMonitor.Get() : nullptr;
}

// Gives null both for None and for a module the character does not have; callers must check.
Engine::Behaviour* AITransitions::Module(AIModuleKind kind) const {
    switch (kind) {
        case AIModuleKind::FreeWalk: return freeWalkAIModule.Get();
        case AIModuleKind::Flee: return fleeAIModule.Get();
        case AIModuleKind::Burning: return burningAIModule.Get();
        case AIModuleKind::Fight: return fightAIModule.Get();
        case AIModuleKind::Shot: return shotAIModule.Get();
        case AIModuleKind::TaxiStopper: return taxiStopperAIModule.Get();
        case AIModuleKind::StreetVehicle: return streetVehicleAIModule.Get();
        case AIModuleKind::Rescuer: return rescuerAIModule.Get();
        case AIModuleKind::Police: return policeAIModule.Get();
        case AIModuleKind::None: break;
    }
    return nullptr;
}

// The first enabled module in this fixed order wins, so if free walk and the street vehicle module
// were both on, free walk would be reported.
AIModuleKind AITransitions::RunningModule() const {
    for (AIModuleKind kind : {AIModuleKind::FreeWalk, AIModuleKind::Flee, AIModuleKind::Burning, AIModuleKind::Fight,
                              AIModuleKind::Shot, AIModuleKind::TaxiStopper, AIModuleKind::StreetVehicle,
                              AIModuleKind::Rescuer, AIModuleKind::Police})
        if (const Engine::Behaviour* m = Module(kind); m && m->IsEnabled()) return kind;
    return AIModuleKind::None;
}

bool AITransitions::AnyDriverRunning() const {
    return DriverRunning(carDriver.Get()) || DriverRunning(bikeDriver.Get()) || DriverRunning(bicycleDriver.Get()) ||
           DriverRunning(gyroboardDriver.Get());
}

// The two flags let a behaviour survive an event that is part of it: OnRagdolled keeps the street
// vehicle module, and BeforeVehicleControllerStart keeps the taxi customer, whose job goes on
// inside the car.
void AITransitions::DisableAllModules(bool includeStreetVehicleModule, bool includeTaxiStopper) {
    Switch(fleeAIModule, false);
    Switch(fightAIModule, false);
    Switch(shotAIModule, false);
    Switch(freeWalkAIModule, false);
    Switch(burningAIModule, false);
    Switch(rescuerAIModule, false);
    Switch(policeAIModule, false);
    if (includeTaxiStopper) Switch(taxiStopperAIModule, false);
    // A rider stays on the street vehicle's module while still on it.
    if (includeStreetVehicleModule && !DriverRunning(bicycleDriver.Get()) && !DriverRunning(gyroboardDriver.Get()))
        Switch(streetVehicleAIModule, false);
}

// For None, or for a kind the character lacks, the others still go off and nothing is switched on.
// Asking for the module that already runs turns it off and on again, so callers first check that a
// change is needed.
void AITransitions::SwitchTo(AIModuleKind kind) {
    DisableAllModules(true, true);
    if (Engine::Behaviour* m = Module(kind)) m->SetEnabled(true);
}

void AITransitions::SetAgentEnabled(bool value) { Switch(agent, value); }

// Update calls this each frame, so the scanner is touched only when the value really changes.
void AITransitions::SetScannerEnabled(bool value) {
    AIScanner* s = scanner.Get();
    if (s && s->IsEnabled() != value) s->SetEnabled(value);
}

bool AITransitions::Burning() const {
    const Player::SkeletonEffect::HumanFireManager* fire = fireManager.Get();
    return fire && fire->IsBurning();
}

// Every missing source falls back to the calm answer: no tracker means not attacked, no shot
// module means unarmed, no crime manager means not wanted, no scanner means no track.
AISituation AITransitions::Situation() {
    AISituation s;
    s.temperament = temperament;
    const float now = GetWorld().GetTime().Now();
    // A stamp of -1 means it never happened and must be tested apart: at time 20 the window starts
    // at 20 - 30 = -10, and -1 would pass as recent. At time 100 the window starts at 70, so a hit
    // at 75 counts and one at exactly 70 does not.
    auto recently = [now](float time) {
        return time != -1.0f && now - AITransitionTable::AggressionMemory < time;
    };
    if (const AggressionTracker* tracker = aggressionTracker.Get()) {
        s.aggressed = recently(tracker->lastAgressionTime);
        s.shotAt = recently(tracker->lastShotTime);
    }
    const ShotAIModule* shot = shotAIModule.Get();
    s.armed = shot && shot->gunType != GunType::Unknown;
    const CrimeManager* crime = crimeManager.Get();
    s.wanted = crime && crime->StarCount() > 0;
    const Player::PlayerMonitor* monitor = PlayerMonitor();
    const Engine::Transform* root = ComponentsRoot();
    // Without a player there is nobody to flee or fight.
    s.distance = monitor && root ? monitor->GetDistance(root->Position()) : std::numeric_limits<float>::infinity();
    s.playerSeated = monitor && monitor->SittingInVehicle();
    const AIScanner* eyes = scanner.Get();
    s.hasTrack = eyes && eyes->HasTrackToPlayer;
    s.fleeRunning = Enabled(fleeAIModule);
    s.fightRunning = Enabled(fightAIModule);
    s.shotRunning = Enabled(shotAIModule);
    s.streetVehicleRunning = Enabled(streetVehicleAIModule);
    return s;
}

void AITransitions::Update() {
    // Done ahead of the early returns below, so the zone also goes off for a character that has
    // died, fallen or got on a vehicle once its fight module is disabled.
    if (AttackZone* zone = attackZone.Get()) {
        Engine::GameObject& zoneObject = zone->GetGameObject();
        const bool fighting = Enabled(fightAIModule);
        if (zoneObject.ActiveSelf() != fighting) zoneObject.SetActive(fighting);
    }
    // Also ahead of the early returns: a customer already riding in the taxi, with a driver
    // running, must still notice that the job is over.
    FollowTaxiJob();

    Health* h = health.Get();
    if (h && h->Dead()) {
        SetScannerEnabled(false);
        return;
    }
    // One snapshot serves both the scanner and the table. The burning step in between changes only
    // the burning and free walk modules, and neither is part of the snapshot, so it still holds
    // when Decide reads it.
    const AISituation situation = Situation();
    // A disabled scanner keeps its last verdict.
    SetScannerEnabled(AITransitionTable::ScannerWanted(situation));

    // While down or getting up no module is chosen here; OnRagdolled has switched them off, and
    // OnStandUpDone brings walking back.
    if (const Player::RagdollHelper* ragdoll = ragdollHelper.Get(); ragdoll && (ragdoll->Ragdolled() || ragdoll->StandingUp()))
        return;
    if (AnyDriverRunning()) {
        // Fire throws a rider off (and a driver out).
        if (Burning())
            for (Vehicles::AbstractVehicleDriver* d :
                 {static_cast<Vehicles::AbstractVehicleDriver*>(carDriver.Get()),
                  static_cast<Vehicles::AbstractVehicleDriver*>(bikeDriver.Get()),
                  static_cast<Vehicles::AbstractVehicleDriver*>(bicycleDriver.Get()),
                  static_cast<Vehicles::AbstractVehicleDriver*>(gyroboardDriver.Get())})
                if (d) d->Stop();
        // The frame ends here even when the fire has just stopped the drivers. The burning module
        // gets its turn in a later frame, once no driver runs.
        return;
    }
    // A character without a burning module skips this whole step and goes on to the table even
    // while on fire.
    if (BurningAIModule* burning = burningAIModule.Get()) {
        const bool onFire = Burning();
        if (onFire && !burning->IsEnabled()) {
            SwitchTo(AIModuleKind::Burning);
            return;
        }
        // When the fire is out, walking is only the fallback: control runs on to the table, which
        // may pick flight or attack in this same frame.
        if (!onFire && burning->IsEnabled()) {
            burning->SetEnabled(false);
            Switch(freeWalkAIModule, true);
        }
        // Still on fire, so the table is not asked and cannot replace the burning module.
        if (burning->IsEnabled()) return;
    }

    const AIChoice choice = AITransitionTable::Decide(situation);
    // Passed on before any switch, so the scanner gets the new setting even in a frame that
    // returns right after changing module.
    if (AIScanner* eyes = scanner.Get(); eyes && eyes->TrackShootable != choice.trackShootable)
        eyes->SetTrackShootable(choice.trackShootable);
    if (choice.switchTo != AIModuleKind::None) {
        SwitchTo(choice.switchTo);
        return;
    }
    if (!choice.serviceDuty) return;
    // The rescuer's module is looked at first, so a character that had both would follow only the
    // rescuer's duty.
    if (rescuerAIModule) ApplyServiceRule(AIModuleKind::Rescuer);
    else if (policeAIModule) ApplyServiceRule(AIModuleKind::Police);
}

// A customer is let go in two cases: the taxi no longer exists, which also fails the mission, or
// the running mission is no longer the customer's own.
void AITransitions::FollowTaxiJob() {
    TaxiStopperAIModule* customer = taxiStopperAIModule.Get();
    if (!customer || !customer->IsEnabled()) return;
    auto* missions = ServiceLocator::Get<Missions::MissionManager>(false);
    if (!customer->carBody) {
        if (missions) missions->FinishMission(customer->missionKey, false);
        customer->SetEnabled(false);
        Switch(freeWalkAIModule, true);
    }
    // The enabled flag is read again because the step above may just have cleared it. A customer
    // with key 7 stays on only while mission 7 runs; a running key of 0 or 8, or no mission
    // manager at all, sends it walking.
    if (customer->IsEnabled() && !(missions && missions->missionKey >= 1 && missions->missionKey == customer->missionKey)) {
        customer->SetEnabled(false);
        Switch(freeWalkAIModule, true);
    }
}

// Duty means having a vehicle of one's own or a valid death target. Update calls this every frame
// that the table leaves free, so it acts only on a change: it ends a module whose duty is over,
// starts one whose duty has appeared, and otherwise leaves things alone.
void AITransitions::ApplyServiceRule(AIModuleKind kind) {
    Engine::Behaviour* module = nullptr;
    bool hasDuty = false;
    if (kind == AIModuleKind::Rescuer) {
        RescuerAIModule* rescuer = rescuerAIModule.Get();
        module = rescuer;
        hasDuty = rescuer && (rescuer->myVehicle || rescuer->DeathTarget.IsValid());
    } else if (kind == AIModuleKind::Police) {
        PoliceAIModule* police = policeAIModule.Get();
        module = police;
        hasDuty = police && (police->myVehicle || police->DeathTarget.IsValid());
    }
    if (!module) return;
    if (module->IsEnabled() && !hasDuty) {
        module->SetEnabled(false);
        Switch(freeWalkAIModule, true);
    }
    // A module that runs with duty is left as it is; going through SwitchTo would restart it each
    // frame.
    if (module->IsEnabled()) return;
    if (hasDuty) SwitchTo(kind);
}

// Going down takes the agent off along with the modules. Leaving the ragdoll only stops the
// walker, because the agent and the walking come back later, in OnStandUpDone.
void AITransitions::OnRagdolled(bool ragdolled) {
    if (ragdolled) {
        SetAgentEnabled(false);
        DisableAllModules(false, true);
    } else if (NavmeshWalker* w = walker.Get()) {
        w->Stop();
    }
}

// The agent comes back before any walking starts. A street rider whose module survived the fall
// keeps it and is not set walking.
void AITransitions::OnStandUpDone() {
    SetAgentEnabled(true);
    if (!Enabled(streetVehicleAIModule)) Switch(freeWalkAIModule, true);
}

// The scanner is switched off here at once, but Update still runs during the ride and switches it
// on again if the table wants it.
void AITransitions::BeforeVehicleControllerStart() {
    SetAgentEnabled(false);
    DisableAllModules(true, false);
    SetScannerEnabled(false);
}

void AITransitions::AfterVehicleControllerStop() {
    // A customer out of the taxi before the destination won the job has lost it.
    if (const TaxiStopperAIModule* customer = taxiStopperAIModule.Get(); customer && customer->IsEnabled())
        if (auto* missions = ServiceLocator::Get<Missions::MissionManager>(false))
            missions->FinishMission(customer->missionKey, false);
    SetAgentEnabled(true);
    // This must follow the customer check above, which reads the enabled flag that this call
    // clears. Walking is switched on last, or it would be switched off again here.
    DisableAllModules(true, true);
    Switch(freeWalkAIModule, true);
}

void AITransitions::OnKickOutDriver() {
    if (temperament != AITemperament::Policeman) return;
    if (CrimeManager* crime = crimeManager.Get()) crime->SetBusted(true);
}

// Awake subscribes to neither the bicycle driver nor the gyroboard driver, so this event is what
// puts such a rider back to walking.
void AITransitions::OnLooseBicycle() { Switch(freeWalkAIModule, true); }

// A gun type of Unknown means unarmed, and an unarmed character drops nothing, not even money.
void AITransitions::OnDie() {
    const ShotAIModule* shot = shotAIModule.Get();
    if (!shot || shot->gunType == GunType::Unknown) return;
    DropLoot();
}

// Relies on OnDie having found a shot module, since the gun's type is read from it without another
// check.
void AITransitions::DropLoot() {
    const Engine::Transform* root = ComponentsRoot();
    if (!root) return;
    const Engine::Vec3 at = root->Position();
    Engine::Random& random = GetWorld().GetRandom();
    auto draw = [&random] { return random.Range(0.0f, 100.0f); };
    if (draw() <= GunLoadChance)
        if (Weapons::CollectableGunLoadFactory* factory = collectableGunLoadFactory.Get())
            if (Engine::GameObject* load = factory->Create(shotAIModule->gunType))
                load->GetTransform().SetPosition(at + Engine::Vec3(-LootOffset, 0.0f, 0.0f));
    const GameConfigAsset* config = gameConfig.Get();
    if (config && draw() <= static_cast<float>(config->killMoneyPercentage))
        if (Player::CollectableMoneyFactory* factory = collectableMoneyFactory.Get()) {
            // The upper end of an integer range is left out, hence the + 1: with limits of 5 and
            // 10 the call is Range(5, 11) and gives 5 to 10.
            const int value = random.Range(config->minKillMoney, config->maxKillMoney + 1);
            if (Player::CollectableMoney* money = factory->Create(value))
                money->GetTransform().SetPosition(at + Engine::Vec3(LootOffset, 0.0f, 0.0f));
        }
    // One draw decides between the two boxes, so at most one appears: 20 gives a heal box, 30 an
    // armour, 60 nothing. Armour therefore takes only the band above 25 up to 40. A missing heal
    // box factory does not pass its share on to armour.
    const float r = draw();
    Engine::GameObject* box = nullptr;
    if (r <= HealBoxChance) {
        if (Player::HealBoxFactory* factory = healBoxFactory.Get()) box = factory->Create();
    } else if (r <= ArmorChance) {
        if (Player::CollectableArmorFactory* factory = collectableArmorFactory.Get()) box = factory->Create();
    }
    if (box) box->GetTransform().SetPosition(at);
}

void AITransitions::ResetStates() {
    DisableAllModules(true, true);
    // DisableAllModules spares a rider whose bicycle or gyroboard still runs. A recycled character
    // must not keep that module, so it is switched off here whatever the driver says.
    Switch(streetVehicleAIModule, false);
    Engine::Random& random = GetWorld().GetRandom();
    if (civil) {
        // The range gives 0 or 1, an even chance of either temperament. A civilian returns here,
        // so its gun type is left untouched.
        temperament = random.Range(0, 2) == 0 ? AITemperament::Fearful : AITemperament::Brave;
        return;
    }
    ShotAIModule* shot = shotAIModule.Get();
    if (!shot) return;
    const Weapons::ShotController* guns = shotController.Get();
    // A named empty list gives the reference below something to bind to that lives as long as the
    // method, so having no controller and having no guns share one path.
    const std::vector<GunType> none;
    const std::vector<GunType>& kinds = guns ? guns->GunTypes() : none;
    // With three guns the index runs from 0 to 2. An empty list gives Unknown, which Situation and
    // OnDie both read as unarmed.
    shot->gunType = kinds.empty() ? GunType::Unknown : kinds[static_cast<size_t>(random.Range(0, static_cast<int>(kinds.size())))];
}

}  // namespace App::AI
