#pragma once
// Rides a motorbike by its traffic brain: every physics step, while the bike's status is AI, it turns the
// brain's steering (times `steerCoeff`), acceleration and brake into the bike's controls. The brain's brake
// brakes fully, no acceleration brakes at 0.6, a negative acceleration backs up at half throttle; above
// `maxSpeed` (km/h) the bike coasts. The rear wheel smokes and marks the road while the bike pulls away.
// Beyond 35 m from the player it takes the controls only every `frameInterval`-th step, and only within 30 m is
// the model animated. ForceBrake holds the bike for a while whatever the brain says. Once a brain-ridden bike has
// lost a tenth of its health its rider (unless it is the player) gets off, hurt by a shot's worth of one point so
// that it reacts as attacked; this happens once per bike. The engine sounds, its pitch rising with the revs,
// while anyone occupies the bike.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/DurationTimer.h"
#include "game/vehicles/IStoppableVehicle.h"

namespace Engine {
class AudioSource;
class Rigidbody;
class Transform;
}  // namespace Engine

namespace App {
class Health;
}
namespace App::Vehicles {
class AIVehicle;
class VehicleComponents;
}  // namespace App::Vehicles
namespace App::Vehicles::Motorbike {
class MotorbikeControl;
}
namespace App::Vehicles::Skid {
class SkidEffectControl;
}

namespace App::Vehicles::Bike {

class AIBikeControl : public Engine::Behaviour, public IStoppableVehicle {
public:
    static constexpr float RiderLeavesBelow = 0.9f;    // share of the bike's health
    static constexpr float ThinnedFrom = 35.0f;        // m from the player
    static constexpr float AnimatedWithin = 30.0f;     // m
    static constexpr float PullAwayBelow = 15.0f;      // km/h: the rear wheel smokes while pulling away
    static constexpr float IdleBrake = 0.6f;
    static constexpr float BackingThrottle = -0.5f;
    static constexpr float IdlePitch = 0.8f;
    static constexpr float FullRevsPitch = 2.2f;

    // Designer data.
    float steerCoeff = 0.5f;
    float maxSpeed = 25.0f;  // km/h
    int frameInterval = 5;

    Engine::Ref<Engine::Rigidbody> _body;
    Engine::Ref<Motorbike::MotorbikeControl> motorbikeControl;
    Engine::Ref<AIVehicle> ai;
    Engine::Ref<Engine::AudioSource> carAudio;  // the engine's loop, optional
    Engine::Ref<VehicleComponents> components;
    Engine::Ref<Health> health;  // optional
    Engine::Ref<Skid::SkidEffectControl> skidEffectControl;  // optional
    Engine::Ref<Engine::Transform> player;
    DurationTimer forceBrakeTimer;
    bool activated = false;
    bool bikeStoped = false;
    int currentFrame = 0;

    // Brakes hard for `duration` seconds.
    void ForceBrake(float duration) override;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    Engine::Transform* Player();
    void EngineSound();
};

}  // namespace App::Vehicles::Bike
