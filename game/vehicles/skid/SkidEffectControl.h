#pragma once
// Skid marks, tyre smoke and the skid sound of a vehicle the traffic brain drives, switched on by its drive
// component. Enabled (EffectEnabled), it looks every 0.5 s whether the vehicle skids: the handbrake above 0.5, faster
// than 0.3 m/s and a watched wheel on the ground; forced (EffectForced), it shows the effect whatever the car does.
// With neither it switches itself off, and as soon as the brain no longer drives the car it forgets both.
//
// The player's own car skids through its wheels' effects alone, which the car controller drives from the tyres'
// slip.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/DurationTimer.h"

namespace Engine {
class AudioSource;
class CarController;
class Rigidbody;
class WheelCollider;
class WheelEffects;
}  // namespace Engine

namespace App::Vehicles {
class AIVehicle;
}
namespace App::Vehicles::Motorbike {
class MotorbikeControl;
}

namespace App::Vehicles::Skid {

class SkidEffectControl : public Engine::Behaviour {
public:
    static constexpr float CheckInterval = 0.5f;
    static constexpr float HandbrakeFrom = 0.5f;
    static constexpr float MinSpeed = 0.3f;  // m/s

    // Designer data.
    Engine::Ref<Engine::AudioSource> audioSource;
    // A motorbike watches its rear wheel and its control's handbrake instead of a car controller's.
    bool isBike = false;

    Engine::Ref<AIVehicle> ai;
    Engine::Ref<Engine::Rigidbody> _body;
    Engine::Ref<Engine::CarController> handbrakeVehicle;
    Engine::Ref<Motorbike::MotorbikeControl> handbrakeBike;
    std::vector<Engine::Ref<Engine::WheelCollider>> wheelColliders;
    std::vector<Engine::Ref<Engine::WheelEffects>> wheelEffects;
    bool effectForced = false;
    bool skidActive = false;
    DurationTimer checkTimer;

    bool EffectEnabled() const { return checkTimer.Running(); }
    void SetEffectEnabled(bool enabled);
    bool EffectForced() const { return effectForced; }
    void SetEffectForced(bool forced);

    void Awake() override;
    void Update() override;

private:
    bool Skidding() const;
    void StartEffect();
    void EndEffect();
};

}  // namespace App::Vehicles::Skid
