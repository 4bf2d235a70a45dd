/*
 * Hands the turret and the water cannon to the player while the truck's AIVehicle has the status
 * Player, and takes them back once when that ends. Awake finds the parts; FixedUpdate then
 * compares the status with the turret's state, which doubles as the memory of who had control.
 */
#include "game/vehicles/firetruck/PlayerFiretruckControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/firetruck/Cannon.h"
#include "game/vehicles/firetruck/TankTowerControl.h"
#include "game/vehicles/traffic/AIVehicle.h"

namespace App::Vehicles {

void PlayerFiretruckControl::Awake() {
    ai.Reset(GetComponentSafe<AIVehicle>(*this));
    towerControl.Reset(GetComponentInChildrenSafe<TankTowerControl>(GetGameObject(), true));
    cannon.Reset(GetComponentInChildrenSafe<Cannon>(GetGameObject(), true));
    // The vehicle panel asks the hub whether the player drives a fire truck (it then shows the water button).
    if (auto* hub = GetComponent<VehicleComponents>(); hub && !hub->playerFiretruckControl)
        hub->playerFiretruckControl.Reset(this);
}

void PlayerFiretruckControl::FixedUpdate() {
    const AIVehicle* brain = ai.Get();
    TankTowerControl* tower = towerControl.Get();
    Cannon* water = cannon.Get();
    if (!brain || !tower || !water) return;
    if (brain->vehicleStatus == VehicleStatus::Player) {
        tower->currentState = TankTowerState::PlayerControl;
        water->Control(GetWorld().Slot<Engine::Input>().GetButton(WaterButton));
        return;
    }
    // Only a turret still in PlayerControl is sent home, so Stay and Target are left alone and
    // Clear is not repeated every step. A turret that starts in its default PlayerControl without
    // a player passes through here too.
    if (tower->currentState != TankTowerState::PlayerControl) return;
    tower->currentState = TankTowerState::Home;
    water->Clear();
}

}  // namespace App::Vehicles
