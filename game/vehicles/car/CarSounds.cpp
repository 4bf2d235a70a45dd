/*
 * Starts, stops and tunes the engine sound each time the car controller reports to OnCarEngine.
 */
#include "game/vehicles/car/CarSounds.h"

#include "engine/physics/CarController.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/traffic/AIVehicle.h"

namespace App::Vehicles {

void CarSounds::Awake() { components.Reset(GetComponent<VehicleComponents>()); }

void CarSounds::OnCarEngine(const Engine::CarController& car) {
    Engine::AudioSource* engine = idleEngine.Get();
    if (!engine) return;
    const VehicleComponents* vehicle = components.Get();
    const AIVehicle* ai = vehicle ? vehicle->aiVehicle.Get() : nullptr;
    // With a traffic brain its status decides; without one, a seated driver does.
    const bool running = ai ? ai->vehicleStatus != VehicleStatus::EmptyOff : vehicle && vehicle->driver;
    if (!running) {
        if (engine->IsPlaying()) engine->Stop();
        return;
    }
    // Linear in the revs: 0.5 gives 0.7 + 1.2 * 0.5 = 1.3.
    engine->SetPitch(IdlePitch + (FullRevsPitch - IdlePitch) * car.Revs());
    if (!engine->IsPlaying()) engine->Play();
}

}  // namespace App::Vehicles
