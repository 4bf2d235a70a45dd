#pragma once
// A gun model in the shop's row steps forward by `focusOffset` while it is the focused item, and back to where it
// stood otherwise, at `speed` metres per second.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace App::Shop {

class AbstractShopItem;

class FocusedGunShopItem : public Engine::Behaviour {
public:
    Engine::Ref<AbstractShopItem> item;
    Engine::Vec3 initialPosition{0.0f};
    Engine::Vec3 focusOffset{0.0f, 0.0f, 0.0f};
    float speed = 1.0f;

    void Awake() override;
    void Update() override;
};

}  // namespace App::Shop
