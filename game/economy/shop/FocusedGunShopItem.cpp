/*
 * Each frame moves the model straight toward its target, which is its starting position, plus the
 * offset while the item is focused.
 */
#include "game/economy/shop/FocusedGunShopItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/economy/shop/AbstractShopItem.h"

namespace App::Shop {

void FocusedGunShopItem::Awake() {
    if (!item) item.Reset(GetComponent<AbstractShopItem>());
    initialPosition = GetTransform().Position();
}

void FocusedGunShopItem::Update() {
    const AbstractShopItem* shopItem = item.Get();
    const Engine::Vec3 target = initialPosition + (shopItem && shopItem->Focused ? focusOffset : Engine::Vec3(0.0f));
    Engine::Transform& t = GetTransform();
    const Engine::Vec3 position = t.Position();
    const Engine::Vec3 gap = target - position;
    const float distance = glm::length(gap);
    // Leaving at zero distance also keeps the division below from dividing by zero.
    if (distance <= 0.0f) return;
    const float step = speed * GetWorld().GetTime().DeltaTime();
    // At speed 1 and a frame of 0.02 s the step is 0.02: a gap of 0.5 shrinks by 0.02, while a gap
    // of 0.01 lands exactly on the target without overshooting.
    t.SetPosition(distance <= step ? target : position + gap * (step / distance));
}

}  // namespace App::Shop
