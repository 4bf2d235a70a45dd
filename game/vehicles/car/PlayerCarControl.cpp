#include "game/vehicles/car/PlayerCarControl.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/CarController.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/ServiceLocator.h"
#include "game/vehicles/car/GameControl.h"
#include "game/vehicles/traffic/AIVehicle.h"

namespace App::Vehicles {

void PlayerCarControl::Awake() {
    if (!carController) carController.Reset(GetComponentSafe<Engine::CarController>(*this));
    if (!ai) ai.Reset(GetComponent<AIVehicle>());
}

void PlayerCarControl::FixedUpdate() {
    if (const AIVehicle* brain = ai.Get(); brain && brain->vehicleStatus != VehicleStatus::Player) return;
    Engine::CarController* car = carController.Get();
    if (!car) return;
    const Engine::Input& input = GetWorld().Slot<Engine::Input>();
    isOnTouch = !input.GetButton("Horizontal") && !input.GetButton("Vertical");
    const GameControl* panel = ServiceLocator::Get<GameControl>(false);
    float steering = 0.0f, accel = 0.0f;
    if (panel && panel->controlMode != ControlMode::simple && isOnTouch) {
        accel = panel->accelFwd + panel->accelBack;
        steering = panel->steerAmount;
    } else {
        steering = input.GetAxis("Horizontal");
        accel = input.GetAxis("Vertical");
    }
    car->Move(steering, accel, accel, 0.0f);
}

}  // namespace App::Vehicles
