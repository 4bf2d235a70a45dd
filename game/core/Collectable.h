#pragma once
// On every pick-up lying in the world (ammunition, money, heal boxes, armour, quest coins): taken by the first
// contact that collects it. A pick-up's object goes away only at the end of the frame (or later, for a coin that
// first plays its sound), and one step can bring several contacts with it - two of the character's colliders, or
// two collectors: every later contact must find it taken.
#include "engine/core/Component.h"

namespace App {

class Collectable : public Engine::Behaviour {
public:
    bool Consumed() const { return consumed; }
    // True only for the first caller, and never once the pick-up's object is being destroyed.
    bool TryConsume();

    // The collectable on a pick-up's object; one is added to a pick-up made without it, so that it is consumed
    // once like any other.
    static Collectable& Of(Engine::GameObject& pickUp);

private:
    bool consumed = false;
};

}  // namespace App
