#include "game/vehicles/car/AICarControl.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CarController.h"
#include "engine/physics/ICarEngineSound.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/Health.h"
#include "game/vehicles/traffic/AIVehicle.h"

namespace App::Vehicles {

void AICarControl::Awake() {
    _body.Reset(GetComponentSafe<Engine::Rigidbody>(*this));
    carController.Reset(GetComponentSafe<Engine::CarController>(*this));
    ai.Reset(GetComponentSafe<AIVehicle>(*this));
    health.Reset(GetComponent<Health>());
    for (auto& component : GetGameObject().Components())
        if (auto* sound = dynamic_cast<Engine::ICarEngineSound*>(component.get()))
            if (auto* behaviour = dynamic_cast<Engine::Behaviour*>(sound)) {
                carAudio.Reset(behaviour);
                break;
            }
}

void AICarControl::ForceBrake(float duration) { forceBrakeTimer.Run(duration); }

void AICarControl::FixedUpdate() {
    AIVehicle* brain = ai.Get();
    if (!brain) return;
    if (Engine::Behaviour* sound = carAudio.Get()) {
        const bool on = brain->vehicleStatus != VehicleStatus::EmptyOff;
        if (sound->IsEnabled() != on) sound->SetEnabled(on);
    }
    if (brain->vehicleStatus != VehicleStatus::AI) return;
    Engine::CarController* car = carController.Get();
    Engine::Rigidbody* body = _body.Get();
    if (!car || !body) return;

    const bool forced = forceBrakeTimer.InProgress();
    float handbrake = forced || brain->AIBrake || brain->AIAccel == 0.0f ? 1.0f : 0.0f;
    const float cap = maxSpeed * (brain->TargetTransform() ? maxSpeedHurryCoeff : 1.0f);
    float accel = 0.0f;
    if (!forced && body->Speed() * 3.6f <= cap) {
        if (brain->AIAccel < 0.0f) {
            accel = -1.0f;
            handbrake = 0.0f;
        } else if (brain->AIAccel > 0.0f && !brain->AIBrake) {
            accel = 1.0f;
        }
    }
    car->Move(brain->AISteer, accel, accel, handbrake);
}

}  // namespace App::Vehicles
