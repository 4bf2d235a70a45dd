#pragma once
// A burned wreck's life: it goes 45 s after it appeared. Receives "AddForceVehicle": a push along the player's
// view, so a wreck can be kicked about.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/DurationTimer.h"

namespace Engine {
class Transform;
}

namespace App::Vehicles {

class WreckDestroyer : public Engine::Behaviour {
public:
    static constexpr float Lifetime = 45.0f;

    DurationTimer timer;
    Engine::Ref<Engine::Transform> player;

    // The "AddForceVehicle" message.
    void AddForceVehicle(float power);

    void Start() override;
    void Update() override;
};

}  // namespace App::Vehicles
