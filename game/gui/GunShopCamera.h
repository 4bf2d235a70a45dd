#pragma once
// The gun shop's camera: flies at a steady speed and turn rate to where the carousel wants it, beside the
// focused gun. The shop zone the player stands in hands it that zone's carousel.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}
namespace App::Shop {
class GunSliderControl;
}

namespace App::Camera {

class GunShopCamera : public Engine::Behaviour {
public:
    float speed = 5.0f;            // metres per second
    float rotationSpeed = 20.0f;   // degrees per second
    // Where the flight starts when the camera is switched on; none: from wherever the camera is.
    Engine::Ref<Engine::Transform> initPosition;
    Engine::Ref<Shop::GunSliderControl> sliderControl;

    void SetSliderControl(Shop::GunSliderControl* value);

    void OnEnable() override;
    void Update() override;
};

}  // namespace App::Camera
