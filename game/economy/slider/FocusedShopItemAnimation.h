#pragma once
// The focused item of the touch carousel turns slowly on itself; once it loses the focus it turns back to how it
// stood, faster.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace App::Shop {
class AbstractShopItem;
}

namespace App::Shop::Slider {

class FocusedShopItemAnimation : public Engine::Behaviour {
public:
    float rotationSpeed = 20.0f;           // degrees per second
    float unfocusedRotationSpeed = 100.0f;  // degrees per second
    Engine::Ref<AbstractShopItem> item;
    Engine::Quat initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool running = false;

    void Awake() override;
    void Update() override;
};

}  // namespace App::Shop::Slider
