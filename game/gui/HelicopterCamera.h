#pragma once
// The helicopter's camera: glides after a point the helicopter carries, position and facing alike, at a rate of
// `smooth` per second of physics step.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

namespace App::Camera {

class HelicopterCamera : public Engine::Behaviour {
public:
    float smooth = 10.0f;
    Engine::Ref<Engine::Transform> targetPosition;

    void FixedUpdate() override;
};

}  // namespace App::Camera
