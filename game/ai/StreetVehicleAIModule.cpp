/*
 * Switches a pedestrian between riding its bicycle or gyroboard and walking back to it. While the
 * driver runs, Update hands over to Ride; otherwise it walks to the vehicle and lets GetBackOn
 * decide when to mount. The drivers' events turn the navigation agent off for the ride and on
 * again after it, which holds only between OnEnable, which subscribes, and OnDisable, which
 * unsubscribes. Update refreshes the vehicle's health and type before the other steps use them.
 */
#include "game/ai/StreetVehicleAIModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/AIScanner.h"
#include "game/ai/AITemperament.h"
#include "game/ai/AITransitions.h"
#include "game/ai/CrimeManager.h"
#include "game/ai/NavmeshWalker.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/DamageTypes.h"
#include "game/core/Health.h"
#include "game/core/ServiceLocator.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/player/PlayerModel.h"
#include "game/player/RagdollHelper.h"
#include "game/vehicles/BicycleDriver.h"
#include "game/vehicles/GyroboardDriver.h"
#include "game/vehicles/IFollowingVehicle.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/bicycle/StreetVehicleModesHelper.h"

namespace App::AI {

using Vehicles::Bicycle::StreetVehicleMode;

// The first lookups start from the module itself, the later ones from the character's root.
// Without a root both drivers stay unset, and Update then stops at its driver check.
void StreetVehicleAIModule::Awake() {
    walker.Reset(GetComponentSafe<NavmeshWalker>(*this));
    transitions.Reset(GetComponentSafe<AITransitions>(*this));
    scanner.Reset(GetComponentSafe<AIScanner>(*this));
    crimeManager.Reset(ServiceLocator::Get<CrimeManager>());
    player = ServiceLocator::GetPlayerModel();
    Engine::Transform* root = ComponentsRoot();
    if (!root) return;
    Engine::GameObject& character = root->GetGameObject();
    agent.Reset(GetComponentSafe<Engine::NavMeshAgent>(character));
    _body.Reset(GetComponentSafe<Engine::Rigidbody>(character));
    animatorHandler.Reset(GetComponentSafe<Player::PlayerAnimatorHandler>(character));
    health.Reset(GetComponentSafe<Health>(character));
    bicycleDriver.Reset(GetComponentSafe<Vehicles::BicycleDriver>(character));
    gyroboardDriver.Reset(GetComponentSafe<Vehicles::GyroboardDriver>(character));
    ragdollHelper.Reset(GetComponentSafe<Player::RagdollHelper>(character));
}

// Both drivers are subscribed to, whichever vehicle is owned, because the vehicle's type is
// settled only later, in Update. A slot that still holds a driver is skipped, so a second call
// does not subscribe twice.
void StreetVehicleAIModule::OnEnable() {
    Vehicles::AbstractVehicleDriver* drivers[2] = {bicycleDriver.Get(), gyroboardDriver.Get()};
    for (int i = 0; i < 2; ++i) {
        Vehicles::AbstractVehicleDriver* d = drivers[i];
        if (!d || tokens[i].driver) continue;
        tokens[i] = {Engine::Ref<Vehicles::AbstractVehicleDriver>(d),
                     d->BeforeRun.Subscribe(this, [this] { BeforeVehicleControllerStart(); }),
                     d->AfterStop.Subscribe(this, [this] { AfterVehicleControllerStop(); })};
    }
}

void StreetVehicleAIModule::OnDisable() {
    for (DriverTokens& t : tokens) {
        if (Vehicles::AbstractVehicleDriver* d = t.driver.Get()) {
            d->BeforeRun.Unsubscribe(t.beforeRun);
            d->AfterStop.Unsubscribe(t.afterStop);
        }
        // Cleared even if the driver is gone, so that the next OnEnable can fill the slot again.
        t = DriverTokens();
    }
    if (NavmeshWalker* w = walker.Get()) w->Stop();
    // A vehicle given up lies in everyone's way again.
    if (Vehicles::VehicleComponents* vehicle = myVehicle.Get()) {
        const auto* modes = vehicle->streetVehicleModesHelper.Get();
        // A vehicle in AI mode is left as it is; one without a modes helper gets its obstacle back
        // like any other.
        if (!(modes && modes->Mode() == StreetVehicleMode::AI)) SetObstacle(*vehicle, true);
    }
}

// Changes the obstacle only when its state differs, so Update can call this every frame while the
// owner walks back. A vehicle without an obstacle is passed over.
void StreetVehicleAIModule::SetObstacle(Vehicles::VehicleComponents& vehicle, bool value) {
    auto* obstacle = vehicle.GetComponent<Engine::NavMeshObstacle>();
    if (obstacle && obstacle->IsEnabled() != value) obstacle->SetEnabled(value);
}

void StreetVehicleAIModule::BeforeVehicleControllerStart() {
    if (Engine::NavMeshAgent* a = agent.Get()) a->SetEnabled(false);
}

void StreetVehicleAIModule::AfterVehicleControllerStop() {
    if (Engine::NavMeshAgent* a = agent.Get()) a->SetEnabled(true);
}

// Any type other than Gyroboard falls to the bicycle driver. The result is null when the character
// lacks the driver in question.
Vehicles::AbstractVehicleDriver* StreetVehicleAIModule::Driver() const {
    if (myVehicleType == Vehicles::VehicleType::Gyroboard) return gyroboardDriver.Get();
    return bicycleDriver.Get();
}

// True for a policeman while the player has at least one star and the scanner has a track to the
// player. A missing arbiter, crime manager or scanner counts as no chase.
bool StreetVehicleAIModule::Chase() const {
    const AITransitions* arbiter = transitions.Get();
    const CrimeManager* crime = crimeManager.Get();
    const AIScanner* eyes = scanner.Get();
    return arbiter && arbiter->temperament == AITemperament::Policeman && crime && crime->StarCount() > 0 && eyes &&
           eyes->HasTrackToPlayer;
}

// Asks the animator rather than the driver: Ride is entered as soon as the driver runs, and needs
// this as well before it lets the rider off.
bool StreetVehicleAIModule::Seated() const {
    const Player::PlayerAnimatorHandler* animator = animatorHandler.Get();
    return animator && (animator->UseBicycle() || animator->UseGyroboard());
}

bool StreetVehicleAIModule::Ragdolled() const {
    const Player::RagdollHelper* ragdoll = ragdollHelper.Get();
    return ragdoll && ragdoll->Ragdolled();
}

void StreetVehicleAIModule::WalkTo(Engine::Transform* target) {
    NavmeshWalker* w = walker.Get();
    if (!w || !target) return;
    // The commander is compared too: if another module sent the walker to the same target, the
    // order is given again in this module's name.
    if (w->TargetTransform() == target && w->commander.Get() == this) return;
    w->FollowTransform(this, target, NavmeshWalkerSpeed::Walk, -1.0f);
}

void StreetVehicleAIModule::Update() {
    Vehicles::VehicleComponents* vehicle = myVehicle.Get();
    if (!vehicle) {
        // Switched off before the event is raised, so a handler finds the module already disabled.
        SetEnabled(false);
        OnLooseVehicle.Invoke();
        return;
    }
    // Comparing the owning objects notices a vehicle swapped for another, and health and type then
    // change together. For a vehicle without Health the lookup is repeated on each Update, and the
    // health checks treat it as not hit.
    if (myVehicleHealth.Get() == nullptr || &myVehicleHealth->GetGameObject() != &vehicle->GetGameObject()) {
        myVehicleHealth.Reset(vehicle->GetComponent<Health>());
        myVehicleType = vehicle->type;
    }
    Vehicles::AbstractVehicleDriver* driver = Driver();
    if (!driver) return;
    const bool chase = Chase();
    if (driver->running) {
        Ride(*driver, *vehicle, chase);
        return;
    }
    // Back to the vehicle: to where it lies, or to its handle once it stands.
    const Vehicles::Bicycle::StreetVehicleModesHelper* modes = vehicle->streetVehicleModesHelper.Get();
    const bool lying = modes && modes->Mode() == StreetVehicleMode::Free;
    // The owner's own vehicle must not push it away as it comes back for it.
    SetObstacle(*vehicle, false);
    // A standing vehicle without a handle gives null, which WalkTo ignores, leaving the walker's
    // last order in place.
    WalkTo(lying ? &vehicle->GetTransform() : vehicle->handleTrigger.Get());
    GetBackOn(*driver, *vehicle);
}

// Either gets the rider off or passes the chase on to the vehicle. An officer chasing at 20 m
// keeps following; at 12 m, within CatchDistance, it gets off. For anyone not chasing, only a hit
// on the vehicle counts.
void StreetVehicleAIModule::Ride(Vehicles::AbstractVehicleDriver& driver, Vehicles::VehicleComponents& vehicle,
                                 bool chase) {
    const Engine::Transform* root = ComponentsRoot();
    const Engine::Transform* target = player ? player->RootTransform.Get() : nullptr;
    const bool caught =
        chase && root && target && Engine::Math::Distance(root->Position(), target->Position()) <= CatchDistance;
    const Health* vehicleHealth = myVehicleHealth.Get();
    const bool hit = vehicleHealth && vehicleHealth->AttackedRecently(HitGetOffTime);
    // The hit stays recent for HitGetOffTime seconds, so a blow landing before the rider is seated
    // still gets it off if it sits down within that time.
    if ((caught || hit) && Seated()) {
        driver.Stop();
        // Hurt by nobody, yet shot at: the arbiter's flight or fight takes over once off.
        if (Health* own = health.Get()) own->ApplyDamage(GetOffDamage, DamageTypes::Shot, nullptr);
        return;
    }
    Vehicles::IFollowingVehicle* follower = vehicle.GetFollowingVehicle();
    // Set only on a change, in both directions: the vehicle also stops following once the chase is
    // over.
    if (follower && follower->FollowingPlayer() != chase) follower->SetFollowingPlayer(chase);
}

// Called on each Update while the owner is off the vehicle, and does one step when its conditions
// hold: stand the vehicle up, then, after the delay, get on.
void StreetVehicleAIModule::GetBackOn(Vehicles::AbstractVehicleDriver& driver, Vehicles::VehicleComponents& vehicle) {
    const Health* vehicleHealth = myVehicleHealth.Get();
    const Health* own = health.Get();
    // A recent hit on either one holds back standing the vehicle up as well as mounting.
    if ((vehicleHealth && vehicleHealth->AttackedRecently(RecoverTime)) || (own && own->AttackedRecently(RecoverTime)))
        return;
    Vehicles::Bicycle::StreetVehicleModesHelper* modes = vehicle.streetVehicleModesHelper.Get();
    if (!modes) return;
    const bool down = Ragdolled();
    if (!down && modes->Mode() == StreetVehicleMode::Free &&
        Engine::Math::Distance(GetTransform().Position(), vehicle.GetTransform().Position()) <= StandUpDistance) {
        modes->SetEmptyStanding();
        // Starts the wait that the check below reads, so a vehicle stood up in this call is
        // mounted in a later Update, GetInDelay seconds on at the earliest.
        getInVehicleTimer.Run(GetInDelay);
    }
    // A vehicle in Player mode needs no wait; a lying one is not mountable until it has been stood
    // up.
    const bool mountable = modes->Mode() == StreetVehicleMode::Player ||
                           (modes->Mode() == StreetVehicleMode::EmptyStanding && !getInVehicleTimer.InProgress());
    if (!mountable || down || !driver.Runnable(false) || !vehicle.OpenableVelocity()) return;
    // Ends the walk before the driver takes over, so no walking order is left behind for the ride.
    if (NavmeshWalker* w = walker.Get()) w->Stop();
    driver.Run(false, false, false);
}

}  // namespace App::AI
