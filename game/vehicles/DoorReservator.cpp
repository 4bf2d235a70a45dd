/*
 * Reserve refuses even the current holder, while releasing from anyone but the holder changes
 * nothing, so callers may release without checking first.
 */
#include "game/vehicles/DoorReservator.h"

#include "engine/core/Transform.h"

namespace App::Vehicles {

bool DoorReservator::Reserve(Engine::Transform* who) {
    if (!who || Reserved()) return false;
    reservator.Reset(who);
    return true;
}

bool DoorReservator::ReleaseReservation(Engine::Transform* who) {
    if (!who || reservator.Get() != who) return false;
    reservator.Reset();
    return true;
}

}  // namespace App::Vehicles
