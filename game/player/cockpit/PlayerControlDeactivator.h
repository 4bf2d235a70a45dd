#pragma once
// On a helicopter's root: the moment its health reaches nothing, the sticks stop flying it (its flight controller
// and its body's tilt are switched off) and stay off, whoever tries to switch them on again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App {
class Health;
}
namespace App::Vehicles {
class HelicopterController;
}

namespace App::Player {

class TiltController;

class PlayerControlDeactivator : public Engine::Behaviour {
public:
    Engine::Ref<Vehicles::HelicopterController> controller;
    Engine::Ref<TiltController> tiltController;
    Engine::Ref<Health> health;

    // Switches the flight controller and the tilt off.
    void Deactive();

    void Update() override;

protected:
    void Awake() override;
};

}  // namespace App::Player
