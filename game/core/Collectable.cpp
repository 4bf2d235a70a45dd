/*
 * Lets one caller take a pick-up: the first successful TryConsume sets the flag that refuses the
 * later ones.
 */
#include "game/core/Collectable.h"

#include "engine/core/GameObject.h"

namespace App {

bool Collectable::TryConsume() {
    if (consumed || GetGameObject().IsDestroying()) return false;
    consumed = true;
    return true;
}

// Later calls find the component added here, and with it the same flag.
Collectable& Collectable::Of(Engine::GameObject& pickUp) {
    if (Collectable* found = pickUp.GetComponent<Collectable>()) return *found;
    return *pickUp.AddComponent<Collectable>();
}

}  // namespace App
