#pragma once
// The five sound sources of a car: the engine, a crash, the horn and the two door sounds. The doors are played
// by the driver, the crash by the damage handling, the horn by the traffic. The engine runs while someone
// occupies the car, its pitch rising with the revs.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ICarEngineSound.h"

namespace App::Vehicles {

class VehicleComponents;

class CarSounds : public Engine::Behaviour, public Engine::ICarEngineSound {
public:
    static constexpr float IdlePitch = 0.7f;
    static constexpr float FullRevsPitch = 1.9f;

    Engine::Ref<Engine::AudioSource> idleEngine;
    Engine::Ref<Engine::AudioSource> crash;
    Engine::Ref<Engine::AudioSource> horn;
    Engine::Ref<Engine::AudioSource> openDoor;
    Engine::Ref<Engine::AudioSource> closeDoor;

    void OnCarEngine(const Engine::CarController& car) override;
    void Awake() override;

private:
    Engine::Ref<VehicleComponents> components;
};

}  // namespace App::Vehicles
