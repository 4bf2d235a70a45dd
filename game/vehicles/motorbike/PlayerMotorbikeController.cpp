/*
 * Each physics step turns keys, touch controls and axes into one steering and one throttle value,
 * and passes them to the bike's Control. The brain's vehicleStatus decides whether the player
 * rides; without a brain the controller drives whenever it is enabled. After Control has run,
 * ShowGearbox copies the result to the brain.
 */
#include "game/vehicles/motorbike/PlayerMotorbikeController.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/ServiceLocator.h"
#include "game/vehicles/car/GameControl.h"
#include "game/vehicles/motorbike/MotorbikeControl.h"
#include "game/vehicles/traffic/AIVehicle.h"

namespace App::Vehicles::Motorbike {

void PlayerMotorbikeController::Awake() {
    if (!motorbikeControl) motorbikeControl.Reset(GetComponentSafe<MotorbikeControl>(*this));
    if (!ai) ai.Reset(GetComponent<AIVehicle>());
}

void PlayerMotorbikeController::OnEnable() { horizontalInput = 0.0f; }

void PlayerMotorbikeController::ShowGearbox(AIVehicle& brain, const MotorbikeControl& bike) const {
    brain.automaticGear = true;
    brain.neutralGear = false;
    brain.vehicleSpeed = std::fabs(bike.CurrentSpeed());
    // m_GearNum counts from 0, so the lowest gear shows as 1, and reverse shows as -1.
    brain.currentGear = bike.reverse ? -1 : bike.m_GearNum + 1;
    // Revs of 0.5 give 800 + 5200 · 0.5 = 3400; in reverse GetRevs returns 0 and the needle stays
    // at 800.
    brain.motorRPM = IdleRPM + (MaxRPM - IdleRPM) * bike.GetRevs();
}

void PlayerMotorbikeController::FixedUpdate() {
    AIVehicle* brain = ai.Get();
    if (brain && brain->vehicleStatus != VehicleStatus::Player) {
        // The flag lets the display be cleared once, in the first step after the player's ride;
        // later steps leave the values to whoever else drives.
        if (showingGearbox) {
            brain->vehicleSpeed = 0.0f;
            brain->currentGear = 0;
            brain->motorRPM = 0.0f;
            showingGearbox = false;
        }
        return;
    }
    MotorbikeControl* bike = motorbikeControl.Get();
    if (!bike) return;
    bike->AiOptimized = false;

    const Engine::Input& input = GetWorld().Slot<Engine::Input>();
    const GameControl* panel = ServiceLocator::Get<GameControl>(false);
    const float touchSteer = panel ? panel->steerAmount : 0.0f;
    const float stick = input.GetAxis("Horizontal");
    float target = 0.0f;
    // Left is tested first, so it wins when both directions are held.
    if (touchSteer < 0.0f || input.GetKey("left") || input.GetKey("a")) target = -1.0f;
    else if (touchSteer > 0.0f || input.GetKey("right") || input.GetKey("d")) target = 1.0f;
    else target = Engine::Math::Clamp(stick, -1.0f, 1.0f);
    const float step = GetWorld().GetTime().DeltaTime();
    // A step of 0.02 s moves the steering by at most 0.1, so going from straight to full lock
    // takes 0.2 s.
    horizontalInput = Engine::Math::MoveTowards(horizontalInput, target, SteerRate * step);

    const float axis = input.GetAxis("Vertical");
    float vertical = 0.0f;
    if ((panel && panel->accelFwd > 0.0f) || axis > 0.0f) vertical = 1.0f;
    else if ((panel && panel->accelBack < 0.0f) || axis < 0.0f) vertical = -1.0f;

    // Both brake inputs stay 0 because Control itself brakes when the throttle opposes the motion.
    bike->Control(horizontalInput, vertical, 0.0f, 0.0f, true);
    if (brain) {
        ShowGearbox(*brain, *bike);
        showingGearbox = true;
    }
}

}  // namespace App::Vehicles::Motorbike
