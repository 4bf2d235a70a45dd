/*
 * Spins the object about its Y axis while its shop item is focused and afterwards turns it back to
 * the rotation stored in Awake. The change into and out of spinning each takes one Update in which
 * nothing turns.
 */
#include "game/economy/slider/FocusedShopItemAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/economy/shop/AbstractShopItem.h"

namespace App::Shop::Slider {

void FocusedShopItemAnimation::Awake() {
    if (!item) item.Reset(GetComponent<AbstractShopItem>());
    if (!item) item.Reset(GetGameObject().GetComponentInParent<AbstractShopItem>());
    initialRotation = GetTransform().LocalRotation();
}

void FocusedShopItemAnimation::Update() {
    const AbstractShopItem* shopItem = item.Get();
    const bool focused = shopItem && shopItem->Focused;
    const float dt = GetWorld().GetTime().DeltaTime();
    Engine::Transform& t = GetTransform();
    if (running) {
        if (focused) t.Rotate(Engine::Vec3(0.0f, rotationSpeed * dt, 0.0f));
        else running = false;
        return;
    }
    if (focused) {
        running = true;
        return;
    }
    // The step is capped at the remaining angle, so it does not overshoot: 100 degrees per second
    // over 0.02 s is 2 degrees.
    if (Engine::Math::Angle(t.LocalRotation(), initialRotation) > 0.0f)
        t.SetLocalRotation(Engine::Math::RotateTowards(t.LocalRotation(), initialRotation, unfocusedRotationSpeed * dt));
}

}  // namespace App::Shop::Slider
