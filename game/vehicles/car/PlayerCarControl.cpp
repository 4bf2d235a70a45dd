/*
 * Feeds the player's input to the car controller and mirrors the car's state into the brain's
 * display values. FixedUpdate first checks who drives, then picks one input source, moves the car
 * and calls ShowGearbox.
 */
#include "game/vehicles/car/PlayerCarControl.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/CarController.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/ServiceLocator.h"
#include "game/vehicles/car/GameControl.h"
#include "game/vehicles/traffic/AIVehicle.h"

namespace App::Vehicles {

void PlayerCarControl::Awake() {
    // A reference that is already set is kept; only an empty one is looked up.
    if (!carController) carController.Reset(GetComponentSafe<Engine::CarController>(*this));
    if (!ai) ai.Reset(GetComponent<AIVehicle>());
}

void PlayerCarControl::ShowGearbox(AIVehicle& brain, const Engine::CarController& car) const {
    const Engine::Rigidbody* body = car.GetGameObject().GetComponent<Engine::Rigidbody>();
    const bool reversing = body && glm::dot(body->Velocity(), car.GetTransform().Forward()) < 0.0f;
    brain.automaticGear = true;
    brain.neutralGear = false;
    brain.vehicleSpeed = car.CurrentSpeed();
    // Reverse shows as -1 and the controller's gear 0 as 1, which leaves 0 for the cleared
    // display.
    brain.currentGear = reversing ? -1 : car.CurrentGear() + 1;
    // Revs of 0.5 show as 800 + 5200 * 0.5 = 3400.
    brain.motorRPM = IdleRPM + (MaxRPM - IdleRPM) * car.Revs();
}

void PlayerCarControl::FixedUpdate() {
    AIVehicle* brain = ai.Get();
    // Without a brain there is no status to check, and the car is driven on every step.
    if (brain && brain->vehicleStatus != VehicleStatus::Player) {
        // Clears the display once after the player leaves; later steps leave the brain's values
        // alone.
        if (showingGearbox) {
            brain->vehicleSpeed = 0.0f;
            brain->currentGear = 0;
            brain->motorRPM = 0.0f;
            showingGearbox = false;
        }
        return;
    }
    Engine::CarController* car = carController.Get();
    if (!car) return;
    const Engine::Input& input = GetWorld().Slot<Engine::Input>();
    isOnTouch = !input.GetButton("Horizontal") && !input.GetButton("Vertical");
    const GameControl* panel = ServiceLocator::Get<GameControl>(false);
    float steering = 0.0f, accel = 0.0f;
    if (panel && panel->controlMode != ControlMode::simple && isOnTouch) {
        // Both pedals held cancel out: 1 + -1 = 0 with the default amounts.
        accel = panel->accelFwd + panel->accelBack;
        steering = panel->steerAmount;
    } else {
        steering = input.GetAxis("Horizontal");
        accel = input.GetAxis("Vertical");
    }
    car->Move(steering, accel, accel, 0.0f);
    if (brain) {
        ShowGearbox(*brain, *car);
        showingGearbox = true;
    }
}

}  // namespace App::Vehicles
