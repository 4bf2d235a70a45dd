#pragma once
// Lets one character at a time use a vehicle's door: whoever reserves it first holds it until it lets go, so the
// player and a policeman reaching the same door exclude each other.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

namespace App::Vehicles {

class DoorReservator : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> reservator;

    Engine::Transform* Reservator() const { return reservator.Get(); }
    // A character that was destroyed while holding the door no longer holds it.
    bool Reserved() const { return static_cast<bool>(reservator); }
    // True, and the door is held by `who`, when it was free.
    bool Reserve(Engine::Transform* who);
    // True, and the door is free, only when `who` held it.
    bool ReleaseReservation(Engine::Transform* who);
};

}  // namespace App::Vehicles
