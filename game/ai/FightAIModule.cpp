/*
 * Makes a character chase and fight the player, deciding anew in each Update between two ways.
 * While the player sits in a vehicle, PullOut runs to its handle, waits at the door and boards to
 * throw the player out; otherwise FightOnFoot closes in and fights. Both steer the same walker and
 * share openDoorsTimer, so each has to set the walker's target again after the other has used it.
 * OnEnable and OnDisable frame the fight by changing and restoring the agent's avoidance.
 */
#include "game/ai/FightAIModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ai/NavmeshWalker.h"
#include "game/core/AttackZone.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/ServiceLocator.h"
#include "game/player/FightController.h"
#include "game/player/PlayerModel.h"
#include "game/player/VehicleHandleSensor.h"
#include "game/vehicles/BicycleDriver.h"
#include "game/vehicles/BikeDriver.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/GyroboardDriver.h"

namespace App::AI {

void FightAIModule::Awake() {
    walker.Reset(GetComponentSafe<NavmeshWalker>(*this));
    Engine::Transform* root = ComponentsRoot();
    // Without a root the walker is the only reference filled, and the later methods test each of
    // the others before use.
    if (!root) return;
    Engine::GameObject& body = root->GetGameObject();
    agent.Reset(GetComponentSafe<Engine::NavMeshAgent>(body));
    fightController.Reset(GetComponentSafe<Player::FightController>(body));
    carDriver.Reset(GetComponentSafe<Vehicles::CarDriver>(body));
    bikeDriver.Reset(GetComponentSafe<Vehicles::BikeDriver>(body));
    bicycleDriver.Reset(GetComponentSafe<Vehicles::BicycleDriver>(body));
    gyroboardDriver.Reset(GetComponentSafe<Vehicles::GyroboardDriver>(body));
    // The zone is switched off while no fight is on, so it is looked for among the inactive children too.
    attackZone.Reset(GetComponentInChildrenSafe<AttackZone>(body, true));
    vehicleHandleSensor.Reset(GetComponentInChildrenSafe<Player::VehicleHandleSensor>(body, true));
}

// Looked up at each use and not stored, so a change of the player's character is followed.
Engine::GameObject* FightAIModule::PlayerObject() const {
    const std::shared_ptr<Player::PlayerModel> model = ServiceLocator::GetPlayerModel();
    return model ? model->CharacterObject.Get() : nullptr;
}

void FightAIModule::OnEnable() {
    // The crowd keeps its members apart by a few metres, the player's body among them: a fighter has to come to
    // arm's length, so it stops keeping its distance while the fight lasts.
    if (Engine::NavMeshAgent* a = agent.Get()) {
        // The old setting is remembered so that OnDisable can put back what was there, whether it
        // was on or off.
        keptApart = a->obstacleAvoidance;
        a->obstacleAvoidance = false;
    }
    NavmeshWalker* w = walker.Get();
    if (Engine::GameObject* player = PlayerObject(); w && player)
        w->FollowTransform(this, &player->GetTransform(), NavmeshWalkerSpeed::Run, 0.0f);
}

void FightAIModule::OnDisable() {
    if (Engine::NavMeshAgent* a = agent.Get()) a->obstacleAvoidance = keptApart;
    if (NavmeshWalker* w = walker.Get()) w->Stop();
    if (Player::FightController* fight = fightController.Get()) fight->Stop();
}

// Pairs the player's occupied driver with this character's driver of the same kind. An empty pair
// means the player is on foot; a pair whose own driver is null means this character lacks that
// kind, and PullOut then does nothing.
FightAIModule::DriverPair FightAIModule::SeatedPlayerPair(Engine::GameObject& player) const {
    auto seated = [](Vehicles::AbstractVehicleDriver* d) { return d && d->SittingInVehicle(); };
    auto* playerBicycle = player.GetComponent<Vehicles::BicycleDriver>();
    auto* playerCar = player.GetComponent<Vehicles::CarDriver>();
    auto* playerBike = player.GetComponent<Vehicles::BikeDriver>();
    auto* playerGyroboard = player.GetComponent<Vehicles::GyroboardDriver>();
    if (!seated(playerBicycle) && !seated(playerCar) && !seated(playerBike) && !seated(playerGyroboard)) return {};
    // First match in this order; the gyroboard otherwise.
    if (seated(playerBicycle)) return {bicycleDriver.Get(), playerBicycle, true};
    if (seated(playerCar)) return {carDriver.Get(), playerCar, false};
    if (seated(playerBike)) return {bikeDriver.Get(), playerBike, false};
    return {gyroboardDriver.Get(), playerGyroboard, true};
}

void FightAIModule::Update() {
    Engine::GameObject* player = PlayerObject();
    if (!player) return;
    const DriverPair pair = SeatedPlayerPair(*player);
    if (pair.player) PullOut(pair);
    else FightOnFoot(*player);
}

void FightAIModule::PullOut(const DriverPair& pair) {
    // Already getting on to throw the player out.
    if (!pair.own || pair.own->running) return;
    Vehicles::VehicleComponents* vehicle = pair.player->Vehicle();
    Engine::Transform* handle = vehicle ? vehicle->handleTrigger.Get() : nullptr;
    if (!handle) return;
    NavmeshWalker* w = walker.Get();
    // The target is compared first, so the walker and the sensor are given the handle when it
    // changes and not on every frame.
    if (w && w->TargetTransform() != handle) w->FollowTransform(this, handle, NavmeshWalkerSpeed::Run, 0.0f);
    Player::VehicleHandleSensor* sensor = vehicleHandleSensor.Get();
    if (sensor && sensor->GetTargetHandle() != handle) sensor->SetTargetHandle(handle);

    // The wait must be unbroken: if either check fails for one frame, the timer stops and the full
    // delay starts again at the next good frame.
    if (!AtOpenableDoor(*pair.own, *vehicle)) {
        openDoorsTimer.Stop();
        return;
    }
    // The first frame at the door finds the timer neither done nor running and starts it, the
    // frames after that just wait, and the frame that finds it done boards. Asking Done first
    // keeps a finished timer from being started over.
    if (openDoorsTimer.Done()) {
        // Walking and fighting are stopped before boarding begins, so neither goes on during it.
        if (w) w->Stop();
        if (Player::FightController* fight = fightController.Get()) fight->Stop();
        pair.own->Run(true, true, false);
        openDoorsTimer.Stop();
    } else if (!openDoorsTimer.Running()) {
        openDoorsTimer.Run(pair.twoWheels ? OpenDoorsDelayTwoWheels : OpenDoorsDelay);
    }
}

bool FightAIModule::AtOpenableDoor(const Vehicles::AbstractVehicleDriver& own,
                                   const Vehicles::VehicleComponents& vehicle) {
    return own.Runnable(true) && vehicle.OpenableVelocity();
}

void FightAIModule::FightOnFoot(Engine::GameObject& player) {
    // A wait begun at a vehicle does not carry over: if the player gets out and back in, the delay
    // starts from the beginning.
    openDoorsTimer.Stop();
    const AttackZone* zone = attackZone.Get();
    const bool in = zone && zone->IsIn();
    Player::FightController* fight = fightController.Get();
    NavmeshWalker* w = walker.Get();
    Engine::Transform& target = player.GetTransform();
    if (in) {
        if (fight) fight->Run();
        // Inside the zone the character stands still and turns to the player.
        if (w) w->Stop();
        if (Engine::Transform* root = ComponentsRoot()) {
            Engine::Vec3 at = target.Position();
            // Levelling the point to the root's height turns the body without tilting it: from (0,
            // 1, 0), a player at (2, 5, 0) is faced as (2, 1, 0). If the player is straight above
            // or below, no direction is left and the turn is skipped.
            at.y = root->Position().y;
            if (glm::length(at - root->Position()) > 1e-3f) root->LookAt(at);
        }
    } else if (w && w->TargetTransform() != &target) {
        // Needed after a chase to a vehicle handle, when the walker's target is still that handle
        // and not the player.
        w->FollowTransform(this, &target, NavmeshWalkerSpeed::Run, 0.0f);
    }
    // Called in and out of the zone alike, so the controller also learns when the player has left
    // it.
    if (fight) fight->Control(in);
}

}  // namespace App::AI
