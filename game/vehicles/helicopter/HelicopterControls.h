#pragma once
// Flies the helicopter's body: a direction in the helicopter's own frame (x sideways, y up, z forward; longer
// than 1 is cut to 1) is an acceleration of `maxForce` m/s² at full length, and a turn of -1..1 yaws it by
// `maxTorque` degrees per second. The body never pitches or rolls: after every move only its heading is kept
// (the visible tilt is the tilt controller's). Called in physics steps.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Rigidbody;
}

namespace App::Vehicles {

class HelicopterControls : public Engine::Behaviour {
public:
    float maxForce = 10.0f;
    float maxTorque = 10.0f;
    Engine::Ref<Engine::Rigidbody> _body;

    void Move(Engine::Vec3 direction, float turn);

protected:
    void Awake() override;
};

}  // namespace App::Vehicles
